// The page in a lecture and on a course page: the pace of a run (?speed=X and the speed
// buttons, changed in the middle of an animation without a jump), a link that opens the page
// at the screen shown, the picture on paper, and the deployment's title lines from a
// settings.json beside the page.
"use strict";

const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { after, describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();

// A page of a context of its own; `said` collects the page's own console lines.
async function newPage(options = {}) {
  const page = await session.newPage(options);
  page.said = [];
  page.on("console", (message) => {
    if (message.text().startsWith("coursework:")) page.said.push(message.text());
  });
  return page;
}

async function picture(page) {
  return page.evaluate(() => window.coursework.pictureBits());
}

async function pressedSpeeds(page) {
  return page.locator("#speed [aria-pressed=true]").allTextContents();
}

const kSpeedLabels = new Map([[0.5, "½×"], [1, "1×"], [2, "2×"], [4, "4×"]]);

describe("the speed of a run", () => {
  test("?speed=X starts at X by the window's rule; any other value is said once and runs at 1",
       async () => {
    const page = await newPage();
    const cases = [
      // [?speed=, the button shown pressed, lines said]
      ["2", ["2×"], 0],
      ["0.5", ["½×"], 0],
      ["3", [], 0],
      ["8", [], 0],
      ["", ["1×"], 0],
      ["9", ["1×"], 1],
      ["0.1", ["1×"], 1],
      ["fast", ["1×"], 1],
      ["2x", ["1×"], 1],
      ["-1", ["1×"], 1],
    ];
    for (const [speed, pressed, lines] of cases) {
      page.said = [];
      await page.goto(`${session.server.url}/site/index.html?program=menu&speed=${speed}`);
      await web.waitForKeyWait(page);
      assert.deepStrictEqual(await pressedSpeeds(page), pressed, speed);
      assert.strictEqual(page.said.length, lines, `${speed}: ${page.said}`);
      if (lines > 0) assert.match(page.said[0], /speed.*0\.25 to 8.*it runs at 1/);
    }
    await page.context().close();
  });

  // Chromium's virtual time, run in steps from the test: the speed changes at a known point of
  // the animation, and the run's wall time must be the part before it at the old speed and the
  // rest at the new one. A change that started the clock again from the run's start would race
  // ahead (faster) or stall (slower).
  async function advance(cdp, budget) {
    const expired = new Promise((done) => cdp.once("Emulation.virtualTimeBudgetExpired", done));
    await cdp.send("Emulation.setVirtualTimePolicy", { policy: "advance", budget: budget });
    await expired;
  }

  const kChanges = [
    // [program, keys, speed at the start, speed after, virtual milliseconds into the run]
    ["fexal", " 5{enter}", 1, 4, 2000],
    ["fexal", " 5{enter}", 2, 0.5, 1000],
    ["solidify", " 2{enter}", 4, 2, 3000],
  ];
  for (const [program, keys, first, then, at] of kChanges) {
    test(`${program} after '${keys}': from ${first}x to ${then}x ${at} ms in, without a jump`,
         async () => {
      const expected = web.replayScreen(program, keys);
      const total = web.pausesMillis(expected.units, expected.paced);
      const page = await newPage();
      const cdp = await page.context().newCDPSession(page);
      await page.goto(`${session.server.url}/site/index.html?program=${program}&speed=${first}`);
      const presses = web.keyPresses(keys);
      for (const press of presses.slice(0, -1)) {
        await web.waitForKeyWait(page);
        await page.keyboard.press(press);
      }
      await web.waitForKeyWait(page);
      // From here on no time passes but what the test grants.
      await cdp.send("Emulation.setVirtualTimePolicy", { policy: "pause" });
      await page.keyboard.press(presses[presses.length - 1]);
      await advance(cdp, at);
      await page.getByRole("button", { name: kSpeedLabels.get(then), exact: true }).click();
      assert.deepStrictEqual(await pressedSpeeds(page), [kSpeedLabels.get(then)]);
      const wall = at + (total - at * first) / then;
      for (let granted = at; granted < 2 * wall; granted += 1000) {
        if (await page.evaluate(() => window.coursework.waitingForKey())) break;
        await advance(cdp, 1000);
      }
      const clock = await page.evaluate(() => window.coursework.clock());
      assert.deepStrictEqual([clock.units, clock.paced], [expected.units, expected.paced]);
      assert.ok(Math.abs(clock.millis - wall) <= 0.005 * wall + 5,
                `the run took ${clock.millis} ms for ${wall} ms`);
      assert.strictEqual(web.pictureDifference(await picture(page), expected.bits), "");
      await page.context().close();
    });
  }
});

describe("a link to this screen", () => {
  const kClipboard = { permissions: ["clipboard-read", "clipboard-write"] };

  // Makes the link (with or without skipping the animations) and reads it from the clipboard.
  async function copiedLink(page, skip) {
    await page.getByRole("checkbox", { name: "skip animations" }).setChecked(skip);
    await page.getByRole("button", { name: "Link to this screen" }).click();
    await page.waitForFunction(() => document.getElementById("status").textContent ===
                               "Link copied");
    return page.evaluate(() => navigator.clipboard.readText());
  }

  // Opens the link in a page of its own and hands back what it shows once its program waits.
  async function opened(link) {
    const page = await newPage(kClipboard);
    await page.goto(link);
    await web.waitForKeyWait(page);
    return page;
  }

  test("lindor's phase analysis, and a link made on a page opened from a link", async () => {
    const page = await newPage(kClipboard);
    await web.openProgram(page, session.server, "lindor");
    const keys = " b{enter}1{enter}1250{enter}50{enter}";
    await web.typeKeys(page, keys);
    const link = await copiedLink(page, false);
    assert.strictEqual(link, `${session.server.url}/site/index.html?program=lindor&keys=` +
                             encodeURIComponent(keys));
    const copy = await opened(link);
    assert.strictEqual(web.pictureDifference(await picture(copy), await picture(page)), "");
    // The copy goes on from there, and its own link holds the keys that brought it there too.
    const more = "e{enter}";
    await web.typeKeys(copy, more);
    const again = await opened(await copiedLink(copy, false));
    const expected = web.replayScreen("lindor", keys + more).bits;
    assert.strictEqual(web.pictureDifference(await picture(again), expected), "");
    // The keys typed after a link still reach the program.
    await web.typeKeys(page, more);
    assert.strictEqual(web.pictureDifference(await picture(page), expected), "");
    for (const shown of [page, copy, again]) await shown.context().close();
  });

  test("named keys, the brace and a program started from the menu", async () => {
    const page = await newPage(kClipboard);
    await page.goto(`${session.server.url}/site/index.html`);
    await web.typeKeys(page, "x1");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
    const keys = " h{enter}1{enter}1{lbrace}2{backspace}";
    await web.typeKeys(page, keys);
    const link = await copiedLink(page, false);
    // The keys are those typed since lindor started, not those of the menu.
    assert.strictEqual(new URL(link).searchParams.get("keys"), keys);
    const copy = await opened(link);
    assert.strictEqual(web.pictureDifference(await picture(copy),
                                             web.replayScreen("lindor", keys).bits), "");
    await page.context().close();
    await copy.context().close();
  });

  test("keys typed ahead that are no characters (F-keys, arrows) stay in the link", async () => {
    const keys = " e{enter}{up}{f2}1{enter}";
    const page = await newPage(kClipboard);
    await page.goto(`${session.server.url}/site/index.html?program=lindor&keys=` +
                    encodeURIComponent(keys));
    await web.waitForKeyWait(page);
    assert.strictEqual(new URL(await copiedLink(page, false)).searchParams.get("keys"), keys);
    await page.context().close();
  });

  test("an animation, held with F1 on the way, played again at the link's pace or skipped",
       async () => {
    const page = await newPage(kClipboard);
    await page.goto(`${session.server.url}/site/index.html?program=fexal&speed=8`);
    await web.typeKeys(page, " 5");
    await page.keyboard.press("Enter");
    await new Promise((done) => setTimeout(done, 300));
    await page.keyboard.press("F1");
    await web.waitForKeyWait(page, 2000);
    await page.keyboard.press("x");
    await web.waitForKeyWait(page);
    const expected = web.replayScreen("fexal", " 5{enter}");
    assert.strictEqual(web.pictureDifference(await picture(page), expected.bits), "");
    const atPace = web.pausesMillis(expected.units, expected.paced) / 8;

    const skipping = await copiedLink(page, true);
    assert.deepStrictEqual([...new URL(skipping).searchParams],
                           [["program", "fexal"], ["keys", " 5{enter}{f1}x"], ["speed", "8"],
                            ["skip", "1"]]);
    const skipped = await opened(skipping);
    assert.strictEqual(web.pictureDifference(await picture(skipped), expected.bits), "");
    const skippedClock = await skipped.evaluate(() => window.coursework.clock());
    assert.deepStrictEqual([skippedClock.units, skippedClock.paced],
                           [expected.units, expected.paced]);
    assert.ok(skippedClock.millis < atPace / 4, `skipped, it took ${skippedClock.millis} ms`);
    // Once there, the page runs at its pace again: the next animation is not skipped.
    await web.typeKeys(skipped, " 5{enter}");
    const next = await skipped.evaluate(() => window.coursework.clock());
    assert.ok(next.millis >= 0.9 * atPace, `the next run took ${next.millis} ms`);

    const played = await opened(await copiedLink(page, false));
    assert.strictEqual(web.pictureDifference(await picture(played), expected.bits), "");
    const playedClock = await played.evaluate(() => window.coursework.clock());
    assert.ok(playedClock.millis >= 0.9 * atPace, `played, it took ${playedClock.millis} ms`);
    for (const shown of [page, skipped, played]) await shown.context().close();
  });

  test("without the clipboard the link is shown selected, for copying by hand", async () => {
    const page = await newPage();
    await page.addInitScript(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error("not allowed"));
    });
    await web.openProgram(page, session.server, "eutectic");
    const keys = " b{enter}2{enter}700{enter}";
    await web.typeKeys(page, keys);
    const field = page.getByRole("textbox", { name: "Link to this screen" });
    assert.strictEqual(await field.isVisible(), false);
    await page.getByRole("button", { name: "Link to this screen" }).click();
    await field.waitFor();
    const shown = await page.evaluate(() => {
      const element = document.activeElement;
      return { id: element.id, whole: element.selectionStart === 0 &&
                                      element.selectionEnd === element.value.length };
    });
    assert.deepStrictEqual(shown, { id: "link-text", whole: true });
    const copy = await opened(await field.inputValue());
    assert.strictEqual(web.pictureDifference(await picture(copy),
                                             web.replayScreen("eutectic", keys).bits), "");
    await page.context().close();
    await copy.context().close();
  });
});

