// The suite's page in headless Chromium: what the canvas shows equals the headless runner's
// picture for the same keys, typed as real key presses; keys arrive as the programs know them;
// F10 and quitting come back to the suite's menu on the same page; F1 holds an animation; the
// picture is shown with the window's proportions on the device's own pixels.
"use strict";

const assert = require("node:assert");
const { before, describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();
const newPage = (options) => session.newPage(options);

// Scripted runs whose screens are fixed by their keys: the menu, every program's first screens,
// the views of lindor and eutectic, answers being typed, and wrong answers asked again.
const kScreenRuns = [
  ["menu", ""],
  ["menu", "x"],
  ["menu", "q"],
  ["menu", "2"],
  ["lindor", ""],
  ["lindor", " "],
  ["lindor", " b{enter}"],
  ["lindor", " b{enter}1{enter}"],
  ["lindor", " b{enter}1{enter}1250{enter}50{enter}"],
  ["lindor", " b{enter}1{enter}1250{enter}50{enter}e"],
  ["lindor", " b{enter}1{enter}1250{enter}50{enter}e{enter}"],
  ["lindor", " e{enter}2{enter}800{enter}"],
  ["lindor", " b{enter}3{enter}50{enter}"],
  ["lindor", " h{enter}1{enter}12{backspace}5"],
  ["lindor", " x{enter}"],
  ["eutectic", ""],
  ["eutectic", " "],
  ["eutectic", " b{enter}1{enter}800{enter}30{enter}"],
  ["eutectic", " b{enter}1{enter}800{enter}30{enter}e{enter}"],
  ["eutectic", " b{enter}2{enter}700{enter}"],
  ["eutectic", " i{enter}3{enter}30{enter}"],
  ["eutectic", " z{enter}"],
  ["fexal", ""],
  ["fexal", " "],
  ["fexal", " 9{enter}"],
  ["solidify", ""],
  ["solidify", " "],
  ["solidify", " 7{enter}"],
];

describe("the canvas shows what the headless runner draws", () => {
  let page;
  before(async () => {
    page = await newPage();
  });

  for (const [program, keys] of kScreenRuns) {
    test(`${program} after '${keys}'`, async () => {
      const expected = web.replayScreen(program, keys);
      await web.openProgram(page, session.server, program);
      await web.typeKeys(page, keys);
      // A run that leaves its program ends where the page goes on with the next one; leaving
      // the suite itself brings its menu back.
      const next = /^start (.*)$/.exec(expected.ending);
      if (next !== null || expected.ending === "menu" || expected.ending === "exit") {
        const shown = next !== null ? next[1] : "menu";
        assert.strictEqual(await page.evaluate(() => window.coursework.program()), shown);
        return;
      }
      assert.strictEqual(expected.ending, "waiting");
      assert.strictEqual(await page.evaluate(() => window.coursework.program()), program);
      const actual = await page.evaluate(() => window.coursework.pictureBits());
      assert.strictEqual(actual.length, 640 * 200);
      assert.strictEqual(web.pictureDifference(actual, expected.bits), "");
    });
  }
});

describe("keys reach the program as it knows them", () => {
  let page;
  before(async () => {
    page = await newPage();
    await web.openProgram(page, session.server, "keys", "checks");
    await page.evaluate(() => {
      window.keyEdges = [];
      window.addEventListener("keydown", (event) => {
        window.keyEdges.push([event.key, event.defaultPrevented]);
      });
    });
  });

  async function pressAndCollect(press) {
    await page.evaluate(() => {
      window.arrivedKeys = [];
      window.keyEdges = [];
    });
    await press();
    await web.waitForKeyWait(page);
    return page.evaluate(() => ({ arrived: window.arrivedKeys, edges: window.keyEdges }));
  }

  test("named keys, the space and typed characters", async () => {
    const presses = ["Enter", "Backspace", "Escape", "F1", "F10", "ArrowUp", "ArrowDown",
                     "ArrowLeft", "ArrowRight", "Space", "a", "A", "7", "@", "~", "F2"];
    const expected = ["\r", "\b", "\x1b", "\0;", "\0D", "\0H", "\0P", "\0K", "\0M", " ",
                      "a", "A", "7", "@", "~", "\0<"];
    const { arrived, edges } = await pressAndCollect(async () => {
      for (const key of presses) {
        await page.keyboard.press(key);
        await web.waitForKeyWait(page);
      }
    });
    assert.deepStrictEqual(arrived, expected);
    // None of them is left to the browser: F1 would open its help, F10 its menu.
    assert.ok(edges.every(([, prevented]) => prevented), JSON.stringify(edges));
  });

  test("Tab and Shift+Tab move the focus between the page's controls, and no program gets them",
       async () => {
    await page.focus("#screen");
    const focused = [];
    const focus = async () => focused.push(await page.evaluate(() => document.activeElement.id));
    const shown = [];
    const expanded = async () => shown.push(await page.getAttribute("#keypad-button",
                                                                    "aria-expanded"));
    const { arrived, edges } = await pressAndCollect(async () => {
      await page.keyboard.press("Tab");
      await focus();
      // At a button, Enter and Space press it; the other keys still go to the program.
      await page.keyboard.press("Enter");
      await expanded();
      await page.keyboard.press("Space");
      await expanded();
      await page.keyboard.press("z");
      await page.keyboard.press("Shift+Tab");
      await focus();
      await page.keyboard.press("y");
    });
    assert.deepStrictEqual(focused, ["keypad-button", "screen"]);
    assert.deepStrictEqual(arrived, ["z", "y"]);
    const left = edges.filter(([key]) => ["Tab", "Enter", " "].includes(key));
    assert.ok(left.length === 4 && left.every(([, prevented]) => !prevented), JSON.stringify(edges));
    assert.deepStrictEqual(shown, ["true", "false"]);
  });

  test("an AltGr character and a macOS Option character are typed", async () => {
    const { arrived } = await pressAndCollect(async () => {
      // AltGr reports Ctrl and Alt as well (on Windows); only the AltGraph state tells it from a
      // shortcut. The browser gives scripts no real AltGr key, so this one is made in the page.
      await page.evaluate(() => {
        window.dispatchEvent(new KeyboardEvent("keydown", {
          key: "@", code: "KeyQ", ctrlKey: true, altKey: true, modifierAltGraph: true }));
      });
      await web.waitForKeyWait(page);
      await page.keyboard.down("Alt");
      await page.keyboard.press("|");
      await page.keyboard.up("Alt");
    });
    assert.deepStrictEqual(arrived, ["@", "|"]);
  });

  test("Ctrl, Meta and Alt shortcuts stay the browser's", async () => {
    const { arrived, edges } = await pressAndCollect(async () => {
      for (const key of ["Control+a", "Control+Shift+K", "Meta+c", "Alt+f", "Alt+Enter",
                         "F11", "F12"]) {
        await page.keyboard.press(key);
      }
      await page.keyboard.press("z");
    });
    assert.deepStrictEqual(arrived, ["z"]);
    const left = edges.filter(([key]) => key !== "z" && !["Control", "Shift", "Meta", "Alt"]
                                                           .includes(key));
    assert.ok(left.length >= 7 && left.every(([, prevented]) => !prevented), JSON.stringify(edges));
  });
});

describe("the suite comes back to its menu", () => {
  let page;
  const menuScreen = web.replayScreen("menu", "").bits;
  before(async () => {
    page = await newPage();
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
  });

  async function expectMenu() {
    await web.waitForKeyWait(page);
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "menu");
    const screen = await page.evaluate(() => window.coursework.pictureBits());
    assert.strictEqual(web.pictureDifference(screen, menuScreen), "");
  }

  test("the page starts the menu", async () => {
    await expectMenu();
  });

  test("the page holds the suite's list of programs for its help, in the menu's order", async () => {
    const programs = await page.evaluate(() => window.courseworkPrograms.map(
        (program) => [program.name, program.key, program.about.length > 0, program.quitKey]));
    const listed = web.suitePrograms();
    assert.deepStrictEqual(programs.map(([name, key]) => [name, key]),
                           listed.map((name, index) => [name, String(index + 1)]));
    for (const [name, , about, quitKey] of programs) {
      assert.ok(about && quitKey.length === 1, name);
    }
  });

  test("F10 leaves every program at its title screen, lindor also inside answers", async () => {
    const runs = [...web.suitePrograms().map((program) => [program, "{f10}"]),
                  ["lindor", " b{enter}12{f10}"],
                  ["lindor", " b{enter}1{enter}{f10}"], ["eutectic", " b{enter}1{enter}8{f10}"]];
    for (const [program, keys] of runs) {
      await page.goto(`${session.server.url}/site/index.html?program=${program}`);
      await web.typeKeys(page, keys);
      await expectMenu();
    }
  });

  test("quitting a program brings the menu back, and the menu starts programs", async () => {
    await page.goto(`${session.server.url}/site/index.html?program=lindor`);
    await web.typeKeys(page, " q{enter}");
    await expectMenu();
    await web.typeKeys(page, "1");
    assert.strictEqual(await page.evaluate(() => window.coursework.program()), "lindor");
    await web.typeKeys(page, " b{enter}1{enter}1250{enter}50{enter}e{enter}q");
    await expectMenu();
  });

  test("leaving the suite at its menu shows the menu again", async () => {
    await page.goto(`${session.server.url}/site/index.html`);
    for (const keys of ["q", "{esc}", "Q"]) {
      await web.typeKeys(page, keys);
      await expectMenu();
    }
  });
});

