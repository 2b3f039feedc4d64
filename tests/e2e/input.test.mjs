// Input that never sticks, in a desktop browser with a mouse: a press on the canvas drives the
// joystick, and a release the canvas cannot see (outside the page) still lets go of it as soon as
// the page hears from the mouse again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser, waitForState } from './harness.mjs';

const held = (s) => s.input && (s.input.x !== 0 || s.input.y !== 0);
const released = (s) => s.input && s.input.x === 0 && s.input.y === 0;

test('a mouse released outside the page releases the joystick', async () => {
  await inBrowser({ viewport: { width: 1280, height: 720 }, mobile: false }, async ({ page, url }) => {
    await page.goto(`${url}?scene=Ingame&set=${encodeURIComponent('GeneralData.PlayTime=60')}`);
    await page.evaluate(() => window.snowroll.ready);
    await waitForState(page, (s) => s.scene === 'Ingame' && released(s), 10000, 'the in-game scene, joystick free');

    for (const release of ['outside', 'after-blur']) {
      await page.mouse.move(640, 500);
      await page.mouse.down();
      for (let i = 1; i <= 8; i++) await page.mouse.move(640 + 10 * i, 500 - 20 * i);
      await waitForState(page, held, 3000, `the joystick held by the mouse (${release})`);
      if (release === 'outside') {
        // The drag leaves the page and the button comes up out there.
        await page.mouse.move(1400, -40);
        await page.mouse.up();
        await page.mouse.move(600, 400);
      } else {
        // The window loses focus with the button still down.
        await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      }
      await waitForState(page, released, 1000, `the joystick released (${release})`);
      if (release === 'after-blur') await page.mouse.up();
    }
  });
});
