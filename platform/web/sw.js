// The service worker: the whole site kept in a cache, so that the installed game starts without
// the network. scripts/web.sh fills in the cache's name, which carries a hash of the site's
// content, and the site's files. The page asks for a new build once it has loaded, after it has
// asked for all of its own files; a new build then takes over at once, dropping the old cache,
// and the next start plays it.
'use strict';
const CACHE = 'redizor-@HASH@';
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  // From the server, not the browser's HTTP cache, which may still hold the last build's files.
  const requests = FILES.map((file) => new Request(file, {cache: 'reload'}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name !== CACHE).map((name) => caches.delete(name)))));
});

async function cachedFirst(request) {
  const cache = await caches.open(CACHE);
  // A start at ./ or with ?pad is the page all the same.
  return (await cache.match(request, {ignoreSearch: true})) ||
      (request.mode === 'navigate' && await cache.match('index.html')) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET') {
    event.respondWith(cachedFirst(event.request));
  }
});
