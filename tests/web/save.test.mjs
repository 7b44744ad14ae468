// The save in the browser: progress made by touch survives a reload, and survives hiding the
// page and closing the whole browser (the same profile opened again). The game starts where the
// save says (no ?level=N, which would override it): level 1 on a fresh profile.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { freshProfile, openPhone, requireSite, serveSite } from "./harness.mjs";

// Solves level 1 by touch and returns once the player sees it solved: the success panel has grown in.
async function solveLevel1(phone) {
  await phone.waitFor((s) => s.level === 1 && s.state === "Playing", "level 1");
  await phone.tapObject("RightAnswer");
  await phone.waitFor((s) => s.reached === 2, "level 2 to be reached");
  const panelShown = async () => (await phone.point("panelFinish"))?.active;
  for (let i = 0; i < 100 && !(await panelShown()); ++i) await phone.frames(1);
  assert.ok(await panelShown(), "the success panel did not open");
  await phone.frames(20);  // its 0.3 s growing animation
}

describe("the save in IndexedDB", () => {
  let server;
  before(async () => { requireSite(); server = await serveSite(); });
  after(async () => { await server?.close(); });

  test("a solved level is still solved after a reload", async () => {
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url);
      await solveLevel1(phone);
      await phone.page.reload({ waitUntil: "load" });
      await phone.waitFor((s) => s.started && s.frames > 5, "the game to start again");
      const s = await phone.state();
      assert.equal(s.reached, 2, `reached after the reload: ${JSON.stringify(s)}`);
      assert.deepEqual(s.errors, []);
    } finally {
      await phone.close();
    }
  });

  test("hiding the page and closing the browser right after a solve loses nothing", async () => {
    const profile = freshProfile();
    let phone = await openPhone(profile);
    try {
      await phone.load(server.url);
      await solveLevel1(phone);
      // The page goes to the background (another tab in front), then the browser is closed.
      const other = await phone.context.newPage();
      await other.bringToFront();
      await phone.page.waitForFunction(() => document.visibilityState === "hidden", null, { timeout: 5000 })
        .catch(() => {});
      await phone.close();

      phone = await openPhone(profile);
      await phone.load(server.url);
      const s = await phone.state();
      assert.equal(s.reached, 2, `reached after reopening: ${JSON.stringify(s)}`);
    } finally {
      await phone.close();
    }
  });

  test("closing the browser at once after a solve, without hiding the page, loses nothing", async () => {
    const profile = freshProfile();
    let phone = await openPhone(profile);
    try {
      await phone.load(server.url);
      await solveLevel1(phone);
      await phone.close();
      phone = await openPhone(profile);
      await phone.load(server.url);
      assert.equal((await phone.state()).reached, 2);
    } finally {
      await phone.close();
    }
  });
});
