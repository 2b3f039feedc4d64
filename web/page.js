// The page side of the game: loads the module with a progress bar that only moves forward,
// passes ?scene= and ?set= on as command-line options, keeps audio unlocked by gestures, and
// offers window.snowroll: `ready` (a promise resolved after the first frame) and `state()`.
(function () {
  'use strict';
  var bar = document.querySelector('#bar > div');
  var percent = document.getElementById('percent');
  var loading = document.getElementById('loading');
  var messageBox = document.getElementById('message');
  var shown = 0;  // the bar only ever moves forward

  function progress(fraction) {
    var value = Math.max(shown, Math.min(1, fraction));
    shown = value;
    bar.style.width = (value * 100).toFixed(1) + '%';
    percent.textContent = Math.floor(value * 100) + ' %';
  }
  function fail(text) {
    messageBox.textContent = text;
    messageBox.classList.add('shown');
    loading.classList.add('done');
    if (rejectReady) rejectReady(new Error(text));
  }

  var resolveReady, rejectReady;
  var ready = new Promise(function (resolve, reject) { resolveReady = resolve; rejectReady = reject; });
  ready.catch(function () {});  // reported on the page; callers still see the rejection
  window.snowroll = {
    ready: ready,
    state: function () { return window.snowroll._state ? JSON.parse(window.snowroll._state) : null; },
    _state: null,
    _ready: function () {
      progress(1);
      loading.classList.add('done');
      resolveReady(true);
    },
    _fail: fail,
  };

  // The code download starts at once; the WebGL 2 check (creating a context takes a while on some
  // browsers) runs while it downloads, below.
  var webglMissing = false;
  var wasmResponse = fetch('snowroll.wasm');

  // Audio: browsers start audio contexts suspended until a gesture (Chromium counts touchend and
  // pointerup, not touchstart), and may interrupt them later. Track every context the module makes,
  // resume them on every gesture, and hold them while the page is hidden.
  var contexts = [];
  var Original = window.AudioContext || window.webkitAudioContext;
  if (Original) {
    var Tracked = function (options) {
      var context = new Original(options);
      contexts.push(context);
      return context;
    };
    Tracked.prototype = Original.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  function resumeAudio() {
    if (document.hidden) return;
    contexts.forEach(function (c) { if (c.state !== 'running' && c.state !== 'closed') c.resume().catch(function () {}); });
  }
  ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) contexts.forEach(function (c) { if (c.state === 'running') c.suspend().catch(function () {}); });
    else resumeAudio();
  });
  // No pinch zoom or page scrolling anywhere (iOS gesture events included).
  ['gesturestart', 'gesturechange', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });

  // Options from the address: ?scene=NAME and repeatable ?set=Asset.Field=VALUE.
  var args = [];
  var query = new URLSearchParams(window.location.search);
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  query.getAll('set').forEach(function (value) { args.push('--set', value); });

  // Progress: the code download counts 60 %, the packaged data 40 %.
  var wasmPart = 0, dataPart = 0;
  function update() { progress(0.6 * wasmPart + 0.4 * dataPart * 0.98); }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // "Downloading data... (loaded/total)" from the data package.
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) {
        dataPart = Number(m[1]) / Number(m[2]);
        update();
      }
    },
    onAbort: function (what) { fail('The game stopped while starting: ' + what); },
    instantiateWasm: function (imports, done) {
      wasmResponse.then(function (response) {
        if (!response.ok) throw new Error('snowroll.wasm: HTTP ' + response.status);
        var total = Number(response.headers.get('Content-Length')) || 0;
        if (!response.body || !total) return response.arrayBuffer();
        var reader = response.body.getReader();
        var chunks = [], received = 0;
        function pump() {
          return reader.read().then(function (r) {
            if (r.done) {
              var bytes = new Uint8Array(received), at = 0;
              chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
              return bytes.buffer;
            }
            chunks.push(r.value);
            received += r.value.length;
            wasmPart = Math.min(0.98, received / total);  // compressed length: never claim more
            update();
            return pump();
          });
        }
        return pump();
      }).then(function (buffer) {
        wasmPart = 1;
        update();
        if (webglMissing) return new Promise(function () {});  // said already; the game never starts
        return WebAssembly.instantiate(buffer, imports);
      }).then(function (result) {
        done(result.instance, result.module);
      }).catch(function (error) {
        fail('The game could not be downloaded: ' + error.message + '. Check the connection and reload.');
      });
      return {};
    },
  };
  window.addEventListener('error', function (e) {
    if (e.target && e.target.tagName === 'SCRIPT') fail('The game could not be downloaded: ' + e.target.src);
  }, true);

  var script = document.createElement('script');
  script.src = 'snowroll.js';
  script.onerror = function () { fail('The game could not be downloaded: snowroll.js. Check the connection and reload.'); };
  document.body.appendChild(script);

  // WebGL 2 is required: checked while the game downloads, and said before the download ends.
  // The check makes the game's own context, on its canvas and with the attributes the game asks
  // for (engine/frontend/web/WebFrontEnd.cpp): a canvas keeps its first context, so the game then
  // finds it made. The first context of a page is slow to make on some browsers (half a second
  // in headless Chromium); made here, that time overlaps the download instead of adding to it.
  setTimeout(function () {
    var context = document.getElementById('canvas').getContext('webgl2', {
      alpha: false, depth: true, stencil: false, antialias: true, premultipliedAlpha: true,
      preserveDrawingBuffer: false, powerPreference: 'default', failIfMajorPerformanceCaveat: false,
    });
    if (context) return;
    webglMissing = true;
    fail('This browser cannot show the game: WebGL 2 is not available. Try another browser, or turn on hardware acceleration.');
  }, 0);
})();
