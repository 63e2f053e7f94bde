// The page lays the picture out by its own copy of the backends' rule (page.js cannot call the
// module while it draws); here the copy must give what the rule itself gives, computed by the
// module, for drawables of many sizes. And the page itself, on the shapes of screen students
// use, from a small phone to a wide monitor: the picture first and as large as the shape
// allows, every control in a place of its own, large enough for a finger, and nothing moving
// once the page has loaded.
"use strict";

const assert = require("node:assert");
const { describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();

test("the page's layout of the picture is the backends' for every drawable size", async () => {
  const page = await session.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await web.openProgram(page, session.server, "layout", "checks");
  const { count, wrong } = await page.evaluate(() => {
    const differ = [];
    for (const { drawable, layout } of window.nativeLayouts) {
      const ours = window.courseworkPage.layOutPicture(drawable[0], drawable[1]);
      if (JSON.stringify(ours) !== JSON.stringify(layout)) differ.push({ drawable, layout, ours });
    }
    return { count: window.nativeLayouts.length, wrong: differ.slice(0, 5) };
  });
  assert.strictEqual(count, 572 * 219);
  assert.deepStrictEqual(wrong, []);
  assert.deepStrictEqual(errors, []);
  await page.context().close();
});

// The longest lines the page shows beside the picture while a program runs.
const kPausedLine = "Paused: press any other key to go on.";
const kReadout = "1250 °C, 35.0 % Ni";

// Everything the page shows that a student reads or touches, as boxes in CSS pixels: the
// picture (where the canvas draws it) and the canvas itself, every shown key, button, check box
// and label, the help line, the status lines and the pointer's readout. The status line and
// the readout are given their longest text first, so that their boxes are those they can take.
async function pageParts(page) {
  return page.evaluate(([paused, readout]) => {
    // As the page opens, whatever a tap on a control low on the page scrolled.
    window.scrollTo(0, 0);
    document.getElementById("status").textContent = paused;
    document.getElementById("pointer-readout").textContent = readout;
    const box = (element) => {
      const rect = element.getBoundingClientRect();
      return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom,
               width: rect.width, height: rect.height };
    };
    const screen = document.getElementById("screen");
    const canvas = box(screen);
    const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
    const scale = canvas.width / screen.width;
    const picture = { left: canvas.left + layout.x * scale, top: canvas.top + layout.y * scale,
                      width: layout.width * scale, height: layout.height * scale };
    picture.right = picture.left + picture.width;
    picture.bottom = picture.top + picture.height;
    const parts = [];
    const add = (kind, element, name) => {
      const rect = box(element);
      if (rect.width > 0 && rect.height > 0) parts.push({ kind: kind, name: name, ...rect });
    };
    add("canvas", screen, "the canvas");
    for (const button of document.querySelectorAll("button")) {
      if (button.closest("dialog") !== null) continue;
      add(button.closest("#keypad") !== null ? "key" : "button", button,
          button.id || button.textContent);
    }
    for (const input of document.querySelectorAll("input")) add("input", input, input.id);
    for (const label of document.querySelectorAll("label")) add("label", label, label.textContent);
    for (const id of ["help", "status", "failure", "pointer-readout"]) {
      add("line", document.getElementById(id), id);
    }
    const scrolls = { width: document.documentElement.scrollWidth,
                      height: document.documentElement.scrollHeight };
    return { picture: picture, parts: parts, scrolls: scrolls,
             viewport: { width: window.innerWidth, height: window.innerHeight } };
  }, [kPausedLine, kReadout]);
}

function overlaps(a, b) {
  return a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 &&
         b.top < a.bottom - 0.01;
}

// A label holds its check box; the two are one control.
function nested(a, b) {
  const inside = (inner, outer) => inner.left >= outer.left && inner.right <= outer.right &&
                                   inner.top >= outer.top && inner.bottom <= outer.bottom;
  return (a.kind === "label" && b.kind === "input" && inside(b, a)) ||
         (b.kind === "label" && a.kind === "input" && inside(a, b));
}

