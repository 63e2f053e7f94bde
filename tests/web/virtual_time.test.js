// Whole animations under Chromium's virtual time: `chromium --virtual-time-budget` runs the
// program's pacing without waiting for it, and `--dump-dom` hands back the document, into which
// a page given its keys (?keys=...) writes where the program stands whenever it waits for a
// key. The time the pauses took must be the delay total the program asked for.
"use strict";

const assert = require("node:assert");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { after, before, test } = require("node:test");
const util = require("node:util");
const web = require("./browser.js");

const execFile = util.promisify(childProcess.execFile);

// Virtual time for the check programs; a run of the suite gets what the runner counts for it,
// and some to spare.
const kBudgetMillis = 60000;

let server;

before(async () => {
  server = await web.serve();
});

after(async () => {
  await server.close();
});

async function scriptedState(directory, program, keys, budget = kBudgetMillis, more = "") {
  const url = `${server.url}/${directory}/index.html?program=${program}` +
              `&keys=${encodeURIComponent(keys)}${more}`;
  const { stdout } = await execFile(web.chromiumPath, [
    "--headless", "--no-sandbox", "--disable-gpu", `--virtual-time-budget=${budget}`,
    "--dump-dom", url], { maxBuffer: 16 * 1024 * 1024 });
  const state = /<output id="coursework-state"[^>]*>([^<]*)<\/output>/.exec(stdout);
  assert.ok(state && state[1] !== "", `the page wrote no state: ${stdout.slice(0, 300)}`);
  return JSON.parse(state[1].replace(/&quot;/g, "\"").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                             .replace(/&amp;/g, "&"));
}

// The time the program's pauses took, against what it asked for: the clock that does not drift
// keeps even 5000 single-unit delays, each far shorter than the browser's 4 ms nested timer,
// within half a percent.
function pausesMillis(units, paced) {
  return web.pausesMillis(units, paced);
}

function assertPaced(state, label) {
  const expected = pausesMillis(state.units, state.paced);
  assert.ok(Math.abs(state.millis - expected) <= 0.005 * expected + 2,
            `${label}: the pauses took ${state.millis} ms for ${expected} ms`);
}

test("5000 single-unit delays keep their total", async () => {
  const state = await scriptedState("checks", "delays", "");
  assert.deepStrictEqual([state.program, state.units, state.paced], ["delays", 5000, 0]);
  assertPaced(state, "delays");
});

test("an animation of single-unit delays, paced pauses and a long delay keeps its total",
     async () => {
  const state = await scriptedState("checks", "pace", "");
  assert.deepStrictEqual([state.program, state.units, state.paced], ["pace", 5700, 50]);
  assertPaced(state, "pace");
});

// Runs of the suite that end on an animation's last screen: the same delay total as the
// headless runner counts, the time it took, and the same picture and text of the screen.
const kAnimations = [
  ["solidify", " 1{enter}"],
  ["solidify", " 2{enter}"],
  ["solidify", " 3{enter}"],
  ["solidify", " 4{enter}"],
  ["fexal", " 1{enter}"],
  ["fexal", " 2{enter}"],
  ["fexal", " 3{enter}"],
  ["fexal", " 4{enter}"],
  ["fexal", " 5{enter}"],
  ["fexal", " 6{enter}"],
  ["fexal", " 7{enter}"],
];

for (const [program, keys] of kAnimations) {
  test(`${program} after '${keys}' runs at its pace to the runner's last screen`, async () => {
    const expected = web.replayScreen(program, keys);
    assert.strictEqual(expected.ending, "waiting");
    const budget = Math.round(1.2 * pausesMillis(expected.units, expected.paced)) + 10000;
    const state = await scriptedState("site", program, keys, budget);
    assert.strictEqual(state.program, program);
    assert.deepStrictEqual([state.units, state.paced], [expected.units, expected.paced]);
    assertPaced(state, program);
    assert.strictEqual(web.pictureDifference(state.picture, expected.bits), "");
    assert.strictEqual(state.text, expected.transcript);
  });
}

// At ?speed=X every pause lasts 1 / X of its length: the same delays, the same last screen, in
// 1 / X of the time.
const kSpeeds = [
  ["solidify", " 3{enter}", 2],
  ["fexal", " 5{enter}", 4],
  ["fexal", " 5{enter}", 0.5],
];

for (const [program, keys, speed] of kSpeeds) {
  test(`${program} after '${keys}' at ?speed=${speed}: its pauses last 1 / ${speed} as long`,
       async () => {
    const expected = web.replayScreen(program, keys);
    const atPace = pausesMillis(expected.units, expected.paced) / speed;
    const state = await scriptedState("site", program, keys, Math.round(1.2 * atPace) + 10000,
                                      `&speed=${speed}`);
    assert.deepStrictEqual([state.program, state.units, state.paced],
                           [program, expected.units, expected.paced]);
    assert.ok(Math.abs(state.millis - atPace) <= 0.005 * atPace + 2,
              `the pauses took ${state.millis} ms for ${atPace} ms`);
    assert.strictEqual(web.pictureDifference(state.picture, expected.bits), "");
  });
}
