// Every level of the game loads in the browser and plays its first frames without an error.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { freshProfile, openPhone, repoRoot, requireSite, serveSite } from "./harness.mjs";

const levelCount = fs.readdirSync(path.join(repoRoot, "assets/Levels")).filter((f) => /^Level\d+\.json$/.test(f)).length;

describe("all levels load in the browser", () => {
  let server, phone;
  before(async () => {
    requireSite();
    server = await serveSite();
    phone = await openPhone(freshProfile());
  });
  after(async () => {
    await phone?.close();
    await server?.close();
  });

  test(`levels 1 to ${levelCount}`, async () => {
    const failures = [];
    for (let level = 1; level <= levelCount; ++level) {
      // A fresh tab for each level: a long run of reloads in one tab is not what a player does,
      // and a tab that broke must not take the remaining levels with it.
      await phone.newTab();
      const logStart = phone.log.length;
      try {
        await phone.load(server.url, `?level=${level}`);
        const s = await phone.waitFor((s) => s.level === level && s.frames > 20, `level ${level}`);
        const pageErrors = phone.log.slice(logStart).filter((l) => l.startsWith("pageerror"));
        if (s.errors.length || pageErrors.length || s.state !== "Playing")
          failures.push(`level ${level}: state ${s.state}, ${[...s.errors, ...pageErrors].join("; ")}`);
      } catch (e) {
        failures.push(`level ${level}: ${e.message.split("\n")[0]}`);
      }
    }
    assert.deepEqual(failures, []);
  });
});
