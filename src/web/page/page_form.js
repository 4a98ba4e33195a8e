// The form as the page's parts read it: a text field's value on one line,
// and a picked file's bytes, read up to the most the readers take.
'use strict';
const pageForm = (() => {
  // The most of a picked file that is read: one byte more than the readers
  // take, so that they refuse a larger file with their own message.
  const kMostListBytes = 16 * 1024 * 1024 + 1;

  function oneLine(text) {
    return text.replace(/[\r\n]+/g, ' ').trim();
  }

  // The value of the field `id`, on one line.
  const fieldText = (id) => oneLine(document.getElementById(id).value);

  async function pickedBytes(file) {
    return new Uint8Array(await file.slice(0, kMostListBytes).arrayBuffer());
  }

  return { oneLine, fieldText, pickedBytes };
})();
