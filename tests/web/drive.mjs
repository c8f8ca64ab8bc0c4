// Drives the game on a page by name through window.tavrin (engine/platform/web/page/page.js), for the
// browser test and the benchmark page.

// Loads the page and waits for the game's first frame.
export async function open(page, url, timeoutMs) {
  await page.goto(url, { timeout: timeoutMs });
  await page.evaluate(
    (ms) =>
      Promise.race([
        window.tavrin.ready,
        new Promise((resolve, reject) => setTimeout(() => reject(new Error(`no first frame within ${ms} ms`)), ms)),
      ]),
    timeoutMs,
  );
}

// `options`: { reachable: false } waits for a control that is active at all, not one a tap reaches.
export function waitFor(page, controlPath, timeoutMs, options = {}) {
  return page.evaluate(([p, ms, o]) => window.tavrin.waitFor(p, ms, o), [controlPath, timeoutMs, options]);
}

// Taps a control by name once it takes taps (a screen in transition holds a touch lock over it for a
// moment), then leaves `settleFrames` engine frames for the game to answer before anything looks again.
export async function tap(page, controlPath, timeoutMs, settleFrames) {
  await page.evaluate(
    async ([p, ms, settle]) => {
      const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      const deadline = performance.now() + ms;
      await window.tavrin.waitFor(p, ms);
      let reply;
      while (!(reply = window.tavrin.tap(p)).ok) {
        if (performance.now() > deadline) throw new Error(`tap ${p}: ${reply.error}`);
        await nextFrame();
      }
      const tappedAt = window.tavrin.frame();
      while (window.tavrin.frame() < tappedAt + settle) await nextFrame();
    },
    [controlPath, timeoutMs, settleFrames],
  );
}

export function onScreen(page, controlPath) {
  return page.evaluate(
    (p) => window.tavrin.dumpUi().controls.some((c) => c.path === p || c.path.endsWith(`/${p}`)),
    controlPath,
  );
}

// Waits until the engine has run `frames` more frames.
export function runFrames(page, frames) {
  return page.evaluate(async (n) => {
    const from = window.tavrin.frame();
    while (window.tavrin.frame() < from + n) await new Promise((resolve) => requestAnimationFrame(resolve));
  }, frames);
}
