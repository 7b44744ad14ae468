// Levels solved in the browser the way a player does it: taps, drags and two-finger gestures as
// real touch events, shakes and tilts through the browser's accelerometer, the phone turned
// through the screen's orientation. Each level starts fresh (?level=N) in its own profile.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { freshProfile, openPhone, requireSite, serveSite } from "./harness.mjs";

const solved = (level) => (s) => s.state === "Finish" && s.reached === level + 1;

// How each level is solved (the level scenarios in tests/scenarios/levels do the same with input).
const levels = [
  {
    level: 1, how: "a tap on the right answer",
    async solve(phone) { await phone.tapObject("RightAnswer"); },
  },
  {
    level: 2, how: "a drag of the cloud onto the sun",
    async solve(phone) { await phone.drag("cloudDraggable", "sunTransform", 20); },
  },
  {
    level: 79, how: "a two-finger pinch apart on the bunch, then a drag of each banana to a gorilla",
    async solve(phone) {
      const c = await phone.requirePoint("Bunch");
      // 200 reference pixels apart growing to 350: on a 360 pt wide phone, a third of that.
      const k = 360 / 1080;
      await phone.gesture(
        [{ x: c.x - 100 * k, y: c.y }, { x: c.x + 100 * k, y: c.y }],
        [{ x: c.x - 175 * k, y: c.y }, { x: c.x + 175 * k, y: c.y }], 20);
      await phone.frames(6);
      await phone.drag("banana1Object", "gorilla1Object", 15);
      await phone.drag("banana2Object", "gorilla2Object", 15);
    },
  },
  {
    level: 61, how: "two fingers held on the two keys at once",
    async solve(phone) {
      const a = await phone.requirePoint("holdingArea1"), b = await phone.requirePoint("holdingArea2");
      await phone.touch("touchStart", [{ ...a, id: 0 }]);
      await phone.frames(2);
      await phone.touch("touchStart", [{ ...a, id: 0 }, { ...b, id: 1 }]);
      await phone.frames(40);
      await phone.touch("touchEnd", []);
      await phone.frames(2);
    },
  },
  {
    level: 65, how: "a shake of the phone", sensors: true,
    async solve(phone) {
      // A real shake: a few hard swings either way, then the phone at rest again.
      for (const x of [3, -3, 3, -3]) {
        await phone.accelerate(x, -1 + x / 2, 0);
        await phone.frames(2);
      }
      await phone.accelerate(0, -1, 0);
    },
  },
  {
    level: 72, how: "the phone tilted steeply to the left", sensors: true,
    async solve(phone) {
      await phone.accelerate(-0.5, -0.8, 0);
      await phone.frames(20);
      const halfway = await phone.state();
      assert.equal(halfway.state, "Playing", "a gentle tilt must not solve it");
      await phone.accelerate(-0.92, -0.39, 0);
    },
  },
  {
    level: 48, how: "the phone turned to landscape with its top to the left",
    async solve(phone) {
      await phone.cdp.send("Emulation.setDeviceMetricsOverride", {
        width: 640, height: 360, deviceScaleFactor: 3, mobile: true,
        screenOrientation: { type: "landscapePrimary", angle: 90 },
      });
      await phone.frames(20);
      assert.equal((await phone.point("rotatedContainer"))?.active, true, "turning showed no scoreboard");
      await phone.cdp.send("Emulation.setDeviceMetricsOverride", {
        width: 360, height: 640, deviceScaleFactor: 3, mobile: true,
        screenOrientation: { type: "portraitPrimary", angle: 0 },
      });
      await phone.frames(20);
      await phone.tapObject("RightAnswer");
    },
  },
];

describe("levels solved by touch and motion in the browser", () => {
  let server;
  before(async () => { requireSite(); server = await serveSite(); });
  after(async () => { await server?.close(); });

  for (const { level, how, sensors, solve } of levels) {
    test(`level ${level}: ${how}`, async () => {
      const phone = await openPhone(freshProfile(), { sensors });
      try {
        await phone.load(server.url, `?level=${level}`);
        const start = await phone.waitFor((s) => s.level === level && s.state === "Playing", `level ${level}`);
        assert.deepEqual(start.errors, []);
        await solve(phone);
        await phone.waitFor(solved(level), `level ${level} to be solved`, 10000);
        await phone.waitFor((s) => s.state === "Finish", "the success panel");
      } finally {
        await phone.close();
      }
    });
  }
});
