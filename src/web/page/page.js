// The page's glue: reads the form and the address, asks the module (the
// same C++ as arcscope-table and arcscope-chart) for the sheet through the
// worker, shows it (tables, sky view, card, A4 chart), remembers the
// inputs and wires the controls. Plain script, no framework, no request of
// any kind; the parts it puts together are the scripts folded before it.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const { fieldText, pickedBytes } = pageForm;
  const { parseCsv, csvText, headOf, tableRows, prepareRows, fillTable } = sheetTables;
  const { browserZone, todayIn, zoneClock, offsetText, instantOf, outagesInZone,
          outageJsonInZone } = zoneClocks;

  const state = {
    module: null,
    list: null,        // {name, bytes} of the picked file; null: the built-in rows
    horizon: null,     // {name, bytes} of the horizon survey, or null
    sheet: null,       // the installer's sheet shown
    request: null,     // the arguments, list and files that asked for it
    outages: null,     // the sun outage sheet shown, or null
    site: null,        // the site read: {latitude, longitude, label}
    rows: [],          // the installer's rows, each an object by column name
    outageRows: [],    // the sun outage rows likewise
    outageUtc: null,   // the sun outage records on UTC's clock, as the module gives them
    outageRecords: null, // the same on the zone's clock, as the table shows them
    dateGiven: false,  // whether the date came from the user rather than today
    zone: null,        // the time zone the outages' local times are told in
    dateText: '',      // a date from the address that is no day the date field can hold
    fromFields: null,  // the options the form's own fields gave the last request
    origin: 'form',    // what asked for the sheet: 'form', 'address' or 'file'
    asked: 0,          // the requests made, the last of which is shown
    count: 0,
  };

  const card = pointCard.create(state);
  const chart = skyChart.create(state);
  const remembered = rememberedInputs.create(state);
  const refusal = refusals.create(state, { unpickList, unpickHorizon, hideCard: card.hide, finish });
  const showError = refusal.show;
  const progress = workerRunner.createProgress();
  // The workers of the installer's table and of the sun outages (the
  // page's own module works where a worker cannot start).
  let runner = null;
  let outageRunner = null;

  function finish(how) {
    state.count += 1;
    document.body.dataset.sheets = String(state.count);
    document.body.dataset.state = how;
  }

  // The zone typed, checked; or null after showing why not.
  function chosenZone() {
    const zone = $('timezone').value.trim() || browserZone();
    if (zoneClocks.knownZone(zone)) return zone;
    showError(`time zone: '${zone}' is not a time zone the browser knows`);
    return null;
  }

  // Cancel: the request is left, the worker ended and another started.
  function cancel() {
    state.asked += 1;
    runner.stop(true);
    outageRunner.stop(outageRunner.worker !== null);
    progress.end();
    finish('cancelled');
  }

  // Works out the sheet for the form's inputs; `origin` says what asked
  // ('form', 'address' or 'file'), which decides where a refusal stands.
  async function compute(origin = 'form') {
    state.origin = origin;
    refusals.clear();
    const zone = chosenZone();
    if (!zone) return;
    const typed = fieldText('site');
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
    const height = fieldText('height');
    const earth = height === '' ? [] : ['--earth', 'wgs84', '--height', height];
    const args = [...siteArgs, '--date', date, ...earth];
    const given = new Set(['--site', '--site-dm', '--date']);
    if (height !== '') ['--earth', '--height'].forEach((option) => given.add(option));
    const variation = fieldText('variation');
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
    if (masked) args.push('--dish', fieldText('dish'), '--ghz', fieldText('ghz'));
    if (masked) ['--dish', '--ghz'].forEach((option) => given.add(option));
    args.push(...fieldText('more').split(/\s+/).filter((o) => o !== ''));
    state.fromFields = given;
    const asked = ++state.asked;
    progress.begin();
    // Only what is shown at once is made: the tables (CSV) and the head
    // (JSON), and the A4 chart's SVG where the chart is seen now; the
    // table's JSON when it is downloaded. The sun
    // outages are worked out beside the installer's table, in a worker of
    // their own, and taken once the table is.
    let sheet;
    let outages = null;
    let made = null;
    const year = fieldText('sun');
    let outageWork = null;
    if (year !== '') {
      const outageArgs = [...siteArgs, '--sun-outage', year,
                          '--dish', fieldText('dish'), '--ghz', fieldText('ghz'),
                          ...earth];
      if ($('visible').checked) outageArgs.push('--visible');
      if ($('daily').checked && !$('daily-field').hidden) outageArgs.push('--daily');
      if (!outageRunner.worker) outageRunner.start();
      outageWork = outageRunner.run('sunOutageSheet', outageArgs, list, files, 'csv,json');
      // Left unread where the table is refused or the request is left.
      outageWork.catch(() => {});
    }
    try {
      progress.say(`Working out the installer's table${list.name ? ` of ${list.name}` : ''}`);
      sheet = await runner.run('installerSheet', args, list, files,
                               chart.seen.matches ? 'csv,head,svg' : 'csv,head');
      if (asked !== state.asked) return;
      if (sheet.error === '' && outageWork !== null) {
        ['--sun-outage', '--dish', '--ghz'].forEach((option) => given.add(option));
        progress.say('Working out the sun outages');
        // The table's rows are made meanwhile, to be shown with the outages.
        made = tableRows('installer-table', parseCsv(sheet.csv), markInstallerRow);
        prepareRows(made, () => asked === state.asked && outages === null);
        outages = await outageWork;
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
    state.request = { args, list, files };
    state.outages = outages;
    state.site = site;
    state.day = date;
    state.zone = zone;
    const whole = show(sheet, outages, date, zone, list.name, asked, made);
    remembered.remember();
    $('inputs-summary').textContent = `${typed} · ${date}${year ? ` · sun ${year}` : ''} · change`;
    $('inputs-box').open = false;
    if (await whole) {
      progress.end();
      finish('shown');
    }
  }

  // A row of the installer's table takes the focus, and says how it stands.
  function markInstallerRow(tr, row) {
    tr.tabIndex = 0;
    if (row.visible !== 'yes') tr.classList.add('below');
    if (row.clear === 'no') tr.classList.add('blocked');
  }

  // The Sun's track over the sheet's day on the zone's clock, for the sky view.
  function sunTrackOf(head, day, zone) {
    const { zoneMidnight, zoneClock, instantOf, kDay } = zoneClocks;
    const next = new Date(instantOf(day, '00:00') + kDay).toISOString().slice(0, 10);
    return skyView.sunTrack(state.module, Number(head.latitude), Number(head.longitude),
                            zoneMidnight(day, zone), zoneMidnight(next, zone), zoneClock(zone));
  }

  // Shows the sheet, the installer's table from the rows `made` of it
  // already (sheetTables.tableRows) or else from its CSV; a promise kept
  // when its tables are whole (true) or were left for a later request
  // (false).
  function show(sheet, outages, date, zone, listName, asked, made) {
    const head = headOf(sheet.head);
    $('site-line').textContent = `Site ${state.site.label}`;
    const variation = typeof head.magnetic_variation === 'number' ? ` Magnetic variation ${head.magnetic_variation}°.` : '';
    const none = sheet.note ? ` ${sheet.note[0].toUpperCase()}${sheet.note.slice(1)}.` : '';
    $('sheet-note').textContent =
      `${listName ? `Satellites from ${listName}` : 'The built-in rows'}; date ${date}.${variation}${none}`;
    const filling = { current: () => asked === state.asked, say: (what) => progress.say(what) };
    const table = fillTable('installer-table', made ? null : parseCsv(sheet.csv),
                            { ...filling, mark: markInstallerRow, made });
    state.rows = table.rows;
    const filled = [table.done];
    card.hide(false);
    chart.clear();
    chart.drawIfSeen(false);
    skyView.showInView(state.rows);
    $('outages-part').hidden = outages === null;
    state.outageRecords = null;
    if (outages !== null) {
      const outageHead = headOf(outages.json);
      $('outages-title').textContent = `Sun outages ${outageHead.year}`;
      $('outages-note').textContent =
        `Dish ${outageHead.dish_metres} m at ${outageHead.gigahertz} GHz, outage angle ` +
        `${outageHead.outage_angle}°. Local times in ${zone}; first, last and peak days UTC.`;
      state.outageUtc = parseCsv(outages.csv);
      const records = outagesInZone(state.outageUtc, zone);
      // The downloads' files are made when asked.
      state.outageRecords = records;
      const hint = document.createElement('span');
      hint.className = 'screen-only';
      hint.textContent = ' Tap a row for its peak in UTC and in the zone.';
      $('outages-note').appendChild(hint);
      const outageTable = fillTable('sun-outages', records, { ...filling, mark: null });
      state.outageRows = outageTable.rows;
      filled.push(outageTable.done);
      $('outage-local').textContent = '';
      state.zone = zone;
    }
    $('answer').hidden = false;
    $('sheet').hidden = false;
    state.sunTrack = sunTrackOf(head, date, zone);
    skyView.draw(state.rows, state.sunTrack);
    // For the phone's pointing views (pointing.js).
    document.dispatchEvent(new CustomEvent('arcscope:sheet', { detail: { rows: state.rows, head,
      module: state.module } }));
    return Promise.all(filled).then((all) => all.every((whole) => whole));
  }

  function fileStem() {
    return `arcscope-${fieldText('site').replace(/[^0-9A-Za-z.]+/g, '_')}`;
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
    const bytes = await pickedBytes(file);
    state.list = { name: file.name, bytes };
    $('satellites-now').textContent = `From ${file.name}.`;
    if (fieldText('site') !== '') compute('file');
  }

  function useBuiltIn() {
    unpickList();
    if (fieldText('site') !== '') compute();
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
    const records = state.outageUtc;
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
    if (tr) card.show(Number(tr.dataset.index));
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
    $('forget').addEventListener('click', remembered.forget);
    $('installer-table').addEventListener('click', pickFromTable);
    $('sun-outages').addEventListener('click', pickOutage);
    $('in-view').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-index]');
      if (button) card.show(Number(button.dataset.index));
    });
    $('sky-view').addEventListener('click', (event) => {
      const mark = event.target.closest('[data-position]');
      if (mark) card.show(Number(mark.dataset.index));
    });
    $('sky-view').addEventListener('keydown', (event) => {
      const mark = event.target.closest('[data-position]');
      if (mark && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        card.show(Number(mark.dataset.index));
      }
    });
    $('card-close').addEventListener('click', () => card.hide(false));
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') card.hide(false);
    });
    window.addEventListener('popstate', () => card.hide(true));
    let resizing = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizing);
      resizing = setTimeout(() => { if (!$('sheet').hidden) skyView.draw(state.rows, state.sunTrack); }, 150);
    });
    $('horizon').addEventListener('change', async () => {
      const file = $('horizon').files[0];
      if (!file) return;
      state.horizon = { name: file.name.replace(/[\r\n/]/g, '_'), bytes: await pickedBytes(file) };
      if (fieldText('site') !== '') compute('file');
    });
    $('no-horizon').addEventListener('click', () => {
      unpickHorizon();
      if (fieldText('site') !== '') compute();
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
      if (mark) card.show(Number(mark.dataset.row) - 1);
    });
    $('download-csv').addEventListener('click', () =>
      savedFile.save(`${fileStem()}.csv`, 'text/csv', state.sheet.csv));
    $('download-json').addEventListener('click', () =>
      savedFile.save(`${fileStem()}.json`, 'application/json', laterOutputs.outputOf(state, 'json')));
    $('download-svg').addEventListener('click', () =>
      savedFile.save(`${fileStem()}-chart.svg`, 'image/svg+xml', chart.svg()));
    $('cancel').addEventListener('click', cancel);
    $('print').addEventListener('click', () => {
      chart.drawIfSeen(true);
      window.print();
    });
    window.addEventListener('beforeprint', () => chart.drawIfSeen(true));
    chart.seen.addEventListener('change', () => chart.drawIfSeen(false));
    $('download-outages-csv').addEventListener('click', () =>
      savedFile.save(`${fileStem()}-sun-outages.csv`, 'text/csv', csvText(state.outageRecords)));
    $('download-outages-json').addEventListener('click', () =>
      savedFile.save(`${fileStem()}-sun-outages.json`, 'application/json',
               outageJsonInZone(state.outages.json, state.outageRecords, state.zone)));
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
    runner = workerRunner.createRunner(module);
    outageRunner = workerRunner.createRunner(module);
    // Picked files that an option reads by name go into a folder of their own.
    module.FS.mkdir('/picked');
    module.FS.chdir('/picked');
    // For scripts and tests: the module's own calls, as the page makes them
    // (`outputs` names those to make, "csv,json"; none: all three).
    window.arcscopePage = {
      installerSheet: (args, name, bytes, outputs) => module.installerSheet(args.join('\n'), name || '',
        bytes || new Uint8Array(0), outputs || ''),
      sunOutageSheet: (args, name, bytes, outputs) => module.sunOutageSheet(args.join('\n'), name || '',
        bytes || new Uint8Array(0), outputs || ''),
      // A horizon made on the page (the skyline survey) taken as a picked
      // file, or none (null).
      useHorizon: (name, text) => {
        if (text === null) unpickHorizon();
        else state.horizon = { name, bytes: new TextEncoder().encode(text) };
        if (fieldText('site') !== '') compute('file');
      },
    };
    const asked = remembered.read();
    runner.start();
    // The sun outages' worker where a year is asked already, else once one is.
    if (fieldText('sun') !== '') outageRunner.start();
    wire();
    document.body.dataset.state = 'ready';
    if (asked) compute('address');
  });
})();