describe("keys in the middle of an animation", () => {
  let page;
  before(async () => {
    page = await newPage();
  });

  async function picture() {
    return page.evaluate(() => window.coursework.pictureBits());
  }

  async function pause(millis) {
    await new Promise((done) => setTimeout(done, millis));
  }

  async function startAnimation(program, choice) {
    await web.openProgram(page, session.server, program);
    await web.typeKeys(page, " ");
    await page.keyboard.press(choice);
    await page.keyboard.press("Enter");
    await pause(800);
    assert.strictEqual(await page.evaluate(() => window.coursework.waitingForKey()), false);
  }

  for (const [program, choice] of [["solidify", "1"], ["fexal", "2"]]) {
    test(`F1 holds ${program}'s animation until the next key, which goes on with it`, async () => {
      await startAnimation(program, choice);
      await page.keyboard.press("F1");
      await web.waitForKeyWait(page, 2000);
      const held = await picture();
      await pause(500);
      assert.strictEqual(web.pictureDifference(await picture(), held), "");
      await page.keyboard.press("x");
      await pause(500);
      assert.strictEqual(await page.evaluate(() => window.coursework.waitingForKey()), false);
      assert.notStrictEqual(web.pictureDifference(await picture(), held), "");
      assert.strictEqual(await page.evaluate(() => window.coursework.program()), program);
    });

    test(`F1 in ${program}'s animation says "Paused" above the picture until the next key`,
         async () => {
      await startAnimation(program, choice);
      const status = () => page.evaluate(() => document.getElementById("status").textContent);
      assert.strictEqual(await status(), "");
      await page.keyboard.press("F1");
      await web.waitForKeyWait(page, 2000);
      assert.strictEqual(await status(), "Paused: press any other key to go on.");
      const said = await page.locator("#status").boundingBox();
      const screen = await page.locator("#screen").boundingBox();
      assert.ok(said.width > 0 && said.y >= 0 && said.y + said.height <= screen.y,
                JSON.stringify([said, screen]));
      await page.keyboard.press("x");
      await page.waitForFunction(() => document.getElementById("status").textContent === "",
                                 null, { timeout: 2000 });
      assert.strictEqual(await page.evaluate(() => window.coursework.waitingForKey()), false);
    });

    test(`F10 during F1's pause in ${program} leaves for the menu, where nothing says "Paused"`,
         async () => {
      await startAnimation(program, choice);
      await page.keyboard.press("F1");
      await web.waitForKeyWait(page, 2000);
      await page.keyboard.press("F10");
      await web.waitForKeyWait(page, 2000);
      assert.strictEqual(await page.evaluate(() => window.coursework.program()), "menu");
      const status = () => page.evaluate(() => document.getElementById("status").textContent);
      assert.strictEqual(await status(), "");
      // Nor at the waits of the program started next.
      await page.keyboard.press("1");
      await web.waitForKeyWait(page, 2000);
      assert.strictEqual(await status(), "");
      await page.keyboard.press("F10");
      await web.waitForKeyWait(page, 2000);
    });

    test(`F10 leaves ${program}'s animation for the menu`, async () => {
      await startAnimation(program, choice);
      await page.keyboard.press("F10");
      await web.waitForKeyWait(page, 2000);
      assert.strictEqual(await page.evaluate(() => window.coursework.program()), "menu");
      assert.strictEqual(web.pictureDifference(await picture(), web.replayScreen("menu", "").bits),
                         "");
    });
  }
});

