// The screen by its parts in the page: the text panel shows each region under a heading and
// the results and the chart's amounts as tables; the live region says a new point of the
// results in one sentence; "Download data" and coursework.data() give the runner's --data.
"use strict";

const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { before, describe, test } = require("node:test");
const web = require("./browser.js");

const session = web.browserSession();
let page;

before(async () => {
  await session.ready;
  page = await session.newPage({ acceptDownloads: true });
});

// The runner's --data for these keys, as bytes.
function replayData(program, keys) {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), "coursework-data-"));
  const file = path.join(directory, "data.csv");
  try {
    web.replayScreen(program, keys, ["--data", file]);
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(directory, { recursive: true, force: true });
  }
}

const kAnalysis = " b{enter}1{enter}1300{enter}20{enter}1250{enter}35{enter}";

async function showPanel() {
  await page.getByRole("button", { name: "Text of the screen" }).click();
  return page.getByRole("region", { name: "Text of the screen" });
}

describe("the text panel by the screen's parts", () => {
  test("a heading a region and a table of the results with header cells", async () => {
    await web.openProgram(page, session.server, "lindor");
    await web.typeKeys(page, kAnalysis);
    const panel = await showPanel();
    assert.deepStrictEqual(await panel.getByRole("heading").allTextContents(),
                           ["Diagram", "Results", "Question"]);
    const table = panel.getByRole("table", { name: "Results" });
    assert.strictEqual(await table.count(), 1);
    assert.deepStrictEqual(await table.getByRole("columnheader").allTextContents(),
                           ["Temperature °C", "Phase", "Composition", "Amount"]);
    const rows = await table.locator("tbody tr").evaluateAll(
        (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.deepStrictEqual(rows, [["1300", "Liquid", "20.0 % Ni", "100.0 %"],
                                  ["1250", "Liquid", "29.5 % Ni", "57.6 %"],
                                  ["", "Alpha", "42.5 % Ni", "42.4 %"]]);
    // The diagram's block keeps its lines.
    assert.match(await panel.textContent(), /Cu 10 20 30 40 50 60 70 80 90 Ni/);
  });

  test("the chart's amounts at its grid lines as a table, and a screen without regions as " +
       "its text", async () => {
    await web.openProgram(page, session.server, "eutectic");
    await web.typeKeys(page, " e{enter}3{enter}40{enter}");
    const panel = await showPanel();
    assert.deepStrictEqual(await panel.getByRole("heading").allTextContents(),
                           ["Diagram", "Chart", "Question"]);
    const table = panel.getByRole("table", { name: "Amounts at the grid lines" });
    assert.deepStrictEqual(await table.getByRole("columnheader").allTextContents(),
                           ["°C", "Liquid", "Alpha", "Beta"]);
    assert.strictEqual(await table.locator("tbody tr").count(), 11);
    assert.match(await panel.textContent(), /Amount %/);
    await page.keyboard.press("q");
    await web.waitForKeyWait(page);
    assert.strictEqual(await panel.getByRole("heading").count(), 0);
    assert.strictEqual(await panel.textContent(),
                       await page.evaluate(() => window.coursework.transcript()));
  });
});

describe("the live region", () => {
  test("after a phase analysis it says the newest point in one sentence", async () => {
    await web.openProgram(page, session.server, "lindor");
    await web.typeKeys(page, kAnalysis);
    assert.strictEqual(await page.evaluate(() => document.getElementById("said").textContent),
                       "1250 °C: Liquid, 29.5 % Ni, 57.6 %; Alpha, 42.5 % Ni, 42.4 %.");
  });

  test("the same point analysed again is said again in its sentence, not as the screen's lines",
       async () => {
    const said = () => page.evaluate(() => document.getElementById("said").textContent);
    const kSentence = "780 °C: Alpha, 7.8 % Ag, 34.4 %; Liquid, 72.1 % Ag, 65.6 %.";
    await web.openProgram(page, session.server, "eutectic");
    await web.typeKeys(page, " b{enter}1{enter}780{enter}50{enter}");
    assert.strictEqual(await said(), kSentence);
    await web.typeKeys(page, "780{enter}");
    assert.match(await said(), /Enter a composition of Silver:/);
    await web.typeKeys(page, "50{enter}");
    assert.strictEqual(await said(), kSentence);
  });
});

describe("the data behind the screen", () => {
  for (const [program, keys] of [["lindor", kAnalysis],
                                 ["lindor", " e{enter}2{enter}800{enter}"],
                                 ["eutectic", " b{enter}3{enter}30{enter}"],
                                 ["menu", ""]]) {
    test(`coursework.data() and Download data are the runner's --data: ${program} '${keys}'`,
         async () => {
      const expected = replayData(program, keys);
      await web.openProgram(page, session.server, program);
      await web.typeKeys(page, keys);
      const data = await page.evaluate(() => window.coursework.data());
      assert.ok(Buffer.from(data, "utf8").equals(expected), data);
      const button = page.getByRole("button", { name: "Download data" });
      const [download] = await Promise.all([page.waitForEvent("download"), button.click()]);
      const saved = await download.path();
      assert.ok(fs.readFileSync(saved).equals(expected));
    });
  }
});
