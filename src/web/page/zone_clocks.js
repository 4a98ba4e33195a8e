// The zones' clocks: the browser's own zone, today and midnight in a zone,
// a UTC instant on a zone's clock through the browser's zones
// (Intl.DateTimeFormat; the page holds no zone database), and the sun
// outages the module gives on UTC's clock told on a zone's, as
// arcscope-table --timezone ZONE tells them.
'use strict';
const zoneClocks = (() => {
  const kDay = 24 * 60 * 60 * 1000;

  function browserZone() {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
  }

  // Whether the browser knows `zone`.
  function knownZone(zone) {
    try {
      new Intl.DateTimeFormat('en', { timeZone: zone });
      return true;
    } catch (error) {
      return false;
    }
  }

  function todayIn(zone) {
    const parts = new Intl.DateTimeFormat('en-CA', {
      timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit',
    }).formatToParts(new Date());
    const part = (type) => parts.find((p) => p.type === type).value;
    return `${part('year')}-${part('month')}-${part('day')}`;
  }

  const kHour = 60 * 60 * 1000;
  const two = (n) => String(n).padStart(2, '0');

  // The clock of `zone`: for a UTC instant (in milliseconds), its day,
  // its time and its offset from UTC in minutes, as the browser's zones
  // give them. A zone's offset is asked of the browser once an hour of
  // UTC: where it is the same at both ends of the hour, a whole number of
  // minutes, it holds for every minute between (no zone changes its clocks
  // twice within an hour), and the clock is the instant moved by it;
  // elsewhere the browser tells the instant itself.
  function zoneClock(zone) {
    const format = new Intl.DateTimeFormat('en-CA', { timeZone: zone, year: 'numeric', month: '2-digit',
      day: '2-digit', hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23' });
    const told = (instant) => {
      const part = {};
      for (const p of format.formatToParts(new Date(instant))) part[p.type] = p.value;
      const local = Date.UTC(Number(part.year), Number(part.month) - 1, Number(part.day),
                             Number(part.hour), Number(part.minute));
      return { day: `${part.year}-${part.month}-${part.day}`, time: `${part.hour}:${part.minute}`,
               offset: Math.round((local - instant) / 60000), second: part.second };
    };
    // The offset at the start of each hour asked, or null where the hour
    // is not on the minute on the zone's clock.
    const hours = new Map();
    const offsetAt = (hour) => {
      if (!hours.has(hour)) {
        const start = told(hour * kHour);
        hours.set(hour, start.second === '00' ? start.offset : null);
      }
      return hours.get(hour);
    };
    return (instant) => {
      const hour = Math.floor(instant / kHour);
      const offset = offsetAt(hour);
      if (offset === null || instant % 60000 !== 0 || offset !== offsetAt(hour + 1)) {
        const { day, time, offset: exact } = told(instant);
        return { day, time, offset: exact };
      }
      const local = new Date(instant + offset * 60000);
      return { day: `${local.getUTCFullYear()}-${two(local.getUTCMonth() + 1)}-${two(local.getUTCDate())}`,
               time: `${two(local.getUTCHours())}:${two(local.getUTCMinutes())}`, offset };
    };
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

  function offsetText(minutes) {
    const size = Math.abs(minutes);
    return `${minutes < 0 ? '-' : '+'}${two(Math.floor(size / 60))}:${two(size % 60)}`;
  }

  const instantOf = (day, time) => Date.parse(`${day}T${time}:00Z`);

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

  return { kDay, browserZone, knownZone, todayIn, zoneClock, zoneMidnight, offsetText, instantOf,
           outagesInZone, outageJsonInZone };
})();
