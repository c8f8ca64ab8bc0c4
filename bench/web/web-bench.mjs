// The browser release's frame rate in headless Chromium with software GL at phone size (412 x 915 CSS px,
// DPR 2.6, touch), beside the desktop's bench_render of the same scenes, from one run: the idle lobby,
// battle 1-1 in wave 2 and the 150-enemy crowd (?crowd-battle=150), and the time from asking the loopback
// server for the page to the game's first frame. A benchmark, not a test: it measures, prints a table
// and writes it as JSON; it fails only when a scene cannot be reached.
// Run by scripts/web-bench.sh, which builds what is missing and names the release and bench_render. Each
// scene's screenshot in the output folder is taken as its measuring starts.
import { execFile } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { launchPhone } from '../../tests/web/browser.mjs';
import * as drive from '../../tests/web/drive.mjs';
import { serve } from '../../tests/web/servers.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const RELEASE = path.resolve(process.env.TAVRIN_RELEASE_DIR || path.join(ROOT, 'build/web'));
const OUT = path.resolve(process.env.TAVRIN_WEB_BENCH_OUT || path.join(ROOT, 'build/web-bench'));
const BENCH_RENDER = process.env.TAVRIN_BENCH_RENDER || path.join(ROOT, 'build/release/bench/bench_render');
const SECONDS = Number(process.env.TAVRIN_WEB_BENCH_SECONDS || 5);
const COLD_STARTS = 3;

const START_MS = 120_000;
const STEP_MS = 120_000;
const SETTLE_FRAMES = 150;
// Sixteen fixed-step frames per animation frame on the way to a scene; one frame of real time while measuring.
const FAST = 16;
// From the battle's HUD to the middle of wave 2 of 1-1 for a new player (its waves are 20 s after an opening
// of the tutorial's), in frames of 1/60 s: battle.png shows the wave.
const WAVE_TWO_FRAMES = 60 * 50;
// The crowd's opening (the field fills about 300 frames in), then two seconds of marching and shooting, as
// bench_render warms it; while it is measured the crowd marches on to the wall.
const CROWD_WARM_FRAMES = 300 + 120;
const TARGET_FPS = 60;
const TARGET_START_MS = 3000;

const SCENES = [
  { key: 'lobby', name: 'idle lobby (new player)', desktop: 'BM_LobbyHome' },
  { key: 'battle', name: 'battle 1-1, wave 2', desktop: 'BM_BattleWaveTwo' },
  { key: 'crowd', name: '150-enemy battle', desktop: 'BM_Battle150Enemies' },
];

// Animation frames the page gets over `ms` (its rate and the longest gap), and the engine's time per step
// over the same frames, as the player would see the scene: one frame of real time per animation frame.
async function measure(page, ms) {
  return page.evaluate(async (windowMs) => {
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    window.tavrin.setFast(1);
    for (let i = 0; i < 10; ++i) await nextFrame(); // out of the fast frames
    const first = await nextFrame();
    window.tavrin.stepTimes(); // only the window's steps count
    const firstEngineFrame = window.tavrin.frame();
    let last = first;
    let callbacks = 0;
    let worstGapMs = 0;
    while (last - first < windowMs) {
      const now = await nextFrame();
      worstGapMs = Math.max(worstGapMs, now - last);
      last = now;
      ++callbacks;
    }
    const steps = window.tavrin.stepTimes();
    return {
      fps: (callbacks * 1000) / (last - first),
      worstGapMs,
      engineMeanMs: steps.meanMs,
      engineWorstMs: steps.worstMs,
      steps: steps.steps,
      engineFrames: window.tavrin.frame() - firstEngineFrame,
    };
  }, ms);
}

async function firstFrameMs(page) {
  return page.evaluate(() => window.tavrin.firstFrameMs);
}

async function measureStarts(url) {
  const cold = [];
  let warm = null;
  for (let i = 0; i < COLD_STARTS; ++i) {
    const phone = await launchPhone();
    try {
      await drive.open(phone.page, url, START_MS);
      cold.push(await firstFrameMs(phone.page));
      if (i === COLD_STARTS - 1) {
        // The next start of the same browser comes from the offline copy the service worker keeps.
        await phone.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: STEP_MS });
        await drive.open(phone.page, url, START_MS);
        warm = await firstFrameMs(phone.page);
      }
    } finally {
      await phone.browser.close();
    }
  }
  const sorted = [...cold].sort((a, b) => a - b);
  return { coldMs: cold, coldMedianMs: sorted[Math.floor(sorted.length / 2)], warmMs: warm };
}

async function withPhone(body) {
  const phone = await launchPhone();
  try {
    return await body(phone.page);
  } finally {
    await phone.browser.close();
  }
}

async function lobbyAndBattle(url) {
  return withPhone(async (page) => {
    await drive.open(page, `${url}?seed=1&fast=${FAST}`, START_MS);
    await drive.tap(page, 'FullScreenButton', STEP_MS, SETTLE_FRAMES);
    // A new player's welcome: two pages, a tap while a page is being written out finishes the writing.
    for (let taps = 0; taps < 2 || (await drive.onScreen(page, 'DialogNext')); ++taps) {
      if (taps >= 4) throw new Error('the welcome dialog does not close');
      await drive.tap(page, 'DialogNext', STEP_MS, SETTLE_FRAMES);
    }
    await drive.runFrames(page, SETTLE_FRAMES);
    await page.screenshot({ path: path.join(OUT, 'lobby.png') });
    const lobby = await measure(page, SECONDS * 1000);

    await page.evaluate((n) => window.tavrin.setFast(n), FAST);
    await drive.tap(page, 'Level1/Play', STEP_MS, SETTLE_FRAMES);
    await drive.waitFor(page, 'HUD/PlayPanel/Pause', STEP_MS);
    await drive.runFrames(page, WAVE_TWO_FRAMES);
    await page.screenshot({ path: path.join(OUT, 'battle.png') });
    const battle = await measure(page, SECONDS * 1000);
    return { lobby, battle };
  });
}

