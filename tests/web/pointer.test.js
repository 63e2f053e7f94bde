// A click or a tap on the page's picture answers as the runner's {point X,Y} does: the
// program's wait says what a pixel answers (a diagram's point, a menu's choice, a space at a
// wait for any key) and the page types those keys. Over a diagram the readout beside the
// picture gives the values under the pointer.
"use strict";

const assert = require("node:assert");
const { describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();
const newPage = (options) => session.newPage(options);

const kDesktop = { viewport: { width: 1366, height: 768 } };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                 hasTouch: true };

// Where the middle of a pixel of the picture lies on the page, in CSS pixels: through the
// canvas's box, its drawing buffer and the page's layout of the picture in it.
async function pagePoint(page, [x, y]) {
  return page.evaluate(([px, py]) => {
    const screen = document.getElementById("screen");
    const box = screen.getBoundingClientRect();
    const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
    const deviceX = layout.x + (px + 0.5) * layout.width / 640;
    const deviceY = layout.y + (py + 0.5) * layout.height / 200;
    return { x: box.left + deviceX * box.width / screen.width,
             y: box.top + deviceY * box.height / screen.height };
  }, [x, y]);
}

const pictureBits = (page) => page.evaluate(() => window.coursework.pictureBits());
const readout = (page) => page.evaluate(
    () => document.getElementById("pointer-readout").textContent);

// The title screen anywhere, "(b)  Cu-Ni" on the diagram menu, "1.  Phase Analysis" on the view
// menu, then two points of the copper-nickel diagram.
const kToCopperNickel = [[320, 100], [116, 60], [44, 28]];
const kPoints = [[150, 50], [200, 30]];
const notation = (pixels) => pixels.map(([x, y]) => `{point ${x},${y}}`).join("");

// Clicks (or taps) each pixel once the program waits for a key, as the runner hands over its
// points; returns how many it took.
async function point(page, pixels, how) {
  for (const pixel of pixels) {
    await web.waitForKeyWait(page);
    const at = await pagePoint(page, pixel);
    if (how === "tap") await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
  }
  await web.waitForKeyWait(page);
  return pixels.length;
}

describe("a click or a tap on the picture", () => {
  for (const [how, device] of [["click", kDesktop], ["tap", kPhone]]) {
    test(`a ${how} answers as the runner's points: menus, any key and the diagram`, async () => {
      const page = await newPage(device);
      await web.openProgram(page, session.server, "lindor");
      const pixels = [...kToCopperNickel, ...kPoints];
      await point(page, pixels, how);
      const expected = web.replayScreen("lindor", notation(pixels));
      assert.ok(expected.transcript.includes("1200.0 Alpha 64.0Cu-36.0Ni 100.0%"),
                expected.transcript);
      assert.strictEqual(web.pictureDifference(await pictureBits(page), expected.bits), "");
      // A fraction chart's question takes the temperature of the pointed pixel alone.
      await web.typeKeys(page, "e{enter} ");
      const chart = [[116, 60], [44, 44], [200, 40]];
      await point(page, chart, how);
      const expectedChart =
          web.replayScreen("lindor", notation(pixels) + "e{enter} " + notation(chart));
      assert.strictEqual(web.pictureDifference(await pictureBits(page), expectedChart.bits), "");
      await page.context().close();
    });
  }

  test("a link made after clicks holds the keys they typed", async () => {
    const page = await newPage({ ...kDesktop,
                                 permissions: ["clipboard-read", "clipboard-write"] });
    await web.openProgram(page, session.server, "lindor");
    await point(page, [...kToCopperNickel, [150, 50]], "click");
    await page.getByRole("button", { name: "Link to this screen" }).click();
    await page.waitForFunction(() => document.getElementById("status").textContent ===
                               "Link copied", null, { timeout: 5000 });
    const address = await page.evaluate(() => navigator.clipboard.readText());
    const keys = new URL(address).searchParams.get("keys");
    assert.strictEqual(keys, " b{enter}1{enter}1200{enter}36.0{enter}");
    // Opened, the link comes to the same screen.
    const opened = await newPage(kDesktop);
    await opened.goto(address);
    await web.waitForKeyWait(opened);
    assert.strictEqual(await pictureBits(opened), await pictureBits(page));
    await opened.context().close();
    await page.context().close();
  });

  test("points in a link's keys are clicked where the program waits", async () => {
    const page = await newPage(kDesktop);
    const keys = notation([...kToCopperNickel, ...kPoints]);
    await page.goto(`${session.server.url}/site/index.html?program=lindor&keys=` +
                    encodeURIComponent(keys));
    await page.waitForFunction(() => window.coursework !== undefined &&
                               window.coursework.waitingForKey() &&
                               window.coursework.transcript().includes("Cu-"), null,
                               { timeout: 20000 });
    assert.strictEqual(web.pictureDifference(await pictureBits(page),
                                             web.replayScreen("lindor", keys).bits), "");
    await page.context().close();
  });

  test("on the suite's menu a click on a program's line starts it", async () => {
    const page = await newPage(kDesktop);
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
    // eutectic's line, on the end of the line on what it teaches.
    await point(page, [[8 * 60, 8 * 14 + 3]], "click");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "eutectic");
    await page.context().close();
  });

  test("on a phone the Cu-Ni analysis of a pointed point takes at most 6 taps", async () => {
    const page = await newPage(kPhone);
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
    // lindor's line on the menu, then the title screen's "Press any key", the diagram, the view
    // and the point.
    let taps = await point(page, [[80, 8 * 13 + 4]], "tap");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
    const pressAnyKey = [8 * 40, 8 * 22 + 4];
    taps += await point(page, [pressAnyKey, [116, 60], [44, 28], [165, 30]], "tap");
    assert.ok(taps <= 6, `${taps} taps`);
    const expected = web.replayScreen("lindor", notation([pressAnyKey, [116, 60], [44, 28],
                                                          [165, 30]]));
    assert.ok(/^1435\.0 .*Cu-.*Ni/m.test(expected.transcript), expected.transcript);
    assert.strictEqual(web.pictureDifference(await pictureBits(page), expected.bits), "");
    await page.context().close();
  });
});

