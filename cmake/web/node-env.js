// The unit tests in node see the machine's environment (ED_ASSETS, TMPDIR) as they do on the
// desktop; emscripten hands a program only a few variables of its own by default.
Module.preRun = (Module.preRun || []).concat([function () { Object.assign(ENV, process.env); }]);

// Node has no XMLHttpRequest, which the browser's fetch client is built on. The tests that
// run here need no server: every request fails as on a machine without network, a moment
// later, as a browser's would.
if (typeof XMLHttpRequest === 'undefined') {
  globalThis.XMLHttpRequest = class {
    constructor() { this.readyState = 0; this.status = 0; this.statusText = ''; this.response = null; }
    open(method, url) { this.url_ = url; this.readyState = 1; }
    setRequestHeader() {}
    overrideMimeType() {}
    getAllResponseHeaders() { return ''; }
    abort() { this.aborted_ = true; }
    send() {
      setTimeout(() => {
        if (this.aborted_) return;
        this.readyState = 4;
        if (this.onreadystatechange) this.onreadystatechange({});
        if (this.onerror) this.onerror({});
      }, 1);
    }
  };
}
