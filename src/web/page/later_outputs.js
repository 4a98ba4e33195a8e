// The outputs of a sheet that the page does not ask for at once (the A4
// chart's SVG, the JSON of the installer's table): made when first wanted,
// by the page's own module for the same request, and kept with the sheet.
'use strict';
const laterOutputs = (() => {
  // The output `name` of `state.sheet`, made now for `state.request` (its
  // arguments, list and files) where the sheet came without it.
  function outputOf(state, name) {
    const sheet = state.sheet;
    if (!sheet) return '';
    if (sheet[name] === '' && state.request) {
      const { args, list, files } = state.request;
      for (const file of files) state.module.FS.writeFile(file.name, file.bytes);
      const made = state.module.installerSheet(args.join('\n'), list.name, list.bytes, name);
      if (made.error === '') sheet[name] = made[name];
    }
    return sheet[name];
  }

  return { outputOf };
})();
