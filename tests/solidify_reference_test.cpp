// Animations 1 and 3 checked against a reference worked out from the published numbers in a
// different way from the program: temperatures are counted in whole half degrees, the nearest
// whole degree by integer arithmetic. Played as the student plays them, after wrong menu
// answers and with a pause in the middle.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "replay/scripted_run.h"

namespace solidify {
namespace {

struct Reference {
  std::vector<long> arrowRows;  // where the arrow is drawn, in order
  std::vector<int> markRows;    // where the alloy line is marked
  float curveEnd = 0.0f;        // virtual x of the cooling-curve pen at the end
  float lastDotX = 0.0f;        // virtual x of the last dot above the time axis (at 2 degrees)
  std::int64_t units = 0;
  std::vector<std::string> legend;  // "x y text" of the last labels before the end prompt
};

int Row(float y) { return static_cast<int>(std::floor(y + 0.5f)); }

// One cooling run in half degrees from `fromHalves` down to `toHalves`.
void Run(Reference& ref, float degreeHeight, int fromHalves, int toHalves, int markEvery,
         int arrowEvery, float pointStep, int delay) {
  for (int halves = fromHalves; halves >= toHalves; --halves) {
    const float y = 92.5f - (static_cast<float>(halves) / 2.0f) * degreeHeight;
    const int nearest = (halves + 1) / 2;
    if (nearest % markEvery == 0) ref.markRows.push_back(Row(y));
    if (nearest % arrowEvery == 0) ref.arrowRows.push_back(Row(y));
    if (halves % 4 == 0) {
      if (halves == 4) ref.lastDotX = ref.curveEnd;
      ref.curveEnd += pointStep;
    }
    ref.units += delay;
  }
}

Reference Isomorphous() {
  Reference ref;
  const float h = 0.085f;
  ref.curveEnd = 370.0f;
  Run(ref, h, 2000, 1000, 200, 25, 0.25f, 25);
  for (int r = 5; r <= 25; r += 5) ref.arrowRows.push_back(Row(92.5f - (510.0f - 5.0f * r) * h));
  for (float t : {510.0f, 435.0f, 360.0f}) ref.markRows.push_back(Row(92.5f - t * h));
  ref.curveEnd += 27 * 4.0f;
  Run(ref, h, 700, 0, 200, 25, 0.25f, 25);
  ref.legend = {"420 150 α"};
  return ref;
}

Reference Eutectic() {
  Reference ref;
  const float h = 0.17f;
  ref.curveEnd = 370.0f;
  Run(ref, h, 1000, 280, 100, 13, 0.5f, 75);
  ref.markRows.push_back(Row(92.5f - 140.0f * h));
  ref.curveEnd += -0.5f + 13 * 2.0f + 27 * 3 * 1.0f;
  Run(ref, h, 278, 0, 100, 13, 0.5f, 75);
  ref.legend = {"360 133 eutectic", "378 143 α+β"};
  return ref;
}

struct Case {
  const char* name;
  const char* keys;
  int alloyX;
  Reference reference;
};

class SolidifyReferenceTest : public testing::TestWithParam<Case> {};

TEST_P(SolidifyReferenceTest, MarksArrowCurveLegendAndDelays) {
  const Case& c = GetParam();
  const Reference& ref = c.reference;
  replay::ScriptedRun run(c.keys);
  const replay::RunResult result = run.Run(frame::Program::solidify);
  EXPECT_EQ(result.ending, replay::RunResult::Ending::waiting);
  EXPECT_EQ(result.units, ref.units);

  std::vector<long> arrowRows;
  std::vector<std::string> labels;
  for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
    if (entry.text == "←" && entry.drawn) arrowRows.push_back(static_cast<long>(entry.y));
    labels.push_back(std::to_string(entry.x) + " " + std::to_string(entry.y) + " " + entry.text);
  }
  EXPECT_EQ(arrowRows, ref.arrowRows);

  const frame::Raster& picture = run.Screen().Picture();
  for (int row : ref.markRows) {
    for (int k = 0; k <= 4; ++k) {
      for (auto [dx, dy] : {std::pair{k, k}, {k, -k}, {-k, k}, {-k, -k}}) {
        EXPECT_TRUE(picture.Pixel(c.alloyX + dx, row + dy)) << "mark at row " << row;
      }
    }
  }

  // The last dot above the time axis, at 2 degrees, with nothing to its right.
  const int dotX = static_cast<int>(std::floor(ref.lastDotX + 0.5f));
  EXPECT_TRUE(picture.Pixel(dotX, 92));
  for (int x = dotX + 1; x < 640; ++x) EXPECT_FALSE(picture.Pixel(x, 92)) << x;
  EXPECT_NEAR(ref.curveEnd, c.alloyX == 205 ? 585.0f : 602.0f, 0.5f);

  // The legend is lettered just before the end prompt's pieces.
  std::size_t prompt = labels.size();
  while (prompt > 0 && labels[prompt - 1].find(" 178 ") == std::string::npos) --prompt;
  while (prompt > 0 && labels[prompt - 1].find(" 178 ") != std::string::npos) --prompt;
  ASSERT_GE(prompt, ref.legend.size());
  EXPECT_EQ(std::vector<std::string>(labels.begin() + static_cast<long>(prompt - ref.legend.size()),
                                     labels.begin() + static_cast<long>(prompt)),
            ref.legend);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, SolidifyReferenceTest,
    testing::Values(Case{"isomorphous", " 1{enter}", 205, Isomorphous()},
                    Case{"isomorphousAfterWrongAnswersAndAPause",
                         " 0{enter}1 {enter}1{enter}{at 25100}{f1}{enter}", 205, Isomorphous()},
                    Case{"eutectic", " 3{enter}", 230, Eutectic()},
                    Case{"eutecticAfterWrongAnswersAndAPause",
                         " 3.{enter}{enter}3{enter}{at 54200}{f1}3", 230, Eutectic()}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solidify
