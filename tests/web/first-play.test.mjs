// A new player's first play of the browser release on a phone: start, tutorial, level 1-1 won, back in
// the lobby; the save and the offline copy survive reloads; a new release of the game is taken on the next
// start, and so is a content release published on another origin.
// Run by scripts/web-test.sh, which installs playwright-core and names the release folder.
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchPhone } from './browser.mjs';
import * as drive from './drive.mjs';
import { publishRenamedChapter } from './publish.mjs';
import { serve } from './servers.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const RELEASE = path.resolve(process.env.TAVRIN_RELEASE_DIR || path.join(ROOT, 'build/web'));
const SHOTS = path.resolve(process.env.TAVRIN_WEB_TEST_OUT || path.join(ROOT, 'build/web-test'));

// Generous: the machine may be busy, and the browser draws in software.
const START_MS = 120_000;
const STEP_MS = 60_000;
const BATTLE_MS = 600_000;
// Engine frames left to the screen after each tap, as the desktop's first-play script leaves them.
const SETTLE_FRAMES = 150;
// Sixteen engine frames per animation frame with the fixed step: 1-1 is won in minutes in software drawing.
const QUERY = 'fast=16&seed=1';

let release; // a copy of the release folder, which a later step turns into a new release
let game; // its server
let content; // the content server, another origin
let phone;
let workDir;
let lobby; // what the lobby showed after the win
let failed = false;

// Each step builds on the last; after a failure the rest would only fail for the same reason.
function step(name, body) {
  test(name, async (t) => {
    if (failed) return t.skip('an earlier step failed');
    try {
      await body();
      assert.deepEqual(phone.problems, [], 'the page reported errors');
    } catch (error) {
      failed = true;
      throw error;
    }
  });
}

function open(query) {
  return drive.open(phone.page, `${game.url}?${query}`, START_MS);
}

function waitFor(controlPath, timeoutMs = STEP_MS, options = {}) {
  return drive.waitFor(phone.page, controlPath, timeoutMs, options);
}

function tap(controlPath, timeoutMs = STEP_MS) {
  return drive.tap(phone.page, controlPath, timeoutMs, SETTLE_FRAMES);
}

// Holds a finger on the middle of a control (as the dump gives it) for `frames` engine frames, then lifts it
// and lets the game answer: a hold is a press and a release at a point, which a tap by name cannot do.
async function hold(control, frames) {
  await phone.page.evaluate(
    async ([c, frames, settle]) => {
      const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      const wait = async (count) => {
        const from = window.tavrin.frame();
        while (window.tavrin.frame() < from + count) await nextFrame();
      };
      const finger = (kind) => {
        const reply = window.tavrin.pointer(kind, c.x + c.width / 2, c.y + c.height / 2);
        if (!reply.ok) throw new Error(`${kind} on ${c.path}: ${reply.error}`);
      };
      finger('press');
      await wait(frames);
      finger('release');
      await wait(settle);
    },
    [control, frames, SETTLE_FRAMES],
  );
}

function onScreen(controlPath) {
  return drive.onScreen(phone.page, controlPath);
}

async function shoot(name) {
  await phone.page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
}

// What the lobby of a player who has won 1-1 shows: the chapter's progress, the player's name, 1-1's replay
// (read under the tutorial's panel, which leaves only the heroes tab in reach).
async function readLobby() {
  const shown = { reachable: false };
  return {
    progress: (await waitFor('PanelHome/Chapter/Progress', STEP_MS, shown)).text,
    player: (await waitFor('PanelHome/UserLevelBar', STEP_MS, shown)).text,
    replay: (await waitFor('Levels/Content/Level1/Retry', STEP_MS, shown)).text,
  };
}

before(async () => {
  await mkdir(SHOTS, { recursive: true });
  workDir = await mkdtemp(path.join(os.tmpdir(), 'tavrin-web-test-'));
  release = path.join(workDir, 'release');
  await cp(RELEASE, release, { recursive: true });
  game = await serve(release);
  phone = await launchPhone();
});

after(async () => {
  await phone?.browser.close();
  await game?.stop();
  await content?.stop();
  if (workDir) await rm(workDir, { recursive: true, force: true });
});

