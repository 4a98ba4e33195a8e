// The A4 sky chart, the sheet's own SVG (arcscope-chart --compass's), drawn
// only where it is seen: on a screen 1000 px wide or more, or on paper. The
// module makes the SVG with the sheet where the chart is seen then, and
// otherwise when it is first wanted (drawn, printed or downloaded).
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

  // The chart of the sheet `state` shows, and of the request that made it
  // (state.request: its arguments, list and files).
  function create(state) {
    let drawn = null;

    // The sheet's SVG: the one made with it, or else made now.
    const svg = () => laterOutputs.outputOf(state, 'svg');

    // Drawn once for a sheet, where it is seen, or for print (`printing`).
    function drawIfSeen(printing) {
      if (!state.sheet || drawn === state.sheet || !(printing || seen.matches)) return;
      const svgText = svg();
      if (svgText === '') return;
      drawn = state.sheet;
      showChart(svgText);
    }

    // A new sheet: the chart shown goes.
    function clear() {
      drawn = null;
      $('chart').replaceChildren();
    }

    return { seen, svg, drawIfSeen, clear };
  }

  return { create };
})();
