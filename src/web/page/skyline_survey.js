// The skyline surveyed by pointing: a point marked where the phone's top
// edge aims, or one a degree while Sweep is held, undone or cleared; the
// points at once the table's horizon, and the file arcscope-table
// --horizon reads, offered for download.
'use strict';
const skylineSurvey = (() => {
  const $ = (id) => document.getElementById(id);
  const { wrap180, fixed } = pointingAngles;
  const kSurveyName = 'skyline-survey.txt';
  const kSurveyHead = '# skyline survey: azimuth true, elevation\n';
  // While sweeping, a point every so many degrees of azimuth.
  const kSweepStep = 1;

  // The survey by the phone's `orientation` into `state.marks`, its points
  // ({azimuth, elevation}, in the order taken).
  function create(state, orientation) {
    const marks = state.marks;
    let sweeping = false;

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
      const now = orientation.state === 'live' ? orientation.direction() : null;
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

    function update() {
      const now = orientation.state === 'live' ? orientation.direction() : null;
      $('survey-now').textContent = now === null ? ''
        : `Azimuth ${fixed(now.azimuth, 1)}° true · elevation ${fixed(now.elevation, 1)}°`;
      ['survey-mark', 'survey-sweep'].forEach((id) => { $(id).disabled = now === null; });
      if (sweeping && now !== null) {
        const last = marks[marks.length - 1];
        if (!last || Math.abs(wrap180(now.azimuth - last.azimuth)) >= kSweepStep) mark();
      }
    }

    // Sweep held (true) or let go.
    function sweep(held) {
      sweeping = held;
    }

    function undo() {
      if (marks.pop()) surveyChanged();
    }

    function clear() {
      if (marks.length === 0) return;
      marks.length = 0;
      surveyChanged();
    }

    function download() {
      if (marks.length === 0) return;
      savedFile.save(kSurveyName, 'text/plain', surveyText());
    }

    $('survey-count').textContent = 'No point marked yet.';
    return { mark, update, sweep, undo, clear, download };
  }

  return { create };
})();