step('the page starts the game, fills the phone and reports no error', async () => {
  await open(QUERY);
  const box = await phone.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rect = canvas.getBoundingClientRect();
    return {
      rect: [rect.left, rect.top, rect.width, rect.height],
      buffer: [canvas.width, canvas.height],
      scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
      loadingShown: !document.getElementById('loading').hidden && !document.getElementById('loading').classList.contains('done'),
    };
  });
  assert.deepEqual(box.rect, [0, 0, 412, 915], 'the canvas fills the viewport');
  assert.ok(Math.abs(box.buffer[0] - 412 * 2.6) <= 1 && Math.abs(box.buffer[1] - 915 * 2.6) <= 1,
    `the drawing buffer is the CSS size times devicePixelRatio, not ${box.buffer}`);
  assert.equal(box.scrolls, false, 'the page does not scroll');
  assert.equal(box.loadingShown, false, 'the loading screen is gone once the game draws');
  await waitFor('FullScreenButton', START_MS);
  await shoot('splash');
});

step('taps by name play the tutorial and win 1-1, back to the lobby', async () => {
  await tap('FullScreenButton');
  // The welcome has two pages; a tap while a page is still being written out finishes the writing instead.
  for (let taps = 0; taps < 2 || (await onScreen('DialogNext')); ++taps) {
    assert.ok(taps < 4, 'the welcome dialog does not close');
    await tap('DialogNext');
  }
  await tap('Level1/Play');
  await waitFor('HUD/PlayPanel/Pause');
  // 1-1 teaches its verbs: the battle waits with the first enemy lit until a tap there strikes it, then with
  // the field lit until a finger held on the hand's spot has made the bow shoot there.
  await waitFor('EnemyTarget', BATTLE_MS);
  await shoot('battle');
  await tap('EnemyTarget');
  const spot = await waitFor('HoldSpot');
  await shoot('hold');
  await hold(spot, 120);
  assert.equal(await onScreen('HoldSpot'), false, 'the held finger did not finish the hold step');
  await tap('Panel_LevelUp/Body/Continue', BATTLE_MS);
  await tap('ResultPanel/Home');
  lobby = await readLobby();
  assert.match(lobby.progress, /Stage 2\/10/, 'the lobby offers the next stage');
  await shoot('lobby');
});

step('a reload keeps the save', async () => {
  await open(QUERY);
  await tap('FullScreenButton', START_MS);
  assert.deepEqual(await readLobby(), lobby);
});

step('a reload with the server stopped starts from the offline copy', async () => {
  await phone.page
    .waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: STEP_MS })
    .catch(() => assert.fail('the service worker never took the page'));
  await game.stop();
  await open(QUERY);
  await tap('FullScreenButton', START_MS);
  assert.deepEqual(await readLobby(), lobby);
});

step('a new release installs in the background and is the one the next start runs', async () => {
  const { port } = game;
  const index = path.join(release, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', '<head>\n  <meta name="tavrin-test" content="next">'));
  const info = JSON.parse(await readFile(path.join(release, 'release.json'), 'utf8'));
  const next = `${info.version}-next`;
  await writeFile(path.join(release, 'release.json'), JSON.stringify({ ...info, version: next }));
  game = await serve(release, { port });

  await open(QUERY);
  assert.equal(await phone.page.evaluate(() => document.querySelector('meta[name=tavrin-test]') !== null), false,
    'this start still runs the release it had');
  const replaced = await phone.page.evaluate(
    async ([name, ms]) => {
      const deadline = performance.now() + ms;
      while ((await caches.keys()).join() !== name) {
        if (performance.now() > deadline) return false;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return true;
    },
    [`tavrin-release-${next}`, STEP_MS],
  );
  assert.ok(replaced, 'the new release replaced the old one in the offline copy');

  await open(QUERY);
  assert.equal(await phone.page.evaluate(() => document.querySelector('meta[name=tavrin-test]') !== null), true,
    'the next start runs the new release');
  await tap('FullScreenButton', START_MS);
  assert.deepEqual(await readLobby(), lobby);
});

step('a content release published on another origin shows its chapter in the lobby', async () => {
  const site = path.join(workDir, 'site');
  await mkdir(site);
  content = await serve(site, { cors: true });
  const version = '7';
  await publishRenamedChapter({
    workDir,
    chapterName: 'Harbor Watch',
    version,
    baseUrl: `${content.url}${version}`,
    out: path.join(site, version),
  });
  const service = new URLSearchParams({ service: `remote_config=${content.url}${version}/remote-config.json` });
  await open(`${QUERY}&${service}`);
  await tap('FullScreenButton', START_MS);
  const chapter = await waitFor('PanelHome/Chapter', STEP_MS, { reachable: false });
  assert.match(chapter.text, /Harbor Watch/, 'the lobby shows the downloaded chapter');
  assert.equal(content.errors(), '', 'every file of the release was found');
});