test("on paper the picture is dark on white, alone, at the window's proportions", async () => {
  const page = await newPage({ viewport: { width: 1000, height: 700 } });
  await web.openProgram(page, session.server, "lindor");
  await web.typeKeys(page, " b{enter}1{enter}1250{enter}50{enter}e{enter}");
  await page.getByRole("button", { name: "Keypad" }).click();
  await page.emulateMedia({ media: "print" });
  await page.waitForFunction(() => document.getElementById("screen").height === 880);
  const paper = await page.evaluate(() => {
    const screen = document.getElementById("screen");
    const shown = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    const bits = window.coursework.pictureBits();
    const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
    let wrong = 0;
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 640; ++x) {
        const sx = Math.floor(layout.x + (x + 0.5) * layout.width / 640);
        const sy = Math.floor(layout.y + (y + 0.5) * layout.height / 200);
        const lit = shown[(sy * screen.width + sx) * 4] >= 128;
        if (lit !== (bits[y * 640 + x] === "1")) ++wrong;
      }
    }
    const seen = ["bar", "tools", "keypad", "help", "screen"].filter((id) =>
        document.getElementById(id).getBoundingClientRect().height > 0);
    // The picture keeps the keys, and with them its focus ring on the screen; not on paper.
    const ring = [document.activeElement.id, getComputedStyle(screen).outlineStyle];
    return { width: screen.width, layout: layout, wrong: wrong, seen: seen, ring: ring,
             filter: getComputedStyle(screen).filter,
             background: getComputedStyle(document.body).backgroundColor };
  });
  assert.deepStrictEqual(paper, {
    width: 1280, layout: { x: 0, y: 0, width: 1280, height: 880, zoomX: 2, zoomY: 4 }, wrong: 0,
    seen: ["screen"], ring: ["screen", "none"], filter: "invert(1)",
    background: "rgb(255, 255, 255)" });
  // Back on the screen, the buffer follows the canvas's box again.
  await page.emulateMedia({ media: "screen" });
  await page.waitForFunction(() => {
    const screen = document.getElementById("screen");
    const box = screen.getBoundingClientRect();
    return screen.width === Math.round(box.width) && screen.height === Math.round(box.height) &&
           screen.height !== 880;
  });
  await page.context().close();
});

