// The four animations checked against a reference worked out from the published numbers in a
// different way from the program: temperatures are counted in whole half degrees and the
// nearest whole degree by integer arithmetic. Played as the student plays them, also after
// wrong menu answers and with a pause in the middle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "replay/scripted_run.h"

namespace solidify {
namespace {

int Row(float y) { return static_cast<int>(std::floor(y + 0.5f)); }

// What an animation must show, and how long its delays are.
struct Reference {
  float degreeHeight = 0.0f;               // pixels per degree of the diagram
  std::vector<long> arrowRows;             // where the arrow is drawn, in order
  std::vector<int> markRows;               // where the alloy line is marked
  float curveX = 370.0f;                   // virtual x of the cooling-curve pen
  std::pair<float, int> lastDot{0.0f, 0};  // the last cooling-curve dot above the time axis
  std::int64_t units = 0;
  std::vector<std::string> legend;  // "x y text" of the labels before the end prompt

  float Y(float t) const { return 92.5f - t * degreeHeight; }
  void Mark(float t) { markRows.push_back(Row(Y(t))); }
  void Arrow(float t) { arrowRows.push_back(Row(Y(t))); }
  void Dot(float x, float t) {
    if (Row(Y(t)) <= 92) lastDot = {x, Row(Y(t))};
  }

