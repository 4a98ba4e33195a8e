// The compass checked against the Sun or a landmark: the Sun's place now
// at the site and the bearing of a vertical's shadow to lay the phone
// along, or a landmark's true bearing typed where the Sun will not do; the
// phone's heading error taken from either, or forgotten, which every
// view's heading is corrected by.
'use strict';
const compassCheck = (() => {
  const $ = (id) => document.getElementById(id);
  const { wrap360, wrap180, fixed } = pointingAngles;
  // Above this the shadow of a vertical is too short to lay the phone along.
  const kHighestSun = 75;

  // The check of the phone's `orientation` at the site of the sheet
  // `state` holds, whose headingError it sets; `changed` is called when
  // the error changes.
  function create(state, orientation, changed) {
    let sun = null;
    function showSun() {
      const head = state.head;
      const view = $('sun-check');
      if (!head || !state.module) return;
      sun = state.module.sunNow(Number(head.latitude), Number(head.longitude), Date.now());
      view.dataset.sunAzimuth = fixed(sun.azimuth, 2);
      view.dataset.sunElevation = fixed(sun.elevation, 2);
      const usable = sun.elevation > 0 && sun.elevation <= kHighestSun;
      const where = `The Sun now stands at azimuth ${fixed(sun.azimuth, 1)}° true, elevation ${fixed(sun.elevation, 1)}°`;
      $('sun-now').textContent = sun.elevation <= 0 ? `${where}: below the horizon, no shadow to go by.`
        : sun.elevation > kHighestSun ? `${where}: too high for a shadow long enough to lay the phone along.`
          : `${where}; a vertical’s shadow points to ${fixed(wrap360(sun.azimuth + 180), 1)}°. Overcast? Use a landmark.`;
      $('sun-shadow').hidden = !usable;
      $('landmark').open = !usable;
    }

    function update() {
      const live = orientation.state === 'live';
      $('sun-take').disabled = !live;
      $('landmark-take').disabled = !live;
      // The heading the phone reads now (magnetic, smoothed), for scripts.
      const now = orientation.smoothed();
      $('sun-check').dataset.heading = now === null ? '' : fixed(wrap360(now.heading), 2);
    }

    // The phone's heading error against a known true bearing of its top edge.
    function takeError(bearing) {
      const now = orientation.smoothed();
      const known = orientation.variation();
      if (now === null || known === null) return;
      state.headingError = wrap180(now.heading + known - bearing);
      const view = $('sun-check');
      view.dataset.headingError = fixed(state.headingError, 2);
      const size = Math.round(Math.abs(state.headingError));
      $('heading-error-text').textContent = size === 0 ? 'Your compass reads true; nothing to correct.'
        : `Your compass reads ${size}° ${state.headingError > 0 ? 'east' : 'west'} of true; corrected.`;
      $('heading-error-reset').hidden = false;
      changed();
    }

    function takeSun() {
      if (!sun) return;
      takeError(wrap360(sun.azimuth + 180));
    }

    function takeLandmark() {
      const bearing = Number($('landmark-bearing').value.trim());
      if ($('landmark-bearing').value.trim() === '' || !Number.isFinite(bearing) || bearing < 0 || bearing > 360) {
        $('heading-error-text').textContent = 'Type the landmark’s true bearing, 0 to 360 degrees.';
        return;
      }
      takeError(bearing);
    }

    function reset() {
      state.headingError = 0;
      delete $('sun-check').dataset.headingError;
      $('heading-error-text').textContent = 'The correction is forgotten: the compass as it reads.';
      $('heading-error-reset').hidden = true;
      changed();
    }

    return { showSun, update, takeSun, takeLandmark, reset };
  }

  return { create };
})();
