// The settings panel in the browser, by touch: the vibration switch decides whether a solve makes
// the phone vibrate (navigator.vibrate is watched, headless chromium has no motor), and the
// terms page opens in a new tab that has no handle back on the game.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { freshProfile, openPhone, requireSite, serveSite } from "./harness.mjs";

const successPattern = [15, 60, 25];

async function watchVibration(phone) {
  await phone.page.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push([].concat(pattern)); return true; };
  });
}

async function openSettings(phone) {
  await phone.tapObject("buttonSettings");
  for (let i = 0; i < 60 && !(await phone.point("buttonVibration"))?.active; ++i) await phone.frames(1);
  assert.ok((await phone.point("buttonVibration"))?.active, "the settings panel did not open");
  await phone.frames(30);  // the panel's opening animation
}

async function solveLevel1(phone) {
  await phone.tapObject("RightAnswer");
  await phone.waitFor((s) => s.reached === 2, "level 1 solved");
  await phone.frames(20);
}

describe("settings by touch", () => {
  let server;
  before(async () => { requireSite(); server = await serveSite(); });
  after(async () => { await server?.close(); });

  test("a solve vibrates while the switch is on, and not once it is switched off", async () => {
    for (const switchedOff of [false, true]) {
      const phone = await openPhone(freshProfile());
      try {
        await watchVibration(phone);
        await phone.load(server.url);
        await phone.waitFor((s) => s.level === 1 && s.state === "Playing", "level 1");
        if (switchedOff) {
          await openSettings(phone);
          await phone.tapObject("buttonVibration");
          await phone.frames(10);
          await phone.tapObject("buttonCloseSettings");
          await phone.frames(40);
        }
        await phone.page.evaluate(() => { window.vibrations = []; });  // the switch's own tap may buzz
        await solveLevel1(phone);
        const vibrations = await phone.page.evaluate(() => window.vibrations);
        const succeeded = vibrations.some((v) => JSON.stringify(v) === JSON.stringify(successPattern));
        assert.equal(succeeded, !switchedOff, `vibrations ${JSON.stringify(vibrations)} (switched off: ${switchedOff})`);
        if (switchedOff) assert.deepEqual(vibrations, []);
      } finally {
        await phone.close();
      }
    }
  });

  test("the terms page opens in a new tab without a handle on the game", async () => {
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url);
      await phone.waitFor((s) => s.level === 1 && s.state === "Playing", "level 1");
      await openSettings(phone);
      const asked = [];
      phone.context.on("request", (r) => asked.push(r.url()));
      const opened = phone.context.waitForEvent("page", { timeout: 10000 });
      await phone.tapObject("buttonTerms");
      const tab = await opened;
      // The configured address, asked for by the new tab (it is not reachable from here).
      const terms = /^https:\/\/lateral-game\.example\.com\/terms/;
      for (let i = 0; i < 100 && !asked.some((u) => terms.test(u)); ++i) await new Promise((r) => setTimeout(r, 50));
      assert.ok(asked.some((u) => terms.test(u)), `the terms page was not asked for: ${asked.join(", ")}`);
      assert.notEqual(tab, phone.page);
      assert.match(phone.page.url(), /^http:\/\/127\.0\.0\.1/, "the game's own tab stays on the game");
      assert.equal(await tab.evaluate(() => window.opener === null), true);
      assert.equal((await phone.state()).state, "Playing", "the game goes on in its own tab");
    } finally {
      await phone.close();
    }
  });
});
