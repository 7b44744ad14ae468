// Browser timings of the web build in headless chromium (a measurement, not a test):
//   start-up   page load to the first frame on the canvas (Module.lateralFirstFrameMs, from
//              navigation start), cold (fresh profile, from the server) and warm (second visit:
//              the service worker's cache and IndexedDB already filled)
//   frames     per level, what one frame costs in the page (input, game frame, draw, present),
//              mean and worst of 120 frames after the level has settled
//
//   npm --prefix tests/web run bench [-- --runs N] [-- --levels 1,12,68 | --all]
import fs from "node:fs";
import path from "node:path";
import { freshProfile, openPhone, repoRoot, requireSite, serveSite, siteDir } from "./harness.mjs";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const runs = Number(option("--runs", 5));
const levelCount = fs.readdirSync(path.join(repoRoot, "assets/Levels")).filter((f) => /^Level\d+\.json$/.test(f)).length;
// The levels the desktop benchmark finds slowest to draw and to simulate, and level 1.
const levels = args.includes("--all") ? Array.from({ length: levelCount }, (_, i) => i + 1)
  : option("--levels", "1,12,13,19,31,63,65,68,101").split(",").map(Number);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(1)} ms`;

async function firstFrame(phone, url) {
  await phone.page.goto(url, { waitUntil: "load" });
  await phone.page.waitForFunction(() => window.Module && Module.lateralFirstFrameMs > 0, null, { timeout: 60000 });
  return phone.page.evaluate(() => Module.lateralFirstFrameMs);
}

requireSite();
const server = await serveSite();
const chromium = await (async () => {
  const p = await openPhone(freshProfile());
  const v = p.context.browser()?.version() ?? (await p.cdp.send("Browser.getVersion")).product;
  await p.close();
  return v;
})();

const cold = [], warm = [];
for (let i = 0; i < runs; ++i) {
  const phone = await openPhone(freshProfile());
  try {
    cold.push(await firstFrame(phone, server.url + "index.html"));
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    await phone.page.waitForFunction(async () => (await caches.keys()).some((n) => n.startsWith("lateral-")));
    warm.push(await firstFrame(phone, server.url + "index.html"));
  } finally {
    await phone.close();
  }
}

const frameRows = [];
const phone = await openPhone(freshProfile());
try {
  for (const level of levels) {
    await phone.load(server.url, `?level=${level}`);
    await phone.waitFor((s) => s.level === level, `level ${level}`);
    await phone.frames(150);
    const s = await phone.state();
    frameRows.push({ level, mean: s.meanFrameMs, worst: s.worstFrameMs });
  }
} finally {
  await phone.close();
  await server.close();
}

const sizes = ["lateral.wasm", "lateral.data", "lateral.js"]
  .map((f) => `${f} ${(fs.statSync(path.join(siteDir, f)).size / 1048576).toFixed(1)} MiB`);

console.log(`Browser: ${chromium}, headless, --disable-gpu (WebGL on SwiftShader), phone 360x640 @3x (canvas 1080x1920)`);
console.log(`Site: ${sizes.join(", ")}`);
console.log("");
console.log(`| Start-up, page load to first frame (${runs} runs) | median | min | max |`);
console.log("|---|---|---|---|");
console.log(`| cold: fresh profile, from the server | ${ms(median(cold))} | ${ms(Math.min(...cold))} | ${ms(Math.max(...cold))} |`);
console.log(`| warm: second visit, service worker cache | ${ms(median(warm))} | ${ms(Math.min(...warm))} | ${ms(Math.max(...warm))} |`);
console.log("");
console.log("| Level | frame cost, mean | frame cost, worst (120 frames) |");
console.log("|---|---|---|");
for (const r of frameRows) console.log(`| ${r.level} | ${ms(r.mean)} | ${ms(r.worst)} |`);
const slowest = frameRows.reduce((a, b) => (b.mean > a.mean ? b : a));
console.log("");
console.log(`Slowest level by mean frame cost: ${slowest.level} (${ms(slowest.mean)} mean, ${ms(slowest.worst)} worst)`);
