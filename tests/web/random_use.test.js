// The page under random use: from a seed it prints, a student who types keys, taps the keypad,
// presses F1 and F10, clicks the page's buttons (keypad, text panel, speed, link, the others
// where the page has them; never print), hides and shows the page, resizes and turns the
// viewport and switches programs, for a given time. It fails on a console error, an uncaught
// exception or rejected promise, a crashed page, a stall (no wait for a key for longer than the
// longest animation takes at the slowest speed in effect), a key the page lost, and a picture at
// a wait that is not the headless runner's for the keys the page's link holds.
//   COURSEWORK_RANDOM_SECONDS  how long (default 30)
//   COURSEWORK_RANDOM_SEED     the seed of a run to repeat (default: a new one, printed)
//   COURSEWORK_RANDOM_REPORT   a file for the run's figures (JSON): its actions, checks and the
//                              page's heap and the module's memory, minute by minute
// A run of three minutes or more also holds the heap: from the second minute to the end, the
// page's JavaScript heap (after a forced collection) and the module's memory grow by at most
// 10 %.
"use strict";

const assert = require("node:assert");
const crypto = require("node:crypto");
const fs = require("node:fs");
const { test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();

function numberSetting(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === "") return fallback;
  if (!/^\d+$/.test(text)) throw new Error(`${name} must be a whole number, not '${text}'`);
  return Number(text);
}

const kSeconds = numberSetting("COURSEWORK_RANDOM_SECONDS", 30);
const kSeed = numberSetting("COURSEWORK_RANDOM_SEED", crypto.randomInt(2 ** 32)) >>> 0;
const kReport = process.env.COURSEWORK_RANDOM_REPORT || "";
// The heap's first figure, and how much it may grow from there to the end.
const kHeapFirstMillis = 120000;
const kHeapLongestGrowth = 0.1;
const kHeapCheckedFromMillis = 180000;

// One fixed sequence in [0, 1) for each seed (mulberry32).
function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next: next,
    below: (count) => Math.floor(next() * count),
    between: (low, high) => low + Math.floor(next() * (high - low + 1)),
    pick: (list) => list[Math.floor(next() * list.length)],
    // One of the weighted choices [[weight, value], ...].
    weighted: (choices) => {
      let left = next() * choices.reduce((sum, [weight]) => sum + weight, 0);
      for (const [weight, value] of choices) {
        left -= weight;
        if (left < 0) return value;
      }
      return choices[choices.length - 1][1];
    },
  };
}

// The keys a student types, as key presses: answers, choices and the keys that move on most,
// the named keys and stray characters now and then.
const kKeyChoices = [
  [30, [..."0123456789"]],
  [18, ["Enter"]],
  [10, ["Space"]],
  [14, [..."abcdefghijklmnopqrstuvwxyz"]],
  [5, [..."ABEHQXZ.,-+=/()[]{}<>!?@#$%^&*_~'\";:|\\`"]],
  [6, ["Backspace"]],
  [5, ["F1"]],
  [2, ["F10"]],
  [3, ["Escape"]],
  [5, ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "F2", "F5", "F9"]],
];

// The programs' animations, whose longest bounds a stall.
const kAnimations = [
  ...[1, 2, 3, 4, 5, 6, 7].map((choice) => ["fexal", ` ${choice}{enter}`]),
  ...[1, 2, 3, 4].map((choice) => ["solidify", ` ${choice}{enter}`]),
];
const kStallSlackMillis = 10000;

// A keypad key's `data-key` (a keydown's key) as a key press.
function keypadPress(key) {
  if (key === " ") return "Space";
  if (key === "Esc") return "Escape";
  return key;
}

// What the page hands the module, watched from the start: each program's start and F1's
// pause; and every promise left rejected, which the page's own handler would otherwise keep
// from the console.
function watchPage() {
  window.randomUse = { starts: 0, paused: false };
  window.addEventListener("unhandledrejection", (event) => {
    console.error(`random use: a promise was left rejected: ${event.reason}`);
  });
  let page;
  Object.defineProperty(window, "courseworkPage", {
    configurable: true,
    get: () => page,
    set: (value) => {
      page = value;
      const started = value.programStarted;
      value.programStarted = (...names) => {
        ++window.randomUse.starts;
        return started(...names);
      };
      const showPaused = value.showPaused;
      value.showPaused = (now) => {
        window.randomUse.paused = now;
        return showPaused(now);
      };
    },
  });
}

