// Keeps the release on the device, so the game starts again without a network.
// The page registers sw.js?release=VERSION; release.json beside it lists the release's files.
'use strict';

const RELEASE = new URL(self.location.href).searchParams.get('release');
const PREFIX = 'tavrin-release-';
const CACHE = PREFIX + RELEASE;
const SCOPE = new URL(self.registration.scope);

// The whole release or nothing: a failed download leaves the worker in use untouched.
async function precache() {
  const response = await fetch('release.json', { cache: 'no-store' });
  if (!response.ok) throw new Error(`release.json: HTTP ${response.status}`);
  const release = await response.clone().json();
  if (release.version !== RELEASE) throw new Error(`the server has release ${release.version}, not ${RELEASE}`);
  const cache = await caches.open(CACHE);
  // Revalidated, not re-downloaded: the page has just fetched the same files.
  await cache.addAll(release.files.map((file) => new Request(file, { cache: 'no-cache' })));
  await cache.put('release.json', response);
}

self.addEventListener('install', (event) => {
  // Safe to take over at once: the page registers only after its game has every file it needs,
  // and a running game fetches nothing more from its own origin.
  event.waitUntil(precache().then(() => self.skipWaiting()));
});

// Old releases go, and pages already open come under this worker: they hold every file they need already.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The page's own address with any query string (the query holds program arguments) is index.html.
function cacheKey(request) {
  const url = new URL(request.url);
  if (request.mode === 'navigate' && (url.pathname === SCOPE.pathname || url.pathname === `${SCOPE.pathname}index.html`)) {
    return new URL('index.html', SCOPE).href;
  }
  return request;
}

// The page asks the server for release.json to learn of a new release; offline, this release answers.
async function releaseInfo(request, cache) {
  try {
    return await fetch(request);
  } catch {
    return (await cache.match('release.json')) || Response.error();
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  // Content downloads and analytics go to other origins; they, and anything but a GET, pass untouched.
  if (request.method !== 'GET' || url.origin !== SCOPE.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      if (url.pathname === `${SCOPE.pathname}release.json`) return releaseInfo(request, cache);
      return (await cache.match(cacheKey(request))) || fetch(request);
    }),
  );
});
