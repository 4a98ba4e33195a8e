// The phone as the pointing instrument, put together: the live arrow to a
// position, the compass checked against a shadow or a landmark, the camera
// view of the arc and the skyline surveyed by pointing, from the parts
// folded before it (the phone's orientation, the views opened and closed,
// each view). Hands them the sheet the page shows, opens the point view
// the address asks for (`point=`) and wires the controls.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);

  // What the views share: the sheet pointed by (its rows, head and the
  // module), the position the point view aims at, the degrees the phone
  // reads east of true, and the survey's points ({azimuth, elevation}).
  const state = { rows: [], head: null, module: null, target: '', headingError: 0, marks: [] };
  const asked = new URLSearchParams(location.search).get('point');
  let pointAsked = asked !== null && asked !== '';

  const orientation = phoneOrientation.create(state, update);
  const views = phoneViews.create({ opening, changed: update, closed, allClosed: orientation.stop });
  const point = pointView.create(state, orientation);
  const check = compassCheck.create(state, orientation, update);
  const survey = skylineSurvey.create(state, orientation);
  const camera = cameraView.create(state, orientation, { isOpen: views.isOpen, changed: update });

  function opening(id) {
    orientation.start();
    if (id === 'sun-check') check.showSun();
    if (id === 'camera-view') camera.start();
  }

  function closed(id) {
    if (id === 'camera-view') camera.stop();
  }

  function update() {
    views.showSensor(orientation.state, orientation.missing);
    if (views.isOpen('point-view')) point.update();
    if (views.isOpen('sun-check')) check.update();
    if (views.isOpen('survey')) survey.update();
    if (views.isOpen('camera-view')) camera.update();
  }

  function pointAt(position) {
    state.target = position;
    views.open('point-view');
  }

  document.addEventListener('arcscope:sheet', (event) => {
    state.rows = event.detail.rows;
    state.head = event.detail.head;
    state.module = event.detail.module;
    if (pointAsked) {
      pointAsked = false;
      pointAt(asked.trim());
    }
    if (views.isOpen('sun-check')) check.showSun();
    update();
  });

  $('card-point').addEventListener('click', () => {
    const row = state.rows[Number($('point-card').dataset.index)];
    if (row) pointAt(row.position);
  });
  for (const [button, id] of [['open-camera', 'camera-view'], ['open-survey', 'survey'],
                              ['open-sun-check', 'sun-check']]) {
    $(button).addEventListener('click', () => views.open(id));
    for (const other of document.querySelectorAll(`.${button}`)) other.addEventListener('click', () => views.open(id));
  }
  $('sun-take').addEventListener('click', check.takeSun);
  $('landmark-take').addEventListener('click', check.takeLandmark);
  $('heading-error-reset').addEventListener('click', check.reset);
  $('survey-mark').addEventListener('click', survey.mark);
  const sweep = $('survey-sweep');
  sweep.addEventListener('pointerdown', (event) => {
    survey.sweep(true);
    sweep.setPointerCapture(event.pointerId);
  });
  for (const name of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    sweep.addEventListener(name, () => survey.sweep(false));
  }
  $('survey-undo').addEventListener('click', survey.undo);
  $('survey-clear').addEventListener('click', survey.clear);
  $('survey-download').addEventListener('click', survey.download);
  $('camera-fov').addEventListener('input', update);
})();
