// Starts the game on the page: the loading screen, the program arguments from the address, where the
// log goes, the service worker, and window.tavrin, through which tests and store screenshots tap by name (or press,
// move and release a finger at a point).
'use strict';

(() => {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const statusLine = document.getElementById('loading-status');
  const failure = document.getElementById('failure');

  let game = null;
  let started = false;
  let failed = false;
  let settleReady;
  const ready = new Promise((resolve, reject) => {
    settleReady = { resolve, reject };
  });
  ready.catch(() => {}); // the failure screen tells the player; nobody has to wait on it

  function fail(message) {
    if (failed) return; // the first reason is the one worth showing
    failed = true;
    console.error(`[error] ${message}`);
    loading.hidden = true;
    if (started) document.getElementById('failure-title').textContent = 'Tavrin stopped';
    document.getElementById('failure-text').textContent = message;
    failure.hidden = false;
    settleReady.reject(new Error(message));
  }
  document.getElementById('failure-reload').addEventListener('click', () => location.reload());

  function showProgress(fraction) {
    const clamped = Math.min(1, Math.max(0, fraction));
    fill.style.transform = `scaleX(${clamped})`;
    loading.querySelector('.bar').setAttribute('aria-valuenow', String(Math.round(clamped * 100)));
  }

  // ?service=NAME=URL (repeatable), ?lang=, ?seed=, ?fast=, ?crowd-battle=, ?verbose=1, as the desktop's flags.
  function programArguments(query) {
    const params = new URLSearchParams(query);
    const args = [];
    for (const service of params.getAll('service')) args.push('--service', service);
    for (const name of ['lang', 'seed', 'fast', 'crowd-battle']) {
      if (params.has(name)) args.push(`--${name}`, params.get(name));
    }
    if (params.get('verbose') === '1') args.push('--verbose');
    return args;
  }

  // Warnings and errors keep their level in the browser's console, so a test can watch for them.
  function logError(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  // The data download reports "Downloading data... (done/total)" in bytes; until it does, the bar counts
  // the loading steps left.
  let mostDependencies = 0;
  let bytesReported = false;
  function setStatus(text) {
    const bytes = /^Downloading.*\((\d+)\/(\d+)\)/.exec(text || '');
    if (!bytes || !(Number(bytes[2]) > 0)) return;
    bytesReported = true;
    const fraction = Math.min(1, Number(bytes[1]) / Number(bytes[2]));
    showProgress(fraction);
    statusLine.textContent = `Loading… ${Math.floor(100 * fraction)}%`;
  }
  function monitorRunDependencies(left) {
    mostDependencies = Math.max(mostDependencies, left);
    if (left === 0) {
      showProgress(1);
      statusLine.textContent = 'Starting…';
    } else if (!bytesReported) {
      showProgress((mostDependencies - left) / mostDependencies);
    }
  }

  function frameCount() {
    return game.ccall('tavrin_frame', 'number', [], []);
  }

  // The loading screen stays until the game has drawn its first frame.
  function waitForFirstFrame() {
    if (failed) return;
    if (frameCount() >= 1) {
      started = true;
      window.tavrin.firstFrameMs = performance.now(); // since the page was asked for, for the benchmark page
      loading.classList.add('done');
      setTimeout(() => {
        loading.hidden = true;
      }, 300);
      settleReady.resolve();
      registerServiceWorker();
      return;
    }
    requestAnimationFrame(waitForFirstFrame);
  }

  // Registered once the game is running, so a new release installs after this one has every file it needs.
  // The release's version is in the worker's address: a new one makes the browser install a new worker.
  async function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return;
    try {
      const response = await fetch('release.json', { cache: 'no-store' });
      if (!response.ok) return; // a development folder without a release: nothing to keep offline
      const { version } = await response.json();
      await navigator.serviceWorker.register(`sw.js?release=${encodeURIComponent(version)}`);
    } catch (error) {
      console.log(`The release was not checked for an update: ${error.message}`);
    }
  }

  function couldNotStart(why) {
    return `Check the connection and try again. (${why})`;
  }

  function start() {
    const options = {
      canvas,
      arguments: programArguments(location.search),
      print: (line) => console.log(line),
      printErr: logError,
      locateFile: (path) => new URL(path, document.baseURI).href,
      setStatus,
      monitorRunDependencies,
      onAbort: (what) => fail(started ? `Reload to play on. (${what})` : couldNotStart(what)),
    };
    window.createTavrin(options).then(
      (module) => {
        game = module;
        waitForFirstFrame();
      },
      (error) => fail(couldNotStart(error && error.message ? error.message : error)),
    );
  }

  function gameOrThrow() {
    if (!game || !started) throw new Error('Tavrin has not started yet (await tavrin.ready)');
    return game;
  }

  function endsWithPath(control, path) {
    return control.path === path || control.path.endsWith(`/${path}`);
  }

  window.tavrin = {
    ready,
    firstFrameMs: null,
    frame: () => {
      gameOrThrow();
      return frameCount();
    },
    // What a tap can reach, as --dump-ui lists it.
    dumpUi: () => JSON.parse(gameOrThrow().ccall('tavrin_dump_ui', 'string', [], [])),
    // Every active control, in reach or not: for reading texts under the tutorial's panel.
    activeControls: () => JSON.parse(gameOrThrow().ccall('tavrin_active_controls', 'string', [], [])),
    tap: (path) => JSON.parse(gameOrThrow().ccall('tavrin_tap', 'string', ['string'], [path])),
    // The engine's milliseconds per step since the last call: { steps, meanMs, worstMs }.
    stepTimes: () => JSON.parse(gameOrThrow().ccall('tavrin_step_times', 'string', [], [])),
    // Engine frames of a fixed step per animation frame from now on (1 plays as a player sees it).
    setFast: (frames) => gameOrThrow().ccall('tavrin_set_fast', null, ['number'], [frames]),
    // The finger at a canvas point counted from the top-left corner, as the dump counts it: 'press', 'move' or
    // 'release', seen by the next frame; for a hold or a drag.
    pointer: (kind, x, y) =>
      JSON.parse(gameOrThrow().ccall('tavrin_pointer', 'string', ['string', 'number', 'number'], [kind, x, y])),
    // Resolves with the first control whose path ends with `path` once a tap can reach it (with
    // { reachable: false }, once it is active at all).
    waitFor(path, timeoutMs = 30000, { reachable = true } = {}) {
      return new Promise((resolve, reject) => {
        let controls = [];
        const finish = (settle, value) => {
          clearTimeout(timer);
          controls = null;
          settle(value);
        };
        const timer = setTimeout(() => {
          const seen = controls.map((c) => c.path).join(', ') || 'none';
          finish(reject, new Error(`no control "${path}" within ${timeoutMs} ms; on screen: ${seen}`));
        }, timeoutMs);
        const look = () => {
          if (!controls) return;
          try {
            const list = reachable ? window.tavrin.dumpUi : window.tavrin.activeControls;
            controls = started ? list().controls : [];
          } catch (error) {
            finish(reject, error);
            return;
          }
          const found = controls.find((c) => endsWithPath(c, path));
          if (found) finish(resolve, found);
          else requestAnimationFrame(look);
        };
        look();
      });
    },
  };

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run Tavrin: it has no WebAssembly. Try an up-to-date Chrome, Safari or Firefox.');
    return;
  }
  const script = document.createElement('script');
  script.src = 'tavrin.js';
  script.onload = start;
  script.onerror = () => fail('The game could not be downloaded. Check the connection and try again.');
  document.body.appendChild(script);
})();