test("an F1 that pauses nothing says nothing", async () => {
  const page = await newPage();
  for (const [program, keys] of [["lindor", " b{enter}"], ["menu", ""]]) {
    await web.openProgram(page, session.server, program);
    await web.typeKeys(page, `${keys}{f1}`);
    assert.strictEqual(await page.evaluate(() => document.getElementById("status").textContent),
                       "", program);
  }
  await page.context().close();
});

describe("the picture on the device's pixels", () => {
  // A canvas of 1280 x 880 device pixels takes the picture magnified 2 x 4 and then only
  // stretched upwards by the smoothed step, so the middle of every picture pixel shows its
  // colour; the page's layout must be the window's.
  async function shownPicture(page, ratio) {
    await page.evaluate((deviceRatio) => {
      const screen = document.getElementById("screen");
      screen.style.flex = "none";
      screen.style.width = `${1280 / deviceRatio}px`;
      screen.style.height = `${880 / deviceRatio}px`;
    }, ratio);
    await page.waitForFunction(() => document.getElementById("screen").height === 880);
    await page.evaluate(() => new Promise((done) => {
      requestAnimationFrame(() => requestAnimationFrame(done));
    }));
    return page.evaluate(() => {
      const screen = document.getElementById("screen");
      const layout = window.courseworkPage.layOutPicture(screen.width, screen.height);
      const shown = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
      const bits = window.coursework.pictureBits();
      const wrong = [];
      for (let y = 0; y < 200; ++y) {
        for (let x = 0; x < 640; ++x) {
          const sx = Math.floor(layout.x + (x + 0.5) * layout.width / 640);
          const sy = Math.floor(layout.y + (y + 0.5) * layout.height / 200);
          const lit = shown[(sy * screen.width + sx) * 4] >= 128;
          if (lit !== (bits[y * 640 + x] === "1")) wrong.push([x, y, lit]);
        }
      }
      return { width: screen.width, height: screen.height, layout: layout, wrong: wrong };
    });
  }

  for (const ratio of [1, 2]) {
    test(`the drawing buffer, the layout and every pixel at device ratio ${ratio}`, async () => {
      const page = await newPage({ viewport: { width: 800, height: 600 },
                                   deviceScaleFactor: ratio });
      await web.openProgram(page, session.server, "lindor");
      await web.typeKeys(page, " b{enter}1{enter}1250{enter}50{enter}e{enter}");
      assert.deepStrictEqual(await shownPicture(page, ratio), {
        width: 1280, height: 880, wrong: [],
        layout: { x: 0, y: 0, width: 1280, height: 880, zoomX: 2, zoomY: 4 } });
      await page.context().close();
    });
  }

  test("the answer cursor lies over the picture: the two bottom rows of its cell", async () => {
    const page = await newPage({ viewport: { width: 800, height: 600 } });
    await web.openProgram(page, session.server, "lindor");
    await web.typeKeys(page, " b{enter}1{enter}12");
    const { wrong } = await shownPicture(page, 1);
    assert.strictEqual(wrong.length, 16, JSON.stringify(wrong));
    const cellX = Math.floor(wrong[0][0] / 8) * 8;
    const cellY = Math.floor(wrong[0][1] / 8) * 8;
    const expected = [];
    for (const y of [cellY + 6, cellY + 7]) {
      for (let x = cellX; x < cellX + 8; ++x) expected.push([x, y, true]);
    }
    assert.deepStrictEqual(wrong, expected);
    // The answer's cursor follows its last character.
    const { text } = web.replayScreen("lindor", " b{enter}1{enter}12");
    const row = cellY / 8 + 1;
    assert.strictEqual(text[row - 1].length, cellX / 8, JSON.stringify(text[row - 1]));
    await page.context().close();
  });
});
