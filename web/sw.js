// The service worker: keeps every file of the site in a cache named after this build, so that
// after one visit the game starts and plays with no network. stamp_site.py fills in the build's
// version and file list when the site is put together.
"use strict";

const VERSION = "@BUILD_VERSION@";
const FILES = ["@BUILD_FILES@"];
const CACHE = "lateral-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Straight from the server, not from the browser's HTTP cache: all files of one build.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("lateral-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // ?level=N and other page parameters are the same page.
    const cached = await cache.match(request, { ignoreSearch: true }) ||
        (request.mode === "navigate" ? await cache.match("./index.html") : undefined);
    if (cached) return cached;
    return fetch(request);
  })());
});
