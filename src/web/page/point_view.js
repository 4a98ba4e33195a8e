// The point view: which way to turn the phone and how far to tilt it to
// lay its top edge along the beam to a position, in words and by an arrow;
// "On the beam" within half the dish's 3 dB beamwidth; for an offset dish,
// how far its face leans from vertical with the phone laid on it.
'use strict';
const pointView = (() => {
  const $ = (id) => document.getElementById(id);
  const { wrap180, fixed, separation } = pointingAngles;

  // The view of the position `state.target` in the sheet `state` holds,
  // by the phone's `orientation`.
  function create(state, orientation) {
    const targetRow = () => state.rows.find((row) => row.position === state.target) || null;

    function halfBeamwidth() {
      const dish = Number($('dish').value);
      const ghz = Number($('ghz').value);
      const width = dish > 0 && ghz > 0 && state.module ? state.module.halfPowerBeamwidth(dish, ghz) : 1.94;
      return width / 2;
    }

    function update() {
      const view = $('point-view');
      const row = targetRow();
      const now = orientation.state === 'live' ? orientation.direction() : null;
      $('point-target').textContent = row
        ? `${row.position} ${row.name}: azimuth ${row.azimuth}° true, elevation ${row.elevation}°` +
          `${row.visible === 'yes' ? '' : ' (below the horizon)'}`
        : `No position ${state.target} in the table.`;
      $('point-live').hidden = !row || orientation.state !== 'live';
      if (!row || now === null) {
        delete view.dataset.turn;
        delete view.dataset.tilt;
        if (row && orientation.state === 'live' && orientation.variation() === null) {
          view.querySelector('.view-missing').textContent = 'The magnetic model gives no variation here: no compass bearing.';
        }
        return;
      }
      const target = { azimuth: Number(row.azimuth), elevation: Number(row.elevation) };
      const turn = wrap180(target.azimuth - now.azimuth);
      const tilt = target.elevation - now.elevation;
      view.dataset.turn = fixed(turn, 2);
      view.dataset.tilt = fixed(tilt, 2);
      const steady = separation(target, now) <= halfBeamwidth();
      view.dataset.steady = steady ? 'yes' : 'no';
      const turnShown = Math.round(Math.abs(turn));
      const tiltShown = Math.round(Math.abs(tilt));
      $('point-turn').textContent = turnShown === 0 ? 'Bearing right' : `Turn ${turnShown}° ${turn > 0 ? 'right' : 'left'}`;
      $('point-tilt').textContent = tiltShown === 0 ? 'Tilt right' : `Tilt ${tiltShown}° ${tilt > 0 ? 'up' : 'down'}`;
      $('point-arrow').style.transform = `rotate(${Math.max(-180, Math.min(180, turn)).toFixed(1)}deg)`;
      $('point-steady').textContent = steady ? '● On the beam: hold it here' : `Off the beam: bring it within ${fixed(halfBeamwidth(), 1)}°`;
      $('point-steady').classList.toggle('steady', steady);
      // An offset dish is set by its face: an inclinometer laid on it, top edge up.
      const faceWanted = row.dish_tilt === undefined || row.dish_tilt === '' ? null : Number(row.dish_tilt);
      $('point-face').textContent = faceWanted === null ? ''
        : `Laid on the offset dish’s face, top edge up: the face leans ${fixed(90 - now.elevation, 0)}° from vertical, ` +
          `${fixed(faceWanted, 1)}° wanted.`;
      const accuracy = now.raw.accuracy === null ? '' : `, compass accurate to ±${fixed(now.raw.accuracy, 0)}°`;
      const corrected = state.headingError === 0 ? '' : `, corrected by ${fixed(-state.headingError, 1)}°`;
      $('point-now').textContent = `The phone points at azimuth ${fixed(now.azimuth, 1)}° true` +
        `${corrected}, elevation ${fixed(now.elevation, 1)}°${accuracy}.`;
    }

    return { update };
  }

  return { create };
})();
