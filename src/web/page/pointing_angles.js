// Directions as the phone's pointing views reckon them: degrees wrapped, a
// circular mean, the compass heading of the phone's top edge, the phone's
// frame turned into the earth's, a direction's vector and the angle between
// two directions. The phone's orientation is the W3C DeviceOrientation
// events' alpha, beta and gamma, intrinsic rotations Z-X'-Y'' that turn the
// phone's frame (x to the right of the screen, y to its top edge, z out of
// the screen) into the earth's (east, north, up), north the magnetic north
// of the compass.
'use strict';
const pointingAngles = (() => {
  const kRadian = Math.PI / 180;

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

  return { kRadian, wrap360, wrap180, fixed, circularMean, topEdgeHeading, rotation, direction, separation };
})();
