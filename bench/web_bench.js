// Measured by hand, never by the tests (bench/web_bench.sh runs it in a visible Chromium window
// under a private Xvfb): the size of the site, the time from navigation to the first screen,
// the processor time at a prompt and during an animation, the time from a key to its echo on
// the canvas, and the error of 5000 single-unit delays against 5 s.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const web = require("../tests/web/browser.js");

// Processor time of all the descendants of this process (the browser playwright started), in
// nanoseconds: the scheduler's own count, summed over every thread.
function treeNanoseconds() {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch (error) {
      // The process has ended meanwhile.
    }
  }
  let total = 0;
  const pending = [...(children.get(process.pid) || [])];
  while (pending.length > 0) {
    const pid = pending.pop();
    pending.push(...(children.get(pid) || []));
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
      }
    } catch (error) {
      // The process has ended meanwhile.
    }
  }
  return total;
}

// The share of one core the browser takes over the next `seconds`.
async function coreShare(seconds) {
  const before = treeNanoseconds();
  const start = process.hrtime.bigint();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const wall = Number(process.hrtime.bigint() - start);
  return 100 * (treeNanoseconds() - before) / wall;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  console.log("site (build-web/site): bytes, gzipped -9");
  let gzipped = 0;
  for (const name of fs.readdirSync(path.join(web.webBuild, "site")).sort()) {
    const file = fs.readFileSync(path.join(web.webBuild, "site", name));
    const packed = zlib.gzipSync(file, { level: 9 }).length;
    gzipped += packed;
    console.log(`  ${name.padEnd(12)} ${String(file.length).padStart(8)} ${String(packed).padStart(8)}`);
  }
  console.log(`  all ${String(gzipped).padStart(25)}`);

  const server = await web.serve();
  const { chromium } = require("playwright-core");
  const browser = await chromium.launch({ executablePath: web.chromiumPath, headless: false,
                                          args: ["--no-sandbox", "--window-size=1300,700"] });
  const page = await browser.newPage({ viewport: null });

  for (const program of ["menu", "lindor"]) {
    const times = [];
    for (let i = 0; i < 10; ++i) {
      await page.goto(`${server.url}/site/index.html?program=${program}`);
      await web.waitForKeyWait(page);
      times.push(await page.evaluate(
          () => performance.getEntriesByName("coursework-first-wait")[0].startTime));
    }
    console.log(`first screen of ${program} after navigation: median ${median(times).toFixed(1)} ms ` +
                `(${Math.min(...times).toFixed(1)} to ${Math.max(...times).toFixed(1)}, 10 loads)`);
  }

  // The whole browser's share, and the page's own: the time its main thread spent on tasks.
  // Each is measured some seconds after the load, when the browser has finished compiling the
  // module again in the background and collecting what the start left.
  const devtools = await page.context().newCDPSession(page);
  await devtools.send("Performance.enable");
  const taskSeconds = async () => (await devtools.send("Performance.getMetrics")).metrics
      .find((metric) => metric.name === "TaskDuration").value;
  const idleShares = async (label) => {
    await new Promise((done) => setTimeout(done, 12000));
    const tasks = await taskSeconds();
    const browserShare = await coreShare(10);
    const pageShare = 100 * ((await taskSeconds()) - tasks) / 10;
    console.log(`${label}: ${browserShare.toFixed(2)} % of one core for the browser, ` +
                `${pageShare.toFixed(3)} % for the page's main thread (10 s)`);
  };
  await page.goto("about:blank");
  await idleShares("an empty page");
  await page.goto(`${server.url}/site/index.html`);
  await web.waitForKeyWait(page);
  await idleShares("the menu waiting for a key");
  await page.goto(`${server.url}/site/index.html?program=lindor`);
  await web.typeKeys(page, " b{enter}1{enter}12");
  await idleShares("lindor at an answer");

  // From a key's keydown to the picture that shows its echo reaching the canvas.
  await page.evaluate(() => {
    window.benchLatencies = [];
    let pressed = null;
    window.addEventListener("keydown", (event) => {
      pressed = event.timeStamp;
    }, { capture: true });
    // The module hands over the whole picture or only a changed part of it.
    for (const name of ["showPicture", "showPicturePart"]) {
      const show = window.courseworkPage[name];
      if (show === undefined) continue;
      window.courseworkPage[name] = (...picture) => {
        show(...picture);
        if (pressed !== null) window.benchLatencies.push(performance.now() - pressed);
        pressed = null;
      };
    }
  });
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press(i % 2 === 0 ? "5" : "Backspace");
    await web.waitForKeyWait(page);
  }
  const latencies = await page.evaluate(() => window.benchLatencies);
  console.log(`keydown to canvas: median ${median(latencies).toFixed(2)} ms, at most ` +
              `${Math.max(...latencies).toFixed(2)} ms (${latencies.length} keys)`);

  for (const [program, expected] of [["delays", 5000], ["pace", 5900]]) {
    await page.goto(`${server.url}/checks/index.html?program=${program}`);
    // Measured without looking at the page meanwhile, for that costs processor time too.
    const share = await coreShare(expected / 1000 - 0.5);
    await new Promise((done) => setTimeout(done, 1500));
    await web.waitForKeyWait(page, 60000);
    const { millis } = await page.evaluate(() => window.coursework.clock());
    console.log(`${program}: ${millis.toFixed(1)} ms for ${expected} ms of delays, error ` +
                `${(100 * (millis - expected) / expected).toFixed(3)} %, ` +
                `${share.toFixed(1)} % of one core while it ran`);
  }

  // A whole animation of the suite, paced against what the headless runner counts for it, with
  // the text of the screen hidden and shown (the panel follows the program as it draws).
  const animation = web.replayScreen("solidify", " 1{enter}");
  const expected = animation.units + 4 * animation.paced;
  for (const panel of ["hidden", "shown"]) {
    await page.goto(`${server.url}/site/index.html?program=solidify`);
    await web.waitForKeyWait(page);
    if (panel === "shown") await page.getByRole("button", { name: "Text of the screen" }).click();
    await web.typeKeys(page, " ");
    await page.keyboard.press("1");
    await page.keyboard.press("Enter");
    const tasks = await taskSeconds();
    const seconds = expected / 1000 - 1;
    const share = await coreShare(seconds);
    const pageShare = 100 * ((await taskSeconds()) - tasks) / seconds;
    await new Promise((done) => setTimeout(done, 2000));
    await web.waitForKeyWait(page, 60000);
    const { millis } = await page.evaluate(() => window.coursework.clock());
    const same = web.pictureDifference(await page.evaluate(() => window.coursework.pictureBits()),
                                       animation.bits) === "";
    const read = await page.evaluate(() => window.coursework.transcript()) === animation.transcript;
    console.log(`solidify's first animation, text panel ${panel}: ${millis.toFixed(1)} ms for ` +
                `${expected} ms of pauses, error ${(100 * (millis - expected) / expected).toFixed(3)} %, ` +
                `${share.toFixed(1)} % of one core while it ran (the page's main thread busy ` +
                `${pageShare.toFixed(2)} %); last screen and its text as ` +
                `replay's: ${same}, ${read}`);
  }

  await browser.close();
  await server.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
