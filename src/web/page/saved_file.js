// A text saved on the device as a file of its own: the browser's download,
// the way the page gives its tables, its chart and the skyline survey.
'use strict';
const savedFile = (() => {
  function save(name, type, text) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  return { save };
})();
