// The site as an installed app: the browser finds nothing missing for installing it, and after one
// visit the game starts and plays with the server gone and the network off (service worker).
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { freshProfile, openPhone, requireSite, serveSite } from "./harness.mjs";

describe("installable and offline", () => {
  before(() => requireSite());

  test("no installability errors", async () => {
    const server = await serveSite();
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url);
      await phone.page.evaluate(() => navigator.serviceWorker.ready);
      const manifest = await phone.cdp.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, []);
      const { installabilityErrors } = await phone.cdp.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await phone.close();
      await server.close();
    }
  });

  test("after one visit it starts and plays with no server and no network", async () => {
    const server = await serveSite();
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url, "?level=1");
      // Wait until the worker has the whole site in its cache and controls the page.
      await phone.page.evaluate(() => navigator.serviceWorker.ready);
      await phone.page.waitForFunction(async () => {
        const names = await caches.keys();
        const cache = names.find((n) => n.startsWith("lateral-"));
        if (!cache) return false;
        const keys = await (await caches.open(cache)).keys();
        return keys.some((r) => r.url.endsWith("lateral.wasm")) && keys.some((r) => r.url.endsWith("lateral.data"));
      }, null, { timeout: 30000, polling: 200 });

      await server.close();
      await phone.context.setOffline(true);
      await phone.page.reload({ waitUntil: "load" });
      await phone.waitFor((s) => s.started && s.frames > 5, "the game to start offline", 60000);
      await phone.waitFor((s) => s.level === 1 && s.state === "Playing", "level 1 offline");
      await phone.tapObject("RightAnswer");
      await phone.waitFor((s) => s.reached === 2, "level 1 solved offline");
    } finally {
      await phone.close();
      await server.close();
    }
  });

  test("the game follows the browser going offline and online again", async () => {
    const server = await serveSite();
    const phone = await openPhone(freshProfile());
    try {
      await phone.load(server.url);
      await phone.waitFor((s) => s.online === true, "the game to be online");
      await phone.context.setOffline(true);
      await phone.waitFor((s) => s.online === false, "the game to see the network gone");
      await phone.context.setOffline(false);
      await phone.waitFor((s) => s.online === true, "the game to see the network back");
    } finally {
      await phone.close();
      await server.close();
    }
  });
});
