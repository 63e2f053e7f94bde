// What the browser tests share: the web build's folders served on 127.0.0.1, Debian's
// Chromium driven by playwright-core, the headless runner's key notation as key presses, and
// the runner itself for the pictures the page must match.
"use strict";

const assert = require("node:assert");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");

const webBuild = process.env.COURSEWORK_WEB_BUILD;
const replay = process.env.COURSEWORK_REPLAY;
const chromiumPath = process.env.COURSEWORK_CHROMIUM || "/usr/bin/chromium";
if (!webBuild || !replay) {
  throw new Error("set COURSEWORK_WEB_BUILD (build-web) and COURSEWORK_REPLAY (build/bin/replay)");
}

const kWidth = 640;
const kHeight = 200;

const kContentTypes = new Map([
  [".html", "text/html; charset=utf-8"],
  [".js", "text/javascript; charset=utf-8"],
  [".wasm", "application/wasm"],
  [".webmanifest", "application/manifest+json"],
  [".json", "application/json"],
  [".svg", "image/svg+xml"],
  [".png", "image/png"],
]);

// Serves the web build directory (site/ and checks/) on a free port of 127.0.0.1. A test may
// put files of its own beside them (the server's `files`, by path: "/site/settings.json").
function serve() {
  const root = path.resolve(webBuild);
  const files = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (request.method === "GET" && files.has(name)) {
      response.writeHead(200, { "Content-Type": kContentTypes.get(path.extname(name)),
                                "Cache-Control": "no-store" });
      response.end(files.get(name));
      return;
    }
    const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    const type = kContentTypes.get(path.extname(file));
    if (request.method !== "GET" || !file.startsWith(root + path.sep) || type === undefined ||
        !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}`,
        files: files,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

function launch() {
  const { chromium } = require("playwright-core");
  return chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
}

const kNamedKeys = new Map([
  ["enter", "Enter"], ["backspace", "Backspace"], ["esc", "Escape"], ["tab", "Tab"],
  ["up", "ArrowUp"], ["down", "ArrowDown"], ["left", "ArrowLeft"], ["right", "ArrowRight"],
  ["lbrace", "{"],
]);

// The runner's key notation as the names of keys to press on a real keyboard.
function keyPresses(notation) {
  const presses = [];
  for (let i = 0; i < notation.length; ++i) {
    const c = notation[i];
    if (c !== "{") {
      presses.push(c === " " ? "Space" : c);
      continue;
    }
    const end = notation.indexOf("}", i);
    const name = notation.slice(i + 1, end).toLowerCase();
    i = end;
    if (/^f([1-9]|1[0-2])$/.test(name)) presses.push(name.toUpperCase());
    else if (kNamedKeys.has(name)) presses.push(kNamedKeys.get(name));
    else throw new Error(`no key press for {${name}}`);
  }
  return presses;
}

// What the runner ends on for these keys: how it ended ("waiting", "menu", ...), its clock,
// the screen as the page's picture bits, the text grid's 25 lines and the screen as text.
// `options` go to the runner as well.
function replayScreen(program, keys, options = []) {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), "coursework-web-"));
  const pbm = path.join(directory, "screen.pbm");
  const text = path.join(directory, "screen.txt");
  const transcript = path.join(directory, "transcript.txt");
  try {
    const summary = childProcess.execFileSync(
        replay, [program, "--keys", keys, "--pbm", pbm, "--text", text, "--transcript", transcript,
                 ...options],
        { encoding: "utf8" });
    const fields = /^ended: ([^;]+); units: (\d+); paced: (\d+)/.exec(summary);
    assert.ok(fields, summary);
    return { ending: fields[1], units: Number(fields[2]), paced: Number(fields[3]),
             bits: pbmBits(fs.readFileSync(pbm)),
             text: fs.readFileSync(text, "utf8").split("\n").slice(0, 25),
             transcript: fs.readFileSync(transcript, "utf8") };
  } finally {
    fs.rmSync(directory, { recursive: true, force: true });
  }
}

function pbmBits(file) {
  const header = `P4\n${kWidth} ${kHeight}\n`;
  assert.strictEqual(file.subarray(0, header.length).toString("latin1"), header);
  const rows = file.subarray(header.length);
  const bits = new Uint8Array(kWidth * kHeight);
  for (let i = 0; i < bits.length; ++i) {
    const y = Math.floor(i / kWidth);
    const x = i % kWidth;
    bits[i] = (rows[y * (kWidth / 8) + (x >> 3)] >> (7 - (x & 7))) & 1 ? 0x31 : 0x30;
  }
  return Buffer.from(bits).toString("latin1");
}

// Where two pictures differ, in a line a person can act on.
function pictureDifference(actual, expected) {
  let count = 0;
  let first = -1;
  for (let i = 0; i < expected.length; ++i) {
    if (actual[i] !== expected[i]) {
      if (first < 0) first = i;
      ++count;
    }
  }
  if (count === 0) return "";
  return `${count} pixels differ, the first at x ${first % kWidth}, y ${Math.floor(first / kWidth)}`;
}

// The delay unit the web build was configured with, in milliseconds.
function delayUnitMillis() {
  const cache = fs.readFileSync(path.join(webBuild, "CMakeCache.txt"), "utf8");
  const unit = /^DELAY_UNIT_US:STRING=(\d+)$/m.exec(cache);
  assert.ok(unit, "DELAY_UNIT_US in the web build's cache");
  return Number(unit[1]) / 1000;
}

// A paced pause of the canvas backend, in milliseconds.
const kPacedPauseMillis = 4;

// The milliseconds a program's pauses take: its delay units and paced pauses.
function pausesMillis(units, paced) {
  return units * delayUnitMillis() + paced * kPacedPauseMillis;
}

// The page asks for the module once it has been painted, which may be after its load event:
// until the module's script has run there is no `coursework` to ask.
async function waitForKeyWait(page, timeout = 20000) {
  await page.waitForFunction(() => window.coursework !== undefined &&
                                   window.coursework.waitingForKey(), null,
                             { polling: 5, timeout: timeout });
}

// Types the keys as a student would, each once the program waits for one, so that every key
// reaches the program where the runner hands over its scripted key.
async function typeKeys(page, notation) {
  for (const key of keyPresses(notation)) {
    await waitForKeyWait(page);
    await page.keyboard.press(key);
  }
  await waitForKeyWait(page);
}

async function openProgram(page, server, program, directory = "site") {
  await page.goto(`${server.url}/${directory}/index.html?program=${program}`);
  await waitForKeyWait(page);
}

// The web build served and Chromium started for the tests of one file, through node's test
// runner's hooks: `before` serves and launches, `after` closes both, and `afterEach` fails a
// test in which a page raised an error (an uncaught script error, the module stopping).
// `session.newPage(options)` opens a page in a context of its own; `session.server.url` is
// where the build is served; `session.ready` is settled once both are up.
function browserSession() {
  const { after, afterEach, before } = require("node:test");
  let started;
  const session = { server: null, browser: null, ready: new Promise((done) => (started = done)) };
  let errors = [];
  before(async () => {
    session.server = await serve();
    session.browser = await launch();
    started();
  });
  after(async () => {
    await session.browser.close();
    await session.server.close();
  });
  afterEach(() => {
    const raised = errors;
    errors = [];
    assert.deepStrictEqual(raised.map((error) => error.message), []);
  });
  session.newPage = async (options = {}) => {
    const context = await session.browser.newContext(options);
    const page = await context.newPage();
    page.on("pageerror", (error) => errors.push(error));
    return page;
  };
  return session;
}

// The programs of the suite's list (suite/programs.txt), in the menu's order: the first word of
// each program's line.
function suitePrograms() {
  const list = fs.readFileSync(path.join(__dirname, "..", "..", "suite", "programs.txt"), "utf8");
  return list.split("\n").filter((line) => /^[a-z]/.test(line)).map((line) => line.split(/\s/)[0]);
}

// Holds the page's module back until the returned function is called, to see the page as it
// stands while the suite loads.
async function holdModule(page) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route("**/suite-*.wasm", async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

module.exports = {
  holdModule,
  suitePrograms,
  browserSession, serve, launch, keyPresses, replayScreen, pictureDifference, pausesMillis, waitForKeyWait,
  typeKeys, openProgram, webBuild, chromiumPath, kContentTypes,
};
