// Shared set-up of the browser tests: a static server for the built site, Debian's Chromium
// through playwright-core (headless, WebGL on SwiftShader), touch helpers over the DevTools
// protocol, and an artifacts folder for screenshots and measurements.
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const site = process.env.SNOWROLL_SITE;
export const artifacts = process.env.SNOWROLL_E2E_ARTIFACTS || path.resolve('artifacts');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
                '.webmanifest': 'application/manifest+json' };

export async function serve() {
  if (!site || !existsSync(path.join(site, 'snowroll.js')))
    throw new Error(`SNOWROLL_SITE must name a built site with snowroll.js (got '${site}'); run tests/e2e/run`);
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://x');
    const file = path.join(site, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(path.resolve(site))) { res.writeHead(403); res.end(); return; }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                           'Content-Length': body.length });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A phone by default (360 x 640, touch); `{ viewport, mobile: false }` gives a desktop window with a
// mouse and no touch.
export async function launch({ viewport = { width: 360, height: 640 }, mobile = true } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.SNOWROLL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
  });
  const context = await browser.newContext({ viewport, deviceScaleFactor: mobile ? 2 : 1, hasTouch: mobile,
                                             isMobile: mobile });
  const page = await context.newPage();
  const logs = [];
  page.on('console', (m) => logs.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => logs.push(`[pageerror] ${e.message}`));
  return { browser, page, logs };
}

// One test's browser session: serves the site, opens a page (`launch` options), runs `body` with
// { page, url, logs }, prints the page's last log lines when it fails, and closes everything.
export async function inBrowser(options, body) {
  const { server, url } = await serve();
  const { browser, page, logs } = await launch(options);
  try {
    await body({ page, url, logs });
  } catch (e) {
    console.error(logs.slice(-40).join('\n'));
    throw e;
  } finally {
    await browser.close();
    server.close();
  }
}

export async function saveArtifact(name, data) {
  await mkdir(artifacts, { recursive: true });
  await writeFile(path.join(artifacts, name), data);
}

// Runs `count` in the page (no image library needed here) over the decoded pixels of PNG
// screenshots: count([{ width, height, d }, ...]), `d` the RGBA bytes; returns what it returns.
export async function countPixels(page, pngs, count) {
  return page.evaluate(async ({ b64s, source }) => {
    const pictures = [];
    for (const b64 of b64s) {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      pictures.push({ width: c.width, height: c.height, d: g.getImageData(0, 0, c.width, c.height).data });
    }
    return (0, eval)(`(${source})`)(pictures);
  }, { b64s: pngs.map((png) => png.toString('base64')), source: count.toString() });
}

// Colours in a screenshot (every seventh pixel).
export async function distinctColours(page) {
  return countPixels(page, [await page.screenshot()], ([p]) => {
    const seen = new Set();
    for (let i = 0; i < p.d.length; i += 4 * 7) seen.add((p.d[i] << 16) | (p.d[i + 1] << 8) | p.d[i + 2]);
    return seen.size;
  });
}

// A trusted finger drag (Playwright's touchscreen only taps): down, moves, an optional hold, up.
// With `holdUntil` (a test of the page's state) the hold ends as soon as it passes, at most `holdMs`.
export async function touchDrag(page, from, to, { steps = 12, stepMs = 30, holdMs = 0, id = 1, holdUntil = null } = {}) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; i++) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await page.waitForTimeout(stepMs);
  }
  if (holdMs > 0) {
    // Keep the finger down (small moves keep the browser from calling it idle).
    const until = Date.now() + holdMs;
    let wiggle = 0;
    while (Date.now() < until) {
      if (holdUntil) {
        const state = await page.evaluate(() => window.snowroll.state());
        if (state && holdUntil(state)) break;
      }
      wiggle = 1 - wiggle;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point({ x: to.x + wiggle, y: to.y }) });
      await page.waitForTimeout(50);
    }
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export async function waitForState(page, predicate, timeoutMs, what) {
  const until = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < until) {
    last = await page.evaluate(() => window.snowroll.state());
    if (last && predicate(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}; last state ${JSON.stringify(last)}`);
}
