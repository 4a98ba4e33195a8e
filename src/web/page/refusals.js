// Refusals: the module's message placed by the field whose option it
// names, with the page's own label for it (under that field, marked and
// focused), or at the top of the page for the address or a picked file.
'use strict';
const refusals = (() => {
  const $ = (id) => document.getElementById(id);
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

  // The form's fields marked as refused are unmarked.
  function clear() {
    $('error').hidden = true;
    for (const field of document.querySelectorAll('[aria-invalid="true"]')) {
      field.removeAttribute('aria-invalid');
    }
  }

  // The refusals of the requests `state` makes: the files picked, the
  // options the form's own fields gave, and what asked. `page` holds what
  // a refusal does to the rest of the page: unpickList, unpickHorizon,
  // hideCard and finish.
  function create(state, page) {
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
      const more = ` ${pageForm.fieldText('more')} `;
      const fromMore = more.includes(` ${option} `) || more.includes(` ${option}=`);
      if (kFields[option] && (!fromMore || (state.fromFields && state.fromFields.has(option)))) {
        const [field, label] = kFields[option];
        return { field, text: `${label}${message.slice(option.length)}` };
      }
      return { field: fromMore ? 'more' : null, text: message };
    }

    // A refusal: next to its field, the field marked and focused, or at the
    // top of the page for one that came from the address or a file.
    function show(message) {
      const place = placeOf(message);
      const error = $('error');
      error.textContent = place.text;
      const field = place.field && $(place.field);
      if (place.file === 'list') page.unpickList();
      if (place.file === 'horizon') page.unpickHorizon();
      $('inputs-box').open = true;
      $('sheet').hidden = true;
      $('answer').hidden = true;
      page.hideCard(false);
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
      page.finish('refused');
    }

    return { show };
  }

  return { clear, create };
})();
