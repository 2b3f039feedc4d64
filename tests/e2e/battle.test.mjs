// The match at the end of a battle stage, played with touch in the browser: a finger drag runs the
// short stage into the arena, then taps anywhere on the screen win the match (the clear popup), and
// a player who keeps the thumb still loses it (the game-over popup), whose RETRY tap replays the
// same stage. Every stage is made one short battle stage through the page's ?set= option.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { inBrowser, saveArtifact, touchDrag, waitForState } from './harness.mjs';

const sets = [
  'StageListData.Stages=[{"Contents":[{"FieldName":"Snow_01"}],"IsBattleStage":true}]',
  'StageListData.CycleStart=1',
  'GeneralData.BridgeScorePerMetre=0',
  'GeneralData.PlayTime=90',
];

async function runIntoTheArena(page, url) {
  await page.goto(`${url}?scene=Ingame&${sets.map((s) => 'set=' + encodeURIComponent(s)).join('&')}`);
  await page.evaluate(() => window.snowroll.ready);
  const start = await waitForState(page, (s) => s.scene === 'Ingame' && s.state === 'Normal', 10000, 'the run');
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height };
  });
  // Forward along the run until the end of its field starts the match.
  await touchDrag(page, { x: box.w * 0.5, y: box.h * 0.75 }, { x: box.w * 0.5, y: box.h * 0.55 },
                  { holdMs: 40000, holdUntil: (s) => s.state === 'Battle' });
  const battle = await waitForState(page, (s) => s.state === 'Battle', 5000, 'the match to begin');
  assert.equal(battle.clearPopup, false);
  assert.equal(battle.gameOverPopup, false);
  return { start, box };
}

// Runs `body(page, url)` on a phone page, printing the page's last log lines when it fails.
const onPhone = (body) => inBrowser({}, ({ page, url }) => body(page, url));

test('taps anywhere win the match and open the clear popup', () => onPhone(async (page, url) => {
  const { box } = await runIntoTheArena(page, url);
  // Tap at a quick human rate, here and there on the screen, until the match is decided.
  const until = Date.now() + 60000;
  let state = null;
  let taps = 0;
  while (Date.now() < until) {
    state = await page.evaluate(() => window.snowroll.state());
    if (state.clearPopup || state.gameOverPopup) break;
    const x = box.w * (0.3 + 0.4 * ((taps * 7) % 10) / 10);
    // Above the popups' buttons, so the flurry never presses one when the match ends.
    const y = box.h * (0.25 + 0.2 * ((taps * 3) % 10) / 10);
    await page.touchscreen.tap(x, y);
    ++taps;
    if (taps === 40) await saveArtifact('match.png', await page.screenshot());
    await page.waitForTimeout(60);
  }
  assert.ok(state && state.clearPopup, `the tapped match was won: ${JSON.stringify(state)}`);
  assert.equal(state.gameOverPopup, false);
  await saveArtifact('match-won.png', await page.screenshot());
}));

test('a still thumb loses the match; RETRY replays the same stage', () => onPhone(async (page, url) => {
  const { start } = await runIntoTheArena(page, url);
  const lost = await waitForState(page, (s) => s.gameOverPopup === true && s.buttons.length > 0, 60000,
                                  'the game-over popup with its button');
  assert.equal(lost.clearPopup, false);
  assert.ok(lost.texts.some((t) => t.includes('BLOCKS')), `the popup tells what the play reached: ${JSON.stringify(lost.texts)}`);
  await saveArtifact('match-lost.png', await page.screenshot());
  const button = lost.buttons[lost.buttons.length - 1];
  await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
  const again = await waitForState(page, (s) => s.plays > lost.plays && s.state === 'Normal', 10000,
                                   'a fresh play after RETRY');
  assert.equal(again.gameOverPopup, false);
  assert.equal(again.fieldIndex, 0);
  assert.deepEqual(again.hud && again.hud.stage, start.hud && start.hud.stage, 'the same stage again');
}));
