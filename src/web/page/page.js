// The page's glue: reads the form and the address, asks the module (the
// same C++ as arcscope-table and arcscope-chart) for the sheet, and shows
// its CSV as tables and its SVG inline. Plain script, no framework, no
// request of any kind.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  // The most of a picked file that is read: one byte more than the readers
  // take, so that they refuse a larger file with their own message.
  const kMostListBytes = 16 * 1024 * 1024 + 1;
  // The columns a phone shows; the others (and any the table gains) are
  // in the card or on a wider screen.
  const kPhoneShown = {
    'installer-table': new Set(['position', 'name', 'azimuth', 'elevation', 'compass_azimuth']),
    'sun-outages': new Set(['position', 'name', 'peak_local', 'max_minutes', 'date', 'peak',
                            'minutes']),
  };
  // The columns only the widest screens show: the outage window again in
  // UTC and on the zone's clock.
  const kWidestOnly = new Set(['start_utc', 'end_utc', 'start_local', 'end_local']);
  // The fields of the form by the option they give, with the label the
  // page's messages name them by.
  const kFields = {
    '--site': ['site', 'Site'],
    '--site-dm': ['site', 'Site'],
    'site': ['site', 'Site'],
    '--date': ['date', 'Date'],
    '--magnetic-variation': ['variation', 'Magnetic variation'],
    '--timezone': ['timezone', 'Time zone'],
    'time zone': ['timezone', 'Time zone'],
    '--sun-outage': ['sun', 'Sun outage year'],
    '--dish': ['dish', 'Dish diameter'],
    '--ghz': ['ghz', 'Frequency'],
    '--obstacle': ['obstacles', 'Obstacles'],
    '--height': ['height', 'Height above the WGS84 ellipsoid'],
    '--earth': ['height', 'Height above the WGS84 ellipsoid'],
    '--horizon': ['horizon', 'Horizon survey'],
    'Use my location': ['locate', 'Use my location'],
  };
  // Where the last site and choices are kept on the device.
  const kRemembered = 'arcscope.last';
  const isNumber = (field) => /^-?[0-9]+(\.[0-9]+)?$/.test(field) || field === '';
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
  const kCompassPoints = ['N', 'NNE', 'NE', 'ENE', 'E', 'ESE', 'SE', 'SSE',
                          'S', 'SSW', 'SW', 'WSW', 'W', 'WNW', 'NW', 'NNW'];

  const state = {
    module: null,
    list: null,        // {name, bytes} of the picked file; null: the built-in rows
    horizon: null,     // {name, bytes} of the horizon survey, or null
    sheet: null,       // the installer's sheet shown
    outages: null,     // the sun outage sheet shown, or null
    site: null,        // the site read: {latitude, longitude, label}
    rows: [],          // the installer's rows, each an object by column name
    outageRows: [],    // the sun outage rows likewise
    dateGiven: false,  // whether the date came from the user rather than today
    zone: null,        // the time zone the outages' local times are told in
    dateText: '',      // a date from the address that is no day the date field can hold
    fromFields: null,  // the options the form's own fields gave the last request
    origin: 'form',    // what asked for the sheet: 'form', 'address' or 'file'
    asked: 0,          // the requests made, the last of which is shown
    count: 0,
  };

  // RFC 4180: records end with CR LF, a quoted field doubles its quotes.
  function parseCsv(text) {
    const records = [];
    let record = [];
    let field = '';
    let quoted = false;
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (quoted) {
        if (c !== '"') field += c;
        else if (text[i + 1] === '"') { field += '"'; ++i; }
        else quoted = false;
      } else if (c === '"') {
        quoted = true;
      } else if (c === ',') {
        record.push(field);
        field = '';
      } else if (c === '\n' || (c === '\r' && text[i + 1] === '\n')) {
        if (c === '\r') ++i;
        record.push(field);
        records.push(record);
        record = [];
        field = '';
      } else {
        field += c;
      }
    }
    if (field !== '' || record.length > 0) {
      record.push(field);
      records.push(record);
    }
    return records;
  }

  function csvText(records) {
    const field = (f) => (/[",\r\n]/.test(f) ? `"${f.replace(/"/g, '""')}"` : f);
    return records.map((record) => `${record.map(field).join(',')}\r\n`).join('');
  }

  // The table of `id` from CSV records: the header cells the column names,
  // the body cells the fields, as they are; `mark(tr, row)` marks a row.
  // Its first rows are made at once, the others in steps that leave the
  // page answering between them, until `asked` is no longer the request
  // shown. Gives the rows, each an object by column name, and a promise
  // kept when every row is in the table (true) or the filling was left.
  let fills = 0;
  function fillTable(id, records, mark, asked) {
    const table = $(id);
    table.replaceChildren();
    const token = String(++fills);
    table.dataset.filling = token;
    const columns = records[0] || [];
    const shown = kPhoneShown[id];
    const all = records.slice(1);
    // A column of numbers (or of nothing) is set to the right, any other to the left.
    const numeric = columns.map((column, at) => all.every((r) => isNumber(r[at] || '')));
    const classes = columns.map((column, at) => [numeric[at] ? 'number' : 'text',
      shown.has(column) || (column === 'clear' && id === 'installer-table') ? '' : 'wide-only',
      kWidestOnly.has(column) ? 'widest-only' : '', column === 'name' ? 'name' : '',
      column === 'clear' ? 'clear' : ''].join(' ').replace(/ +/g, ' ').trim());
    const head = table.createTHead().insertRow();
    columns.forEach((column, at) => {
      const th = document.createElement('th');
      th.scope = 'col';
      // A name breaks after its underscores only: "compass_" "azimuth".
      column.split(/(?<=_)/).forEach((part, index) => {
        if (index > 0) th.appendChild(document.createElement('wbr'));
        th.appendChild(document.createTextNode(part));
      });
      th.className = classes[at];
      head.appendChild(th);
    });
    const body = table.createTBody();
    const rows = all.map((fields) => {
      const row = {};
      fields.forEach((field, at) => { row[columns[at]] = field; });
      return row;
    });
    const makeRows = (from, to) => {
      const fragment = document.createDocumentFragment();
      for (let index = from; index < to; ++index) {
        const tr = document.createElement('tr');
        // Every row is in the table for scripts and print; the screen lays
        // out the first ones and the next as the reader comes to them.
        if (index >= kPaintedRows) tr.className = 'later';
        all[index].forEach((field, at) => {
          const td = tr.insertCell();
          // A day and time breaks after its T: "2027-03-04T" "16:02".
          const stamp = /^(\d{4}-\d\d-\d\dT)(.*)$/.exec(field);
          if (stamp) td.append(stamp[1], document.createElement('wbr'), stamp[2]);
          else td.textContent = field;
          td.className = classes[at];
        });
        tr.dataset.index = String(index);
        if (mark) mark(tr, rows[index]);
        fragment.appendChild(tr);
      }
      body.appendChild(fragment);
    };
    const first = Math.min(all.length, kPaintedRows);
    makeRows(0, first);
    const more = table.parentElement.querySelector('.more-rows');
    if (more) more.remove();
    if (all.length > kPaintedRows) table.after(moreRowsButton(table, all.length));
    const done = new Promise((resolve) => {
      let at = first;
      const step = () => {
        if (table.dataset.filling !== token || asked !== state.asked) {
          resolve(false);
          return;
        }
        const to = Math.min(all.length, at + kRowsAStep);
        makeRows(at, to);
        at = to;
        progress.say(`Laying out the rows: ${at} of ${all.length}`);
        if (at < all.length) setTimeout(step, 0);
        else resolve(true);
      };
      if (at < all.length) setTimeout(step, 0);
      else resolve(true);
    });
    return { rows, done };
  }

  // The button under a long table that shows its next rows; pressed by
  // itself as it comes near the window.
  const kPaintedRows = 300;
  const kRowsAStep = 1500;
  const kRowsObserved = typeof IntersectionObserver === 'function' ? new IntersectionObserver((seen) => {
    for (const entry of seen) if (entry.isIntersecting) entry.target.click();
  }, { rootMargin: '800px 0px' }) : null;
  function moreRowsButton(table, total) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'more-rows';
    let revealed = kPaintedRows;
    const label = () => {
      const left = total - revealed;
      button.textContent = `Show ${Math.min(left, kPaintedRows)} more of ${left} rows left`;
    };
    label();
    button.addEventListener('click', () => {
      const body = table.tBodies[0];
      const to = Math.min(total, revealed + kPaintedRows, body.rows.length);
      for (let index = revealed; index < to; ++index) body.rows[index].classList.remove('later');
      revealed = to;
      label();
      if (revealed >= total) {
        if (kRowsObserved) kRowsObserved.unobserve(button);
        button.remove();
      }
    });
    if (kRowsObserved) kRowsObserved.observe(button);
    return button;
  }

  function compassPoint(degrees) {
    if (degrees === '' || !Number.isFinite(Number(degrees))) return '';
    return kCompassPoints[Math.round(Number(degrees) / 22.5) % 16];
  }

  // How a row stands, in words and by a symbol: in view and clear, in
  // view but blocked by the mask, or below the horizon.
  function standing(row) {
    if (row.visible !== 'yes') return { symbol: '▽', words: 'below the horizon', kind: 'below' };
    if (row.clear === 'no') return { symbol: '✕', words: 'blocked', kind: 'blocked' };
    return { symbol: '✓', words: row.clear === 'yes' ? 'clear' : 'in view', kind: 'clear' };
  }


  let cardPushed = false;

  function showCard(index) {
    const row = state.rows[index];
    if (!row) return;
    for (const tr of $('installer-table').tBodies[0].rows) {
      tr.classList.toggle('picked', tr.dataset.index === String(index));
    }
    $('card-name').textContent = `${row.position} ${row.name} ${row.band}`.trim();
    const how = standing(row);
    $('card-state').textContent = `${how.symbol} ${how.words[0].toUpperCase()}${how.words.slice(1)}`;
    $('card-state').className = `standing ${how.kind}`;
    $('card-azimuth').textContent = `${row.azimuth}°`;
    const point = document.createElement('span');
    point.className = 'point';
    // No compass bearing where the magnetic model has none (at a pole).
    const none = row.compass_azimuth === '';
    point.textContent = none ? 'no compass bearing here' : compassPoint(row.compass_azimuth);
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

  // The UTC instant (milliseconds) at which `zone`'s clock shows 00:00 of
  // `day` ("2027-03-05"): the offset of the moment before is tried, then
  // that of the moment found, as the clocks change at most once a day.
  function zoneMidnight(day, zone) {
    const clock = zoneClock(zone);
    const local = Date.parse(`${day}T00:00:00Z`);
    let instant = local - clock(local).offset * 60000;
    instant = local - clock(instant).offset * 60000;
    return instant;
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
    const start = zoneMidnight(state.day, state.zone);
    const next = new Date(Date.parse(`${state.day}T12:00:00Z`) + kDay).toISOString().slice(0, 10);
    // On the Earth of the sheet: the sphere, or WGS84 at the height given.
    const height = oneLine($('height').value);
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
  function hideCard(fromHistory) {
    if (fromHistory) cardPushed = false;
    $('point-card').hidden = true;
    for (const tr of $('installer-table').tBodies[0]?.rows || []) tr.classList.remove('picked');
  }

  // The A4 chart is drawn where it is seen: on a wide screen or on paper.
  const kChartSeen = window.matchMedia('(min-width: 1000px)');
  let chartDrawn = '';
  function drawChartIfSeen(printing) {
    const svgText = state.sheet ? state.sheet.svg : '';
    if (svgText === '' || chartDrawn === svgText || !(printing || kChartSeen.matches)) return;
    chartDrawn = svgText;
    showChart(svgText);
  }

  function showChart(svgText) {
    const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
    const svg = document.importNode(parsed.documentElement, true);
    svg.id = 'sky-chart';
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    svg.setAttribute('role', 'img');
    const title = svg.querySelector('title');
    if (title) svg.setAttribute('aria-label', title.textContent);
    $('chart').replaceChildren(svg);
  }

  // The short list that answers first: the positions in view, each with
  // its azimuth, compass bearing and elevation, blocked ones said so.
  const kInViewShown = 12;
  function showInView() {
    const list = $('in-view');
    const inView = state.rows.map((row, index) => [row, index]).filter(([row]) => row.visible === 'yes');
    list.replaceChildren(...inView.slice(0, kInViewShown).map(([row, index]) => {
      const how = standing(row);
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = `in-view ${how.kind}`;
      button.dataset.index = String(index);
      button.dataset.position = row.position;
      const name = document.createElement('span');
      name.className = 'in-view-name';
      name.textContent = `${row.position} ${row.name}`;
      const mark = document.createElement('span');
      mark.className = 'in-view-state';
      mark.textContent = `${how.symbol} ${how.words}`;
      const figures = document.createElement('span');
      figures.className = 'in-view-figures';
      const point = compassPoint(row.compass_azimuth);
      figures.append(...[['Az', `${row.azimuth}°`, ''], ['Compass', row.compass_azimuth === '' ? '–' :
        `${row.compass_azimuth}°`, point], ['El', `${row.elevation}°`, '']].map(([term, value, extra]) => {
        const figure = document.createElement('span');
        const small = document.createElement('small');
        small.textContent = term;
        const number = document.createElement('span');
        number.className = 'figure';
        number.textContent = value;
        figure.append(small, number);
        if (extra) figure.append(' ', Object.assign(document.createElement('span'), { className: 'figure',
          textContent: extra }));
        return figure;
      }));
      button.append(name, mark, figures);
      item.appendChild(button);
      return item;
    }));
    const more = inView.length - kInViewShown;
    $('in-view-more').textContent = inView.length === 0 ? 'No position is in view: the table below has them all.'
      : more > 0 ? `${more} more in view: see the table below.` : '';
  }

  // The sky as the phone shows it: azimuth across the screen, elevation
  // up, each position in view a dot on its arc and a label of at least
  // 44 px to tap, set in rows above the arc where the labels would touch.
  const kSvg = 'http://www.w3.org/2000/svg';
  const kMostLanes = 8;
  function svgElement(name, attributes, text) {
    const element = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function drawSkyView() {
    const view = $('sky-view');
    const width = Math.max(280, Math.floor(view.clientWidth || 320));
    const inView = state.rows.map((row, index) => ({ row, index, azimuth: Number(row.azimuth),
      elevation: Number(row.elevation) })).filter((mark) => mark.row.visible === 'yes')
      .sort((a, b) => a.azimuth - b.azimuth);
    if (inView.length === 0) {
      view.replaceChildren(Object.assign(document.createElement('p'), {
        className: 'help', textContent: 'No position is above the horizon here.' }));
      return;
    }
    const landscape = window.innerWidth > window.innerHeight;
    const low = Math.max(0, Math.floor((inView[0].azimuth - 8) / 10) * 10);
    const high = Math.min(360, Math.ceil((inView[inView.length - 1].azimuth + 8) / 10) * 10);
    const top = Math.min(90, Math.ceil((Math.max(...inView.map((m) => m.elevation)) + 5) / 10) * 10);
    const margin = 8;
    const plot = Math.min(320, Math.round(width * (landscape ? 0.3 : 0.55)));
    const x = (azimuth) => margin + (azimuth - low) / (high - low || 1) * (width - 2 * margin);
    // The labels: each in the first row it fits in, left to right.
    const lanes = [];
    const chipHeight = 44;
    for (const mark of inView) {
      const text = mark.row.clear === 'no' ? `✕ ${mark.row.position}` : mark.row.position;
      const chip = Math.max(44, Math.ceil(text.length * 8.2) + 12);
      const left = Math.min(Math.max(0, x(mark.azimuth) - chip / 2), width - chip);
      let lane = lanes.findIndex((end) => end <= left - 2);
      if (lane < 0 && lanes.length < kMostLanes) lane = lanes.push(-Infinity) - 1;
      Object.assign(mark, { text, chip, left, lane });
      if (lane >= 0) lanes[lane] = left + chip;
    }
    const labelsHeight = lanes.length * (chipHeight + 4);
    const height = labelsHeight + plot + 28;
    const y = (elevation) => labelsHeight + 8 + (1 - elevation / top) * plot;
    const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, width, height,
      role: 'group', 'aria-label': `Sky view: ${inView.length} positions in view` });
    const horizon = y(0);
    svg.appendChild(svgElement('line', { x1: margin, x2: width - margin, y1: horizon, y2: horizon,
      class: 'horizon-line' }));
    for (let elevation = 10; elevation < top; elevation += 10) {
      svg.appendChild(svgElement('line', { x1: margin, x2: width - margin, y1: y(elevation),
        y2: y(elevation), class: 'grid-line' }));
      svg.appendChild(svgElement('text', { x: margin + 2, y: y(elevation) - 3, class: 'scale' },
        `${elevation}°`));
    }
    const step = (high - low) / (width / 70) > 20 ? 45 : (high - low) > 60 ? 20 : 10;
    // The scale's labels, each where it does not touch the one before.
    let scaleEnd = -Infinity;
    for (let azimuth = Math.ceil(low / step) * step; azimuth <= high; azimuth += step) {
      const at = x(azimuth);
      const text = `${azimuth}° ${compassPoint(azimuth)}`;
      const size = text.length * 7.5;
      const anchor = at - size / 2 < 0 ? 'start' : at + size / 2 > width ? 'end' : 'middle';
      const left = anchor === 'start' ? at : anchor === 'end' ? at - size : at - size / 2;
      if (left < scaleEnd + 8) continue;
      scaleEnd = left + size;
      svg.appendChild(svgElement('text', { x: at, y: horizon + 20, class: 'scale', 'text-anchor': anchor },
        text));
    }
    // The mask's horizon at each position, where the table has it.
    const skyline = inView.filter((mark) => mark.row.horizon !== undefined && mark.row.horizon !== '');
    if (skyline.length > 1) {
      svg.appendChild(svgElement('polyline', { class: 'skyline', points: skyline.map((mark) =>
        `${x(mark.azimuth).toFixed(1)},${y(Math.min(top, Number(mark.row.horizon))).toFixed(1)}`).join(' ') }));
    }
    for (const mark of inView) {
      const blocked = mark.row.clear === 'no';
      const group = svgElement('g', { class: `sky-mark${blocked ? ' blocked' : ''}`,
        'data-position': mark.row.position, 'data-index': mark.index, tabindex: mark.lane >= 0 ? 0 : -1,
        role: 'button', 'aria-label': `${mark.row.position} ${mark.row.name}: azimuth ${mark.row.azimuth}°,` +
          ` elevation ${mark.row.elevation}°${blocked ? ', blocked' : ''}` });
      const dotX = x(mark.azimuth);
      const dotY = y(mark.elevation);
      if (mark.lane >= 0) {
        const chipTop = mark.lane * (chipHeight + 4);
        group.appendChild(svgElement('line', { x1: dotX, y1: dotY, x2: mark.left + mark.chip / 2,
          y2: chipTop + chipHeight, class: 'leader' }));
        group.appendChild(svgElement('rect', { x: mark.left, y: chipTop, width: mark.chip,
          height: chipHeight, rx: 8, class: 'chip' }));
        group.appendChild(svgElement('text', { x: mark.left + mark.chip / 2, y: chipTop + 28,
          'text-anchor': 'middle', class: 'chip-text' }, mark.text));
      }
      group.appendChild(svgElement('circle', { cx: dotX, cy: dotY, r: 5, class: 'dot' }));
      svg.appendChild(group);
    }
    view.replaceChildren(svg);
    const unlabelled = inView.filter((mark) => mark.lane < 0).length;
    if (unlabelled > 0) {
      view.appendChild(Object.assign(document.createElement('p'), { className: 'help',
        textContent: `${unlabelled} crowded positions are dots only: the table has them.` }));
    }
  }

  // The form's fields marked as refused are unmarked.
  function clearRefusal() {
    $('error').hidden = true;
    for (const field of document.querySelectorAll('[aria-invalid="true"]')) {
      field.removeAttribute('aria-invalid');
    }
  }

  // Where a refusal belongs: the field whose option it names, with the
  // page's own label for it, else the top of the page.
  function placeOf(message) {
    const list = state.list ? state.list.name : '';
    const horizon = state.horizon ? state.horizon.name : '';
    if (list && message.startsWith(`${list}:`)) return { field: 'satellites', text: message, file: 'list' };
    if (horizon && message.startsWith(`${horizon}:`)) {
      return { field: 'horizon', text: message, file: 'horizon' };
    }
    const named = /^(--[a-z][a-z-]*|site|time zone|Use my location)(?=: )/.exec(message);
    if (!named) return { field: null, text: message };
    const option = named[1];
    const more = ` ${oneLine($('more').value)} `;
    const fromMore = more.includes(` ${option} `) || more.includes(` ${option}=`);
    if (kFields[option] && (!fromMore || (state.fromFields && state.fromFields.has(option)))) {
      const [field, label] = kFields[option];
      return { field, text: `${label}${message.slice(option.length)}` };
    }
    return { field: fromMore ? 'more' : null, text: message };
  }

  // A refusal: next to its field, the field marked and focused, or at the
  // top of the page for one that came from the address or a file.
  function showError(message) {
    const place = placeOf(message);
    const error = $('error');
    error.textContent = place.text;
    const field = place.field && $(place.field);
    if (place.file === 'list') unpickList();
    if (place.file === 'horizon') unpickHorizon();
    $('inputs-box').open = true;
    $('sheet').hidden = true;
    $('answer').hidden = true;
    hideCard(false);
    $('inputs-summary').textContent = 'The site, the date, the satellites and the dish';
    const atTop = !field || state.origin !== 'form';
    if (atTop) {
      document.querySelector('main').prepend(error);
    } else {
      field.closest('.field').after(error);
    }
    if (field) {
      field.setAttribute('aria-invalid', 'true');
      field.focus({ preventScroll: atTop });
    }
    error.hidden = false;
    if (atTop) window.scrollTo(0, 0);
    else error.scrollIntoView({ block: 'nearest' });
    finish('refused');
  }

  function finish(how) {
    state.count += 1;
    document.body.dataset.sheets = String(state.count);
    document.body.dataset.state = how;
  }

  function browserZone() {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
  }

  // The zone typed, checked; or null after showing why not.
  function chosenZone() {
    const zone = $('timezone').value.trim() || browserZone();
    try {
      new Intl.DateTimeFormat('en', { timeZone: zone });
      return zone;
    } catch (error) {
      showError(`time zone: '${zone}' is not a time zone the browser knows`);
      return null;
    }
  }

  function todayIn(zone) {
    const parts = new Intl.DateTimeFormat('en-CA', {
      timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit',
    }).formatToParts(new Date());
    const part = (type) => parts.find((p) => p.type === type).value;
    return `${part('year')}-${part('month')}-${part('day')}`;
  }

  // The clock of `zone`: for a UTC instant (in milliseconds), its day,
  // its time and its offset from UTC in minutes, as the browser's zones
  // give them.
  function zoneClock(zone) {
    const format = new Intl.DateTimeFormat('en-CA', { timeZone: zone, year: 'numeric', month: '2-digit',
      day: '2-digit', hour: '2-digit', minute: '2-digit', hourCycle: 'h23' });
    return (instant) => {
      const part = {};
      for (const p of format.formatToParts(new Date(instant))) part[p.type] = p.value;
      const local = Date.UTC(Number(part.year), Number(part.month) - 1, Number(part.day),
                             Number(part.hour), Number(part.minute));
      return { day: `${part.year}-${part.month}-${part.day}`, time: `${part.hour}:${part.minute}`,
               offset: Math.round((local - instant) / 60000) };
    };
  }

  function offsetText(minutes) {
    const size = Math.abs(minutes);
    const two = (n) => String(n).padStart(2, '0');
    return `${minutes < 0 ? '-' : '+'}${two(Math.floor(size / 60))}:${two(size % 60)}`;
  }

  const instantOf = (day, time) => Date.parse(`${day}T${time}:00Z`);
  const kDay = 24 * 60 * 60 * 1000;

  // The sun outage records the module gives on UTC's clock, told on the
  // clock of `zone` as arcscope-table --timezone ZONE tells them: a
  // season's peak, start and end on that clock and its offset at the
  // peak; a day's date, start, peak and end.
  function outagesInZone(records, zone) {
    const columns = records[0] || [];
    const at = (name) => columns.indexOf(name);
    const clock = zoneClock(zone);
    const stamp = (local) => `${local.day}T${local.time}`;
    const offset = at('utc_offset');
    return [columns].concat(records.slice(1).map((record) => {
      const fields = record.slice();
      if (at('peak_local') >= 0 && fields[at('peak_day')]) {
        const peak = clock(instantOf(fields[at('peak_day')], fields[at('peak_utc')]));
        fields[at('peak_local')] = stamp(peak);
        for (const [utc, local] of [['start_utc', 'start_local'], ['end_utc', 'end_local']]) {
          const [day, time] = fields[at(utc)].split('T');
          if (time) fields[at(local)] = stamp(clock(instantOf(day, time)));
        }
        if (offset >= 0) fields[offset] = offsetText(peak.offset);
      } else if (at('date') >= 0 && fields[at('date')]) {
        const day = fields[at('date')];
        const peakTime = fields[at('peak')];
        const peakInstant = instantOf(day, peakTime);
        const peak = clock(peakInstant);
        // A window that crosses midnight starts the day before its peak or ends the day after.
        const start = instantOf(day, fields[at('start')]) - (fields[at('start')] > peakTime ? kDay : 0);
        const end = instantOf(day, fields[at('end')]) + (fields[at('end')] < peakTime ? kDay : 0);
        fields[at('date')] = peak.day;
        fields[at('start')] = clock(start).time;
        fields[at('peak')] = peak.time;
        fields[at('end')] = clock(end).time;
        if (offset >= 0) fields[offset] = offsetText(peak.offset);
      }
      return fields;
    }));
  }

  // The module's JSON of the outages with the zone's name and the rows'
  // local fields as the records give them.
  function outageJsonInZone(json, records, zone) {
    const columns = records[0];
    const local = new Set(['peak_local', 'start_local', 'end_local', 'utc_offset', 'date', 'start',
                           'peak', 'end']);
    let row = 0;
    return json.replace(/"timezone": "[^"]*"/, `"timezone": ${JSON.stringify(zone)}`)
      .replace(/^ {4}\{.*\},?$/gm, (line) => {
        const fields = records[1 + row++];
        return line.replace(/"([a-z_]+)": "((?:[^"\\]|\\.)*)"/g, (whole, key, value) => (local.has(key) &&
          fields ? `"${key}": ${JSON.stringify(fields[columns.indexOf(key)])}` : whole));
      });
  }

  function oneLine(text) {
    return text.replace(/[\r\n]+/g, ' ').trim();
  }

  // The module's work off the page's main thread, so that the page keeps
  // answering a tap: a worker made of the module's own script, which this
  // one file holds, and the few lines below that answer the page's calls.
  // Past a second a progress line offers Cancel, which ends the worker
  // and starts another. Where no worker can start, the page's own module
  // does the work.
  const kWorkerGlue = `
    const ready = arcscopeModule().then((module) => {
      module.FS.mkdir('/picked');
      module.FS.chdir('/picked');
      return module;
    });
    onmessage = async (event) => {
      const module = await ready;
      const { id, call, args, name, bytes, files } = event.data;
      for (const file of files) module.FS.writeFile(file.name, file.bytes);
      const made = module[call](args, name, bytes);
      postMessage({ id, sheet: { error: made.error, note: made.note, csv: made.csv, json: made.json,
                                 svg: made.svg } });
    };`;
  const runner = {
    url: null,
    worker: null,
    next: 1,
    waiting: new Map(),
    start() {
      try {
        if (!this.url) {
          const text = `${$('arcscope-module').textContent}\n${kWorkerGlue}`;
          this.url = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
        }
        this.worker = new Worker(this.url);
        this.worker.onmessage = (event) => {
          const waiting = this.waiting.get(event.data.id);
          this.waiting.delete(event.data.id);
          if (waiting) waiting.resolve(event.data.sheet);
        };
        this.worker.onerror = (event) => {
          event.preventDefault();
          this.stop(false);
        };
      } catch (error) {
        this.worker = null;
      }
    },
    // Ends the worker's work: the calls waiting are rejected; `again`
    // starts another worker for the next call.
    stop(again) {
      if (this.worker) this.worker.terminate();
      this.worker = null;
      for (const waiting of this.waiting.values()) waiting.reject(new Error('cancelled'));
      this.waiting.clear();
      if (again) this.start();
    },
    run(call, args, list, files) {
      // A new request ends the one still being worked out.
      if (this.waiting.size > 0) this.stop(true);
      if (!this.worker) {
        return Promise.resolve(state.module[call](args.join('\n'), list.name, list.bytes));
      }
      const id = this.next++;
      return new Promise((resolve, reject) => {
        this.waiting.set(id, { resolve, reject });
        this.worker.postMessage({ id, call, args: args.join('\n'), name: list.name, bytes: list.bytes,
                                  files });
      });
    },
  };

  // The progress line: what is being done and for how long, shown when a
  // request has taken a second.
  const progress = {
    begun: 0,
    timer: 0,
    what: '',
    begin() {
      this.begun = performance.now();
      clearInterval(this.timer);
      $('progress').hidden = true;
      this.timer = setInterval(() => this.show(), 250);
    },
    say(what) {
      this.what = what;
      if (!$('progress').hidden) this.show();
    },
    show() {
      const seconds = (performance.now() - this.begun) / 1000;
      if (seconds < 1) return;
      $('progress-text').textContent = `${this.what}: ${Math.floor(seconds)} s`;
      $('progress').hidden = false;
    },
    end() {
      clearInterval(this.timer);
      $('progress').hidden = true;
    },
  };

  // Cancel: the request is left, the worker ended and another started.
  function cancel() {
    state.asked += 1;
    runner.stop(true);
    progress.end();
    finish('cancelled');
  }

  // Works out the sheet for the form's inputs; `origin` says what asked
  // ('form', 'address' or 'file'), which decides where a refusal stands.
  async function compute(origin = 'form') {
    state.origin = origin;
    clearRefusal();
    const zone = chosenZone();
    if (!zone) return;
    const typed = oneLine($('site').value);
    if (typed === '') {
      showError('site: type the latitude and longitude, or press Use my location');
      return;
    }
    const module = state.module;
    // The one site reader: the numbers and the site line come back read,
    // and the sheet's option reads the same text.
    const dm = $('site-form').value === 'dm';
    const site = module.readSite(typed, dm);
    if (site.error !== '') {
      showError(site.error);
      return;
    }
    const siteArgs = [dm ? '--site-dm' : '--site', typed];
    const date = $('date').value || state.dateText || todayIn(zone);
    const list = state.list || { name: '', bytes: new Uint8Array(0) };
    // The Earth of the pointing and the outages: the sphere, or WGS84 at a height.
    const height = oneLine($('height').value);
    const earth = height === '' ? [] : ['--earth', 'wgs84', '--height', height];
    const args = [...siteArgs, '--date', date, ...earth];
    const given = new Set(['--site', '--site-dm', '--date']);
    if (height !== '') ['--earth', '--height'].forEach((option) => given.add(option));
    const variation = oneLine($('variation').value);
    if (variation !== '') {
      args.push('--magnetic-variation', variation);
      given.add('--magnetic-variation');
    }
    if ($('visible').checked) args.push('--visible');
    let masked = false;
    const files = [];
    if (state.horizon && !$('horizon-field').hidden) {
      // The option reads the file by its name, from the module's own files.
      // The page's own module has it too, for the calls scripts make.
      files.push({ name: state.horizon.name, bytes: state.horizon.bytes });
      module.FS.writeFile(state.horizon.name, state.horizon.bytes);
      args.push('--horizon', state.horizon.name);
      masked = true;
    }
    if (!$('obstacles-field').hidden) {
      for (const obstacle of $('obstacles').value.split(/[\s;]+/).filter((o) => o !== '')) {
        args.push('--obstacle', obstacle);
        given.add('--obstacle');
        masked = true;
      }
    }
    // The beam that must clear a mask is the dish's.
    if (masked) args.push('--dish', oneLine($('dish').value), '--ghz', oneLine($('ghz').value));
    if (masked) ['--dish', '--ghz'].forEach((option) => given.add(option));
    args.push(...oneLine($('more').value).split(/\s+/).filter((o) => o !== ''));
    state.fromFields = given;
    const asked = ++state.asked;
    progress.begin();
    const work = (call, what, callArgs) => {
      progress.say(`Working out ${what}`);
      return runner.run(call, callArgs, list, files);
    };
    let sheet;
    let outages = null;
    const year = oneLine($('sun').value);
    try {
      sheet = await work('installerSheet', `the installer's table${list.name ? ` of ${list.name}` : ''}`, args);
      if (asked !== state.asked) return;
      if (sheet.error === '' && year !== '') {
        const outageArgs = [...siteArgs, '--sun-outage', year,
                            '--dish', oneLine($('dish').value), '--ghz', oneLine($('ghz').value),
                            ...earth];
        ['--sun-outage', '--dish', '--ghz'].forEach((option) => given.add(option));
        if ($('visible').checked) outageArgs.push('--visible');
        if ($('daily').checked && !$('daily-field').hidden) outageArgs.push('--daily');
        outages = await work('sunOutageSheet', 'the sun outages', outageArgs);
        if (asked !== state.asked) return;
      }
    } catch (error) {
      // Cancelled, or asked again meanwhile: the sheet shown stays.
      if (asked === state.asked) cancel();
      return;
    }
    if (sheet.error !== '' || (outages !== null && outages.error !== '')) progress.end();
    if (sheet.error !== '') {
      showError(sheet.error);
      return;
    }
    if (outages !== null && outages.error !== '') {
      showError(outages.error);
      return;
    }
    state.sheet = sheet;
    state.outages = outages;
    state.site = site;
    state.day = date;
    state.zone = zone;
    const whole = show(sheet, outages, date, zone, list.name, asked);
    rememberInAddress();
    $('inputs-summary').textContent = `${typed} · ${date}${year ? ` · sun ${year}` : ''} · change`;
    $('inputs-box').open = false;
    if (await whole) {
      progress.end();
      finish('shown');
    }
  }

  // Shows the sheet; a promise kept when its tables are whole (true) or
  // were left for a later request (false).
  function show(sheet, outages, date, zone, listName, asked) {
    const head = JSON.parse(sheet.json);
    $('site-line').textContent = `Site ${state.site.label}`;
    const variation = typeof head.magnetic_variation === 'number' ? ` Magnetic variation ${head.magnetic_variation}°.` : '';
    const none = sheet.note ? ` ${sheet.note[0].toUpperCase()}${sheet.note.slice(1)}.` : '';
    $('sheet-note').textContent =
      `${listName ? `Satellites from ${listName}` : 'The built-in rows'}; date ${date}.${variation}${none}`;
    const table = fillTable('installer-table', parseCsv(sheet.csv), (tr, row) => {
      tr.tabIndex = 0;
      if (row.visible !== 'yes') tr.classList.add('below');
      if (row.clear === 'no') tr.classList.add('blocked');
    }, asked);
    state.rows = table.rows;
    const filled = [table.done];
    hideCard(false);
    chartDrawn = '';
    $('chart').replaceChildren();
    drawChartIfSeen(false);
    showInView();
    $('outages-part').hidden = outages === null;
    state.outageCsv = null;
    if (outages !== null) {
      const outageHead = JSON.parse(outages.json);
      $('outages-title').textContent = `Sun outages ${outageHead.year}`;
      $('outages-note').textContent =
        `Dish ${outageHead.dish_metres} m at ${outageHead.gigahertz} GHz, outage angle ` +
        `${outageHead.outage_angle}°. Local times in ${zone}; first, last and peak days UTC.`;
      const records = outagesInZone(parseCsv(outages.csv), zone);
      state.outageCsv = csvText(records);
      state.outageJson = outageJsonInZone(outages.json, records, zone);
      const hint = document.createElement('span');
      hint.className = 'screen-only';
      hint.textContent = ' Tap a row for its peak in UTC and in the zone.';
      $('outages-note').appendChild(hint);
      const outageTable = fillTable('sun-outages', records, null, asked);
      state.outageRows = outageTable.rows;
      filled.push(outageTable.done);
      $('outage-local').textContent = '';
      state.zone = zone;
    }
    $('answer').hidden = false;
    $('sheet').hidden = false;
    drawSkyView();
    // For the phone's pointing views (pointing.js).
    document.dispatchEvent(new CustomEvent('arcscope:sheet', { detail: { rows: state.rows, head,
      module: state.module } }));
    return Promise.all(filled).then((all) => all.every((whole) => whole));
  }

  // The inputs as address parameters, so that a link or a bookmark opens
  // the same sheet; a date left to today is left out.
  function inputParams() {
    const params = new URLSearchParams();
    params.set('site', oneLine($('site').value));
    if ($('site-form').value === 'dm') params.set('form', 'dm');
    if (state.dateGiven && $('date').value) params.set('date', $('date').value);
    if ($('visible').checked) params.set('visible', '1');
    if (oneLine($('variation').value)) params.set('variation', oneLine($('variation').value));
    if (oneLine($('height').value)) params.set('height', oneLine($('height').value));
    if (oneLine($('more').value)) params.set('more', oneLine($('more').value));
    if ($('obstacles').value.trim()) params.set('obstacles', $('obstacles').value.trim());
    const year = oneLine($('sun').value);
    if (year) {
      params.set('sun', year);
      params.set('dish', oneLine($('dish').value));
      params.set('ghz', oneLine($('ghz').value));
      if ($('daily').checked) params.set('daily', '1');
    }
    const zone = $('timezone').value.trim();
    if (zone && zone !== browserZone()) params.set('tz', zone);
    return params;
  }

  // The inputs in the page's address, and on the device for the next
  // visit (localStorage, which a page from file:// has too).
  function rememberInAddress() {
    const params = inputParams();
    try {
      history.replaceState(history.state, '', `?${params.toString()}`);
    } catch (error) {
      // An address that cannot change (some file:// viewers) only loses the bookmark.
    }
    try {
      localStorage.setItem(kRemembered, params.toString());
      $('remembered').textContent = 'The last site and choices are kept on this device only.';
    } catch (error) {
      // A browser that keeps nothing forgets the site.
    }
  }

  function forget() {
    try {
      localStorage.removeItem(kRemembered);
    } catch (error) {
      // Nothing was kept.
    }
    $('remembered').textContent = 'Forgotten: this device keeps no site now, until the next sheet.';
  }

  // The address's inputs, or else those remembered on the device; true
  // when they hold a site.
  function readAddress() {
    let params = new URLSearchParams(location.search);
    if (!params.has('site')) {
      let kept = null;
      try {
        kept = localStorage.getItem(kRemembered);
      } catch (error) {
        kept = null;
      }
      if (kept) params = new URLSearchParams(kept);
    }
    const take = (name, id) => { if (params.has(name)) $(id).value = params.get(name); };
    take('site', 'site');
    // A date the field cannot hold (2027-02-30, 27-03-01) goes to the
    // module as it is, to be refused there, never replaced by today.
    const date = params.get('date') || '';
    const [year, month, day] = date.split('-').map(Number);
    const held = /^\d{4}-\d\d-\d\d$/.test(date) &&
      new Date(Date.UTC(year, month - 1, day)).toISOString().slice(0, 10) === date;
    if (held) $('date').value = date;
    state.dateText = held ? '' : date;
    take('dish', 'dish');
    take('ghz', 'ghz');
    take('sun', 'sun');
    take('tz', 'timezone');
    take('variation', 'variation');
    take('height', 'height');
    take('more', 'more');
    take('obstacles', 'obstacles');
    if (params.get('form') === 'dm') $('site-form').value = 'dm';
    if (params.get('visible') === '1') $('visible').checked = true;
    if (params.get('daily') === '1') $('daily').checked = true;
    state.dateGiven = params.has('date');
    return params.has('site');
  }

  function download(name, type, text) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function fileStem() {
    return `arcscope-${oneLine($('site').value).replace(/[^0-9A-Za-z.]+/g, '_')}`;
  }

  function unpickList() {
    state.list = null;
    $('satellites').value = '';
    $('satellites-now').textContent = 'The built-in rows.';
  }

  function unpickHorizon() {
    state.horizon = null;
    $('horizon').value = '';
  }

  async function pickList() {
    const file = $('satellites').files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, kMostListBytes).arrayBuffer());
    state.list = { name: file.name, bytes };
    $('satellites-now').textContent = `From ${file.name}.`;
    if (oneLine($('site').value) !== '') compute('file');
  }

  function useBuiltIn() {
    unpickList();
    if (oneLine($('site').value) !== '') compute();
  }

  function locate() {
    if (!navigator.geolocation) {
      showError('Use my location: this browser gives no location');
      return;
    }
    navigator.geolocation.getCurrentPosition((position) => {
      $('site').value = `${position.coords.latitude.toFixed(5)}, ${position.coords.longitude.toFixed(5)}`;
      $('site-form').value = 'degrees';
      compute();
    }, (error) => showError(`Use my location: ${error.message}`),
    { enableHighAccuracy: true, timeout: 30000, maximumAge: 60000 });
  }

  function pickOutage(event) {
    const tr = event.target.closest('tr[data-index]');
    const row = tr && state.outageRows[Number(tr.dataset.index)];
    if (!row) return;
    const records = parseCsv(state.outages.csv);
    const utc = records[1 + Number(tr.dataset.index)];
    const at = (name) => records[0].indexOf(name);
    // A season's row: its peak day and time in UTC; a day's row: its date
    // and peak, which the module gives on UTC's clock.
    const day = at('peak_day') >= 0 ? utc[at('peak_day')] : utc[at('date')];
    const time = at('peak_utc') >= 0 ? utc[at('peak_utc')] : utc[at('peak')];
    if (!day || !time) return;
    const local = zoneClock(state.zone)(instantOf(day, time));
    $('outage-local').textContent = `${row.position} ${row.name} ${row.season}: the peak, ${day} ` +
      `${time} UTC, is ${local.day} ${local.time} (UTC${offsetText(local.offset)}) in ${state.zone}.`;
  }

  function pickFromTable(event) {
    const tr = event.target.closest('tr[data-index]');
    if (tr) showCard(Number(tr.dataset.index));
  }

  function wire() {
    $('inputs').addEventListener('submit', (event) => {
      event.preventDefault();
      compute();
    });
    $('date').addEventListener('change', () => {
      state.dateGiven = $('date').value !== '';
      state.dateText = '';
    });
    $('locate').addEventListener('click', locate);
    $('satellites').addEventListener('change', () => { pickList(); });
    $('built-in').addEventListener('click', useBuiltIn);
    $('forget').addEventListener('click', forget);
    $('installer-table').addEventListener('click', pickFromTable);
    $('sun-outages').addEventListener('click', pickOutage);
    $('in-view').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-index]');
      if (button) showCard(Number(button.dataset.index));
    });
    $('sky-view').addEventListener('click', (event) => {
      const mark = event.target.closest('[data-position]');
      if (mark) showCard(Number(mark.dataset.index));
    });
    $('sky-view').addEventListener('keydown', (event) => {
      const mark = event.target.closest('[data-position]');
      if (mark && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        showCard(Number(mark.dataset.index));
      }
    });
    $('card-close').addEventListener('click', () => hideCard(false));
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') hideCard(false);
    });
    window.addEventListener('popstate', () => hideCard(true));
    let resizing = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizing);
      resizing = setTimeout(() => { if (!$('sheet').hidden) drawSkyView(); }, 150);
    });
    $('horizon').addEventListener('change', async () => {
      const file = $('horizon').files[0];
      if (!file) return;
      state.horizon = { name: file.name.replace(/[\r\n/]/g, '_'),
                        bytes: new Uint8Array(await file.slice(0, kMostListBytes).arrayBuffer()) };
      if (oneLine($('site').value) !== '') compute('file');
    });
    $('no-horizon').addEventListener('click', () => {
      unpickHorizon();
      if (oneLine($('site').value) !== '') compute();
    });
    // Offered when the table takes them.
    const usage = state.module.tableUsage();
    const takes = (option) => new RegExp(`(^|\\s)${option}[\\s=]`).test(usage);
    $('horizon-field').hidden = !takes('--horizon');
    $('obstacles-field').hidden = !takes('--obstacle');
    $('daily-field').hidden = !takes('--daily');
    $('installer-table').addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        pickFromTable(event);
      }
    });
    $('chart').addEventListener('click', (event) => {
      const mark = event.target.closest('.position');
      if (mark) showCard(Number(mark.dataset.row) - 1);
    });
    $('download-csv').addEventListener('click', () =>
      download(`${fileStem()}.csv`, 'text/csv', state.sheet.csv));
    $('download-json').addEventListener('click', () =>
      download(`${fileStem()}.json`, 'application/json', state.sheet.json));
    $('download-svg').addEventListener('click', () =>
      download(`${fileStem()}-chart.svg`, 'image/svg+xml', state.sheet.svg));
    $('cancel').addEventListener('click', cancel);
    $('print').addEventListener('click', () => {
      drawChartIfSeen(true);
      window.print();
    });
    window.addEventListener('beforeprint', () => drawChartIfSeen(true));
    kChartSeen.addEventListener('change', () => drawChartIfSeen(false));
    $('download-outages-csv').addEventListener('click', () =>
      download(`${fileStem()}-sun-outages.csv`, 'text/csv', state.outageCsv));
    $('download-outages-json').addEventListener('click', () =>
      download(`${fileStem()}-sun-outages.json`, 'application/json', state.outageJson));
    const zones = typeof Intl.supportedValuesOf === 'function' ? Intl.supportedValuesOf('timeZone') : [];
    $('timezones').replaceChildren(...zones.map((zone) => {
      const option = document.createElement('option');
      option.value = zone;
      return option;
    }));
    if ($('timezone').value === '') $('timezone').value = browserZone();
  }

  arcscopeModule().then((module) => {
    state.module = module;
    // Picked files that an option reads by name go into a folder of their own.
    module.FS.mkdir('/picked');
    module.FS.chdir('/picked');
    // For scripts and tests: the module's own calls, as the page makes them.
    window.arcscopePage = {
      installerSheet: (args, name, bytes) => module.installerSheet(args.join('\n'), name || '',
        bytes || new Uint8Array(0)),
      sunOutageSheet: (args, name, bytes) => module.sunOutageSheet(args.join('\n'), name || '',
        bytes || new Uint8Array(0)),
      // A horizon made on the page (the skyline survey) taken as a picked
      // file, or none (null).
      useHorizon: (name, text) => {
        if (text === null) unpickHorizon();
        else state.horizon = { name, bytes: new TextEncoder().encode(text) };
        if (oneLine($('site').value) !== '') compute('file');
      },
    };
    const asked = readAddress();
    runner.start();
    wire();
    document.body.dataset.state = 'ready';
    if (asked) compute('address');
  });
})();
