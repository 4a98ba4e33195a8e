// The phone's pointing views opened and closed: each over the page while
// it is open, the last opened on top, closed by its Close, by Esc or by
// Back (as a sheet closes on a phone, rather than leaving the page), and
// each open view showing how the orientation sensor stands.
'use strict';
const phoneViews = (() => {
  const $ = (id) => document.getElementById(id);

  // The views, and what opening and closing one does besides, in `view`:
  // opening(id) once it shows, before changed() draws the views open;
  // closed(id) once it is hidden; allClosed() when no view stays open.
  function create(view) {
    const opened = []; // the views open, the last on top

    // Back closes the view on top; the entry stays after Close for the next view.
    let viewPushed = false;
    function open(id) {
      if (opened.length === 0 && !viewPushed) {
        try {
          history.pushState({ view: true }, '', location.href);
          viewPushed = true;
        } catch (error) {
          // An address that cannot change keeps Close and Esc.
        }
      }
      if (!opened.includes(id)) opened.push(id);
      $(id).hidden = false;
      document.body.classList.add('phone-view-open');
      view.opening(id);
      view.changed();
      $(id).querySelector('.view-close').focus({ preventScroll: true });
    }

    function close(id) {
      const at = opened.indexOf(id);
      if (at < 0) return;
      opened.splice(at, 1);
      $(id).hidden = true;
      view.closed(id);
      if (opened.length === 0) {
        view.allClosed();
        document.body.classList.remove('phone-view-open');
      }
    }

    const isOpen = (id) => opened.includes(id);

    // Each open view carries the sensor's state and says what is missing.
    function showSensor(sensorState, missing) {
      for (const id of opened) {
        const shown = $(id);
        shown.dataset.state = sensorState;
        shown.querySelector('.view-missing').textContent = missing;
      }
    }

    for (const shown of document.querySelectorAll('.phone-view')) {
      shown.querySelector('.view-close').addEventListener('click', () => close(shown.id));
    }
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && opened.length > 0) close(opened[opened.length - 1]);
    });
    window.addEventListener('popstate', () => {
      viewPushed = false;
      while (opened.length > 0) close(opened[opened.length - 1]);
    });

    return { open, close, isOpen, showSensor };
  }

  return { create };
})();
