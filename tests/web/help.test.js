// The page's Help in headless Chromium: the Help button, reached from the keyboard, opens a
// dialog that names the running program and says what its screen waits for; Esc closes it;
// and no key typed while it is open reaches the program.
"use strict";

const assert = require("node:assert");
const { describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();

// Tab from the picture until the Help button has the focus, as a keyboard user gets there.
async function tabToHelp(page) {
  await page.focus("#screen");
  for (let i = 0; i < 30; ++i) {
    await page.keyboard.press("Tab");
    if (await page.evaluate(() => document.activeElement.id === "help-button")) return;
  }
  assert.fail("Tab never reaches the Help button");
}

const dialogOpen = (page) => page.evaluate(() => document.getElementById("help-dialog").open);
const dialogText = (page) => page.evaluate(() => document.getElementById("help-dialog").innerText);

// What the program has come to: its picture, its name and its text.
const programState = (page) => page.evaluate(() => ({
  program: window.coursework.program(),
  picture: window.coursework.pictureBits(),
  transcript: window.coursework.transcript(),
  waiting: window.coursework.waitingForKey(),
}));

describe("the Help dialog", () => {
  // [program, keys to its screen, words the dialog must hold]
  const kScreens = [
    ["lindor", " b{enter}1{enter}", ["phase diagrams: phases, compositions and the lever rule",
                                     "a temperature in °C", "e and Enter ends"]],
    ["lindor", " b{enter}2{enter}1250{enter}", ["or q to leave the program"]],
    ["eutectic", " b{enter}1{enter}800{enter}", ["eutectic diagrams", "composition"]],
    ["fexal", " ", ["heat treatments", "numbers of the menu", "Type 8 and Enter"]],
    ["solidify", " ", ["solidification of four alloys", "F1 pauses", "Type 5 and Enter"]],
  ];

  for (const [program, keys, words] of kScreens) {
    test(`${program}: opened from the keyboard, closed with Esc, no key reaching the program`,
         async () => {
      const page = await session.newPage();
      await web.openProgram(page, session.server, program);
      await web.typeKeys(page, keys);
      const before = await programState(page);

      await tabToHelp(page);
      await page.keyboard.press("Enter");
      assert.ok(await dialogOpen(page));
      const text = await dialogText(page);
      assert.match(text, new RegExp(program));
      for (const word of words) assert.ok(text.includes(word), `"${word}" in:\n${text}`);

      // Keys a student might type at the dialog: none is the program's.
      for (const key of ["5", "q", "e", "Enter", "Backspace", "F1", "F10", "Space", "x"]) {
        await page.keyboard.press(key);
        if (key === "Enter" || key === "Space") {
          // On the dialog's Close button they close it; open it again for the next key.
          if (!(await dialogOpen(page))) {
            await tabToHelp(page);
            await page.keyboard.press("Enter");
          }
        }
      }
      assert.ok(await dialogOpen(page));
      await page.keyboard.press("Escape");
      assert.ok(!(await dialogOpen(page)));
      // Give a stray key the time to be drawn before the state is read.
      await page.waitForTimeout(200);
      assert.deepStrictEqual(await programState(page), before);

      // Closed, the keys are the program's again.
      await page.focus("#screen");
      await page.keyboard.press("F10");
      await page.waitForFunction(() => window.coursework.program() === "menu");
      await page.context().close();
    });
  }

  test("no key at all arrives while it is open", async () => {
    const page = await session.newPage();
    await web.openProgram(page, session.server, "keys", "checks");
    await page.evaluate(() => (window.arrivedKeys = []));
    await page.click("#help-button");
    assert.ok(await dialogOpen(page));
    for (const key of ["a", "7", "F1", "F10", "ArrowUp", "Backspace", "Escape"]) {
      await page.keyboard.press(key);
    }
    assert.ok(!(await dialogOpen(page)));
    await page.waitForTimeout(200);
    assert.deepStrictEqual(await page.evaluate(() => window.arrivedKeys), []);
    // The next key after it closed does arrive.
    await page.keyboard.press("z");
    await web.waitForKeyWait(page);
    assert.deepStrictEqual(await page.evaluate(() => window.arrivedKeys), ["z"]);
    await page.context().close();
  });

  test("at the menu it says a digit starts a program, and nothing of answers", async () => {
    const page = await session.newPage();
    await page.goto(`${session.server.url}/site/index.html`);
    await web.waitForKeyWait(page);
    await page.click("#help-button");
    const text = await dialogText(page);
    assert.ok(text.includes("Type the digit of a program to start it."), text);
    assert.ok(!text.includes("Enter ends an answer"), text);
    await page.keyboard.press("Escape");
    await page.context().close();
  });

  test("during F1's pause it says how to go on, and the pause holds until the next key",
       async () => {
    const page = await session.newPage();
    await web.openProgram(page, session.server, "solidify");
    await web.typeKeys(page, " ");
    await page.keyboard.press("1");
    await page.keyboard.press("Enter");
    await page.keyboard.press("F1");
    await page.waitForFunction(() => window.coursework.paused());

    await tabToHelp(page);
    await page.keyboard.press("Enter");
    const text = await dialogText(page);
    assert.ok(text.includes("Now type: any key but F1 and F10 to go on"), text);
    assert.ok(!text.includes("watch the animation"), text);
    await page.keyboard.press("Escape");
    assert.ok(await page.evaluate(() => window.coursework.paused()));

    await page.focus("#screen");
    await page.keyboard.press("x");
    await page.waitForFunction(() => !window.coursework.paused());
    await page.context().close();
  });

  // A click on Help must not leave the focus on it: Enter at the program's next answer would
  // press Help again and never reach the program.
  for (const [how, options] of [["clicked", {}], ["tapped", { hasTouch: true }]]) {
    test(`${how} and closed with Esc, Enter and Space are the program's again`, async () => {
      const page = await session.newPage(options);
      await web.openProgram(page, session.server, "keys", "checks");
      await page.evaluate(() => (window.arrivedKeys = []));
      if (options.hasTouch) await page.tap("#help-button");
      else await page.click("#help-button");
      assert.ok(await dialogOpen(page));
      await page.keyboard.press("Escape");
      assert.ok(!(await dialogOpen(page)));
      for (const key of ["z", "Enter", "Space"]) {
        await page.keyboard.press(key);
        await web.waitForKeyWait(page);
      }
      assert.ok(!(await dialogOpen(page)));
      assert.deepStrictEqual(await page.evaluate(() => window.arrivedKeys), ["z", "\r", " "]);
      await page.context().close();
    });
  }
});
