// The module's work off the page's main thread: a worker made of the
// module's own script, which the page's one file holds, with the few lines
// that answer the page's calls; and the progress line with its Cancel,
// shown when a request has taken a second.
'use strict';
const workerRunner = (() => {
  const $ = (id) => document.getElementById(id);
  // Run in the worker, after the module's script.
  const kWorkerGlue = `
    const ready = arcscopeModule().then((module) => {
      module.FS.mkdir('/picked');
      module.FS.chdir('/picked');
      return module;
    });
    onmessage = async (event) => {
      const module = await ready;
      const { id, call, args, name, bytes, files, outputs } = event.data;
      for (const file of files) module.FS.writeFile(file.name, file.bytes);
      const made = module[call](args, name, bytes, outputs);
      postMessage({ id, sheet: { error: made.error, note: made.note, csv: made.csv, json: made.json,
                                 head: made.head, svg: made.svg } });
    };`;

  // The runner of the module's calls, so that the page keeps answering a
  // tap. Past a second a progress line offers Cancel, which ends the worker
  // and starts another (stop). Where no worker can start, `module`, the
  // page's own, does the work.
  function createRunner(module) {
    return {
      url: null,
      worker: null,
      next: 1,
      waiting: new Map(),
      start() {
        try {
          if (!this.url) {
            const text = `${$('arcscope-module').textContent}\n${kWorkerGlue}`;
            this.url = URL.createObjectURL(new Blob([text], { type: 'text/javascript' }));
          }
          this.worker = new Worker(this.url);
          this.worker.onmessage = (event) => {
            const waiting = this.waiting.get(event.data.id);
            this.waiting.delete(event.data.id);
            if (waiting) waiting.resolve(event.data.sheet);
          };
          this.worker.onerror = (event) => {
            event.preventDefault();
            this.stop(false);
          };
        } catch (error) {
          this.worker = null;
        }
      },
      // Ends the worker's work: the calls waiting are rejected; `again`
      // starts another worker for the next call.
      stop(again) {
        if (this.worker) this.worker.terminate();
        this.worker = null;
        for (const waiting of this.waiting.values()) waiting.reject(new Error('cancelled'));
        this.waiting.clear();
        if (again) this.start();
      },
      // The sheet of `call` for `args`, the list and the files an option
      // reads; only the `outputs` named ("csv,json") are made.
      run(call, args, list, files, outputs) {
        // A new request ends the one still being worked out.
        if (this.waiting.size > 0) this.stop(true);
        if (!this.worker) {
          return Promise.resolve(module[call](args.join('\n'), list.name, list.bytes, outputs));
        }
        const id = this.next++;
        return new Promise((resolve, reject) => {
          this.waiting.set(id, { resolve, reject });
          this.worker.postMessage({ id, call, args: args.join('\n'), name: list.name, bytes: list.bytes,
                                    files, outputs });
        });
      },
    };
  }

  // The progress line: what is being done and for how long, shown when a
  // request has taken a second.
  function createProgress() {
    return {
      begun: 0,
      timer: 0,
      what: '',
      begin() {
        this.begun = performance.now();
        clearInterval(this.timer);
        $('progress').hidden = true;
        this.timer = setInterval(() => this.show(), 250);
      },
      say(what) {
        this.what = what;
        if (!$('progress').hidden) this.show();
      },
      show() {
        const seconds = (performance.now() - this.begun) / 1000;
        if (seconds < 1) return;
        $('progress-text').textContent = `${this.what}: ${Math.floor(seconds)} s`;
        $('progress').hidden = false;
      },
      end() {
        clearInterval(this.timer);
        $('progress').hidden = true;
      },
    };
  }

  return { createRunner, createProgress };
})();
