// The screen as text in the page: coursework.transcript() is the headless runner's
// --transcript for the same keys; the live region says what is new at each wait and keeps its
// last words; the panel shows the whole text, follows the program and is shown or hidden by
// its button; the picture's label names the program.
"use strict";

const assert = require("node:assert");
const { before, describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();
let page;

before(async () => {
  await session.ready;
  page = await session.newPage();
});

const kLindorAnalysis = " b{enter}1{enter}1250{enter}50{enter}1100{enter}20{enter}900{enter}60{enter}";

// Every program's screens: title screens, menus, questions, an answer being typed, a phase
// analysis, charts, and results over a diagram.
const kTranscriptRuns = [
  ["menu", ""],
  ["menu", "x"],
  ["lindor", ""],
  ["lindor", kLindorAnalysis],
  ["lindor", " e{enter}2{enter}800{enter}"],
  ["lindor", " h{enter}1{enter}12{backspace}5"],
  ["eutectic", " b{enter}1{enter}800{enter}30{enter}"],
  ["eutectic", " b{enter}2{enter}700{enter}"],
  ["eutectic", " i{enter}3{enter}30{enter}"],
  ["fexal", ""],
  ["fexal", " 9{enter}"],
  ["solidify", " "],
  ["solidify", " 7{enter}"],
];

describe("coursework.transcript() is the runner's transcript", () => {
  for (const [program, keys] of kTranscriptRuns) {
    test(`${program} after '${keys}'`, async () => {
      const expected = web.replayScreen(program, keys);
      assert.strictEqual(expected.ending, "waiting");
      await web.openProgram(page, session.server, program);
      await web.typeKeys(page, keys);
      assert.strictEqual(await page.evaluate(() => window.coursework.transcript()),
                         expected.transcript);
    });
  }
});

function said() {
  return page.evaluate(() => document.getElementById("said").textContent);
}

describe("the live region", () => {
  test("after a phase analysis it says the last point's phase, composition and amount",
       async () => {
    await web.openProgram(page, session.server, "lindor");
    await web.typeKeys(page, kLindorAnalysis);
    assert.strictEqual(await page.evaluate(() => document.getElementById("said").ariaLive),
                       "polite");
    // One sentence of the newest point; the rows of the points before are not said again.
    assert.strictEqual(await said(), "900 °C: Alpha, 60.0 % Ni, 100.0 %.");
  });

  test("an answer's typed characters are said, and a key that brings nothing new leaves the " +
       "last words", async () => {
    await web.openProgram(page, session.server, "lindor");
    // The answer stands on its own row above the question.
    await web.typeKeys(page, " b{enter}1{enter}12");
    assert.strictEqual(await said(), "12");
    // F1 traps nothing here: the screen stays as it is.
    await web.typeKeys(page, "{f1}");
    assert.strictEqual(await said(), "12");
  });

  test("a new screen is said whole", async () => {
    await web.openProgram(page, session.server, "menu");
    const expected = web.replayScreen("menu", "");
    assert.strictEqual(await said(), expected.transcript.split("\n").filter((l) => l).join("\n"));
  });
});

describe("the panel with the text of the screen", () => {
  test("its button shows and hides the whole text, which follows the program", async () => {
    await web.openProgram(page, session.server, "lindor");
    const button = page.getByRole("button", { name: "Text of the screen" });
    const panel = page.getByRole("region", { name: "Text of the screen" });
    assert.strictEqual(await button.getAttribute("aria-expanded"), "false");
    assert.strictEqual(await panel.count(), 0);
    await button.click();
    assert.strictEqual(await button.getAttribute("aria-expanded"), "true");
    assert.strictEqual(await panel.textContent(),
                       await page.evaluate(() => window.coursework.transcript()));
    // The keys still go to the program, and the panel follows it.
    await web.typeKeys(page, " b{enter}1{enter}1250{enter}50{enter}");
    const expected = web.replayScreen("lindor", " b{enter}1{enter}1250{enter}50{enter}");
    // The screen's regions, each under its heading.
    assert.deepStrictEqual(await panel.getByRole("heading").allTextContents(),
                           ["Diagram", "Results", "Question"]);
    assert.match(await panel.textContent(), /Weight Percentage Nickel/);
    // Ctrl+A in the panel selects its text only, ready to copy.
    await panel.focus();
    await page.keyboard.press("Control+A");
    const selected = await page.evaluate(() => window.getSelection().toString());
    assert.match(selected, /^Diagram\n/);
    assert.match(selected, /Enter a temperature:/);
    assert.ok(!selected.includes("Text of the screen"), selected);
    await button.click();
    assert.strictEqual(await button.getAttribute("aria-expanded"), "false");
    assert.strictEqual(await panel.count(), 0);
    assert.strictEqual(await page.evaluate(() => window.coursework.transcript()),
                       expected.transcript);
  });
});

test("the picture's label names the program, and the menu as the suite's", async () => {
  for (const [program, name] of [["menu", "The suite's menu, the screen of the program"],
                                 ["lindor", "lindor, the screen of the program"],
                                 ["solidify", "solidify, the screen of the program"]]) {
    await web.openProgram(page, session.server, program);
    const screen = page.getByRole("application", { name: name, exact: true });
    assert.strictEqual(await screen.count(), 1, program);
  }
  // A program started from the menu is named as well.
  await web.openProgram(page, session.server, "menu");
  await web.typeKeys(page, "2");
  assert.strictEqual(await page.getByRole("application",
                                          { name: "eutectic, the screen of the program",
                                            exact: true }).count(), 1);
});
