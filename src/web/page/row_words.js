// A row of the installer's table told in words: the compass point of a
// bearing, and how the row stands (in view and clear, blocked by the
// mask, or below the horizon), as the card, the answer's list and the sky
// view say them.
'use strict';
const rowWords = (() => {
  const kCompassPoints = ['N', 'NNE', 'NE', 'ENE', 'E', 'ESE', 'SE', 'SSE',
                          'S', 'SSW', 'SW', 'WSW', 'W', 'WNW', 'NW', 'NNW'];

  function compassPoint(degrees) {
    if (degrees === '' || !Number.isFinite(Number(degrees))) return '';
    return kCompassPoints[Math.round(Number(degrees) / 22.5) % 16];
  }

  // How a row stands, in words and by a symbol: in view and clear, in
  // view but blocked by the mask, or below the horizon.
  function standing(row) {
    if (row.visible !== 'yes') return { symbol: '▽', words: 'below the horizon', kind: 'below' };
    if (row.clear === 'no') return { symbol: '✕', words: 'blocked', kind: 'blocked' };
    return { symbol: '✓', words: row.clear === 'yes' ? 'clear' : 'in view', kind: 'clear' };
  }

  return { compassPoint, standing };
})();