// The page's state at a wait for a key: the link the link button makes (taken as it goes to
// the clipboard, so a check leaves the clipboard alone), the program, its picture.
function stateAtWait() {
  const state = { waiting: window.coursework.waitingForKey(), program: window.coursework.program(),
                  starts: window.randomUse.starts, paused: window.randomUse.paused,
                  picture: window.coursework.pictureBits(), link: null };
  const button = document.getElementById("link-button");
  if (button === null || button.closest("[hidden]") !== null || !navigator.clipboard) return state;
  const clipboard = navigator.clipboard;
  const write = clipboard.writeText;
  clipboard.writeText = (text) => {
    state.link = text;
    return Promise.resolve();
  };
  try {
    button.click();
  } finally {
    clipboard.writeText = write;
  }
  return state;
}

function memoryNow() {
  const buffer = typeof wasmMemory !== "undefined" ? wasmMemory.buffer : Module.HEAP8.buffer;
  return buffer.byteLength;
}

class Failure extends Error {}

class RandomUse {
  constructor(page, random, log) {
    this.page = page;
    this.random = random;
    this.log = log;
    this.problems = [];
    this.actions = [];
    this.counts = new Map();
    // The key presses that reached the program since the last check.
    this.sent = [];
    this.lastCheck = null;
    this.checks = { pictures: 0, keys: 0, skippedPaused: 0 };
    this.speed = 1;
    this.slowest = 1;
    this.lastWait = Date.now();
    this.hidden = false;
    this.viewport = { width: 1000, height: 700 };
    this.noLink = false;
    this.programs = new Set();
    this.unclickable = new Set();
    page.on("console", (message) => {
      if (message.type() === "error") this.problems.push(`console error: ${message.text()}`);
    });
    page.on("pageerror", (error) => this.problems.push(`uncaught: ${error.message}`));
    page.on("crash", () => this.problems.push("the page crashed"));
    page.on("download", (download) => download.delete().catch(() => {}));
  }

  note(text) {
    this.actions.push(text);
    if (this.actions.length > 40) this.actions.shift();
    const words = text.split(" ");
    const kind = ["click", "tap", "unclickable"].includes(words[0]) ? words.slice(0, 2).join(" ")
                                                                  : words[0];
    this.counts.set(kind, (this.counts.get(kind) || 0) + 1);
  }

  fail(text) {
    throw new Failure(text);
  }

  raise() {
    if (this.problems.length > 0) this.fail(this.problems.join("\n"));
  }

