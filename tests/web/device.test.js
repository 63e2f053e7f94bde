// The suite's page on the students' devices: the keypad on touch screens (and on demand
// everywhere), the loading and failure lines, the offline copy kept by the service worker, a
// hidden page that holds the program, and the page's landmarks and focus.
"use strict";

const assert = require("node:assert");
const { describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();
const newPage = (options) => session.newPage(options);

// The keypad's key for each of the runner's key presses.
const kKeypadNames = new Map([["Escape", "Esc"]]);

// Taps the keys on the keypad, each once the program waits for one (as web.typeKeys types).
async function tapKeys(page, notation) {
  for (const press of web.keyPresses(notation)) {
    await web.waitForKeyWait(page);
    const name = kKeypadNames.get(press) || press;
    await page.getByRole("button", { name: name, exact: true }).tap();
  }
  await web.waitForKeyWait(page);
}

// Where the picture lies on the page, in CSS pixels, and what else the page shows.
async function pageLayout(page) {
  return page.evaluate(() => {
    const screen = document.getElementById("screen");
    const box = screen.getBoundingClientRect();
    const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
    const scale = box.width / screen.width;
    const picture = { left: box.left + layout.x * scale, top: box.top + layout.y * scale,
                      right: box.left + (layout.x + layout.width) * scale,
                      bottom: box.top + (layout.y + layout.height) * scale };
    const keys = [...document.querySelectorAll("#keypad button")].map((button) => {
      const rect = button.getBoundingClientRect();
      return { name: button.textContent, left: rect.left, top: rect.top, right: rect.right,
               bottom: rect.bottom, width: rect.width, height: rect.height,
               shown: rect.width > 0 };
    });
    const help = document.getElementById("help").innerText;
    const scrolls = document.documentElement.scrollHeight > window.innerHeight ||
                    document.documentElement.scrollWidth > window.innerWidth;
    return { picture: picture, viewport: { width: window.innerWidth, height: window.innerHeight },
             keys: keys, help: help, scrolls: scrolls };
  });
}

function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const kKeypadKeys = [..."1234567890qwertyuiopasdfghjkl.zxcvbnm-", "Backspace", "Esc", "F1",
                     "F10", "Enter", "Space"];
const kHelpTail = "Enter ends an answer, F1 pauses an animation, F10 goes back to the menu.";

describe("the keypad and the help line on each device", () => {
  // Device, its browser context, whether the keypad shows at first, where it stands, the
  // smallest key it must offer (CSS pixels) and the help line's first words.
  const kDevices = [
    ["a phone in portrait", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                              isMobile: true, hasTouch: true },
     true, "below", [32, 44], "Use the keys below"],
    ["a phone in landscape", { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
                               isMobile: true, hasTouch: true },
     true, "beside", [32, 36], "Use the keys beside the picture"],
    ["a tablet in portrait", { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2,
                               isMobile: true, hasTouch: true },
     true, "below", [44, 44], "Use the keys below"],
    ["a tablet in landscape", { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2,
                                isMobile: true, hasTouch: true },
     true, "beside", [44, 44], "Use the keys beside the picture"],
    ["a laptop", { viewport: { width: 1366, height: 768 } },
     false, "beside", [44, 44], "Type at the keyboard"],
  ];

  for (const [device, options, shownAtFirst, place, [width, height], firstHelp] of kDevices) {
    test(`${device}: keypad ${shownAtFirst ? "shown" : "hidden"} at first, never over the picture`,
         async () => {
      const page = await newPage(options);
      await web.openProgram(page, session.server, "menu");
      let layout = await pageLayout(page);
      let helpStart = firstHelp;
      assert.strictEqual(layout.keys.every((key) => key.shown), shownAtFirst);
      if (!shownAtFirst) {
        assert.ok(layout.help.startsWith(`${helpStart}: ${kHelpTail}`), layout.help);
        assert.ok(layout.help.includes("Tab moves to the page's buttons."), layout.help);
        await page.getByRole("button", { name: "Keypad" }).click();
        layout = await pageLayout(page);
        helpStart = place === "below" ? "Use the keys below" : "Use the keys beside the picture";
      }
      assert.ok(layout.help.startsWith(`${helpStart}: ${kHelpTail}`), layout.help);
      assert.ok(!layout.help.includes("Tab"), layout.help);
      assert.strictEqual(await page.getAttribute("#keypad-button", "aria-expanded"), "true");
      assert.deepStrictEqual(layout.keys.map((key) => key.name), kKeypadKeys);
      for (const name of ["1", "e", ".", "Enter", "Backspace", "Space", "Esc", "F1", "F10"]) {
        assert.strictEqual(await page.getByRole("button", { name: name, exact: true }).count(), 1,
                           name);
      }
      for (const key of layout.keys) {
        assert.ok(key.width >= width && key.height >= height, JSON.stringify(key));
        assert.ok(!overlaps(key, layout.picture), `${key.name} lies over the picture`);
        assert.ok(key.left >= 0 && key.right <= layout.viewport.width &&
                  key.top >= 0 && key.bottom <= layout.viewport.height, JSON.stringify(key));
      }
      const keypadTop = Math.min(...layout.keys.map((key) => key.top));
      const keypadLeft = Math.min(...layout.keys.map((key) => key.left));
      if (place === "below") assert.ok(keypadTop >= layout.picture.bottom, JSON.stringify(layout));
      else assert.ok(keypadLeft >= layout.picture.right, JSON.stringify(layout));
      assert.strictEqual(layout.scrolls, false);
      if (device === "a phone in portrait") {
        assert.deepStrictEqual([layout.picture.left, layout.picture.right], [0, 390]);
      }
      await page.context().close();
    });
  }

  test("on a phone, keys tapped from the menu into lindor draw what the runner draws", async () => {
    const page = await newPage({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                 isMobile: true, hasTouch: true });
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
    await tapKeys(page, "1");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
    // A diagram, its phase analysis and two points of it.
    const keys = " b{enter}1{enter}1250{enter}50{enter}1300{enter}30{enter}";
    await tapKeys(page, keys);
    const expected = web.replayScreen("lindor", keys);
    assert.strictEqual(expected.ending, "waiting");
    assert.strictEqual(web.pictureDifference(
        await page.evaluate(() => window.coursework.pictureBits()), expected.bits), "");
    // The picture kept the keys: no key took the focus from it.
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), "screen");
    await tapKeys(page, "{f10}");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "menu");
    assert.strictEqual(web.pictureDifference(await page.evaluate(
        () => window.coursework.pictureBits()), web.replayScreen("menu", "").bits), "");
    await page.context().close();
  });

  test("clicked keys go the way of typed keys, and the keyboard keeps working", async () => {
    const page = await newPage({ viewport: { width: 1366, height: 768 } });
    await web.openProgram(page, session.server, "keys", "checks");
    await page.evaluate(() => {
      window.arrivedKeys = [];
    });
    await page.getByRole("button", { name: "Keypad" }).click();
    for (const name of ["Enter", "Backspace", "Esc", "F1", "F10", "Space", "q", ".", "-"]) {
      await page.getByRole("button", { name: name, exact: true }).click();
      await web.waitForKeyWait(page);
    }
    await page.keyboard.press("Enter");
    await web.waitForKeyWait(page);
    assert.deepStrictEqual(await page.evaluate(() => window.arrivedKeys),
                           ["\r", "\b", "\x1b", "\0;", "\0D", " ", "q", ".", "-", "\r"]);
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), "screen");
    await page.getByRole("button", { name: "Keypad" }).click();
    assert.strictEqual((await pageLayout(page)).keys.some((key) => key.shown), false);
    await page.context().close();
  });
});