function overlapping(parts) {
  const found = [];
  for (let i = 0; i < parts.length; ++i) {
    for (let j = i + 1; j < parts.length; ++j) {
      if (overlaps(parts[i], parts[j]) && !nested(parts[i], parts[j])) {
        found.push(`${parts[i].name} over ${parts[j].name}`);
      }
    }
  }
  return found;
}

const kPhone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kTablet = { deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kDesktop = { deviceScaleFactor: 1 };

// Each shape of screen: its size, the browser's device, what the picture must at least take
// (its width, or its height as a share of the window's), and the smallest key it must offer.
const kScreens = [
  // Phones in portrait, with and without their browser's bars, small and large.
  [390, 664, kPhone, { width: 370 }, 32],
  [390, 844, kPhone, { width: 370 }, 32],
  [320, 320, kPhone, { width: 320 }, 24],
  [360, 640, kPhone, { width: 360 }, 32],
  [412, 915, kPhone, { width: 412 }, 36],
  // Phones on their side.
  [740, 320, kPhone, { heightShare: 0.7 }, 24],
  [667, 375, kPhone, { heightShare: 0.7 }, 24],
  [844, 390, kPhone, { heightShare: 0.7 }, 32],
  // Tablets, a laptop and a monitor.
  [820, 1180, kTablet, { width: 820 }, 40],
  [1180, 820, kTablet, { heightShare: 0.65 }, 40],
  [1024, 768, kTablet, { heightShare: 0.55 }, 40],
  [1366, 768, kTablet, { heightShare: 0.8 }, 40],
  [1920, 1080, kDesktop, { heightShare: 0.85 }, 40],
];

describe("the page on every shape of screen", () => {
  for (const [width, height, device, least, smallestKey] of kScreens) {
    const size = `${width} x ${height}`;
    test(`${size}: the picture first, nothing over anything else, keys for a finger`,
         async () => {
      const page = await session.newPage({ viewport: { width: width, height: height },
                                           ...device });
      await web.openProgram(page, session.server, "menu");
      // With the keypad and without it (shown at first on touch screens only).
      for (const keypad of device.hasTouch ? [true, false] : [false, true]) {
        const shown = await page.evaluate(() => document.body.classList.contains("keypad"));
        if (shown !== keypad) await page.getByRole("button", { name: "Keypad" }).click();
        const state = `${size}, keypad ${keypad ? "shown" : "hidden"}`;
        const layout = await pageParts(page);
        const { picture, parts, viewport } = layout;
        assert.deepStrictEqual(overlapping(parts), [], state);
        assert.ok(!parts.some((part) => part.kind !== "canvas" && overlaps(part, picture)), state);
        // Nothing beyond the window's sides.
        assert.ok(layout.scrolls.width <= viewport.width, `${state}: ${layout.scrolls.width}`);
        // The picture and the status line above it in the window as it opens.
        const status = parts.find((part) => part.name === "status");
        assert.ok(status.bottom <= picture.top && status.top >= 0, state);
        assert.ok(picture.left >= 0 && picture.right <= viewport.width + 0.01 &&
                  picture.bottom <= viewport.height + 0.01, `${state}: ${JSON.stringify(picture)}`);
        if (least.width !== undefined) {
          assert.ok(picture.width >= least.width - 0.01, `${state}: ${picture.width} wide`);
        } else {
          assert.ok(picture.height >= least.heightShare * height,
                    `${state}: ${picture.height} high`);
        }
        // Every target at least 24 x 24, the keys as large as the screen allows.
        for (const part of parts.filter((p) => ["key", "button", "input"].includes(p.kind))) {
          if (part.name === "link-text") continue;
          assert.ok(part.width >= 24 && part.height >= 24, `${state}: ${JSON.stringify(part)}`);
        }
        const keys = parts.filter((part) => part.kind === "key");
        assert.strictEqual(keys.length, keypad ? 44 : 0, state);
        for (const key of keys) {
          assert.ok(key.width >= smallestKey && key.height >= Math.min(smallestKey, 36) - 0.01,
                    `${state}: ${JSON.stringify(key)}`);
        }
        // The buttons every student needs, in sight on a phone's screen, and all the page's
        // buttons shown.
        for (const name of ["keypad-button", "text-button", "download-data", "help-button"]) {
          const button = parts.find((part) => part.name === name);
          assert.ok(button !== undefined, `${state}: ${name}`);
          if (width > 320 && ["keypad-button", "text-button"].includes(name)) {
            assert.ok(button.bottom <= viewport.height + 0.01, `${state}: ${JSON.stringify(button)}`);
          }
        }
      }
      // The text of the screen opens below the picture or beside it, over nothing, and leaves
      // the picture as it was.
      const before = await pageParts(page);
      await page.getByRole("button", { name: "Text of the screen" }).click();
      const after = await pageParts(page);
      assert.deepStrictEqual(
          [after.picture.width, after.picture.height, after.picture.left, after.picture.top],
          [before.picture.width, before.picture.height, before.picture.left,
           before.picture.top]);
      const panel = await page.evaluate(() => {
        const rect = document.getElementById("text").getBoundingClientRect();
        return { kind: "panel", name: "the text panel", left: rect.left, top: rect.top,
                 right: rect.right, bottom: rect.bottom };
      });
      assert.ok(panel.bottom > panel.top);
      assert.deepStrictEqual(overlapping([panel, ...after.parts]), [], size);
      assert.ok(panel.top >= after.picture.bottom || panel.left >= after.picture.right, size);
      await page.context().close();
    });
  }
});

describe("nothing moves once the page has loaded", () => {
  for (const [what, options] of [
    ["a phone in portrait", { viewport: { width: 390, height: 664 }, ...kPhone }],
    ["a larger phone in portrait", { viewport: { width: 412, height: 823 }, ...kPhone }],
    ["a phone on its side", { viewport: { width: 667, height: 375 }, ...kPhone }],
    ["a laptop", { viewport: { width: 1366, height: 768 } }],
  ]) {
    test(`${what}: the keypad and the controls are there before the suite, and do not shift`,
         async () => {
      const page = await session.newPage({ serviceWorkers: "block", ...options });
      await page.addInitScript(() => {
        window.shifted = 0;
        new PerformanceObserver((list) => {
          // Every shift counts: nothing is typed or tapped while the page loads.
          for (const entry of list.getEntries()) window.shifted += entry.value;
        }).observe({ type: "layout-shift", buffered: true });
      });
      const release = await web.holdModule(page);
      await page.goto(`${session.server.url}/site/index.html`, { waitUntil: "domcontentloaded" });
      // While the suite loads: the keys and the buttons are in the page, the keys unseen.
      const loading = await page.evaluate(() => ({
        keys: document.querySelectorAll("#keypad button").length,
        buttons: ["keypad-button", "text-button", "download-data", "help-button",
                  "pointer-readout", "help-dialog"].filter((id) => document.getElementById(id)),
        keysSeen: getComputedStyle(document.getElementById("keypad")).visibility === "visible",
      }));
      assert.deepStrictEqual(loading, {
        keys: 44, keysSeen: false,
        buttons: ["keypad-button", "text-button", "download-data", "help-button",
                  "pointer-readout", "help-dialog"] });
      await new Promise((done) => setTimeout(done, 300));
      release();
      await web.waitForKeyWait(page);
      await new Promise((done) => setTimeout(done, 500));
      assert.strictEqual(await page.evaluate(() => getComputedStyle(
          document.getElementById("keypad")).visibility), "visible");
      const shifted = await page.evaluate(() => window.shifted);
      console.log("SHIFT", what, shifted);
      assert.ok(shifted < 0.001, `layout shift ${shifted}`);
      assert.ok((await page.getAttribute('meta[name="description"]', "content")).length > 40);
      await page.context().close();
    });
  }
});