  // The page's answer, or a stall when the page takes longer than the longest animation.
  async evaluate(fn, arg) {
    let timer;
    const bound = this.stallBound();
    const late = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Failure(`stall: the page did not answer in ${bound} ms`)),
                         bound);
    });
    try {
      return await Promise.race([this.page.evaluate(fn, arg), late]);
    } finally {
      clearTimeout(timer);
    }
  }

  stallBound() {
    return Math.round(this.longestAnimation / this.slowest) + kStallSlackMillis;
  }

  // A wait seen now resets the stall's clock; none for too long is a stall.
  async look() {
    if (this.hidden) return false;
    const waiting = await this.evaluate(() => window.coursework.waitingForKey());
    const now = Date.now();
    if (waiting) {
      this.lastWait = now;
      this.slowest = this.speed;
    } else if (now - this.lastWait > this.stallBound()) {
      this.fail(`stall: no wait for a key for ${now - this.lastWait} ms (bound ${this.stallBound()} ms)`);
    }
    return waiting;
  }

  async waitForWait(millis) {
    const until = Date.now() + millis;
    for (;;) {
      if (await this.look()) return true;
      if (Date.now() >= until) return false;
      await sleep(20);
    }
  }

  // A key press reaches the program wherever the focus is, but for a form field, a dialog and
  // (for Enter and Space) a button: from there the student goes back to the picture.
  async pressKey(press) {
    await this.evaluate(() => {
      for (const dialog of document.querySelectorAll("dialog[open]")) dialog.close();
      const active = document.activeElement;
      if (active === null || active.closest("input, select, textarea, [contenteditable], " +
                                            "button, a, dialog") === null) {
        return;
      }
      const screen = document.getElementById("screen");
      if (screen !== null) screen.focus({ preventScroll: true });
      else active.blur();
    });
    await this.page.keyboard.press(press);
    this.sent.push(press);
    this.note(`key ${press}`);
  }

  // The first of the page's controls with this id, or else with this role and name; null when
  // the page has none shown.
  async control(id, role, name) {
    const locator = this.page.locator(`#${id}`).or(this.page.getByRole(role, { name: name,
                                                                              exact: true }))
        .first();
    if ((await locator.count()) === 0 || !(await locator.isVisible())) return null;
    return locator;
  }

  async click(locator, what, tap = false) {
    try {
      if (tap) await locator.tap({ timeout: 3000 });
      else await locator.click({ timeout: 3000 });
      this.note(`${tap ? "tap" : "click"} ${what}`);
      return true;
    } catch (error) {
      if (error instanceof Failure || !/Timeout/.test(error.message)) throw error;
      // The call log's last word on the element, without its colours: what covers it, say.
      const reason = error.message.replace(/\x1b\[[0-9;]*m/g, "").split("\n")
          .filter((line) => /^\s+- (?!waiting|attempting|retrying|scrolling|done)/.test(line)).pop();
      this.note(`unclickable ${what}: ${reason === undefined ? "" : reason.trim()}`);
      this.unclickable.add(`${what.split(" ")[0]} at ${this.viewport.width}x${this.viewport.height}: ` +
                           `${reason === undefined ? error.message.split("\n")[0] : reason.trim()}`);
      return false;
    }
  }

  async typeKey() {
    await this.pressKey(this.random.pick(this.random.weighted(kKeyChoices)));
  }

  async keypadKey() {
    const index = this.random.next();
    const tap = this.random.next() < 0.5 && this.hasTouch;
    const keys = this.page.locator("#keypad button, [role=group][aria-label=Keypad] button");
    const count = await keys.count();
    if (count === 0 || !(await keys.first().isVisible())) {
      const toggle = await this.control("keypad-button", "button", "Keypad");
      if (toggle !== null) await this.click(toggle, "keypad-button");
      return;
    }
    const key = keys.nth(Math.floor(index * count));
    const press = keypadPress((await key.getAttribute("data-key")) ?? (await key.textContent()));
    if (await this.click(key, `keypad ${press}`, tap)) this.sent.push(press);
  }

  async button(id, role, name) {
    const locator = await this.control(id, role, name);
    if (locator !== null) await this.click(locator, id);
  }

  async speedButton() {
    const index = this.random.next();
    const buttons = this.page.locator("#speed [data-speed]");
    const count = await buttons.count();
    if (count === 0 || !(await buttons.first().isVisible())) return;
    const button = buttons.nth(Math.floor(index * count));
    const speed = Number(await button.getAttribute("data-speed"));
    if (await this.click(button, `speed ${speed}`)) {
      this.speed = speed;
      this.slowest = Math.min(this.slowest, speed);
    }
  }

  async link() {
    const skip = this.random.next() < 0.3;
    if (skip) {
      const box = await this.control("link-skip", "checkbox", "skip animations");
      if (box !== null) await this.click(box, "link-skip");
    }
    await this.button("link-button", "button", "Link to this screen");
  }

  async help() {
    const opened = await this.control("help-button", "button", "Help");
    if (opened === null || !(await this.click(opened, "help-button"))) return;
    await sleep(this.random.between(50, 600));
    const dialog = this.page.locator("dialog[open]");
    if ((await dialog.count()) === 0) return;
    const close = dialog.getByRole("button").first();
    if ((await close.count()) > 0 && (await close.isVisible())) await this.click(close, "help close");
    await this.evaluate(() => {
      for (const open of document.querySelectorAll("dialog[open]")) open.close();
    });
  }

  // The page hidden as the browser hides a tab behind another (headless Chromium never does):
  // `document.hidden` and `visibilityState` say so, and `visibilitychange` fires.
  async setHidden(hidden) {
    await this.evaluate((hide) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
      Object.defineProperty(document, "visibilityState", {
        configurable: true, get: () => (hide ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    this.hidden = hidden;
  }

  async hideAndShow() {
    const millis = this.random.between(100, 2500);
    await this.setHidden(true);
    const hiddenAt = Date.now();
    this.note(`hide ${millis} ms`);
    await sleep(millis);
    await this.setHidden(false);
    // The hidden time is not the program's: it stood still.
    this.lastWait += Date.now() - hiddenAt;
  }

  async resize(turn) {
    const size = turn ? { width: this.viewport.height, height: this.viewport.width }
                      : { width: this.random.between(320, 1600), height: this.random.between(320, 1000) };
    this.viewport = size;
    await this.page.setViewportSize(size);
    this.note(`${turn ? "turn" : "resize"} ${size.width}x${size.height}`);
  }

  // F10 back to the menu, then one of its programs.
  async switchProgram() {
    const choice = this.random.between(1, 4);
    await this.pressKey("F10");
    const until = Date.now() + 10000;
    while (!(await this.waitForWait(200)) ||
           (await this.evaluate(() => window.coursework.program())) !== "menu") {
      if (Date.now() > until) this.fail("F10 did not bring the menu back within 10 s");
    }
    await this.pressKey(String(choice));
    this.note(`switch ${choice}`);
  }

  // At a wait: the keys of the page's link are those that reached the program since it
  // started, and its picture is the runner's for them.
  async check() {
    if (!(await this.waitForWait(this.random.between(200, 4000)))) return;
    const state = await this.evaluate(stateAtWait);
    if (!state.waiting) return;
    if (state.link === null) {
      if (!this.noLink) this.log("no link button on the page: the pictures are not compared");
      this.noLink = true;
      return;
    }
    const address = new URL(state.link);
    const program = address.searchParams.get("program");
    const keys = address.searchParams.get("keys") || "";
    const presses = web.keyPresses(keys);
    if (program !== state.program) {
      this.fail(`the link names ${program}, the page runs ${state.program}`);
    }
    this.checkKeys(state, presses);
    this.lastCheck = { starts: state.starts, presses: presses };
    this.sent = [];
    ++this.checks.keys;
    if (state.paused) {
      // Inside F1's pause the runner, given the keys at once, pauses at the animation's start.
      ++this.checks.skippedPaused;
      return;
    }
    const expected = web.replayScreen(program, keys);
    if (expected.ending !== "waiting") {
      this.fail(`${program} with keys '${keys}': the page waits for a key, the runner ended ` +
                `'${expected.ending}'`);
    }
    const difference = web.pictureDifference(state.picture, expected.bits);
    if (difference !== "") {
      this.fail(`${program} with keys '${keys}': the picture is not the runner's: ${difference}`);
    }
    ++this.checks.pictures;
    this.programs.add(program);
    this.note(`check ${program} ${presses.length} keys`);
  }

  // Every key that reached the program is in the link: all of them when no program started
  // since the last check, else the last of them, those typed since the program's start.
  checkKeys(state, presses) {
    const last = this.lastCheck;
    if (last !== null && last.starts === state.starts) {
      const expected = [...last.presses, ...this.sent];
      if (JSON.stringify(presses) !== JSON.stringify(expected)) {
        this.fail(`keys lost: ${state.program} has had ${JSON.stringify(presses)}, ` +
                  `but ${JSON.stringify(expected)} were typed`);
      }
      return;
    }
    const since = this.sent.slice(Math.max(0, this.sent.length - presses.length));
    if (presses.length > this.sent.length || JSON.stringify(presses) !== JSON.stringify(since)) {
      this.fail(`keys lost: ${state.program} has had ${JSON.stringify(presses)} since it ` +
                `started, not the last of ${JSON.stringify(this.sent)}`);
    }
  }

  async heap(cdp) {
    await cdp.send("HeapProfiler.collectGarbage");
    await cdp.send("HeapProfiler.collectGarbage");
    const usage = await cdp.send("Runtime.getHeapUsage");
    return { heap: usage.usedSize, memory: await this.evaluate(memoryNow) };
  }

  async act() {
    const action = this.random.weighted([
      [40, "key"], [12, "keypad"], [3, "keypad-button"], [4, "text-button"], [4, "speed"],
      [3, "link"], [2, "download"], [2, "help"], [3, "hide"], [4, "resize"], [2, "turn"],
      [4, "switch"], [10, "check"], [5, "pause"],
    ]);
    switch (action) {
      case "key": return this.typeKey();
      case "keypad": return this.keypadKey();
      case "keypad-button": return this.button("keypad-button", "button", "Keypad");
      case "text-button": return this.button("text-button", "button", "Text of the screen");
      case "speed": return this.speedButton();
      case "link": return this.link();
      case "download": return this.button("download-data", "button", "Download data");
      case "help": return this.help();
      case "hide": return this.hideAndShow();
      case "resize": return this.resize(false);
      case "turn": return this.resize(true);
      case "switch": return this.switchProgram();
      case "check": return this.check();
      default: return sleep(this.random.between(0, 400));
    }
  }
}

function sleep(millis) {
  return new Promise((done) => setTimeout(done, millis));
}

test(`the page under random use for ${kSeconds} s (seed ${kSeed})`, async (t) => {
  const log = (line) => {
    console.log(`random use: ${line}`);
  };
  log(`seed ${kSeed}: COURSEWORK_RANDOM_SEED=${kSeed} COURSEWORK_RANDOM_SECONDS=${kSeconds} ` +
      "repeats this run");
  await session.ready;
  const random = randomSource(kSeed);
  const speed = random.pick([1, 2, 4, 8]);
  const hasTouch = random.next() < 0.3;
  const program = random.pick(["menu", "menu", "lindor", "eutectic", "fexal", "solidify"]);
  const longest = Math.max(...kAnimations.map(([name, keys]) => {
    const run = web.replayScreen(name, keys);
    return web.pausesMillis(run.units, run.paced);
  }));
  // An empty settings file keeps the build's title lines, without a 404 on the console.
  session.server.files.set("/site/settings.json", "{}");
  const page = await session.newPage({
    viewport: { width: 1000, height: 700 }, hasTouch: hasTouch,
    permissions: ["clipboard-read", "clipboard-write"] });
  const use = new RandomUse(page, random, log);
  use.hasTouch = hasTouch;
  use.longestAnimation = longest;
  use.speed = speed;
  use.slowest = speed;
  await page.addInitScript(watchPage);
  const cdp = await page.context().newCDPSession(page);
  await page.goto(`${session.server.url}/site/index.html?program=${program}&speed=${speed}`);
  log(`${program} at speed ${speed}${hasTouch ? ", a touch screen" : ""}; the longest ` +
      `animation takes ${Math.round(longest)} ms at 1x`);
  await page.waitForFunction(() => window.coursework !== undefined &&
                                   window.coursework.waitingForKey(), null, { timeout: 20000 });

  const started = Date.now();
  const deadline = started + kSeconds * 1000;
  const memory = [];
  let nextFigure = Math.min(kHeapFirstMillis, 60000);
  let count = 0;
  try {
    while (Date.now() < deadline) {
      await use.act();
      ++count;
      use.raise();
      await use.look();
      if (Date.now() - started >= nextFigure) {
        memory.push({ millis: Date.now() - started, ...(await use.heap(cdp)) });
        nextFigure += 60000;
      }
    }
    // The end: the page seen, the program at a wait (F10 leaves any animation), a last check.
    if (!(await use.waitForWait(3000))) {
      await use.pressKey("F10");
      if (!(await use.waitForWait(10000))) use.fail("stall: F10 brought no wait within 10 s");
    }
    await use.check();
    use.raise();
    memory.push({ millis: Date.now() - started, ...(await use.heap(cdp)) });
  } catch (error) {
    log(`FAILED after ${count} actions (${Math.round((Date.now() - started) / 1000)} s); the ` +
        `last ones:\n  ${use.actions.join("\n  ")}`);
    log(`repeat with COURSEWORK_RANDOM_SEED=${kSeed} COURSEWORK_RANDOM_SECONDS=${kSeconds}`);
    throw error;
  } finally {
    const figures = { seed: kSeed, seconds: kSeconds, actions: count,
                      kinds: Object.fromEntries(use.counts), checks: use.checks, memory: memory };
    if (kReport !== "") fs.writeFileSync(kReport, JSON.stringify(figures, null, 1) + "\n");
    await page.context().close();
  }
  log(`${count} actions (${[...use.counts].map(([kind, n]) => `${kind} ${n}`).join(", ")}); ` +
      `${use.checks.keys} checks of the keys, ${use.checks.pictures} of the picture (${[...use.programs].join(", ")})`);
  log(`heap and module memory (bytes) by the minute: ${memory.map((figure) =>
      `${Math.round(figure.millis / 1000)} s ${figure.heap} ${figure.memory}`).join("; ")}`);
  // A control that something covers is the layout's fault; said here, found by the layout's
  // own tests.
  const covered = [...use.unclickable];
  for (const line of covered.slice(0, 5)) log(`not clickable within 3 s: ${line}`);
  if (covered.length > 5) log(`... and ${covered.length - 5} more controls not clickable`);
  const first = memory.find((figure) => figure.millis >= kHeapFirstMillis);
  const last = memory[memory.length - 1];
  if (first !== undefined && last.millis >= kHeapCheckedFromMillis) {
    const growth = (key) => (last[key] - first[key]) / first[key];
    log(`heap ${first.heap} bytes at ${Math.round(first.millis / 1000)} s, ${last.heap} at ` +
        `${Math.round(last.millis / 1000)} s: ${(100 * growth("heap")).toFixed(1)} %; module ` +
        `memory ${first.memory} to ${last.memory}: ${(100 * growth("memory")).toFixed(1)} %`);
    assert.ok(growth("heap") <= kHeapLongestGrowth, "the page's heap grows");
    assert.ok(growth("memory") <= kHeapLongestGrowth, "the module's memory grows");
  }
});