describe("the page itself", () => {
  test("one main landmark, the picture focused as an application with its label and a ring",
       async () => {
    const page = await newPage({ viewport: { width: 1366, height: 768 } });
    await web.openProgram(page, session.server, "menu");
    assert.strictEqual(await page.getByRole("main").count(), 1);
    const screen = page.getByRole("application", { name: "The screen of the program" });
    assert.strictEqual(await screen.count(), 1);
    const focus = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return [document.activeElement.id, style.outlineStyle, parseFloat(style.outlineWidth),
              parseFloat(style.outlineOffset)];
    });
    assert.deepStrictEqual(focus, ["screen", "solid", 2, 2]);
    await page.context().close();
  });

  test("at the menu the page says what its leaving keys do there", async () => {
    const page = await newPage();
    await web.openProgram(page, session.server, "menu");
    const note = page.getByText("The suite stays open in the page; close the tab to leave.");
    assert.ok(await note.isVisible());
    await web.typeKeys(page, "q");
    assert.ok(await note.isVisible());
    await web.typeKeys(page, "1");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
    assert.strictEqual(await note.isVisible(), false);
    await page.context().close();
  });
});

describe("loading and failing", () => {
  const kMissing = "The suite is missing from this site; tell whoever runs the course page.";
  const kNetwork = "The suite could not load. Check your connection and reload the page.";
  const kNoWebAssembly = "This browser cannot run the suite. Open the page in an up-to-date browser.";

  // Waits for the sentence, which must come within a second, above the picture and in the
  // window, with the keypad hidden and nothing of the module's own words on the page.
  async function expectSaid(page, sentence) {
    const start = Date.now();
    await page.getByText(sentence).waitFor({ state: "visible", timeout: 1000 });
    assert.ok(Date.now() - start <= 1000);
    const seen = await page.evaluate(() => {
      const said = document.getElementById("failure").getBoundingClientRect();
      const screen = document.getElementById("screen").getBoundingClientRect();
      return { above: said.bottom <= screen.top, inWindow: said.top >= 0 &&
               said.bottom <= window.innerHeight && said.right <= window.innerWidth,
               keys: [...document.querySelectorAll("#keypad button")].some((key) =>
                   key.checkVisibility({ visibilityProperty: true })) };
    });
    assert.deepStrictEqual(seen, { above: true, inWindow: true, keys: false });
    const text = await page.evaluate(() => document.body.innerText);
    assert.ok(!/wasm|Aborted|RuntimeError|ASSERTIONS|emscripten|suite-/i.test(text), text);
    assert.ok(!text.includes("Loading"), text);
  }

  // The request that fails, how, and the sentence for it.
  const kFailures = [
    ["the WebAssembly file answered 404", "**/suite-*.wasm",
     (route) => route.fulfill({ status: 404 }), kMissing],
    ["the WebAssembly file refused", "**/suite-*.wasm",
     (route) => route.abort("connectionrefused"), kNetwork],
    ["the module's script answered 404", "**/suite-*.js",
     (route) => route.fulfill({ status: 404 }), kMissing],
    ["the module's script refused", "**/suite-*.js",
     (route) => route.abort("connectionrefused"), kNetwork],
  ];
  // On a phone in portrait (the keypad shown at first) and on its side.
  const kDevices = [{ width: 390, height: 664 }, { width: 667, height: 375 }];

  for (const [failure, pattern, answer, sentence] of kFailures) {
    for (const viewport of kDevices) {
      test(`${failure}: one sentence for the student within a second, ` +
           `${viewport.width} x ${viewport.height}`, async () => {
        const context = await session.browser.newContext({
          serviceWorkers: "block", viewport: viewport, isMobile: true, hasTouch: true });
        const page = await context.newPage();
        await page.route(pattern, answer);
        await page.goto(`${session.server.url}/site/index.html`, { waitUntil: "commit" });
        await expectSaid(page, sentence);
        await context.close();
      });
    }
  }

  test("a browser without WebAssembly is told it cannot run the suite", async () => {
    const context = await session.browser.newContext({ serviceWorkers: "block" });
    await context.addInitScript(() => {
      delete window.WebAssembly;
    });
    const page = await context.newPage();
    await page.goto(`${session.server.url}/site/index.html`, { waitUntil: "commit" });
    await expectSaid(page, kNoWebAssembly);
    await context.close();
  });

  test("a loading line until the first screen", async () => {
    const page = await newPage({ serviceWorkers: "block" });
    const release = await web.holdModule(page);
    await page.goto(`${session.server.url}/site/index.html`, { waitUntil: "domcontentloaded" });
    assert.strictEqual(await page.textContent("#status"), "Loading the suite…");
    release();
    await web.waitForKeyWait(page);
    assert.strictEqual(await page.textContent("#status"), "");
    assert.strictEqual(await page.isVisible("#failure"), false);
    await page.context().close();
  });
});