describe("the title lines from settings.json beside the page", () => {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), "coursework-settings-"));
  after(() => fs.rmSync(directory, { recursive: true, force: true }));

  // The title screen the runner draws with these lines in a settings file of the desktop's.
  function titleWith(lines) {
    const file = path.join(directory, "settings");
    fs.writeFileSync(file, Object.entries(lines).map(([key, text]) => `${key} = ${text}\n`)
                             .join(""));
    return web.replayScreen("lindor", "", ["--settings", file]).bits;
  }

  const kLines = { presenter: "Dr. A. Lecturer", institution: "Hall 3, Mining School",
                   authors: "The Materials Staff" };
  const kTooLong = "x".repeat(70);
  const kCases = [
    // [what, the file's text or null for none, the lines it gives or null for the build's own,
    //  lines said]
    ["all three lines", JSON.stringify(kLines), kLines, 0],
    ["one line, the others the build's", '{"institution": "Hall 3"}', { institution: "Hall 3" }, 0],
    ["no file", null, null, 0],
    ["not JSON", '{"presenter": "Dr. A"', null, 1],
    ["an array", '["Dr. A"]', null, 1],
    ["an unknown key", '{"speaker": "Dr. A"}', null, 1],
    ["a number", '{"presenter": 3}', null, 1],
    ["a line too long for its row", JSON.stringify({ presenter: kTooLong }), null, 1],
    ["a character the screen has not", '{"authors": "Ève"}', null, 1],
  ];
  const builtIn = web.replayScreen("lindor", "").bits;

  for (const [what, text, lines, said] of kCases) {
    test(what, async () => {
      if (text === null) session.server.files.delete("/site/settings.json");
      else session.server.files.set("/site/settings.json", text);
      const page = await newPage();
      await web.openProgram(page, session.server, "lindor");
      const expected = lines === null ? builtIn : titleWith(lines);
      if (lines !== null) assert.notStrictEqual(web.pictureDifference(expected, builtIn), "");
      assert.strictEqual(web.pictureDifference(await picture(page), expected), "");
      assert.strictEqual(page.said.length, said, page.said.join("\n"));
      if (said > 0) assert.match(page.said[0], /^coursework: settings\.json: .*built in$/);
      await page.context().close();
    });
  }

  test("kept for a visit without the network", async () => {
    session.server.files.set("/site/settings.json", JSON.stringify(kLines));
    const page = await newPage();
    await page.goto(`${session.server.url}/site/index.html?program=lindor`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The first visit's page came before its worker; the next one goes through it.
    await page.reload();
    await web.waitForKeyWait(page);
    await page.context().setOffline(true);
    await page.reload();
    await web.waitForKeyWait(page);
    assert.strictEqual(web.pictureDifference(await picture(page), titleWith(kLines)), "");
    await page.context().close();
    session.server.files.delete("/site/settings.json");
  });
});
