// The page draws again only the part of the picture that changed from one frame to the next:
// after an animation the canvas shows what a whole compose of the same picture shows, and no
// pixel keeps an earlier frame.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();

// Sets the canvas's drawing buffer to `width` x `height` device pixels and waits until the
// screen has been composed at that size.
async function sizeScreen(page, width, height) {
  await page.evaluate(([w, h]) => {
    const screen = document.getElementById("screen");
    screen.style.flex = "none";
    screen.style.width = `${w}px`;
    screen.style.height = `${h}px`;
  }, [width, height]);
  await page.waitForFunction(([w, h]) => {
    const screen = document.getElementById("screen");
    return screen.width === w && screen.height === h;
  }, [width, height]);
  await page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(done));
  }));
}

// The red channel of every device pixel of the canvas, once the last picture shown is painted.
function screenGreys(page) {
  return page.evaluate(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const screen = document.getElementById("screen");
    const data = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    return Array.from(data.filter((_, i) => i % 4 === 0));
  });
}

// Picture pixels whose middle device pixel does not show their colour.
function wrongMiddles(page) {
  return page.evaluate(() => {
    const screen = document.getElementById("screen");
    const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
    const shown = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    const bits = window.coursework.pictureBits();
    let wrong = 0;
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 640; ++x) {
        const sx = Math.floor(layout.x + (x + 0.5) * layout.width / 640);
        const sy = Math.floor(layout.y + (y + 0.5) * layout.height / 200);
        if ((shown[(sy * screen.width + sx) * 4] >= 128) !== (bits[y * 640 + x] === "1")) ++wrong;
      }
    }
    return wrong;
  });
}

for (const [width, height] of [[1280, 880], [1003, 617]]) {
  test(`after an animation in ${width} x ${height} the canvas is as a whole compose draws it`,
       async () => {
    const page = await session.newPage({ viewport: { width: 1400, height: 1000 } });
    await web.openProgram(page, session.server, "solidify&speed=8");
    await sizeScreen(page, width, height);
    await web.typeKeys(page, " 1{enter}");
    const drawnInParts = await screenGreys(page);
    if (width === 1280) assert.strictEqual(await wrongMiddles(page), 0);
    // Another size and back: the whole picture composed afresh.
    await sizeScreen(page, 900, 600);
    await sizeScreen(page, width, height);
    const drawnWhole = await screenGreys(page);
    assert.strictEqual(drawnInParts.length, drawnWhole.length);
    let largest = 0;
    let beyondFewLevels = 0;
    for (let i = 0; i < drawnWhole.length; ++i) {
      const difference = Math.abs(drawnInParts[i] - drawnWhole[i]);
      largest = Math.max(largest, difference);
      if (difference > 8) ++beyondFewLevels;
    }
    assert.deepStrictEqual({ beyondFewLevels }, { beyondFewLevels: 0 }, `largest ${largest}`);
    await page.context().close();
  });
}
