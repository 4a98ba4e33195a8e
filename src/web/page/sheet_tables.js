// The sheet's tables: the module's CSV parsed and written (RFC 4180), a
// table filled from its records (the first rows at once, the others in
// steps), and the "Show 300 more" button under a long table.
'use strict';
const sheetTables = (() => {
  const $ = (id) => document.getElementById(id);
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
  const isNumber = (field) => /^-?[0-9]+(\.[0-9]+)?$/.test(field) || field === '';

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
  // the body cells the fields, as they are; `how.mark(tr, row)` marks a
  // row. Its first rows are made at once, the others in steps that leave
  // the page answering between them (each step told by `how.say`), until
  // `how.current()` no longer holds: the request shown has changed. Gives
  // the rows, each an object by column name, and a promise kept when every
  // row is in the table (true) or the filling was left.
  let fills = 0;
  function fillTable(id, records, how) {
    const { mark, current, say } = how;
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
        if (table.dataset.filling !== token || !current()) {
          resolve(false);
          return;
        }
        const to = Math.min(all.length, at + kRowsAStep);
        makeRows(at, to);
        at = to;
        say(`Laying out the rows: ${at} of ${all.length}`);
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

  return { parseCsv, csvText, fillTable };
})();
