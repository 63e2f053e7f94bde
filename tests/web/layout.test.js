// The page lays the picture out by its own copy of the backends' rule (page.js cannot call the
// module while it draws); here the copy must give what the rule itself gives, computed by the
// module, for drawables of many sizes.
"use strict";

const assert = require("node:assert");
const { test } = require("node:test");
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