  // A cooling run from `fromHalves` down to `toHalves` half degrees.
  void Run(int fromHalves, int toHalves, const std::function<bool(int halves, int nearest)>& marks,
           int arrowEvery, float pointStep, int delay) {
    for (int halves = fromHalves; halves >= toHalves; --halves) {
      const float t = static_cast<float>(halves) / 2.0f;
      const int nearest = (halves + 1) / 2;
      if (marks(halves, nearest)) Mark(t);
      if (nearest % arrowEvery == 0) Arrow(t);
      if (halves % 4 == 0) {
        Dot(curveX, t);
        curveX += pointStep;
      }
      units += delay;
    }
  }
};

std::function<bool(int, int)> Every(int degrees) {
  return [degrees](int, int nearest) { return nearest % degrees == 0; };
}

Reference Isomorphous() {
  Reference ref;
  ref.degreeHeight = 0.085f;
  ref.Run(2000, 1000, Every(200), 25, 0.25f, 25);
  for (int r = 5; r <= 25; r += 5) ref.Arrow(510.0f - 5.0f * static_cast<float>(r));
  for (float t : {510.0f, 435.0f, 360.0f}) ref.Mark(t);
  ref.curveX += 27 * 4.0f;
  ref.Run(700, 0, Every(200), 25, 0.25f, 25);
  ref.legend = {"420 150 α"};
  return ref;
}

Reference NonEutectic() {
  Reference ref;
  ref.degreeHeight = 0.17f;
  ref.Run(1000, 440, Every(100), 13, 0.5f, 75);
  ref.Mark(220.0f);
  ref.Arrow(206.5f);
  ref.Arrow(193.5f);
  ref.curveX += 13 * 5.5f;
  ref.Run(
      360, 190, [](int halves, int) { return halves == 190; }, 15, 0.5f, 75);
  // Precipitation: the curve pen starts at 95 degrees and falls 1.5 a point.
  float curveT = 95.0f;
  for (int halves = 180; halves >= 0; --halves) {
    const float t = static_cast<float>(halves) / 2.0f;
    if (halves % 45 == 0 && halves > 0) {  // 90, 67.5, 45 and 22.5 degrees
      for (int point = 0; point < 2; ++point) {
        ref.Dot(ref.curveX + 0.8f, curveT);
        curveT -= 1.5f;
        ref.curveX += 0.8f;
      }
      ref.units += 75;
    }
    if (t < curveT) {
      ref.Dot(ref.curveX, curveT);
      curveT -= 1.5f;
      ref.curveX += 0.8f;
    }
    const int nearest = (halves + 1) / 2;
    if (nearest % 15 == 0) ref.Arrow(t);
    if (nearest % 50 == 0) ref.Mark(t);
    ref.units += 75;
  }
  ref.legend = {"420 130 α", "420 153 β"};
  return ref;
}

Reference Eutectic() {
  Reference ref;
  ref.degreeHeight = 0.17f;
  ref.Run(1000, 280, Every(100), 13, 0.5f, 75);
  ref.Mark(140.0f);
  ref.curveX += -0.5f + 13 * 2.0f + 27 * 3 * 1.0f;
  ref.Run(278, 0, Every(100), 13, 0.5f, 75);
  ref.legend = {"360 133 eutectic", "378 143 α+β"};
  return ref;
}

Reference Hypereutectic() {
  Reference ref;
  ref.degreeHeight = 0.17f;
  ref.Run(
      1000, 466, [](int halves, int nearest) { return halves == 480 || nearest % 100 == 0; }, 13,
      0.5f, 75);
  for (float t : {221.25f, 209.5f, 197.75f, 186.0f, 174.25f, 162.5f, 150.75f, 139.0f}) {
    ref.Arrow(t);
  }
  ref.curveX += 16 * 3.5f;
  ref.units += 16 * 1500;
  ref.Mark(140.0f);
  for (int point = 0; point < 31 * 4; ++point) ref.curveX += 0.7f;
  ref.Run(256, 0, Every(100), 13, 0.5f, 75);
  ref.legend = {"420 133 β", "360 155 eutectic", "378 165 α+β"};
  return ref;
}

struct Case {
  const char* name;
  const char* keys;
  int alloyX;
  float curveEnd;  // where the cooling curve's pen ends, about
  Reference reference;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SolidifyReferenceTest : public testing::TestWithParam<Case> {};

TEST_P(SolidifyReferenceTest, MarksArrowCurveLegendAndDelays) {
  const Case& c = GetParam();
  const Reference& ref = c.reference;
  replay::ScriptedRun run(c.keys);
  const replay::RunResult result = run.Run("solidify");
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

  // The last dot of the cooling curve above the time axis, with nothing to its right.
  const auto [dotX, dotRow] = ref.lastDot;
  const int dotColumn = Row(dotX);
  EXPECT_TRUE(picture.Pixel(dotColumn, dotRow)) << dotColumn << "," << dotRow;
  for (int x = dotColumn + 1; x < 640; ++x) EXPECT_FALSE(picture.Pixel(x, dotRow)) << x;
  EXPECT_NEAR(ref.curveX, c.curveEnd, 0.5f);

  // The legend is lettered just before the end prompt's pieces.
  std::size_t prompt = labels.size();
  while (prompt > 0 && labels[prompt - 1].find(" 178 ") != std::string::npos) --prompt;
  ASSERT_GE(prompt, ref.legend.size());
  EXPECT_EQ(std::vector<std::string>(labels.begin() + static_cast<long>(prompt - ref.legend.size()),
                                     labels.begin() + static_cast<long>(prompt)),
            ref.legend);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, SolidifyReferenceTest,
    testing::Values(Case{"isomorphous", " 1{enter}", 205, 585.0f, Isomorphous()},
                    Case{"isomorphousAfterWrongAnswersAndAPause",
                         " 0{enter}1 {enter}1{enter}{at 25100}{f1}{enter}", 205, 585.0f,
                         Isomorphous()},
                    Case{"nonEutectic", " 2{enter}", 105, 585.0f, NonEutectic()},
                    Case{"nonEutecticWithAPauseWhileBetaPrecipitates", " 2{enter}{at 60000}{f1}2",
                         105, 585.0f, NonEutectic()},
                    Case{"eutectic", " 3{enter}", 230, 602.0f, Eutectic()},
                    Case{"eutecticAfterWrongAnswersAndAPause",
                         " 3.{enter}{enter}3{enter}{at 54200}{f1}3", 230, 602.0f, Eutectic()},
                    Case{"hypereutectic", " 4{enter}", 305, 612.0f, Hypereutectic()},
                    Case{"hypereutecticAfterAWrongAnswerAndAPause",
                         " 04{enter}4{enter}{at 65000}{f1}x", 305, 612.0f, Hypereutectic()}));

}  // namespace
}  // namespace solidify