async function crowd(url) {
  return withPhone(async (page) => {
    await drive.open(page, `${url}?crowd-battle=150&seed=1&fast=${FAST}`, START_MS);
    await drive.runFrames(page, CROWD_WARM_FRAMES);
    await page.screenshot({ path: path.join(OUT, 'crowd.png') });
    const result = await measure(page, SECONDS * 1000);
    return { result, chromium: page.context().browser().version() };
  });
}

// bench_render's medians of the engine's draw of each scene (and the plain SDL loop's), in ms.
async function desktop() {
  const json = path.join(OUT, 'desktop-render.json');
  await promisify(execFile)(BENCH_RENDER, [`--benchmark_out=${json}`, '--benchmark_out_format=json'], {
    maxBuffer: 16 << 20,
  });
  // A counter's spread over all-zero values comes out as NaN, which JSON has no word for.
  const text = (await readFile(json, 'utf8')).replace(/:\s*-?(nan|NaN|inf|Infinity)\b/g, ': null');
  const { benchmarks } = JSON.parse(text);
  const found = {};
  for (const b of benchmarks) {
    if (b.aggregate_name !== 'median' || b.error_occurred) continue;
    found[b.run_name.split('/')[0]] = { engineMs: b.engine_ms, plainMs: b.plain_ms, draws: b.draws };
  }
  return found;
}

function fixed(value, digits = 1) {
  return value === null || value === undefined || Number.isNaN(value) ? '-' : value.toFixed(digits);
}

function table(report) {
  const rows = [
    ['scene', 'browser fps', 'engine ms mean', 'engine ms worst', 'longest gap ms', '60 fps'].concat(
      ['desktop draw ms', 'desktop fps cap', '60 fps'],
    ),
  ];
  for (const s of report.scenes) {
    rows.push([
      s.name,
      fixed(s.browser.fps),
      fixed(s.browser.engineMeanMs),
      fixed(s.browser.engineWorstMs),
      fixed(s.browser.worstGapMs),
      s.browser.meets60 ? 'yes' : 'NO',
      fixed(s.desktop?.engineMs, 2),
      fixed(s.desktop ? 1000 / s.desktop.engineMs : null, 0),
      s.desktop ? (s.desktop.meets60 ? 'yes' : 'NO') : '-',
    ]);
  }
  const widths = rows[0].map((_, i) => Math.max(...rows.map((r) => r[i].length)));
  const pad = (cell, i) => (i === 0 ? cell.padEnd(widths[i]) : cell.padStart(widths[i]));
  const lines = rows.map((r) => r.map(pad).join('  '));
  lines.splice(1, 0, widths.map((w) => '-'.repeat(w)).join('  '));
  const start = report.start;
  lines.push(
    '',
    `start to first frame from 127.0.0.1: first visit ${start.coldMs.map((ms) => fixed(ms, 0)).join(' / ')} ms ` +
      `(median ${fixed(start.coldMedianMs, 0)}), from the offline copy ${fixed(start.warmMs, 0)} ms; ` +
      `target ${TARGET_START_MS} ms: ${start.meetsTarget ? 'met' : 'MISSED'}`,
  );
  return lines.join('\n');
}

async function main() {
  await mkdir(OUT, { recursive: true });
  const game = await serve(RELEASE);
  let report;
  try {
    // The desktop first, with the browser closed, so neither takes the other's cores.
    const desktopScenes = await desktop();
    const start = await measureStarts(game.url);
    const { lobby, battle } = await lobbyAndBattle(game.url);
    const { result: crowdResult, chromium } = await crowd(game.url);
    const browserScenes = { lobby, battle, crowd: crowdResult };
    report = {
      when: new Date().toISOString(),
      chromium,
      viewport: { width: 412, height: 915, deviceScaleFactor: 2.6, touch: true, gl: 'SwiftShader (software)' },
      measuredSeconds: SECONDS,
      targetFps: TARGET_FPS,
      start: { ...start, targetMs: TARGET_START_MS, meetsTarget: start.coldMedianMs <= TARGET_START_MS },
      scenes: SCENES.map((s) => {
        const b = browserScenes[s.key];
        const d = desktopScenes[s.desktop];
        return {
          key: s.key,
          name: s.name,
          // The display is 60 Hz: a scene meets it when (almost) every animation frame comes.
          browser: { ...b, meets60: b.fps >= TARGET_FPS * 0.97 },
          desktop: d ? { benchmark: s.desktop, ...d, meets60: d.engineMs <= 1000 / TARGET_FPS } : null,
        };
      }),
    };
  } finally {
    await game.stop();
  }
  await writeFile(path.join(OUT, 'web-bench.json'), `${JSON.stringify(report, null, 2)}\n`);
  console.log(table(report));
  console.log(
    `\nbrowser: requestAnimationFrame callbacks per second over ${SECONDS} s, and the engine's own time per frame ` +
      '(update and draw calls, measured around the step); desktop: bench_render\'s median draw of the same scene at ' +
      '1080 x 1920 with the software renderer (draw only). Screenshots and JSON in ' +
      path.relative(process.cwd(), OUT),
  );
}

await main();
