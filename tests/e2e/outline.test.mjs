// The outline in the browser: the same opening view with and without it differs by a ring of the
// outline colour around the character in the lower middle of the screen, and nowhere else.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { countPixels, inBrowser, saveArtifact, waitForState } from './harness.mjs';

// Pixels near the outline colour (1.0, 0.42, 0.1), also where its soft edge is blended over the
// scene (the character's red coat, no green over blue, and yellow hat, green close to red, are
// not), counted in the page: in each picture, and in `on` only, near the character and anywhere.
async function outlinePixels(page, on, off) {
  return countPixels(page, [on, off], ([pa, pb]) => {
    const orange = (d, i) => {
      const r = d[i], gr = d[i + 1], bl = d[i + 2];
      return r > 170 && gr > 50 && gr < 175 && bl < 110 && r - gr > 70 && gr - bl > 30;
    };
    // The character stands in the lower middle of the portrait screen.
    const near = (x, y) => x > pa.width * 0.25 && x < pa.width * 0.75 && y > pa.height * 0.5 && y < pa.height * 0.9;
    const out = { on: 0, off: 0, added: 0, addedNearTheCharacter: 0 };
    for (let i = 0; i < pa.d.length; i += 4) {
      const inOn = orange(pa.d, i), inOff = orange(pb.d, i);
      out.on += inOn;
      out.off += inOff;
      if (inOn && !inOff) {
        out.added++;
        out.addedNearTheCharacter += near((i / 4) % pa.width, Math.floor(i / 4 / pa.width));
      }
    }
    return out;
  });
}

async function openingView(page, url, extra) {
  await page.goto(`${url}?scene=Ingame${extra}`);
  await page.evaluate(() => window.snowroll.ready);
  await waitForState(page, (s) => s.scene === 'Ingame' && s.hud, 10000, 'the HUD');
  await page.waitForTimeout(1500);  // the opening camera comes to rest behind the character
  return page;
}

test('the outline rings the character and nothing else', async () => {
  await inBrowser({}, async ({ page, url }) => {
    await openingView(page, url, '');
    const shotOn = await page.screenshot();
    await openingView(page, url, `&set=${encodeURIComponent('OutlineSettings.Enabled=false')}`);
    const shotOff = await page.screenshot();
    await saveArtifact('outline-on.png', shotOn);
    await saveArtifact('outline-off.png', shotOff);
    const o = await outlinePixels(page, shotOn, shotOff);
    assert.ok(o.on > 200, `a ring of the outline colour: ${JSON.stringify(o)}`);
    assert.ok(o.off < o.on / 10, `without the outline the colour is (nearly) gone: ${JSON.stringify(o)}`);
    // The ring hugs the character (a few edge pixels elsewhere may differ between the two loads).
    assert.ok(o.addedNearTheCharacter > o.added * 0.95, `around the character: ${JSON.stringify(o)}`);
  });
});
