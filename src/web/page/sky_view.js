// The phone's sky view of the sheet's rows (azimuth across, elevation up,
// each position in view a dot on its arc and a label to tap, under the
// Sun's track of the day), and the short list that answers first: the
// positions in view with their figures.
'use strict';
const skyView = (() => {
  const $ = (id) => document.getElementById(id);
  const { compassPoint, standing } = rowWords;

  // The short list that answers first: the positions in view, each with
  // its azimuth, compass bearing and elevation, blocked ones said so.
  const kInViewShown = 12;
  function showInView(rows) {
    const list = $('in-view');
    const inView = rows.map((row, index) => [row, index]).filter(([row]) => row.visible === 'yes');
    list.replaceChildren(...inView.slice(0, kInViewShown).map(([row, index]) => {
      const how = standing(row);
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = `in-view ${how.kind}`;
      button.dataset.index = String(index);
      button.dataset.position = row.position;
      const name = document.createElement('span');
      name.className = 'in-view-name';
      name.textContent = `${row.position} ${row.name}`;
      const mark = document.createElement('span');
      mark.className = 'in-view-state';
      mark.textContent = `${how.symbol} ${how.words}`;
      const figures = document.createElement('span');
      figures.className = 'in-view-figures';
      const point = compassPoint(row.compass_azimuth);
      figures.append(...[['Az', `${row.azimuth}°`, ''], ['Compass', row.compass_azimuth === '' ? '–' :
        `${row.compass_azimuth}°`, point], ['El', `${row.elevation}°`, '']].map(([term, value, extra]) => {
        const figure = document.createElement('span');
        const small = document.createElement('small');
        small.textContent = term;
        const number = document.createElement('span');
        number.className = 'figure';
        number.textContent = value;
        figure.append(small, number);
        if (extra) figure.append(' ', Object.assign(document.createElement('span'), { className: 'figure',
          textContent: extra }));
        return figure;
      }));
      button.append(name, mark, figures);
      item.appendChild(button);
      return item;
    }));
    const more = inView.length - kInViewShown;
    $('in-view-more').textContent = inView.length === 0 ? 'No position is in view: the table below has them all.'
      : more > 0 ? `${more} more in view: see the table below.` : '';
  }

  // The sky as the phone shows it: azimuth across the screen, elevation
  // up, each position in view a dot on its arc and a label of at least
  // 44 px to tap, set in rows above the arc where the labels would touch.
  // More positions than eight rows of labels could ever hold crowd the
  // view: those whose dots share a cell of a few pixels are one mark (the
  // first's, by azimuth), smaller, and two rows of labels stand over them.
  const kSvg = 'http://www.w3.org/2000/svg';
  const kMostLanes = 8;
  const kCrowdedLanes = 2;
  const kCell = 4;
  function svgElement(name, attributes, text) {
    const element = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // The marks of `inView` (in azimuth order) whose dots fall in one cell of
  // the plot, `across` and `down` its pixels from the azimuth and the
  // elevation, blocked and clear apart: each the first's, with its group.
  function grouped(inView, across, down) {
    const cells = new Map();
    const marks = [];
    for (const mark of inView) {
      const key = `${Math.round(across(mark.azimuth) / kCell)} ${Math.round(down(mark.elevation) / kCell)} ` +
        `${mark.row.clear === 'no'}`;
      const group = cells.get(key);
      if (group) {
        group.members.push(mark);
      } else {
        const first = { ...mark, members: [mark] };
        cells.set(key, first);
        marks.push(first);
      }
    }
    return marks;
  }

  // The Sun's place over the day from `start` to `end` (UTC instants in
  // milliseconds, the zone's midnights), every ten minutes, with the hour
  // on the zone's clock (zoneClocks.zoneClock) where a whole hour falls.
  const kTrackStep = 10 * 60 * 1000;
  function sunTrack(module, latitude, longitude, start, end, clock) {
    const path = module.sunPath(latitude, longitude, start, end, kTrackStep);
    const track = [];
    for (let k = 0; 2 * k + 1 < path.size(); ++k) {
      const [hour, minute] = clock(start + k * kTrackStep).time.split(':');
      track.push({ azimuth: path.get(2 * k), elevation: path.get(2 * k + 1), hour: minute === '00' ? hour : '' });
    }
    path.delete();
    return track;
  }

  // The track's parts above the horizon and inside the plot, each a
  // polyline, and its whole hours as dots with the hour beside every
  // second one.
  function drawSunTrack(svg, track, low, high, top, x, y) {
    const inside = (point) => point.elevation >= 0 && point.elevation <= top && point.azimuth >= low &&
      point.azimuth <= high;
    const group = svgElement('g', { class: 'sun-track', 'aria-label': "The Sun's track of the day" });
    let part = [];
    const endPart = () => {
      if (part.length > 1) {
        group.appendChild(svgElement('polyline', { class: 'sun-path', points: part.map((point) =>
          `${x(point.azimuth).toFixed(1)},${y(point.elevation).toFixed(1)}`).join(' ') }));
      }
      part = [];
    };
    for (const point of track) {
      if (inside(point)) part.push(point);
      else endPart();
    }
    endPart();
    for (const point of track.filter((p) => p.hour !== '' && inside(p))) {
      const at = { cx: x(point.azimuth).toFixed(1), cy: y(point.elevation).toFixed(1) };
      group.appendChild(svgElement('circle', { ...at, r: 2.5, class: 'sun-hour', 'data-hour': point.hour,
        'data-azimuth': point.azimuth.toFixed(2), 'data-elevation': point.elevation.toFixed(2) }));
      if (Number(point.hour) % 2 === 0) {
        group.appendChild(svgElement('text', { x: at.cx, y: (Number(at.cy) - 6).toFixed(1),
          'text-anchor': 'middle', class: 'sun-hour-text' }, point.hour));
      }
    }
    if (group.childNodes.length > 0) svg.appendChild(group);
  }

  function draw(rows, track = []) {
    const view = $('sky-view');
    const width = Math.max(280, Math.floor(view.clientWidth || 320));
    const inView = rows.map((row, index) => ({ row, index, azimuth: Number(row.azimuth),
      elevation: Number(row.elevation) })).filter((mark) => mark.row.visible === 'yes')
      .sort((a, b) => a.azimuth - b.azimuth);
    if (inView.length === 0) {
      view.replaceChildren(Object.assign(document.createElement('p'), {
        className: 'help', textContent: 'No position is above the horizon here.' }));
      return;
    }
    const landscape = window.innerWidth > window.innerHeight;
    const low = Math.max(0, Math.floor((inView[0].azimuth - 8) / 10) * 10);
    const high = Math.min(360, Math.ceil((inView[inView.length - 1].azimuth + 8) / 10) * 10);
    let highest = -Infinity;
    for (const mark of inView) highest = Math.max(highest, mark.elevation);
    const top = Math.min(90, Math.ceil((highest + 5) / 10) * 10);
    const margin = 8;
    const plot = Math.min(320, Math.round(width * (landscape ? 0.3 : 0.55)));
    const x = (azimuth) => margin + (azimuth - low) / (high - low || 1) * (width - 2 * margin);
    const crowded = inView.length > kMostLanes * Math.floor(width / 44);
    const marks = crowded ? grouped(inView, x, (elevation) => (1 - elevation / top) * plot)
      : inView.map((mark) => ({ ...mark, members: [mark] }));
    // The labels: each in the first row it fits in, left to right.
    const lanes = [];
    const chipHeight = 44;
    const mostLanes = crowded ? kCrowdedLanes : kMostLanes;
    for (const mark of marks) {
      const text = mark.row.clear === 'no' ? `✕ ${mark.row.position}` : mark.row.position;
      const chip = Math.max(44, Math.ceil(text.length * 8.2) + 12);
      const left = Math.min(Math.max(0, x(mark.azimuth) - chip / 2), width - chip);
      let lane = lanes.findIndex((end) => end <= left - 2);
      if (lane < 0 && lanes.length < mostLanes) lane = lanes.push(-Infinity) - 1;
      Object.assign(mark, { text, chip, left, lane });
      if (lane >= 0) lanes[lane] = left + chip;
    }
    const labelsHeight = lanes.length * (chipHeight + 4);
    const height = labelsHeight + plot + 28;
    const y = (elevation) => labelsHeight + 8 + (1 - elevation / top) * plot;
    const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, width, height,
      role: 'group', 'aria-label': `Sky view: ${inView.length} positions in view` });
    if (crowded) svg.classList.add('crowded');
    const horizon = y(0);
    svg.appendChild(svgElement('line', { x1: margin, x2: width - margin, y1: horizon, y2: horizon,
      class: 'horizon-line' }));
    for (let elevation = 10; elevation < top; elevation += 10) {
      svg.appendChild(svgElement('line', { x1: margin, x2: width - margin, y1: y(elevation),
        y2: y(elevation), class: 'grid-line' }));
      svg.appendChild(svgElement('text', { x: margin + 2, y: y(elevation) - 3, class: 'scale' },
        `${elevation}°`));
    }
    const step = (high - low) / (width / 70) > 20 ? 45 : (high - low) > 60 ? 20 : 10;
    // The scale's labels, each where it does not touch the one before.
    let scaleEnd = -Infinity;
    for (let azimuth = Math.ceil(low / step) * step; azimuth <= high; azimuth += step) {
      const at = x(azimuth);
      const text = `${azimuth}° ${compassPoint(azimuth)}`;
      const size = text.length * 7.5;
      const anchor = at - size / 2 < 0 ? 'start' : at + size / 2 > width ? 'end' : 'middle';
      const left = anchor === 'start' ? at : anchor === 'end' ? at - size : at - size / 2;
      if (left < scaleEnd + 8) continue;
      scaleEnd = left + size;
      svg.appendChild(svgElement('text', { x: at, y: horizon + 20, class: 'scale', 'text-anchor': anchor },
        text));
    }
    drawSunTrack(svg, track, low, high, top, x, y);
    // The mask's horizon at each position, where the table has it.
    const skyline = inView.filter((mark) => mark.row.horizon !== undefined && mark.row.horizon !== '');
    if (skyline.length > 1) {
      svg.appendChild(svgElement('polyline', { class: 'skyline', points: skyline.map((mark) =>
        `${x(mark.azimuth).toFixed(1)},${y(Math.min(top, Number(mark.row.horizon))).toFixed(1)}`).join(' ') }));
    }
    for (const mark of marks) {
      const blocked = mark.row.clear === 'no';
      const others = mark.members.length - 1;
      const group = svgElement('g', { class: `sky-mark${blocked ? ' blocked' : ''}`,
        'data-position': mark.row.position, 'data-index': mark.index, tabindex: mark.lane >= 0 ? 0 : -1,
        role: 'button', 'aria-label': `${mark.row.position} ${mark.row.name}` +
          `${others > 0 ? ` and ${others} more to ${mark.members[others].row.position}` : ''}: azimuth ` +
          `${mark.row.azimuth}°, elevation ${mark.row.elevation}°${blocked ? ', blocked' : ''}` });
      if (others > 0) group.dataset.count = String(others + 1);
      const dotX = x(mark.azimuth);
      const dotY = y(mark.elevation);
      if (mark.lane >= 0) {
        const chipTop = mark.lane * (chipHeight + 4);
        group.appendChild(svgElement('line', { x1: dotX, y1: dotY, x2: mark.left + mark.chip / 2,
          y2: chipTop + chipHeight, class: 'leader' }));
        group.appendChild(svgElement('rect', { x: mark.left, y: chipTop, width: mark.chip,
          height: chipHeight, rx: 8, class: 'chip' }));
        group.appendChild(svgElement('text', { x: mark.left + mark.chip / 2, y: chipTop + 28,
          'text-anchor': 'middle', class: 'chip-text' }, mark.text));
      }
      group.appendChild(svgElement('circle', { cx: dotX, cy: dotY, r: crowded ? 3 : 5, class: 'dot' }));
      svg.appendChild(group);
    }
    view.replaceChildren(svg);
    let unlabelled = 0;
    for (const mark of marks) unlabelled += mark.members.length - (mark.lane >= 0 ? 1 : 0);
    if (unlabelled > 0) {
      view.appendChild(Object.assign(document.createElement('p'), { className: 'help',
        textContent: `${unlabelled} crowded positions are dots only: the table has them.` }));
    }
  }

  return { showInView, sunTrack, draw };
})();
