// What every browser test needs: the built site served on 127.0.0.1, Debian's chromium started
// as a phone (portrait, touch, device pixel ratio 3) with a fresh profile, real touches through
// the DevTools protocol (Input.dispatchTouchEvent), motion through the browser's sensor
// overrides, and the game's read-only state (Module._lateral_debug_state) to wait on.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const siteDir = path.resolve(process.env.LATERAL_WEB_SITE || path.join(repoRoot, "build/web/site"));

// The phone: 360 x 640 CSS pixels at ratio 3 is a 1080 x 1920 canvas, the game's own frame.
export const phone = { width: 360, height: 640, pixelRatio: 3 };
export const gravity = 9.80665;

const MIME = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml",
  ".css": "text/css", ".ttf": "font/ttf", ".otf": "font/otf", ".wav": "audio/wav", ".ico": "image/x-icon",
};

export function requireSite() {
  if (!fs.existsSync(path.join(siteDir, "index.html")) || !fs.existsSync(path.join(siteDir, "lateral.wasm")))
    throw new Error(`no built site in ${siteDir}: build it first (scripts/web.sh build)`);
}

// A static server for the site folder; `close()` stops it (the offline test takes it away).
export async function serveSite(dir = siteDir) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    let file = path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, "");
    if (file.endsWith("/")) file += "index.html";
    const full = path.join(dir, file);
    if (!full.startsWith(dir) || !fs.existsSync(full) || !fs.statSync(full).isFile()) {
      res.writeHead(404, { "content-type": "text/plain" });
      res.end("not found");
      return;
    }
    res.writeHead(200, {
      "content-type": MIME[path.extname(full)] || "application/octet-stream",
      "cache-control": "no-cache",
    });
    fs.createReadStream(full).pipe(res);
  });
  const sockets = new Set();
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => { for (const s of sockets) s.destroy(); server.close(resolve); }),
  };
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (apt-get install chromium)");
}

export function freshProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "lateral-profile-"));
}

// Opens the browser as a phone on `profile`. Sensors named in `sensors` are overridden before
// any page loads (the browser only honours overrides made before the page asks for motion).
export async function openPhone(profile, { sensors = false } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // --no-sandbox is added by playwright itself when running as root.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"],
    viewport: { width: phone.width, height: phone.height },
    screen: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.pixelRatio,
    isMobile: true,
    hasTouch: true,
    locale: "en-US",
    userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
      "Chrome/156.0.0.0 Mobile Safari/537.36",
  });
  const page = context.pages()[0] || await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => log.push(`pageerror: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  if (sensors) {
    await context.grantPermissions(["accelerometer", "gyroscope"]).catch(() => {});
    for (const type of ["accelerometer", "linear-acceleration", "gyroscope"])
      await cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type, metadata: { available: true } });
  }
  const phoneHandle = new Phone(context, page, cdp, log);
  if (sensors) await phoneHandle.accelerate(0, -1, 0);
  return phoneHandle;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class Phone {
  constructor(context, page, cdp, log) {
    Object.assign(this, { context, page, cdp, log });
  }

  async close() { await this.context.close(); }

  // Replaces the page with a new tab in the same profile (touch session included).
  async newTab() {
    const old = this.page;
    this.page = await this.context.newPage();
    this.page.on("console", (m) => this.log.push(`${m.type()}: ${m.text()}`));
    this.page.on("pageerror", (e) => this.log.push(`pageerror: ${e.message}`));
    this.cdp = await this.context.newCDPSession(this.page);
    await old.close().catch(() => {});
  }

  // Loads the game (fresh at `level` when given) and waits for its first frames.
  async load(baseUrl, query = "") {
    await this.page.goto(baseUrl + "index.html" + query, { waitUntil: "load" });
    await this.waitFor((s) => s.started && s.frames > 5, "the game to start", 60000);
  }

  // The game's state as JSON (see src/platform/web/debug_hooks.cpp); {started: false} before it runs.
  async state() {
    return this.page.evaluate(() => {
      const m = window.Module;
      if (!m || !m._lateral_debug_state || !m.HEAPU8) return { started: false };
      const text = (p) => { let e = p; while (m.HEAPU8[e]) ++e; return new TextDecoder().decode(m.HEAPU8.subarray(p, e)); };
      return JSON.parse(text(m._lateral_debug_state()));
    });
  }

  // The centre of a named object on the page, in CSS pixels ({x, y, active}); null when absent.
  async point(name) {
    return this.page.evaluate((name) => {
      const m = window.Module;
      const bytes = new TextEncoder().encode(name + "\0");
      const buffer = m._lateral_debug_name();
      m.HEAPU8.set(bytes.subarray(0, 255), buffer);
      const r = m._lateral_debug_point(buffer);
      let e = r; while (m.HEAPU8[e]) ++e;
      const text = new TextDecoder().decode(m.HEAPU8.subarray(r, e));
      return text ? JSON.parse(text) : null;
    }, name);
  }

  async requirePoint(name) {
    const p = await this.point(name);
    if (!p) throw new Error(`no object '${name}' in the game`);
    return p;
  }

  async waitFor(check, what, timeoutMs = 15000) {
    const until = Date.now() + timeoutMs;
    let last;
    while (Date.now() < until) {
      last = await this.state().catch((e) => ({ error: String(e) }));
      if (check(last)) return last;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}\n${this.log.slice(-20).join("\n")}`);
  }

  // Waits until the game has drawn `n` more frames (so that each touch event is its own frame).
  async frames(n = 2) {
    const start = (await this.state()).frames;
    await this.waitFor((s) => s.frames >= start + n, `${n} frames`);
  }

  async touch(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id ?? 0, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(at) {
    await this.touch("touchStart", [at]);
    await this.frames(2);
    await this.touch("touchEnd", []);
    await this.frames(2);
  }

  async tapObject(name) { await this.tap(await this.requirePoint(name)); }

  // Fingers move in straight lines from `from[i]` to `to[i]` in `steps` moves, one per frame.
  async gesture(from, to, steps = 15) {
    const at = (t) => from.map((f, i) => ({ id: i, x: f.x + (to[i].x - f.x) * t, y: f.y + (to[i].y - f.y) * t }));
    await this.touch("touchStart", at(0));
    await this.frames(2);
    for (let k = 1; k <= steps; ++k) {
      await this.touch("touchMove", at(k / steps));
      await this.frames(1);
    }
    await this.frames(2);
    await this.touch("touchEnd", []);
    await this.frames(2);
  }

  async drag(fromName, toName, steps) {
    await this.gesture([await this.requirePoint(fromName)], [await this.requirePoint(toName)], steps);
  }

  // The accelerometer reads `g` in the game's units (rest (0, -1, 0)); the browser gets m/s² on the
  // W3C axes (an upright phone reads y = +9.81).
  // The browser reports motion only once every sensor behind it has a reading: the phone's own
  // acceleration (without gravity) and turning are kept at zero.
  async accelerate(x, y, z) {
    const readings = {
      "accelerometer": { x: -x * gravity, y: -y * gravity, z: -z * gravity },
      "linear-acceleration": { x: 0, y: 0, z: 0 },
      "gyroscope": { x: 0, y: 0, z: 0 },
    };
    for (const [type, xyz] of Object.entries(readings))
      await this.cdp.send("Emulation.setSensorOverrideReadings", { type, reading: { xyz } });
  }

  async screenshot(file) {
    const png = await this.page.screenshot({ type: "png" });
    if (file) fs.writeFileSync(file, png);
    return png;
  }
}