describe("offline after one visit", () => {
  test("a reload without the network shows the menu and runs lindor", async () => {
    const page = await newPage();
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
    const version = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return /suite-(\w+)\.js$/.exec(document.querySelector("script[src]").src)[1];
    });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The build's files, in a cache named by the build.
    const scope = `${session.server.url}/site/`;
    assert.deepStrictEqual(await page.evaluate(() => caches.keys()),
                           [`coursework ${scope} ${version}`]);
    await page.context().setOffline(true);
    await page.reload();
    await web.waitForKeyWait(page);
    assert.strictEqual(web.pictureDifference(await page.evaluate(
        () => window.coursework.pictureBits()), web.replayScreen("menu", "").bits), "");
    const keys = " b{enter}1{enter}1250{enter}50{enter}";
    await web.typeKeys(page, "1");
    await web.typeKeys(page, keys);
    assert.strictEqual(web.pictureDifference(await page.evaluate(
        () => window.coursework.pictureBits()), web.replayScreen("lindor", keys).bits), "");
    await page.context().setOffline(false);
    // Another build's worker takes over only with all its files, and drops the other caches.
    await page.evaluate(async (stale) => {
      await caches.open(stale);
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.unregister();
      await navigator.serviceWorker.register("service-worker.js");
    }, `coursework ${scope} 000000000000`);
    await page.waitForFunction((only) => caches.keys().then(
        (names) => names.length === 1 && names[0] === only), `coursework ${scope} ${version}`);
    await page.context().close();
  });
});

