// What a player sees and hears in the browser. On a phone (390 x 844, touch) one play with a
// finger: the music plays (on the audio device, opened after the first frame), pickups and
// level-ups sound, the HUD follows the score, and the end of the play brings the popup with its
// sound and its button's click. In landscape and large windows every visible button lies inside
// the viewport.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser, saveArtifact, touchDrag, waitForState } from './harness.mjs';

const richBlocks = 'GeneralData.ItemScores=[12,12,12,12,12,12,12]';

test('a phone play answers the player', async () => {
  await inBrowser({ viewport: { width: 390, height: 844 } }, async ({ page, url }) => {
    const sets = [richBlocks, 'GeneralData.PlayTime=8', 'GeneralData.BridgeScorePerMetre=0']
      .map((s) => `set=${encodeURIComponent(s)}`).join('&');
    await page.goto(`${url}?scene=Ingame&${sets}`);
    await page.evaluate(() => window.snowroll.ready);
    const start = await waitForState(page, (s) => s.scene === 'Ingame' && s.hud, 10000, 'the HUD');
    assert.match(start.hud.stage, /^STAGE \d+$/);
    assert.match(start.hud.level, /^LV \d+$/);
    assert.match(start.hud.time, /^00:\d\d$/);

    // A finger pushes the character up the run through the blocks.
    await touchDrag(page, { x: 195, y: 650 }, { x: 195, y: 520 }, { holdMs: 3000 });
    const played = await waitForState(page, (s) => (s.sounds['SE/PickUp'] || 0) > 0, 5000, 'a pickup sound');
    assert.equal(played.hud.score, String(Math.floor(played.score)), 'the HUD shows the score');
    assert.ok((played.sounds['BGM/Ingame'] || 0) >= 1, `music plays: ${JSON.stringify(played.sounds)}`);
    assert.ok((played.sounds['SE/LevelUp'] || 0) >= 1, `a level-up sounds: ${JSON.stringify(played.sounds)}`);
    // The audio device opens just after the first frame; the music, started before it, plays on
    // it: one of the page's OpenAL sources is playing a buffer as long as the music loop (7.3 s).
    assert.equal(played.audioDevice, 'openal', 'the audio device is open');
    const playingSeconds = await page.evaluate(() => Object.values((window.AL && window.AL.currentCtx || {}).sources || {})
      .filter((source) => source.state === 0x1012 /* AL_PLAYING */)
      .map((source) => source.bufQueue.map((b) => (b.audioBuf ? b.audioBuf.duration : 0)).reduce((a, b) => a + b, 0)));
    assert.ok(playingSeconds.some((seconds) => seconds > 7 && seconds < 7.6),
              `the music plays on the device: sources playing ${JSON.stringify(playingSeconds)} s`);

    // The play ends: the popup opens with its sound, and its button clicks.
    await waitForState(page, (s) => s.clearPopup === true && s.buttons.length > 0, 20000, 'the end-of-play popup');
    const ended = await waitForState(page, (s) => (s.sounds['SE/Popup'] || 0) >= 1, 2000, 'the popup sound');
    await saveArtifact('phone-popup.png', await page.screenshot());
    // The popup rises into place; tap its button once it has come to rest.
    let last = JSON.stringify(ended.buttons);
    const settled = await waitForState(page, (s) => {
      const now = JSON.stringify(s.buttons);
      const same = now === last;
      last = now;
      return same && s.buttons.length > 0;
    }, 3000, 'the popup at rest');
    const button = settled.buttons[settled.buttons.length - 1];
    await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    await waitForState(page, (s) => (s.sounds['SE/Button'] || 0) >= 1, 5000, 'the button click sound');
  });
});

for (const viewport of [{ width: 844, height: 390 }, { width: 1920, height: 1080 }]) {
  test(`every visible button fits a ${viewport.width} x ${viewport.height} window`, async () => {
    await inBrowser({ viewport, mobile: false }, async ({ page, url }) => {
      await page.goto(`${url}?scene=Ingame&set=${encodeURIComponent('GeneralData.PlayTime=2')}`);
      await page.evaluate(() => window.snowroll.ready);
      const ended = await waitForState(page, (s) => s.clearPopup === true && s.buttons.length > 0, 15000,
                                       'the end-of-play popup');
      await saveArtifact(`popup-${viewport.width}x${viewport.height}.png`, await page.screenshot());
      for (const b of ended.buttons) {
        assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.width <= viewport.width && b.y + b.height <= viewport.height,
                  `button ${JSON.stringify(b)} inside ${viewport.width} x ${viewport.height}`);
      }
    });
  });
}
