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
    'sun-outages': new Set(['position', 'first_day', 'last_day', 'peak_utc',
                            'max_minutes', 'date', 'start', 'peak', 'end', 'minutes']),
  };
  // The columns only the widest screens show: the outage window again in
  // UTC and on the table's clock, which the page keeps at UTC.
  const kWidestOnly = new Set(['start_utc', 'end_utc', 'peak_local', 'start_local', 'end_local',
                               'utc_offset']);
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

  // The table of `id` from CSV records: the header cells the column names,
  // the body cells the fields, as they are.
  function fillTable(id, records) {
    const table = $(id);
    table.replaceChildren();
    const columns = records[0] || [];
    const shown = kPhoneShown[id];
    // A column of numbers (or of nothing) is set to the right, any other to the left.
    const numeric = columns.map((column, at) => records.slice(1).every((r) => isNumber(r[at] || '')));
    const classes = columns.map((column, at) => [numeric[at] ? 'number' : 'text',
      shown.has(column) ? '' : 'wide-only', kWidestOnly.has(column) ? 'widest-only' : '',
      column === 'name' ? 'name' : ''].join(' ').trim());
    const classOf = (column) => classes[columns.indexOf(column)];
    const head = table.createTHead().insertRow();
    for (const column of columns) {
      const th = document.createElement('th');
      th.scope = 'col';
      // A name breaks after its underscores only: "compass_" "azimuth".
      column.split(/(?<=_)/).forEach((part, at) => {
        if (at > 0) th.appendChild(document.createElement('wbr'));
        th.appendChild(document.createTextNode(part));
      });
      th.className = classOf(column);
      head.appendChild(th);
    }
    const body = table.createTBody();
    const rows = [];
    records.slice(1).forEach((fields, index) => {
      const tr = body.insertRow();
      const row = {};
      fields.forEach((field, at) => {
        const td = tr.insertCell();
        td.textContent = field;
        td.className = classOf(columns[at]);
        row[columns[at]] = field;
      });
      tr.dataset.index = String(index);
      rows.push(row);
    });
    return rows;
  }

  function compassPoint(degrees) {
    return kCompassPoints[Math.round(Number(degrees) / 22.5) % 16];
  }

  function showCard(index) {
    const row = state.rows[index];
    if (!row) return;
    for (const tr of $('installer-table').tBodies[0].rows) {
      tr.classList.toggle('picked', tr.dataset.index === String(index));
    }
    $('card-name').textContent = `${row.position} ${row.name} ${row.band}`.trim();
    $('card-azimuth').textContent = `${row.azimuth}°`;
    const point = document.createElement('span');
    point.className = 'point';
    point.textContent = compassPoint(row.compass_azimuth);
    $('card-compass').replaceChildren(`${row.compass_azimuth}°`, point);
    $('card-elevation').textContent =
      row.visible === 'yes' ? `${row.elevation}°` : `${row.elevation}° (below the horizon)`;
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
    $('card').hidden = false;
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

  function showError(message) {
    $('error').textContent = message;
    $('error').hidden = false;
    $('inputs-box').open = true;
    $('sheet').hidden = true;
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

  // A UTC day and time of the outages, as the clock in `zone` shows it:
  // "2027-04-03 07:19 GMT+11".
  function localTime(day, time, zone) {
    const parts = new Intl.DateTimeFormat('en-CA', {
      timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit',
      minute: '2-digit', hourCycle: 'h23', timeZoneName: 'short',
    }).formatToParts(new Date(`${day}T${time}:00Z`));
    const part = (type) => parts.find((p) => p.type === type).value;
    return `${part('year')}-${part('month')}-${part('day')} ${part('hour')}:${part('minute')} ` +
      part('timeZoneName');
  }

  function oneLine(text) {
    return text.replace(/[\r\n]+/g, ' ').trim();
  }

  function compute() {
    $('error').hidden = true;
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
    const date = $('date').value || todayIn(zone);
    const list = state.list || { name: '', bytes: new Uint8Array(0) };
    const args = [...siteArgs, '--date', date];
    const variation = oneLine($('variation').value);
    if (variation !== '') args.push('--magnetic-variation', variation);
    if ($('visible').checked) args.push('--visible');
    let masked = false;
    if (state.horizon && !$('horizon-field').hidden) {
      // The option reads the file by its name, from the module's own files.
      module.FS.writeFile(state.horizon.name, state.horizon.bytes);
      args.push('--horizon', state.horizon.name);
      masked = true;
    }
    if (!$('obstacles-field').hidden) {
      for (const obstacle of $('obstacles').value.split(/[\s;]+/).filter((o) => o !== '')) {
        args.push('--obstacle', obstacle);
        masked = true;
      }
    }
    // The beam that must clear a mask is the dish's.
    if (masked) args.push('--dish', oneLine($('dish').value), '--ghz', oneLine($('ghz').value));
    args.push(...oneLine($('more').value).split(/\s+/).filter((o) => o !== ''));
    const sheet = module.installerSheet(args.join('\n'), list.name, list.bytes);
    if (sheet.error !== '') {
      showError(sheet.error);
      return;
    }
    let outages = null;
    const year = oneLine($('sun').value);
    if (year !== '') {
      const outageArgs = [...siteArgs, '--sun-outage', year,
                          '--dish', oneLine($('dish').value), '--ghz', oneLine($('ghz').value)];
      if ($('visible').checked) outageArgs.push('--visible');
      if ($('daily').checked && !$('daily-field').hidden) outageArgs.push('--daily');
      outages = module.sunOutageSheet(outageArgs.join('\n'), list.name, list.bytes);
      if (outages.error !== '') {
        showError(outages.error);
        return;
      }
    }
    state.sheet = sheet;
    state.outages = outages;
    state.site = site;
    show(sheet, outages, date, zone, list.name);
    rememberInAddress();
    $('inputs-summary').textContent = `${typed} · ${date}${year ? ` · sun ${year}` : ''} · change`;
    $('inputs-box').open = false;
    finish('shown');
  }

  function show(sheet, outages, date, zone, listName) {
    const head = JSON.parse(sheet.json);
    $('site-line').textContent = `Site ${state.site.label}`;
    const variation = typeof head.magnetic_variation === 'number' ? ` Magnetic variation ${head.magnetic_variation}°.` : '';
    const none = sheet.note ? ` ${sheet.note[0].toUpperCase()}${sheet.note.slice(1)}.` : '';
    $('sheet-note').textContent =
      `${listName ? `Satellites from ${listName}` : 'The built-in rows'}; date ${date}.${variation}${none}`;
    state.rows = fillTable('installer-table', parseCsv(sheet.csv));
    state.rows.forEach((row, index) => {
      const tr = $('installer-table').tBodies[0].rows[index];
      tr.tabIndex = 0;
      if (row.visible !== 'yes') tr.classList.add('below');
    });
    $('card').hidden = true;
    showChart(sheet.svg);
    $('outages-part').hidden = outages === null;
    if (outages !== null) {
      const outageHead = JSON.parse(outages.json);
      $('outages-title').textContent = `Sun outages ${outageHead.year}`;
      $('outages-note').textContent =
        `Dish ${outageHead.dish_metres} m at ${outageHead.gigahertz} GHz, outage angle ` +
        `${outageHead.outage_angle}°. Dates and times UTC.`;
      const hint = document.createElement('span');
      hint.className = 'screen-only';
      hint.textContent = ` Tap a row for its peak in ${zone}.`;
      $('outages-note').appendChild(hint);
      const outageRows = fillTable('sun-outages', parseCsv(outages.csv));
      state.outageRows = outageRows;
      $('outage-local').textContent = '';
      state.zone = zone;
      const peak = [...$('sun-outages').tHead.rows[0].cells].findIndex((th) => th.textContent === 'peak_utc');
      outageRows.forEach((row, index) => {
        const cell = $('sun-outages').tBodies[0].rows[index].cells;
        if (peak >= 0 && row.peak_day) cell[peak].title = localTime(row.peak_day, row.peak_utc, zone);
      });
    }
    $('sheet').hidden = false;
  }

  // The inputs in the page's address, so that a link or a bookmark opens
  // the same sheet; a date left to today is left out.
  function rememberInAddress() {
    const params = new URLSearchParams();
    params.set('site', oneLine($('site').value));
    if ($('site-form').value === 'dm') params.set('form', 'dm');
    if (state.dateGiven && $('date').value) params.set('date', $('date').value);
    if ($('visible').checked) params.set('visible', '1');
    if (oneLine($('variation').value)) params.set('variation', oneLine($('variation').value));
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
    try {
      history.replaceState(null, '', `?${params.toString()}`);
    } catch (error) {
      // An address that cannot change (some file:// viewers) only loses the bookmark.
    }
  }

  function readAddress() {
    const params = new URLSearchParams(location.search);
    const take = (name, id) => { if (params.has(name)) $(id).value = params.get(name); };
    take('site', 'site');
    take('date', 'date');
    take('dish', 'dish');
    take('ghz', 'ghz');
    take('sun', 'sun');
    take('tz', 'timezone');
    take('variation', 'variation');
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

  async function pickList() {
    const file = $('satellites').files[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, kMostListBytes).arrayBuffer());
    state.list = { name: file.name, bytes };
    $('satellites-now').textContent = `From ${file.name}.`;
    if (oneLine($('site').value) !== '') compute();
  }

  function useBuiltIn() {
    state.list = null;
    $('satellites').value = '';
    $('satellites-now').textContent = 'The built-in rows.';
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
    // A season's row gives its peak day and time in UTC; a day's row its
    // date and peak on the table's clock, UTC's in the page.
    const day = row.peak_day || row.date;
    const time = row.peak_utc || row.peak;
    if (!day || !time) return;
    $('outage-local').textContent = `${row.position} ${row.season}: the peak, ${day} ` +
      `${time} UTC, is ${localTime(day, time, state.zone)} in ${state.zone}.`;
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
    $('date').addEventListener('change', () => { state.dateGiven = $('date').value !== ''; });
    $('locate').addEventListener('click', locate);
    $('satellites').addEventListener('change', () => { pickList(); });
    $('built-in').addEventListener('click', useBuiltIn);
    $('installer-table').addEventListener('click', pickFromTable);
    $('sun-outages').addEventListener('click', pickOutage);
    $('horizon').addEventListener('change', async () => {
      const file = $('horizon').files[0];
      if (!file) return;
      state.horizon = { name: file.name.replace(/[\r\n/]/g, '_'),
                        bytes: new Uint8Array(await file.slice(0, kMostListBytes).arrayBuffer()) };
      if (oneLine($('site').value) !== '') compute();
    });
    $('no-horizon').addEventListener('click', () => {
      state.horizon = null;
      $('horizon').value = '';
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
    $('download-outages-csv').addEventListener('click', () =>
      download(`${fileStem()}-sun-outages.csv`, 'text/csv', state.outages.csv));
    $('download-outages-json').addEventListener('click', () =>
      download(`${fileStem()}-sun-outages.json`, 'application/json', state.outages.json));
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
    };
    const asked = readAddress();
    wire();
    document.body.dataset.state = 'ready';
    if (asked) compute();
  });
})();
