// The "point here" card of a row: how it stands, its azimuth, compass
// bearing, elevation, skew, motor angle and USALS bytes, what a mask or an
// offset dish adds, and the day's Sun's bearings on the zone's clock, as a
// sheet over the foot of the window that Back, Esc and Close close.
'use strict';
const pointCard = (() => {
  const $ = (id) => document.getElementById(id);
  // The card's figures from the sight columns, and from an element list's
  // (its object's day: the box and whether the dish must track), where the
  // table has them.
  const kSightFigures = [['dish_tilt', 'Dish tilt', '°'], ['horizon', 'Horizon', '°'],
                         ['clearance', 'Clearance', '°'], ['clear', 'Beam clear', ''],
                         ['clear_distance', 'Clear distance', ' m'],
                         ['subsatellite_longitude', 'Longitude beneath', '°'],
                         ['azimuth_range', 'Day\'s azimuth range', '°'],
                         ['elevation_range', 'Day\'s elevation range', '°'],
                         ['tracking', 'Must track', ''], ['epoch_warning', 'Elements', '']];

  // The card of the sheet `state` shows: its rows, and the module, site,
  // day and zone of the Sun's bearings.
  function create(state) {
    let cardPushed = false;

    function show(index) {
      const row = state.rows[index];
      if (!row) return;
      const table = $('installer-table');
      for (const tr of table.querySelectorAll('tbody tr.picked')) tr.classList.remove('picked');
      const picked = table.querySelector(`tbody tr[data-index="${index}"]`);
      if (picked) picked.classList.add('picked');
      $('card-name').textContent = `${row.position} ${row.name} ${row.band}`.trim();
      const how = rowWords.standing(row);
      $('card-state').textContent = `${how.symbol} ${how.words[0].toUpperCase()}${how.words.slice(1)}`;
      $('card-state').className = `standing ${how.kind}`;
      $('card-azimuth').textContent = `${row.azimuth}°`;
      const point = document.createElement('span');
      point.className = 'point';
      // No compass bearing where the magnetic model has none (at a pole).
      const none = row.compass_azimuth === '';
      point.textContent = none ? 'no compass bearing here' : rowWords.compassPoint(row.compass_azimuth);
      $('card-compass').replaceChildren(none ? '–' : `${row.compass_azimuth}°`, point);
      $('card-elevation').textContent = `${row.elevation}°`;
      $('card-skew').textContent = `${row.skew}°`;
      $('card-motor').textContent = row.motor_angle === '' ? '–' : `${row.motor_angle}°`;
      $('card-usals').textContent = row.usals_command === '' ? '–' : row.usals_command;
      // What a mask, an obstacle height or an offset dish adds to the row.
      $('card-sight').replaceChildren(...kSightFigures.filter(([column]) => column in row)
        .map(([column, label, unit]) => {
          const item = document.createElement('div');
          const term = document.createElement('dt');
          const value = document.createElement('dd');
          term.textContent = label;
          value.textContent = row[column] === '' ? '–' : `${row[column]}${unit}`;
          value.id = `card-${column.replace(/_/g, '-')}`;
          item.append(term, value);
          return item;
        }));
      showSunBearings(row);
      const card = $('point-card');
      card.dataset.index = String(index);
      const wasHidden = card.hidden;
      card.hidden = false;
      // Back closes the card, as it closes a sheet on a phone.
      if (wasHidden && !cardPushed) {
        try {
          history.pushState({ card: true }, '', location.href);
          cardPushed = true;
        } catch (error) {
          // An address that cannot change keeps Esc and Close.
        }
      }
      $('card-close').focus({ preventScroll: true });
    }

    // The card's Sun's bearings of the row: the day's transit and when the
    // Sun and a vertical's shadow stand on its bearing, on the zone's clock,
    // from the module's own figures (those of arcscope-table --sun-bearings).
    function showSunBearings(row) {
      const box = $('card-sun');
      const site = state.site;
      if (!state.module || !site || row.visible !== 'yes' || !state.day) {
        box.hidden = true;
        return;
      }
      const { zoneMidnight, kDay } = zoneClocks;
      const start = zoneMidnight(state.day, state.zone);
      const next = new Date(Date.parse(`${state.day}T12:00:00Z`) + kDay).toISOString().slice(0, 10);
      // On the Earth of the sheet: the sphere, or WGS84 at the height given.
      const height = pageForm.fieldText('height');
      const card = state.module.sunBearingCard(site.latitude, site.longitude,
                                               height === '' ? NaN : Number(height), start,
                                               zoneMidnight(next, state.zone), Number(row.azimuth));
      const format = new Intl.DateTimeFormat('en-GB', { timeZone: state.zone, hour: '2-digit',
        minute: '2-digit', second: '2-digit', hourCycle: 'h23' });
      const moment = (at, elevation, usable) => {
        if (!Number.isFinite(at)) return '–';
        const seconds = Math.round(at / 1000) * 1000;
        return `${format.format(new Date(seconds))} (Sun ${elevation.toFixed(1)}° up)${usable ? '' : ' *'}`;
      };
      $('card-sun-day').textContent = `${state.day}, ${state.zone}`;
      $('card-sun-transit').textContent = moment(card.transit, card.transitElevation, true);
      $('card-sun-in-line').textContent = moment(card.sunInLine, card.sunInLineElevation,
                                                 card.sunInLineUsable);
      $('card-shadow-in-line').textContent = moment(card.shadowInLine, card.shadowInLineElevation,
                                                    card.shadowInLineUsable);
      box.dataset.transit = Number.isFinite(card.transit) ? String(Math.round(card.transit / 1000)) : '';
      box.dataset.sunInLine = Number.isFinite(card.sunInLine) ? String(Math.round(card.sunInLine / 1000)) : '';
      box.dataset.shadowInLine =
        Number.isFinite(card.shadowInLine) ? String(Math.round(card.shadowInLine / 1000)) : '';
      box.hidden = false;
    }

    // Closed by Back (`fromHistory`), Esc or Close. The entry a card pushed
    // stays after Esc or Close, for the next card to use.
    function hide(fromHistory) {
      if (fromHistory) cardPushed = false;
      $('point-card').hidden = true;
      for (const tr of $('installer-table').querySelectorAll('tbody tr.picked')) tr.classList.remove('picked');
    }

    return { show, hide };
  }

  return { create };
})();
