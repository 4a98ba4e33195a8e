// The inputs remembered: written into the page's address, so that a link
// or a bookmark opens the same sheet, and kept on the device for the next
// visit (localStorage, which a page from file:// has too); read back from
// either into the form.
'use strict';
const rememberedInputs = (() => {
  const $ = (id) => document.getElementById(id);
  const { fieldText } = pageForm;
  // Where the last site and choices are kept on the device.
  const kRemembered = 'arcscope.last';

  // The inputs of the form `state` reads: whether its date came from the
  // user, and a date from the address that no day the field can hold.
  function create(state) {
    // The inputs as address parameters, so that a link or a bookmark opens
    // the same sheet; a date left to today is left out.
    function inputParams() {
      const params = new URLSearchParams();
      params.set('site', fieldText('site'));
      if ($('site-form').value === 'dm') params.set('form', 'dm');
      if (state.dateGiven && $('date').value) params.set('date', $('date').value);
      if ($('visible').checked) params.set('visible', '1');
      if (fieldText('variation')) params.set('variation', fieldText('variation'));
      if (fieldText('height')) params.set('height', fieldText('height'));
      if (fieldText('more')) params.set('more', fieldText('more'));
      if ($('obstacles').value.trim()) params.set('obstacles', $('obstacles').value.trim());
      const year = fieldText('sun');
      if (year) {
        params.set('sun', year);
        params.set('dish', fieldText('dish'));
        params.set('ghz', fieldText('ghz'));
        if ($('daily').checked) params.set('daily', '1');
      }
      const zone = $('timezone').value.trim();
      if (zone && zone !== zoneClocks.browserZone()) params.set('tz', zone);
      return params;
    }

    // The inputs in the page's address, and on the device for the next
    // visit.
    function remember() {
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

    // The address's inputs, or else those remembered on the device, into
    // the form; true when they hold a site.
    function read() {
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

    return { remember, forget, read };
  }

  return { create };
})();
