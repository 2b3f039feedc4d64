// A whole play in the browser: the countdown label shows and counts down, a finger drag on the
// canvas moves the character (the score or its position changes), the clear popup opens at the
// end, and a tap on its button starts a fresh play (plays rises, score back to the start).
// The play time is shortened through the page's ?set= option (SNOWROLL_E2E_SET overrides it).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser, saveArtifact, touchDrag, waitForState } from './harness.mjs';

const playTimeSet = process.env.SNOWROLL_E2E_SET || 'GeneralData.PlayTime=12';
const countdownPattern = /^\d\d:\d\d$/;

function countdownSeconds(state) {
  const text = (state.texts || []).find((t) => countdownPattern.test(t));
  if (!text) return null;
  const [m, s] = text.split(':').map(Number);
  return m * 60 + s;
}

test('a play: countdown, drag, clear popup, next play', async () => {
  await inBrowser(undefined, async ({ page, url }) => {
    await page.goto(`${url}?scene=Ingame&set=${encodeURIComponent(playTimeSet)}`);
    await page.evaluate(() => window.snowroll.ready);
    const start = await waitForState(page, (s) => s.scene === 'Ingame' && countdownSeconds(s) !== null, 10000,
                                     'the in-game scene with its countdown label');
    assert.equal(start.clearPopup, false);

    // Countdown runs.
    const t0 = countdownSeconds(start);
    const later = await waitForState(page, (s) => countdownSeconds(s) !== null && countdownSeconds(s) < t0, 4000,
                                     'the countdown to go down');
    assert.ok(countdownSeconds(later) < t0);

    // A drag from the lower middle upward: the joystick pushes the character along the run.
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { w: r.width, h: r.height };
    });
    const from = { x: box.w * 0.5, y: box.h * 0.75 };
    const to = { x: box.w * 0.5, y: box.h * 0.55 };
    await touchDrag(page, from, to, { holdMs: 2500 });
    const moved = await page.evaluate(() => window.snowroll.state());
    const positionMoved = start.position && moved.position &&
                          JSON.stringify(start.position) !== JSON.stringify(moved.position);
    assert.ok(moved.score !== start.score || positionMoved,
              `the drag moved the character: score ${start.score} -> ${moved.score}`);

    // The play ends with the clear popup and its button.
    const ended = await waitForState(page, (s) => s.clearPopup === true && s.buttons.length > 0, 30000,
                                     'the clear popup with its button');
    await saveArtifact('clear-popup.png', await page.screenshot());
    const button = ended.buttons[ended.buttons.length - 1];
    await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    const next = await waitForState(page, (s) => s.plays > ended.plays, 10000, 'a fresh play after the tap');
    assert.equal(next.clearPopup, false);
    // A fresh play: the full countdown again and the score from zero (each play lays its blocks out
    // anew, so one may stand where the character starts and be taken in the first frames).
    assert.ok(countdownSeconds(next) >= t0, `the countdown starts again: ${countdownSeconds(next)} s`);
    assert.ok(next.score <= 2, `the score starts again from zero: ${next.score}`);
    await saveArtifact('next-play.png', await page.screenshot());
  });
});
