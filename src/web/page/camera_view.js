// The camera view: the rear camera's picture with the arc, the positions
// in view (the picked one ringed), the horizon and the skyline drawn over
// it where the phone's orientation puts them.
'use strict';
const cameraView = (() => {
  const $ = (id) => document.getElementById(id);
  const { kRadian, fixed, rotation, direction } = pointingAngles;
  const kSvg = 'http://www.w3.org/2000/svg';

  // The view of the sheet `state` holds (its rows, the picked
  // `state.target`, the survey's `state.marks`, the compass check's
  // headingError) by the phone's `orientation`; in `view`, isOpen(id)
  // says whether the camera view is still open, changed() draws the views.
  function create(state, orientation, view) {
    let camera = { stream: null, state: 'off', missing: '' };

    function start() {
      const box = $('camera-box');
      if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
        cameraState('none', 'This browser gives no camera here.');
        return;
      }
      cameraState('waiting', '');
      navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false })
        .then((stream) => {
          if (!view.isOpen('camera-view')) {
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

    function cameraState(cameraNow, missing) {
      camera.state = cameraNow;
      camera.missing = missing;
      $('camera-view').dataset.camera = cameraNow;
      $('camera-missing').textContent = missing;
      view.changed();
    }

    function stop() {
      if (camera.stream) camera.stream.getTracks().forEach((track) => track.stop());
      camera = { stream: null, state: 'off', missing: '' };
      $('camera-video').srcObject = null;
    }

    // Where a direction (true azimuth, elevation) falls on the picture of
    // the rear camera, which looks along the phone's -z: in CSS pixels from
    // the box's top left, or null behind the camera.
    function projector(raw, width, height) {
      const known = orientation.variation();
      const across = Number($('camera-fov').value);
      if (known === null || !(across > 0 && across < 180)) return null;
      const matrix = rotation(raw.alpha, raw.beta, raw.gamma);
      // The camera's picture turns with the screen.
      const angle = (screen.orientation ? screen.orientation.angle : 0) * kRadian;
      const focal = width / 2 / Math.tan(across / 2 * kRadian);
      // The compass's frame: true less the variation, plus the phone's error.
      const offset = state.headingError - known;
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

    function update() {
      const box = $('camera-box');
      const width = box.clientWidth;
      const height = box.clientHeight;
      const now = orientation.state === 'live' ? orientation.smoothed() : null;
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
      const line = (d, kind) => {
        const element = document.createElementNS(kSvg, 'path');
        element.setAttribute('d', d);
        element.setAttribute('class', kind);
        return element;
      };
      // The arc through the positions in orbit order, and the skyline: the
      // survey's points, else the table's horizon at each position.
      const orbit = (row) => (row.position.endsWith('W') ? -1 : 1) * parseFloat(row.position);
      const rows = state.rows.slice().sort((a, b) => orbit(a) - orbit(b));
      const drawn = [line(path(rows.map((row) => place(Number(row.azimuth), Number(row.elevation)))), 'arc-line')];
      const skyline = state.marks.length > 0 ? state.marks.slice().sort((a, b) => a.azimuth - b.azimuth)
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
      const picked = state.target;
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

    return { start, stop, update };
  }

  return { create };
})();
