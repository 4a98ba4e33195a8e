// The phone as the pointing instrument: the live arrow to a position, the
// compass checked against a shadow or a landmark, the camera view of the
// arc and the skyline surveyed by pointing. Each reads the phone's
// orientation as the W3C DeviceOrientation events give it: alpha, beta and
// gamma, intrinsic rotations Z-X'-Y'' that turn the phone's frame (x to the
// right of the screen, y to its top edge, z out of the screen) into the
// earth's (east, north, up), north the magnetic north of the compass.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const kRadian = Math.PI / 180;
  // The readings of the last 300 ms are averaged: a steady hand's jitter
  // goes, and the arrow follows a turn within the window.
  const kWindowMs = 300;
  // No reading in this long after the view opened: no sensor.
  const kSilentMs = 2000;
  // Above this the shadow of a vertical is too short to lay the phone along.
  const kHighestSun = 75;
  const kSurveyName = 'skyline-survey.txt';
  const kSurveyHead = '# skyline survey: azimuth true, elevation\n';
  // While sweeping, a point every so many degrees of azimuth.
  const kSweepStep = 1;

  const sheet = { rows: [], head: null, module: null };
  const asked = new URLSearchParams(location.search).get('point');
  let pointAsked = asked !== null && asked !== '';
  const opened = [];       // the views open, the last on top
  let targetPosition = ''; // the position the point view aims at
  let headingError = 0;    // degrees the phone reads east of true
  const marks = [];        // the survey's points, {azimuth, elevation}
  let sweeping = false;
  const sensor = { started: false, state: 'off', missing: '', readings: [], startedAt: 0, eventName: '',
                   timer: 0 };
  let camera = { stream: null, state: 'off', missing: '' };

  const wrap360 = (degrees) => ((degrees % 360) + 360) % 360;
  // In (-180, 180].
  const wrap180 = (degrees) => {
    const wrapped = wrap360(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
  };
  const fixed = (value, places) => (Number.isFinite(value) ? value.toFixed(places) : '');

  function circularMean(values) {
    let x = 0;
    let y = 0;
    for (const value of values) {
      x += Math.cos(value * kRadian);
      y += Math.sin(value * kRadian);
    }
    return wrap360(Math.atan2(y, x) / kRadian);
  }

  // The compass heading of the phone's top edge: its y axis, turned by
  // the rotations, is (-sin alpha cos beta, cos alpha cos beta, sin beta)
  // east, north and up, whatever gamma.
  function topEdgeHeading(alpha, beta) {
    const a = alpha * kRadian;
    const c = Math.cos(beta * kRadian);
    return wrap360(Math.atan2(-Math.sin(a) * c, Math.cos(a) * c) / kRadian);
  }

  // The phone's frame in the earth's: the columns of Rz(alpha) Rx(beta) Ry(gamma).
  function rotation(alpha, beta, gamma) {
    const [ca, sa] = [Math.cos(alpha * kRadian), Math.sin(alpha * kRadian)];
    const [cb, sb] = [Math.cos(beta * kRadian), Math.sin(beta * kRadian)];
    const [cg, sg] = [Math.cos(gamma * kRadian), Math.sin(gamma * kRadian)];
    return [[ca * cg - sa * sb * sg, -sa * cb, ca * sg + sa * sb * cg],
            [sa * cg + ca * sb * sg, ca * cb, sa * sg - ca * sb * cg],
            [-cb * sg, sb, cb * cg]];
  }

  const direction = (azimuth, elevation) => [Math.sin(azimuth * kRadian) * Math.cos(elevation * kRadian),
    Math.cos(azimuth * kRadian) * Math.cos(elevation * kRadian), Math.sin(elevation * kRadian)];

  function separation(a, b) {
    const [u, v] = [direction(a.azimuth, a.elevation), direction(b.azimuth, b.elevation)];
    const dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    return Math.acos(Math.min(1, Math.max(-1, dot))) / kRadian;
  }

  // The site's magnetic variation (east positive) as the table has it, or null.
  function variation() {
    const value = sheet.head ? sheet.head.magnetic_variation : null;
    return typeof value === 'number' ? value : null;
  }

  // ---- The orientation sensor, shared by the views.

  // The readings of the window, smoothed: the heading and the angles by
  // their circular mean; null before the first reading.
  function smoothed() {
    const now = performance.now();
    const readings = sensor.readings;
    if (readings.length === 0) return null;
    while (readings.length > 1 && now - readings[0].at > kWindowMs) readings.shift();
    const mean = (name) => circularMean(readings.map((reading) => reading[name]));
    const last = readings[readings.length - 1];
    const beta = wrap180(mean('beta'));
    return { heading: mean('heading'), alpha: mean('alpha'), beta, gamma: wrap180(mean('gamma')),
             accuracy: last.accuracy, elevation: Math.asin(Math.sin(beta * kRadian)) / kRadian };
  }

  // Where the phone's top edge points, from true north, corrected by the
  // compass check; or null without a reading or a variation.
  function phoneDirection() {
    const now = smoothed();
    const known = variation();
    if (now === null || known === null) return null;
    return { azimuth: wrap360(now.heading + known - headingError), elevation: now.elevation, raw: now };
  }

  function onReading(event) {
    let heading = null;
    // Safari gives the compass heading apart, and alpha from where it began.
    if (typeof event.webkitCompassHeading === 'number' && event.webkitCompassHeading >= 0) {
      heading = event.webkitCompassHeading;
    } else if (event.alpha !== null && event.beta !== null &&
               (event.absolute || event.type === 'deviceorientationabsolute')) {
      heading = topEdgeHeading(event.alpha, event.beta);
    }
    if (event.beta === null || event.beta === undefined) {
      // The browser's way of saying it has no sensor.
      if (sensor.readings.length === 0) {
        setSensorState('no-sensor', 'This device gives no orientation: no compass, no tilt. The table’s ' +
          'figures hold as ever: set the dish by them with a compass and an inclinometer.');
      }
      return;
    }
    if (heading === null) {
      setSensorState('no-sensor', 'This browser gives the tilt but no compass heading.');
      return;
    }
    const accuracy = typeof event.webkitCompassAccuracy === 'number' && event.webkitCompassAccuracy >= 0
      ? event.webkitCompassAccuracy : null;
    sensor.readings.push({ at: performance.now(), heading, alpha: event.alpha || 0, beta: event.beta,
                           gamma: event.gamma || 0, accuracy });
    if (sensor.state !== 'live') setSensorState('live', '');
    update();
  }

  function setSensorState(state, missing) {
    sensor.state = state;
    sensor.missing = missing;
    update();
  }

  // Asked for when a view opens, never before: a browser that wants leave
  // asks for it in the tap that opened the view.
  function startSensor() {
    if (sensor.started) return;
    sensor.started = true;
    sensor.startedAt = performance.now();
    sensor.state = 'waiting';
    const Orientation = window.DeviceOrientationEvent;
    if (typeof Orientation !== 'function') {
      setSensorState('no-sensor', 'This browser gives no orientation: no compass, no tilt.');
      return;
    }
    const eventName = 'ondeviceorientationabsolute' in window ? 'deviceorientationabsolute'
      : 'deviceorientation';
    // Listened to once leave is had, and only while a view is open.
    const listen = () => {
      if (!sensor.started || sensor.eventName !== '') return;
      sensor.eventName = eventName;
      window.addEventListener(eventName, onReading);
    };
    const refused = (missing) => { if (sensor.started) setSensorState('permission-refused', missing); };
    const settings = 'The browser was refused the orientation sensors: allow them in its site settings and ' +
      'open the view again.';
    if (typeof Orientation.requestPermission === 'function') {
      Orientation.requestPermission().then((answer) => (answer === 'granted' ? listen() : refused(settings)),
        () => refused('The browser asks leave for the sensors in a tap: close the view and open it again.'));
    } else if (navigator.permissions && navigator.permissions.query) {
      // Chromium keeps the sensors behind a permission of their own.
      Promise.all(['accelerometer', 'gyroscope', 'magnetometer'].map((name) =>
        navigator.permissions.query({ name }).then((status) => status.state, () => 'granted')))
        .then((states) => (states.includes('denied') ? refused(settings) : listen()));
    } else {
      listen();
    }
    sensor.timer = setInterval(tick, 100);
    update();
  }

  function stopSensor() {
    if (sensor.eventName !== '') window.removeEventListener(sensor.eventName, onReading);
    clearInterval(sensor.timer);
    sensor.started = false;
    sensor.eventName = '';
    sensor.readings = [];
    sensor.state = 'off';
    sensor.missing = '';
  }

  function tick() {
    if (sensor.state === 'waiting' && performance.now() - sensor.startedAt > kSilentMs) {
      setSensorState('no-sensor', 'No orientation reading came: this device has no compass or tilt sensor, ' +
        'or the browser gives none.');
      return;
    }
    update();
  }

  // ---- The views.

  // Back closes the view on top, as it closes a sheet on a phone, rather
  // than leaving the page; the entry stays after Close for the next view.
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
    startSensor();
    if (id === 'sun-check') showSun();
    if (id === 'camera-view') startCamera();
    update();
    $(id).querySelector('.view-close').focus({ preventScroll: true });
  }

  function close(id) {
    const at = opened.indexOf(id);
    if (at < 0) return;
    opened.splice(at, 1);
    $(id).hidden = true;
    if (id === 'camera-view') stopCamera();
    if (opened.length === 0) {
      stopSensor();
      document.body.classList.remove('phone-view-open');
    }
  }

  const targetRow = () => sheet.rows.find((row) => row.position === targetPosition) || null;

  function pointAt(position) {
    targetPosition = position;
    open('point-view');
  }

  function update() {
    for (const id of opened) {
      const view = $(id);
      view.dataset.state = sensor.state;
      view.querySelector('.view-missing').textContent = sensor.missing;
    }
    if (opened.includes('point-view')) updatePoint();
    if (opened.includes('sun-check')) updateSunCheck();
    if (opened.includes('survey')) updateSurvey();
    if (opened.includes('camera-view')) updateCamera();
  }

  function halfBeamwidth() {
    const dish = Number($('dish').value);
    const ghz = Number($('ghz').value);
    const width = dish > 0 && ghz > 0 && sheet.module ? sheet.module.halfPowerBeamwidth(dish, ghz) : 1.94;
    return width / 2;
  }

  function updatePoint() {
    const view = $('point-view');
    const row = targetRow();
    const now = sensor.state === 'live' ? phoneDirection() : null;
    $('point-target').textContent = row
      ? `${row.position} ${row.name}: azimuth ${row.azimuth}° true, elevation ${row.elevation}°` +
        `${row.visible === 'yes' ? '' : ' (below the horizon)'}`
      : `No position ${targetPosition} in the table.`;
    $('point-live').hidden = !row || sensor.state !== 'live';
    if (!row || now === null) {
      delete view.dataset.turn;
      delete view.dataset.tilt;
      if (row && sensor.state === 'live' && variation() === null) {
        view.querySelector('.view-missing').textContent = 'The magnetic model gives no variation here: no compass bearing.';
      }
      return;
    }
    const target = { azimuth: Number(row.azimuth), elevation: Number(row.elevation) };
    const turn = wrap180(target.azimuth - now.azimuth);
    const tilt = target.elevation - now.elevation;
    view.dataset.turn = fixed(turn, 2);
    view.dataset.tilt = fixed(tilt, 2);
    const steady = separation(target, now) <= halfBeamwidth();
    view.dataset.steady = steady ? 'yes' : 'no';
    const turnShown = Math.round(Math.abs(turn));
    const tiltShown = Math.round(Math.abs(tilt));
    $('point-turn').textContent = turnShown === 0 ? 'Bearing right' : `Turn ${turnShown}° ${turn > 0 ? 'right' : 'left'}`;
    $('point-tilt').textContent = tiltShown === 0 ? 'Tilt right' : `Tilt ${tiltShown}° ${tilt > 0 ? 'up' : 'down'}`;
    $('point-arrow').style.transform = `rotate(${Math.max(-180, Math.min(180, turn)).toFixed(1)}deg)`;
    $('point-steady').textContent = steady ? '● On the beam: hold it here' : `Off the beam: bring it within ${fixed(halfBeamwidth(), 1)}°`;
    $('point-steady').classList.toggle('steady', steady);
    // An offset dish is set by its face: an inclinometer laid on it, top edge up.
    const faceWanted = row.dish_tilt === undefined || row.dish_tilt === '' ? null : Number(row.dish_tilt);
    $('point-face').textContent = faceWanted === null ? ''
      : `Laid on the offset dish’s face, top edge up: the face leans ${fixed(90 - now.elevation, 0)}° from vertical, ` +
        `${fixed(faceWanted, 1)}° wanted.`;
    const accuracy = now.raw.accuracy === null ? '' : `, compass accurate to ±${fixed(now.raw.accuracy, 0)}°`;
    const corrected = headingError === 0 ? '' : `, corrected by ${fixed(-headingError, 1)}°`;
    $('point-now').textContent = `The phone points at azimuth ${fixed(now.azimuth, 1)}° true` +
      `${corrected}, elevation ${fixed(now.elevation, 1)}°${accuracy}.`;
  }

  // ---- The compass checked against the Sun, or a landmark.

  let sun = null;
  function showSun() {
    const head = sheet.head;
    const view = $('sun-check');
    if (!head || !sheet.module) return;
    sun = sheet.module.sunNow(Number(head.latitude), Number(head.longitude), Date.now());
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

  function updateSunCheck() {
    const live = sensor.state === 'live';
    $('sun-take').disabled = !live;
    $('landmark-take').disabled = !live;
    // The heading the phone reads now (magnetic, smoothed), for scripts.
    const now = smoothed();
    $('sun-check').dataset.heading = now === null ? '' : fixed(wrap360(now.heading), 2);
  }

  // The phone's heading error against a known true bearing of its top edge.
  function takeError(bearing) {
    const now = smoothed();
    const known = variation();
    if (now === null || known === null) return;
    headingError = wrap180(now.heading + known - bearing);
    const view = $('sun-check');
    view.dataset.headingError = fixed(headingError, 2);
    const size = Math.round(Math.abs(headingError));
    $('heading-error-text').textContent = size === 0 ? 'Your compass reads true; nothing to correct.'
      : `Your compass reads ${size}° ${headingError > 0 ? 'east' : 'west'} of true; corrected.`;
    $('heading-error-reset').hidden = false;
    update();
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

  function resetError() {
    headingError = 0;
    delete $('sun-check').dataset.headingError;
    $('heading-error-text').textContent = 'The correction is forgotten: the compass as it reads.';
    $('heading-error-reset').hidden = true;
    update();
  }

  // ---- The skyline survey.

  // The profile as arcscope-table --horizon reads it: one point a line,
  // in azimuth order (a stable sort: two marks at one azimuth keep the
  // order they were taken in, a wall's edge).
  function surveyText() {
    if (marks.length === 0) return '';
    const points = marks.map((mark) => [Number(mark.azimuth.toFixed(1)), Number(mark.elevation.toFixed(1))])
      .map(([azimuth, elevation]) => [azimuth === 360 ? 0 : azimuth, elevation])
      .sort((a, b) => a[0] - b[0]);
    return kSurveyHead + points.map(([azimuth, elevation]) => `${azimuth.toFixed(1)} ${elevation.toFixed(1)}\n`).join('');
  }

  function mark() {
    const now = sensor.state === 'live' ? phoneDirection() : null;
    if (now === null) return false;
    marks.push({ azimuth: now.azimuth, elevation: now.elevation });
    surveyChanged();
    return true;
  }

  function surveyChanged() {
    const text = surveyText();
    $('survey-profile').textContent = text;
    $('survey-count').textContent = marks.length === 0 ? 'No point marked yet.'
      : `${marks.length} point${marks.length === 1 ? '' : 's'} marked.`;
    if (window.arcscopePage && window.arcscopePage.useHorizon && !$('horizon-field').hidden) {
      window.arcscopePage.useHorizon(kSurveyName, marks.length === 0 ? null : text);
    }
  }

  function updateSurvey() {
    const now = sensor.state === 'live' ? phoneDirection() : null;
    $('survey-now').textContent = now === null ? ''
      : `Azimuth ${fixed(now.azimuth, 1)}° true · elevation ${fixed(now.elevation, 1)}°`;
    ['survey-mark', 'survey-sweep'].forEach((id) => { $(id).disabled = now === null; });
    if (sweeping && now !== null) {
      const last = marks[marks.length - 1];
      if (!last || Math.abs(wrap180(now.azimuth - last.azimuth)) >= kSweepStep) mark();
    }
  }

  function download() {
    const url = URL.createObjectURL(new Blob([surveyText()], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = kSurveyName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // ---- The camera view.

  function startCamera() {
    const box = $('camera-box');
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      cameraState('none', 'This browser gives no camera here.');
      return;
    }
    cameraState('waiting', '');
    navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false })
      .then((stream) => {
        if (!opened.includes('camera-view')) {
          stream.getTracks().forEach((track) => track.stop());
          return;
        }
        camera.stream = stream;
        const video = $('camera-video');
        video.srcObject = stream;
        video.play().catch(() => {});
        const settings = stream.getVideoTracks()[0].getSettings();
        // The picture's shape comes from the stream, and with the angle
        // across it the angle up it; browsers give no lens's angle, so
        // that one is the field's.
        if (settings.width && settings.height) box.style.aspectRatio = `${settings.width} / ${settings.height}`;
        cameraState('live', '');
      }, (error) => {
        cameraState(error.name === 'NotAllowedError' ? 'permission-refused' : 'none',
          error.name === 'NotAllowedError' ? 'The camera was refused: allow it in the browser’s site settings.'
            : 'No camera to be had here.');
      });
  }

  function cameraState(state, missing) {
    camera.state = state;
    camera.missing = missing;
    $('camera-view').dataset.camera = state;
    $('camera-missing').textContent = missing;
    update();
  }

  function stopCamera() {
    if (camera.stream) camera.stream.getTracks().forEach((track) => track.stop());
    camera = { stream: null, state: 'off', missing: '' };
    $('camera-video').srcObject = null;
  }

  // Where a direction (true azimuth, elevation) falls on the picture of
  // the rear camera, which looks along the phone's -z: in CSS pixels from
  // the box's top left, or null behind the camera.
  function projector(raw, width, height) {
    const known = variation();
    const across = Number($('camera-fov').value);
    if (known === null || !(across > 0 && across < 180)) return null;
    const matrix = rotation(raw.alpha, raw.beta, raw.gamma);
    // The camera's picture turns with the screen.
    const angle = (screen.orientation ? screen.orientation.angle : 0) * kRadian;
    const focal = width / 2 / Math.tan(across / 2 * kRadian);
    // The compass's frame: true less the variation, plus the phone's error.
    const offset = headingError - known;
    return (azimuth, elevation) => {
      const d = direction(azimuth + offset, elevation);
      const phone = [0, 1, 2].map((axis) => matrix[0][axis] * d[0] + matrix[1][axis] * d[1] +
                                              matrix[2][axis] * d[2]);
      const depth = -phone[2];
      if (depth <= 1e-3) return null;
      const [u, v] = [phone[0] / depth, phone[1] / depth];
      const right = u * Math.cos(angle) - v * Math.sin(angle);
      const up = u * Math.sin(angle) + v * Math.cos(angle);
      return { x: width / 2 + right * focal, y: height / 2 - up * focal };
    };
  }

  function updateCamera() {
    const box = $('camera-box');
    const width = box.clientWidth;
    const height = box.clientHeight;
    const now = sensor.state === 'live' ? smoothed() : null;
    const place = now && width > 0 ? projector(now, width, height) : null;
    const lines = $('camera-lines');
    lines.setAttribute('viewBox', `0 0 ${width} ${height}`);
    if (!place) {
      lines.replaceChildren();
      $('camera-marks').replaceChildren();
      return;
    }
    const inside = (at) => at && at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= height;
    const path = (points) => {
      // Broken where a point lies behind the camera.
      let d = '';
      let drawing = false;
      for (const at of points) {
        if (at === null || Math.abs(at.x) > 10 * width || Math.abs(at.y) > 10 * height) {
          drawing = false;
          continue;
        }
        d += `${drawing ? 'L' : 'M'}${at.x.toFixed(1)},${at.y.toFixed(1)}`;
        drawing = true;
      }
      return d;
    };
    const svg = 'http://www.w3.org/2000/svg';
    const line = (d, kind) => {
      const element = document.createElementNS(svg, 'path');
      element.setAttribute('d', d);
      element.setAttribute('class', kind);
      return element;
    };
    // The arc through the positions in orbit order, and the skyline: the
    // survey's points, else the table's horizon at each position.
    const orbit = (row) => (row.position.endsWith('W') ? -1 : 1) * parseFloat(row.position);
    const rows = sheet.rows.slice().sort((a, b) => orbit(a) - orbit(b));
    const drawn = [line(path(rows.map((row) => place(Number(row.azimuth), Number(row.elevation)))), 'arc-line')];
    const skyline = marks.length > 0 ? marks.slice().sort((a, b) => a.azimuth - b.azimuth)
      : rows.filter((row) => row.horizon !== undefined && row.horizon !== '')
        .map((row) => ({ azimuth: Number(row.azimuth), elevation: Number(row.horizon) }))
        .sort((a, b) => a.azimuth - b.azimuth);
    if (skyline.length > 1) {
      drawn.push(line(path(skyline.map((point) => place(point.azimuth, point.elevation))), 'skyline-line'));
    }
    drawn.push(line(path([place(0, 0)].concat(Array.from({ length: 72 }, (unused, at) => place(at * 5 + 5, 0)))),
      'horizon-line'));
    lines.replaceChildren(...drawn);
    // Each position a dot; a label where it leaves the labels already set
    // clear, the picked position's first.
    const picked = targetPosition;
    const shown = rows.filter((row) => row.visible === 'yes' || row.position === picked)
      .map((row) => ({ row, at: place(Number(row.azimuth), Number(row.elevation)) }))
      .sort((a, b) => (b.row.position === picked) - (a.row.position === picked));
    const labels = [];
    $('camera-marks').replaceChildren(...shown.map(({ row, at }) => {
      const element = document.createElement('span');
      element.className = `camera-mark${row.position === picked ? ' picked' : ''}${row.clear === 'no' ? ' blocked' : ''}`;
      element.dataset.position = row.position;
      element.hidden = !inside(at);
      if (!at) return element;
      element.dataset.x = fixed(at.x, 1);
      element.dataset.y = fixed(at.y, 1);
      element.style.left = `${at.x.toFixed(1)}px`;
      element.style.top = `${at.y.toFixed(1)}px`;
      const text = row.clear === 'no' ? `✕ ${row.position}` : row.position;
      const box = { left: at.x - text.length * 4.5 - 6, right: at.x + text.length * 4.5 + 6, top: at.y - 30,
                    bottom: at.y - 8 };
      if (!labels.some((other) => box.left < other.right && other.left < box.right && box.top < other.bottom &&
                                  other.top < box.bottom)) {
        labels.push(box);
        const label = document.createElement('span');
        label.className = 'camera-label';
        label.textContent = text;
        element.appendChild(label);
      }
      return element;
    }));
  }

  // ---- Wiring.

  document.addEventListener('arcscope:sheet', (event) => {
    sheet.rows = event.detail.rows;
    sheet.head = event.detail.head;
    sheet.module = event.detail.module;
    if (pointAsked) {
      pointAsked = false;
      pointAt(asked.trim());
    }
    if (opened.includes('sun-check')) showSun();
    update();
  });

  $('card-point').addEventListener('click', () => {
    const row = sheet.rows[Number($('point-card').dataset.index)];
    if (row) pointAt(row.position);
  });
  for (const [button, id] of [['open-camera', 'camera-view'], ['open-survey', 'survey'],
                              ['open-sun-check', 'sun-check']]) {
    $(button).addEventListener('click', () => open(id));
    for (const other of document.querySelectorAll(`.${button}`)) other.addEventListener('click', () => open(id));
  }
  for (const view of document.querySelectorAll('.phone-view')) {
    view.querySelector('.view-close').addEventListener('click', () => close(view.id));
  }
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && opened.length > 0) close(opened[opened.length - 1]);
  });
  window.addEventListener('popstate', () => {
    viewPushed = false;
    while (opened.length > 0) close(opened[opened.length - 1]);
  });
  $('sun-take').addEventListener('click', takeSun);
  $('landmark-take').addEventListener('click', takeLandmark);
  $('heading-error-reset').addEventListener('click', resetError);
  $('survey-mark').addEventListener('click', mark);
  const sweep = $('survey-sweep');
  sweep.addEventListener('pointerdown', (event) => {
    sweeping = true;
    sweep.setPointerCapture(event.pointerId);
  });
  for (const name of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    sweep.addEventListener(name, () => { sweeping = false; });
  }
  $('survey-undo').addEventListener('click', () => {
    if (marks.pop()) surveyChanged();
  });
  $('survey-clear').addEventListener('click', () => {
    if (marks.length === 0) return;
    marks.length = 0;
    surveyChanged();
  });
  $('survey-download').addEventListener('click', () => { if (marks.length > 0) download(); });
  $('camera-fov').addEventListener('input', update);
  $('survey-count').textContent = 'No point marked yet.';
})();