describe("the pointer's readout", () => {
  test("a mouse over the diagram reads its values beside the picture, with a crosshair",
       async () => {
    const page = await newPage(kDesktop);
    await web.openProgram(page, session.server, "lindor");
    await point(page, kToCopperNickel, "click");
    const before = await pictureBits(page);
    const at = await pagePoint(page, [150, 50]);
    await page.mouse.move(at.x, at.y);
    await page.waitForFunction(
        () => document.getElementById("pointer-readout").textContent !== "", null,
        { timeout: 5000 });
    assert.strictEqual(await readout(page), "1200 °C, 36.0 % Ni");
    assert.strictEqual(await page.evaluate(() => document.getElementById("screen").style.cursor),
                       "crosshair");
    // The readout stands outside the picture's element, and nothing new is drawn into it.
    const boxes = await page.evaluate(() => [document.getElementById("pointer-readout"),
                                             document.getElementById("screen")]
        .map((element) => element.getBoundingClientRect().toJSON()));
    const [line, screen] = boxes;
    assert.ok(line.bottom <= screen.top || line.top >= screen.bottom ||
              line.right <= screen.left || line.left >= screen.right, JSON.stringify(boxes));
    assert.strictEqual(await pictureBits(page), before);
    // Beside the diagram it says nothing.
    const beside = await pagePoint(page, [450, 150]);
    await page.mouse.move(beside.x, beside.y);
    assert.strictEqual(await readout(page), "");
    assert.strictEqual(await page.evaluate(() => document.getElementById("screen").style.cursor),
                       "");
    await page.context().close();
  });

  test("a finger reads while it is down, and lifted beside the diagram types nothing",
       async () => {
    const page = await newPage(kPhone);
    await web.openProgram(page, session.server, "lindor");
    await point(page, kToCopperNickel, "tap");
    const before = await pictureBits(page);
    const cdp = await page.context().newCDPSession(page);
    const down = await pagePoint(page, [150, 50]);
    const away = await pagePoint(page, [500, 150]);
    await cdp.send("Input.dispatchTouchEvent",
                   { type: "touchStart", touchPoints: [{ x: down.x, y: down.y }] });
    await page.waitForFunction(
        () => document.getElementById("pointer-readout").textContent !== "", null,
        { timeout: 5000 });
    assert.strictEqual(await readout(page), "1200 °C, 36.0 % Ni");
    await cdp.send("Input.dispatchTouchEvent",
                   { type: "touchMove", touchPoints: [{ x: away.x, y: away.y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await web.waitForKeyWait(page);
    assert.strictEqual(await readout(page), "");
    assert.strictEqual(await page.evaluate(() => window.coursework.waitingForKey()), true);
    assert.strictEqual(await pictureBits(page), before);
    await page.context().close();
  });
});
