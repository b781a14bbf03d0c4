// The page side of the browser build, run before the game starts (emcc --pre-js).
//  - Arguments from the address: ?lang=zh|ja|en, ?adfill=RATE, ?fresh=1 (start without saves).
//  - Saves: /save is IndexedDB's (IDBFS). It is read in before the game starts; after every
//    frame the files whose time changed are written back, one copy at a time, and one more copy
//    follows a frame that wrote during a copy, so no commit is left only in memory.
//  - The on-screen keyboard: a hidden text field the game focuses while it wants typing.
//  - Figures for the tests: when the first frame was drawn, how long copies to IndexedDB took.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var args = ['--data-dir', '/save'];
  if (/^(zh|ja|en)$/.test(query.get('lang') || '')) args.push('--lang', query.get('lang'));
  if (/^[0-9.]+$/.test(query.get('adfill') || '')) args.push('--ad-fill', query.get('adfill'));
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.log(text); };

  var stats = { firstFrameMs: 0, changes: 0, copies: 0, lastCopyMs: 0, copying: false, copyAgain: false };
  var stamps = {};  // file name → its time when last copied

  function changedFiles() {
    var changed = false;
    FS.readdir('/save').forEach(function (name) {
      if (name === '.' || name === '..') return;
      var stat = FS.stat('/save/' + name);
      var stamp = stat.mtime.getTime() + ':' + stat.size;
      if (stamps[name] !== stamp) { stamps[name] = stamp; changed = true; }
    });
    for (var name in stamps) {
      if (!FS.analyzePath('/save/' + name).exists) { delete stamps[name]; changed = true; }
    }
    return changed;
  }

  function copyToStorage() {
    if (stats.copying) { stats.copyAgain = true; return; }
    stats.copying = true;
    var began = performance.now();
    FS.syncfs(false, function (error) {
      stats.copying = false;
      stats.copies++;
      stats.lastCopyMs = performance.now() - began;
      if (error) console.log('saves: could not copy the saved game to the browser storage: ' + error);
      if (stats.copyAgain) { stats.copyAgain = false; copyToStorage(); }
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) console.log('saves: the browser storage could not be read, starting without saves: ' + error);
      if (query.get('fresh') === '1') {
        FS.readdir('/save').forEach(function (name) {
          if (name !== '.' && name !== '..') FS.unlink('/save/' + name);
        });
      }
      changedFiles();  // what is there now is what the storage holds
      if (query.get('fresh') === '1') copyToStorage();
      removeRunDependency('saves');
    });
  });

  var keyboard = document.getElementById('keyboard');
  var kSentinel = ' ';  // a field never left empty, so a phone's backspace always has something to delete
  function resetField() { keyboard.value = kSentinel; keyboard.setSelectionRange(1, 1); }
  if (keyboard) {
    ['keydown', 'keypress', 'keyup'].forEach(function (type) {
      keyboard.addEventListener(type, function (e) {
        e.stopPropagation();  // the game hears the field, not the same keys twice through SDL
        if (type !== 'keydown') return;
        var key = { Backspace: 0, Delete: 1, Enter: 2, Escape: 3 }[e.key];
        if (key === 0 || key === undefined) return;  // backspace arrives as an edit of the field
        e.preventDefault();
        Module._ed_web_key(key);
      });
    });
    keyboard.addEventListener('input', function () {
      var value = keyboard.value;
      if (value.length < kSentinel.length) Module._ed_web_key(0);
      else if (value.length > kSentinel.length) Module.ccall('ed_web_text', null, ['string'], [value.slice(kSentinel.length)]);
      resetField();
    });
    keyboard.addEventListener('compositionend', resetField);
  }

  Module.edPage = {
    stats: stats,
    firstFrame: function () {
      stats.firstFrameMs = performance.now();
      window.dispatchEvent(new Event('resize'));  // the canvas takes the page's size from now on
    },
    saveChanges: function () {
      if (!changedFiles()) return;
      stats.changes++;
      copyToStorage();
    },
    showKeyboard: function () { if (keyboard) { resetField(); keyboard.focus(); } },
    hideKeyboard: function () { if (keyboard) keyboard.blur(); },
  };
})();
