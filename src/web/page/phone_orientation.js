// The phone's orientation as the pointing views read it: the sensor asked
// for when a view opens (with the browser's leave where it wants one) and
// let go when the last closes, what it says where there is none, its
// readings of the last 300 ms smoothed, and where the phone's top edge
// points from true north: the compass heading turned by the site's
// variation and corrected by the compass check's error.
'use strict';
const phoneOrientation = (() => {
  const { kRadian, wrap360, wrap180, circularMean, topEdgeHeading } = pointingAngles;
  // The readings of the last 300 ms are averaged: a steady hand's jitter
  // goes, and the arrow follows a turn within the window.
  const kWindowMs = 300;
  // No reading in this long after the view opened: no sensor.
  const kSilentMs = 2000;

  // The orientation of the phone pointing by the sheet `state` holds (its
  // head's variation, the compass check's headingError); `changed` is
  // called at each reading and each change of the sensor's state.
  function create(state, changed) {
    const sensor = { started: false, state: 'off', missing: '', readings: [], startedAt: 0, eventName: '',
                     timer: 0 };

    // The site's magnetic variation (east positive) as the table has it, or null.
    function variation() {
      const value = state.head ? state.head.magnetic_variation : null;
      return typeof value === 'number' ? value : null;
    }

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
    function direction() {
      const now = smoothed();
      const known = variation();
      if (now === null || known === null) return null;
      return { azimuth: wrap360(now.heading + known - state.headingError), elevation: now.elevation, raw: now };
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
      changed();
    }

    function setSensorState(sensorState, missing) {
      sensor.state = sensorState;
      sensor.missing = missing;
      changed();
    }

    // Asked for when a view opens, never before: a browser that wants leave
    // asks for it in the tap that opened the view.
    function start() {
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
      changed();
    }

    function stop() {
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
      changed();
    }

    // `state`: 'off', 'waiting', 'live', 'no-sensor' or 'permission-refused';
    // `missing`: what the views say is missing, or ''.
    return {
      start, stop, variation, smoothed, direction,
      get state() { return sensor.state; },
      get missing() { return sensor.missing; },
    };
  }

  return { create };
})();
