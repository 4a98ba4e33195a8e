// The A4 sky chart, the sheet's own SVG (arcscope-chart --compass's), drawn
// only where it is seen: on a screen 1000 px wide or more, or on paper.
'use strict';
const skyChart = (() => {
  const $ = (id) => document.getElementById(id);
  // The A4 chart is drawn where it is seen: on a wide screen or on paper.
  const seen = window.matchMedia('(min-width: 1000px)');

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

  // The chart of the sheet `state` shows.
  function create(state) {
    let drawn = '';

    // Drawn once for a sheet, where it is seen, or for print (`printing`).
    function drawIfSeen(printing) {
      const svgText = state.sheet ? state.sheet.svg : '';
      if (svgText === '' || drawn === svgText || !(printing || seen.matches)) return;
      drawn = svgText;
      showChart(svgText);
    }

    // A new sheet: the chart shown goes.
    function clear() {
      drawn = '';
      $('chart').replaceChildren();
    }

    return { seen, drawIfSeen, clear };
  }

  return { create };
})();
