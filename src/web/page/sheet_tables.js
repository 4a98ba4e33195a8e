// The sheet's tables: the module's CSV parsed and written (RFC 4180) and
// its JSON's head, a table filled from the records (the first rows at once,
// the others in steps), and the "Show 300 more" button under a long table.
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
  // A field is taken in slices between the characters that matter.
  function parseCsv(text) {
    const records = [];
    let record = [];
    let field = '';
    let quoted = false;
    const size = text.length;
    let i = 0;
    while (i < size) {
      if (quoted) {
        const quote = text.indexOf('"', i);
        if (quote < 0) {
          field += text.slice(i);
          break;
        }
        field += text.slice(i, quote);
        if (text.charCodeAt(quote + 1) === 34) {
          field += '"';
          i = quote + 2;
        } else {
          quoted = false;
          i = quote + 1;
        }
        continue;
      }
      // Unquoted: up to a quote, a comma or the end of the line.
      let j = i;
      let c = 0;
      for (; j < size; ++j) {
        c = text.charCodeAt(j);
        if (c === 34 || c === 44 || c === 10 || (c === 13 && text.charCodeAt(j + 1) === 10)) break;
      }
      field += text.slice(i, j);
      if (j >= size) break;
      if (c === 34) {
        quoted = true;
        i = j + 1;
      } else if (c === 44) {
        record.push(field);
        field = '';
        i = j + 1;
      } else {
        record.push(field);
        records.push(record);
        record = [];
        field = '';
        i = j + (c === 13 ? 2 : 1);
      }
    }
    if (field !== '' || record.length > 0) {
      record.push(field);
      records.push(record);
    }
    return records;
  }

  // The head of a sheet's JSON: its fields but the rows (the CSV's, read
  // there), which are left out where they are the last field, as the
  // module writes them: no field of the head stands after them.
  function headOf(json) {
    const rows = json.indexOf('\n  "rows": [');
    if (rows >= 0 && json.indexOf('\n  "', rows + 1) < 0) {
      return JSON.parse(`${json.slice(0, rows)}\n  "rows": []\n}`);
    }
    return JSON.parse(json);
  }

  function csvText(records) {
    const field = (f) => (/[",\r\n]/.test(f) ? `"${f.replace(/"/g, '""')}"` : f);
    return records.map((record) => `${record.map(field).join(',')}\r\n`).join('');
  }

  // A field that is a day and time breaks after its T: "2027-03-04T" "16:02".
  const kStamp = /^(\d{4}-\d\d-\d\dT)(.*)$/;
  const stampOf = (field) => (field.charCodeAt(10) === 84 ? kStamp.exec(field) : null);

  // The rows of the table `id` from CSV records, made in steps (`make`),
  // before the table shows them or while it does: its columns' classes,
  // the rows each an object by column name, and their <tr>s, the first
  // ones in the body the screen lays out, the others in a body of their
  // own that it neither styles nor lays out until the reader comes to
  // them (every row is in the table for scripts and print). `mark(tr, row)`
  // marks a row.
  function tableRows(id, records, mark) {
    const columns = records[0] || [];
    const shown = kPhoneShown[id];
    const all = records.slice(1);
    // A column of numbers (or of nothing) is set to the right, any other to the left.
    const numeric = columns.map((column, at) => all.every((r) => isNumber(r[at] || '')));
    const classes = columns.map((column, at) => [numeric[at] ? 'number' : 'text',
      shown.has(column) || (column === 'clear' && id === 'installer-table') ? '' : 'wide-only',
      kWidestOnly.has(column) ? 'widest-only' : '', column === 'name' ? 'name' : '',
      column === 'clear' ? 'clear' : ''].join(' ').replace(/ +/g, ' ').trim());
    const rows = all.map((fields) => {
      const row = {};
      fields.forEach((field, at) => { row[columns[at]] = field; });
      return row;
    });
    // A row is a copy of one made once with the table's cells, each a text
    // (two about a <wbr> for a day and time, none for an empty field), whose
    // texts take the fields: copying is the browser's own work, far less
    // than making each cell. A row's model is that of its fields' kinds.
    const models = new Map();
    const modelOf = (stamps) => {
      let model = models.get(stamps);
      if (model) return model;
      model = document.createElement('tr');
      for (let at = 0; at < stamps.length; ++at) {
        const td = model.insertCell();
        td.className = classes[at];
        if (stamps[at] === 's') td.append('', document.createElement('wbr'), '');
        else if (stamps[at] === '-') td.appendChild(document.createTextNode(''));
      }
      models.set(stamps, model);
      return model;
    };
    const made = { id, columns, classes, rows, total: all.length, count: 0, table: null,
                   body: document.createElement('tbody'), later: null };
    const split = [];
    const makeRows = (from, to) => {
      const fragment = document.createDocumentFragment();
      for (let index = from; index < to; ++index) {
        const fields = all[index];
        let stamps = '';
        for (let at = 0; at < fields.length; ++at) {
          split[at] = stampOf(fields[at]);
          stamps += split[at] ? 's' : fields[at] === '' ? ' ' : '-';
        }
        const tr = modelOf(stamps).cloneNode(true);
        let td = tr.firstChild;
        for (let at = 0; at < fields.length; ++at, td = td.nextSibling) {
          const stamp = split[at];
          if (stamp) {
            td.firstChild.data = stamp[1];
            td.lastChild.data = stamp[2];
          } else if (fields[at] !== '') {
            td.firstChild.data = fields[at];
          }
        }
        tr.setAttribute('data-index', String(index));
        if (mark) mark(tr, rows[index]);
        fragment.appendChild(tr);
      }
      if (from < kPaintedRows) {
        made.body.appendChild(fragment);
        return;
      }
      if (!made.later) {
        made.later = document.createElement('tbody');
        made.later.className = 'later';
        if (made.table) made.table.appendChild(made.later);
      }
      made.later.appendChild(fragment);
    };
    // Makes the rows up to `most`, for at most `budget` milliseconds; true
    // when every row is made.
    made.make = (most, budget) => {
      const begun = performance.now();
      const end = Math.min(all.length, most);
      while (made.count < end && performance.now() - begun < budget) {
        // A batch stays on one side of the first rows' end.
        const limit = made.count < kPaintedRows ? kPaintedRows : end;
        const to = Math.min(end, limit, made.count + kRowsABatch);
        makeRows(made.count, to);
        made.count = to;
      }
      return made.count >= all.length;
    };
    return made;
  }

  // The table of `id` from CSV records, or from the rows made of them
  // (tableRows): the header cells the column names, the body cells the
  // fields, as they are; `how.mark(tr, row)` marks a row. Its first rows
  // are there at once, the others come in steps that leave the page
  // answering between them (each step told by `how.say`), until
  // `how.current()` no longer holds: the request shown has changed. Gives
  // the rows, each an object by column name, and a promise kept when every
  // row is in the table (true) or the filling was left.
  let fills = 0;
  function fillTable(id, records, how) {
    const { mark, current, say } = how;
    const made = how.made || tableRows(id, records, mark);
    const { columns, classes, total } = made;
    const table = $(id);
    table.replaceChildren();
    const token = String(++fills);
    table.dataset.filling = token;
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
    made.make(kPaintedRows, Infinity);
    made.table = table;
    table.appendChild(made.body);
    if (made.later) table.appendChild(made.later);
    const more = table.parentElement.querySelector('.more-rows');
    if (more) more.remove();
    if (total > kPaintedRows) table.after(moreRowsButton(table, total));
    const done = new Promise((resolve) => {
      // Each step makes rows for a few milliseconds, then lets the page answer.
      const step = () => {
        if (table.dataset.filling !== token || !current()) {
          resolve(false);
          return;
        }
        const whole = made.make(total, kStepMs);
        say(`Laying out the rows: ${made.count} of ${total}`);
        if (whole) resolve(true);
        else setTimeout(step, 0);
      };
      if (made.count < total) setTimeout(step, 0);
      else resolve(true);
    });
    return { rows: made.rows, done };
  }

  // Makes the rows of `made` (tableRows) in steps until `waiting()` no
  // longer holds, or every row is made: for a table whose sheet waits for
  // the rest of its request.
  function prepareRows(made, waiting) {
    const step = () => {
      if (waiting() && !made.make(made.total, kStepMs)) setTimeout(step, 0);
    };
    setTimeout(step, 0);
  }

  // The rows the screen lays out at first, and as many more each time the
  // reader comes to them; rows are made in batches, for this many
  // milliseconds a step.
  const kPaintedRows = 300;
  const kRowsABatch = 250;
  const kStepMs = 30;
  // The button under a long table that shows its next rows; pressed by
  // itself as it comes near the window.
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
      const [body, later] = table.tBodies;
      const count = later ? Math.min(kPaintedRows, later.rows.length) : 0;
      const fragment = document.createDocumentFragment();
      for (let index = 0; index < count; ++index) fragment.appendChild(later.firstElementChild);
      body.appendChild(fragment);
      revealed += count;
      label();
      if (revealed >= total) {
        if (kRowsObserved) kRowsObserved.unobserve(button);
        button.remove();
      }
    });
    if (kRowsObserved) kRowsObserved.observe(button);
    return button;
  }

  return { parseCsv, csvText, headOf, tableRows, prepareRows, fillTable };
})();