describe("a hidden page", () => {
  // Headless Chromium never hides its pages, so the test tells the page it is hidden as the
  // browser would: `document.hidden` and `visibilityState` say so and `visibilitychange` fires.
  async function setHidden(page, hidden) {
    return page.evaluate((hide) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hide });
      Object.defineProperty(document, "visibilityState", { configurable: true,
                                                           get: () => (hide ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
      return performance.now();
    }, hidden);
  }

  test("holds the animation: same delays and picture, and the hidden time added", async () => {
    const keys = " 5{enter}";
    const expected = web.replayScreen("fexal", keys);
    const page = await newPage();
    await web.openProgram(page, session.server, "fexal");
    await web.typeKeys(page, " 5");
    await page.keyboard.press("Enter");
    await new Promise((done) => setTimeout(done, 1500));
    const hiddenAt = await setHidden(page, true);
    // The program stands still while nobody sees it.
    await new Promise((done) => setTimeout(done, 100));
    const held = await page.evaluate(() => window.coursework.pictureBits());
    await new Promise((done) => setTimeout(done, 2000));
    assert.strictEqual(web.pictureDifference(
        await page.evaluate(() => window.coursework.pictureBits()), held), "");
    assert.strictEqual(await page.evaluate(() => window.coursework.waitingForKey()), false);
    const hiddenMillis = (await setHidden(page, false)) - hiddenAt;
    await web.waitForKeyWait(page, 60000);
    const clock = await page.evaluate(() => window.coursework.clock());
    assert.deepStrictEqual([clock.units, clock.paced], [expected.units, expected.paced]);
    assert.strictEqual(web.pictureDifference(
        await page.evaluate(() => window.coursework.pictureBits()), expected.bits), "");
    // Every pause in full after the hidden time, none raced through to catch up.
    const pauses = web.pausesMillis(expected.units, expected.paced);
    assert.ok(clock.millis >= pauses + hiddenMillis - 2 &&
              clock.millis <= 1.05 * pauses + hiddenMillis + 500,
              `${clock.millis} ms for ${pauses} ms of pauses and ${hiddenMillis} ms hidden`);
    await page.context().close();
  });
});
