// The page's side of the web backend: the canvas and its scale, the cues through Web Audio,
// the in-page message box, the help card and the end screen. Emscripten puts this file ahead of the program
// (--pre-js), so the backend's EM_JS calls and this code share one scope (FS, Module).
var RedizorPage = (function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var status = document.getElementById('status');
  var context = null;
  var image = null;

  // What a test can read back: frames shown, cues asked for and decoded.
  var stats = {frames: 0, cues: [], decodedCues: 0, ended: null, dialogs: []};

  // ---- the screen: the frame's pixels, integer-scaled in device pixels, centred ----
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var room = stage.getBoundingClientRect();
    var scale = Math.floor(Math.min(room.width * ratio / canvas.width,
                                    room.height * ratio / canvas.height));
    scale = Math.max(1, scale);
    canvas.style.width = (canvas.width * scale / ratio) + 'px';
    canvas.style.height = (canvas.height * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fit);

  function openScreen(title, width, height) {
    document.title = title;
    canvas.width = width;
    canvas.height = height;
    context = canvas.getContext('2d', {alpha: false});
    image = context.createImageData(width, height);
    status.hidden = true;
    canvas.hidden = false;
    fit();
  }

  function showFrame(rgba, width, height) {
    if (!image || image.width !== width || image.height !== height) {
      return;
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    stats.frames++;
  }

  // ---- cues: each file decoded once, a new cue cutting off the one still sounding ----
  var audio = null;
  var decoded = new Map();  // path -> Promise of an AudioBuffer (null when undecodable)
  var sounding = null;
  var latestCue = 0;

  function audioContext() {
    if (!audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        return null;
      }
      audio = new Context();
    }
    return audio;
  }
  // Browsers hold sound back until the player has touched the page.
  function unlockAudio() {
    var a = audioContext();
    if (a && a.state === 'suspended') {
      a.resume();
    }
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockAudio, {capture: true, passive: true});
  });

  function decode(a, path) {
    if (!decoded.has(path)) {
      var promise;
      try {
        var bytes = FS.readFile(path);
        promise = a.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                       bytes.byteOffset + bytes.byteLength))
            .then(function (buffer) { stats.decodedCues++; return buffer; },
                  function () { return null; });
      } catch (e) {
        promise = Promise.resolve(null);
      }
      decoded.set(path, promise);
    }
    return decoded.get(path);
  }

  function playCue(path) {
    var ticket = ++latestCue;
    if (sounding) {
      try { sounding.stop(); } catch (e) { /* already over */ }
      sounding = null;
    }
    if (!path) {
      return;
    }
    stats.cues.push(path.substring(path.lastIndexOf('/') + 1));
    var a = audioContext();
    if (!a) {
      return;
    }
    decode(a, path).then(function (buffer) {
      // A cue asked for later has already cut this one off.
      if (!buffer || ticket !== latestCue) {
        return;
      }
      var source = a.createBufferSource();
      source.buffer = buffer;
      source.connect(a.destination);
      source.onended = function () { if (sounding === source) sounding = null; };
      source.start();
      sounding = source;
    });
  }

  // ---- the message box: the program waits until it is answered ----
  var dialog = document.getElementById('dialog');
  var dialogOk = document.getElementById('dialog-ok');
  var dialogIsOpen = false;

  function showDialog(text, caption) {
    document.getElementById('dialog-caption').textContent = caption;
    document.getElementById('dialog-text').textContent = text;
    stats.dialogs.push(caption + ': ' + text);
    dialog.hidden = false;
    dialogIsOpen = true;
    dialogOk.focus();
  }
  function closeDialog() {
    dialog.hidden = true;
    dialogIsOpen = false;
  }
  dialogOk.addEventListener('click', closeDialog);
  // Ahead of the game's own key handling, which would keep Enter from the button.
  window.addEventListener('keydown', function (e) {
    if (dialogIsOpen && (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ')) {
      e.preventDefault();
      e.stopImmediatePropagation();
      closeDialog();
    }
  }, {capture: true});

  // ---- the help card (F1): the game waits while it is open; any key or tap closes it ----
  var help = document.getElementById('help');
  function showHelp(text) {
    document.getElementById('help-caption').textContent = document.title;
    document.getElementById('help-text').textContent = text;
    help.hidden = false;
  }
  // Ahead of the game's own key handling: the key that closes the card is not the game's.
  window.addEventListener('keydown', function (e) {
    if (!help.hidden) {
      e.preventDefault();
      e.stopImmediatePropagation();
      help.hidden = true;
    }
  }, {capture: true});
  help.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    help.hidden = true;
  });

  // ---- the end: the game has quit, the page offers it again ----
  function showEnded(exitCode) {
    stats.ended = exitCode;
    document.getElementById('ended-text').textContent = exitCode === 0
        ? 'The game has ended.' : 'The game stopped (exit code ' + exitCode + ').';
    document.getElementById('ended').hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  // ---- the on-screen pad, for touch screens (or asked for with ?pad) ----
  var pad = document.getElementById('pad');
  if ((window.matchMedia && window.matchMedia('(pointer: coarse)').matches) ||
      /[?&]pad\b/.test(location.search)) {
    pad.hidden = false;
  }
  // A button held long is a held key, not a request for the browser's menu.
  pad.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // ---- offline: the service worker keeps the site, so an installed game starts without the
  // network. Registered once the page has loaded: its downloads do not compete with the game's,
  // and a new build found then serves the next start, never the files this page still needs. ----
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js')
          .then(function (registration) { return registration.update(); })
          .catch(function () { /* offline, or no worker: the game plays all the same */ });
    });
  }
  fit();

  return {
    openScreen: openScreen,
    showFrame: showFrame,
    playCue: playCue,
    showDialog: showDialog,
    dialogOpen: function () { return dialogIsOpen; },
    showHelp: showHelp,
    helpOpen: function () { return !help.hidden; },
    showEnded: showEnded,
    stats: stats,
  };
})();
window.RedizorPage = RedizorPage;

// The backend finds the canvas here; the download shows its progress.
Module.canvas = document.getElementById('screen');
Module.setStatus = function (text) {
  var status = document.getElementById('status');
  if (text) {
    status.textContent = text.replace(/\.\.\./, '\u2026');
  }
};
Module.onAbort = function (what) {
  RedizorPage.showEnded(-1);
  document.getElementById('ended-text').textContent = 'The game could not run: ' + what;
};
