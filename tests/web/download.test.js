// What a student's first visit costs: the site served as common static servers serve it
// (compressed with gzip, with validators and no caching rules of its own), every response
// counted as it leaves the server. The page, its module, the settings and the offline copy come
// in one download each; only the page and the manifest may come twice. Then the offline copy
// must run the suite without the network.
"use strict";

const assert = require("node:assert");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { after, before, test } = require("node:test");
const zlib = require("node:zlib");
const web = require("./browser.js");

// All that a first visit may send, in bytes on the wire.
const kFirstVisitBytes = 190000;

// The site folder, gzipped where that helps (not the PNG), with an ETag and a Last-Modified
// date, answering a matching If-None-Match with 304. It counts the bytes it writes, on every
// connection, and the 200 responses for each file.
function serveCounting(root) {
  const sent = new Map();
  const sockets = new Set();
  let closedBytes = 0;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    const type = web.kContentTypes.get(path.extname(file));
    if (request.method !== "GET" || !file.startsWith(root + path.sep) || type === undefined ||
        !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    const tag = `"${crypto.createHash("sha256").update(body).digest("hex").slice(0, 16)}"`;
    const headers = { "Content-Type": type, "ETag": tag,
                      "Last-Modified": fs.statSync(file).mtime.toUTCString() };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const gzip = type !== "image/png" && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    const payload = gzip ? zlib.gzipSync(body, { level: 9 }) : body;
    if (gzip) headers["Content-Encoding"] = "gzip";
    headers["Content-Length"] = payload.length;
    sent.set(name, (sent.get(name) || 0) + 1);
    response.writeHead(200, headers);
    response.end(payload);
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        sent: sent,
        bytes: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, closedBytes),
        close: () => new Promise((done) => {
          for (const socket of sockets) socket.destroy();
          server.close(done);
        }),
      });
    });
  });
}

let server;
let browser;
before(async () => {
  server = await serveCounting(path.resolve(web.webBuild, "site"));
  browser = await web.launch();
});
after(async () => {
  await browser.close();
  await server.close();
});

test("a first visit downloads each file once, under its budget, and runs offline after",
     async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 664 },
                                             deviceScaleFactor: 3, isMobile: true,
                                             hasTouch: true });
  const page = await context.newPage();
  const said = [];
  page.on("console", (message) => {
    if (message.type() === "error") said.push(message.text());
  });
  page.on("pageerror", (error) => said.push(error.message));
  await page.goto(`${server.url}/index.html`);
  await web.waitForKeyWait(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The offline copy holds every file of the build.
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  });
  const site = fs.readdirSync(path.resolve(web.webBuild, "site"))
      .filter((file) => file !== "service-worker.js").map((file) => `/${file}`).sort();
  assert.deepStrictEqual(kept, site);
  const twice = [...server.sent].filter(([name, count]) =>
      count > (["/index.html", "/manifest.webmanifest"].includes(name) ? 2 : 1));
  assert.deepStrictEqual(twice, [], JSON.stringify([...server.sent]));
  const bytes = server.bytes();
  assert.ok(bytes < kFirstVisitBytes, `${bytes} bytes: ${JSON.stringify([...server.sent])}`);
  assert.deepStrictEqual(said, []);
  // Without the network the page comes back and runs a program.
  await context.setOffline(true);
  await page.reload();
  await web.waitForKeyWait(page);
  await web.typeKeys(page, "1 ");
  assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
  assert.strictEqual(web.pictureDifference(await page.evaluate(
      () => window.coursework.pictureBits()), web.replayScreen("lindor", " ").bits), "");
  await context.close();
  console.log(`first visit: ${bytes} bytes, ${JSON.stringify([...server.sent])}`);
});
