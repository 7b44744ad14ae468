// What the browser draws is what the desktop draws: level 2's first screen on a 1080 x 1920
// canvas against the native build's --screenshot of the same level, pixel by pixel.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { PNG } from "pngjs";
import { freshProfile, openPhone, repoRoot, requireSite, serveSite } from "./harness.mjs";

const nativeGame = process.env.LATERAL_NATIVE ||
  ["build/debug/lateral", "build/debug/src/lateral", "build/release/src/lateral"].map((p) => path.join(repoRoot, p))
    .find((p) => fs.existsSync(p)) || path.join(repoRoot, "build/debug/lateral");
const outDir = fs.mkdtempSync(path.join(os.tmpdir(), "lateral-looks-"));

// Share of pixels whose colour differs by more than `tolerance` in any channel, and the mean
// difference over all channels (0..255).
export function comparePngs(a, b, tolerance = 48) {
  assert.equal(a.width, b.width, "widths differ");
  assert.equal(a.height, b.height, "heights differ");
  let off = 0, sum = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > tolerance) ++off;
  }
  const pixels = a.width * a.height;
  return { offShare: off / pixels, meanDiff: sum / (pixels * 3) };
}

describe("the browser draws like the desktop", () => {
  let server;
  before(async () => {
    requireSite();
    if (!fs.existsSync(nativeGame)) throw new Error(`no native game at ${nativeGame}: build it (cmake --build --preset debug)`);
    server = await serveSite();
  });
  after(async () => { await server?.close(); });

  test("level 2's first screen matches the native screenshot", async (t) => {
    const nativeFile = path.join(outDir, "native-level2.png");
    execFileSync(nativeGame, ["--level", "2", "--screenshot", nativeFile],
      { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" }, stdio: "pipe" });
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url, "?level=2");
      await phone.waitFor((s) => s.level === 2 && s.state === "Playing", "level 2");
      // The native screenshot is taken one second into the run; the browser's at about the same time.
      await phone.frames(60);
      const webFile = path.join(outDir, "web-level2.png");
      const web = PNG.sync.read(await phone.screenshot(webFile));
      const native = PNG.sync.read(fs.readFileSync(nativeFile));
      const { offShare, meanDiff } = comparePngs(web, native);
      t.diagnostic(`${(offShare * 100).toFixed(2)}% of pixels differ, mean difference ${meanDiff.toFixed(2)}`);
      const where = `(${webFile} against ${nativeFile})`;
      assert.ok(offShare < 0.02, `${(offShare * 100).toFixed(2)}% of the pixels differ ${where}`);
      assert.ok(meanDiff < 4, `mean colour difference ${meanDiff.toFixed(2)} ${where}`);
    } finally {
      await phone.close();
    }
  });
});
