// The page itself: it loads, the context really is WebGL 2, the first frame resolves
// window.snowroll.ready (time measured), the picture is not blank, and state() answers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, saveArtifact, distinctColours } from './harness.mjs';

test('the page loads, draws with WebGL 2 and reports its state', async () => {
  const { server, url } = await serve();
  const { browser, page, logs } = await launch();
  try {
    const started = Date.now();
    await page.goto(url);
    await page.evaluate(() => window.snowroll.ready);
    const firstFrameMs = Date.now() - started;
    const gl = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const ctx = c.getContext('webgl2');
      return { webgl2: !!ctx && ctx instanceof WebGL2RenderingContext, width: c.width, height: c.height,
               cssWidth: c.clientWidth, ratio: window.devicePixelRatio };
    });
    assert.ok(gl.webgl2, 'the canvas has a WebGL 2 context');
    // The drawing buffer follows the device pixel ratio.
    assert.equal(gl.width, Math.round(gl.cssWidth * gl.ratio));
    await page.waitForTimeout(500);
    const colours = await distinctColours(page);
    assert.ok(colours > 50, `the picture is not blank (${colours} colours)`);
    const state = await page.evaluate(() => window.snowroll.state());
    assert.ok(state && Array.isArray(state.buttons), 'state() gives an object with a buttons list');
    const hidden = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).opacity);
    assert.equal(Number(hidden), 0, 'the loading screen is gone after the first frame');
    await saveArtifact('page.png', await page.screenshot());
    await saveArtifact('first-frame.json', JSON.stringify({ firstFrameMs }, null, 2));
  } catch (e) {
    console.error(logs.join('\n'));
    throw e;
  } finally {
    await browser.close();
    server.close();
  }
});
