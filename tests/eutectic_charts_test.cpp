#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "eutectic/diagram_drawing.h"
#include "eutectic/eutectic.h"
#include "eutectic/fraction_charts.h"
#include "eutectic/view_setup.h"
#include "frame/screen/drawing_space.h"
#include "replay/scripted_run.h"

namespace eutectic {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

int Pixel(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// Eutectic run from its title screen: diagram `letter`, view `view`, then `answers`.
struct Charted {
  Charted(const std::string& letter, const std::string& view, const std::string& answers)
      : run(" " + letter + "{enter}" + view + "{enter}" + answers) {
    result = run.Run("eutectic");
  }

  // Whether `text` was lettered (drawn) with its pen starting at pixel (x, y).
  bool Lettered(std::string_view text, int x, int y) const {
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.drawn && entry.text == text && entry.x == x && entry.y == y) return true;
    }
    return false;
  }
  // The phase symbols and arrows drawn from pixel (fromX, fromY) on, in order, as "text@x,y".
  std::vector<std::string> ChartLabels(int fromX, int fromY) const {
    static const std::vector<std::string> kSymbols = {"L", "α", "β", "↑", "↓", "←", "→"};
    std::vector<std::string> labels;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      const bool symbol = std::find(kSymbols.begin(), kSymbols.end(), entry.text) != kSymbols.end();
      if (entry.drawn && symbol && entry.x >= fromX && entry.y >= fromY && entry.y < 185) {
        labels.push_back(entry.text + "@" + std::to_string(entry.x) + "," +
                         std::to_string(entry.y));
      }
    }
    return labels;
  }
  bool Lit(int x, int y) const { return run.Screen().Picture().Pixel(x, y); }
  bool ReachedEndOfView() const {
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.text.starts_with("Press ")) return true;
    }
    return false;
  }
  // The graphics below the text row where the answer was typed (whose echo differs).
  std::vector<std::uint8_t> PictureBelow(int answerRow) const {
    const auto bytes = run.Screen().Picture().Bytes();
    const std::size_t from = static_cast<std::size_t>(answerRow * 8 * frame::kRasterWidth);
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()};
  }
  std::vector<std::uint8_t> PictureAbove(int answerRow) const {
    const auto bytes = run.Screen().Picture().Bytes();
    const std::size_t to = static_cast<std::size_t>((answerRow - 1) * 8 * frame::kRasterWidth);
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
  }

  ScriptedRun run;
  RunResult result;
};

// A diagram drawn for a view, for running a chart's sweep directly.
class ChartFixture {
 public:
  ChartFixture(char letter, std::string_view view) : eutectic_(run_.Screen()) {
    SetUpView(eutectic_, std::string(1, letter), view);
    DrawDiagramFrame(eutectic_);
    DrawDiagram(eutectic_, letter);
  }
  Eutectic& eutectic() { return eutectic_; }

 private:
  replay::ScriptedRun run_{""};
  Eutectic eutectic_;
};

// ---- Amount against composition -------------------------------------------------------------

constexpr float kChartBottom = 157.5f;
constexpr float kPxPerAmount = 0.6f;
float AmountY(float a) { return kChartBottom - (100.0f - a) * kPxPerAmount; }

TEST(EutecticCompositionChart, AgCuAt700FallsFromAlphaToBeta) {
  const Charted charted("b", "2", "700{enter}");
  ASSERT_TRUE(charted.ReachedEndOfView());
  // One percent inside the frame at both ends: pure alpha at the top, pure beta at the bottom.
  EXPECT_TRUE(charted.Lit(80, Pixel(AmountY(1.0f))));
  EXPECT_TRUE(charted.Lit(330, Pixel(AmountY(99.0f))));
  // Alpha with a left arrow halfway between 0 and 30 %, the first composition whose beta
  // amount is between 25 and 75; beta with a right arrow halfway between 30 and 102 %.
  const int labelY = Pixel(kChartBottom - 50.0f * kPxPerAmount);
  const std::vector<std::string> expected = {
      "▮@112," + std::to_string(labelY - 0), "α@118," + std::to_string(labelY),
      "←@118," + std::to_string(labelY + 12), "β@245," + std::to_string(labelY),
      "→@245," + std::to_string(labelY + 12)};
  std::vector<std::string> labels;
  for (const frame::LetteringEntry& entry : charted.run.Screen().Lettering()) {
    if (entry.y >= labelY - 1 && entry.y <= labelY + 12 && entry.x >= 85 && entry.x < 330) {
      if (entry.text == "▮") continue;  // the cleared patches
      labels.push_back(entry.text + "@" + std::to_string(entry.x) + "," + std::to_string(entry.y));
    }
  }
  EXPECT_EQ(labels, (std::vector<std::string>{expected[1], expected[2], expected[3], expected[4]}));
  // The dashes of the isotherm across the diagram, at 700 degrees (y 67.0), from x 86 to 96.
  for (int x = 86; x <= 96; ++x) EXPECT_TRUE(charted.Lit(x, 66) && charted.Lit(x, 68)) << x;
  EXPECT_FALSE(charted.Lit(100, 66));
  EXPECT_FALSE(charted.Lit(100, 68));
}

TEST(EutecticCompositionChart, AboveTheWholeDiagramOnlyTheLastLabel) {
  const Charted charted("b", "2", "1350{enter}");
  for (int x = 80; x <= 330; ++x) EXPECT_TRUE(charted.Lit(x, Pixel(AmountY(1.0f)))) << x;
  int symbols = 0;
  for (const frame::LetteringEntry& entry : charted.run.Screen().Lettering()) {
    if (entry.drawn && entry.y == 128 && entry.x > 85 && entry.x < 330) ++symbols;
  }
  EXPECT_EQ(symbols, 1);
  // Halfway between 0 and 102 %: at 51.
  EXPECT_TRUE(charted.Lettered("L", Pixel(80.0f + 51.0f * 2.5f), 128));
  EXPECT_TRUE(charted.Lettered("←", Pixel(80.0f + 51.0f * 2.5f), 140));
}

TEST(EutecticCompositionChart, TheTurnOverKeepsTheCurveContinuous) {
  // A-B at 180 crosses alpha, alpha + liquid, liquid, liquid + beta and beta: the curve falls
  // from the top to the bottom and rises to the top again without a jump.
  ChartFixture fixture('a', "2");
  const std::vector<SweepStep> steps =
      SweepCompositions(fixture.eutectic(), frame::AmountRows{}, 180.0f);
  ASSERT_EQ(steps.size(), 51u);
  EXPECT_EQ(steps.front().y, AmountY(1.0f));
  EXPECT_EQ(steps.back().y, AmountY(1.0f));
  EXPECT_EQ(steps[25].y, AmountY(99.0f));  // 50 %: liquid
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_LT(std::fabs(steps[i].y - steps[i - 1].y), 20.0f) << steps[i].at;
  }
}

TEST(EutecticCompositionChart, TheTemperatureIsUsedAsTyped) {
  const Charted typed("b", "2", "800.5{enter}");
  EXPECT_TRUE(typed.Lettered("Enter a ", 375, 11));
  EXPECT_EQ(typed.PictureBelow(2), Charted("b", "2", "800.50{enter}").PictureBelow(2));
  EXPECT_NE(typed.PictureBelow(2), Charted("b", "2", "800{enter}").PictureBelow(2));
  EXPECT_NE(typed.PictureBelow(2), Charted("b", "2", "801{enter}").PictureBelow(2));
}

TEST(EutecticCompositionChart, RefusedTemperatures) {
  for (const std::string& answer :
       {std::string("{enter}"), std::string("x{enter}"), std::string("-5{enter}"),
        std::string("1401{enter}"), std::string("399{enter}"), std::string("{esc}{enter}"),
        std::string("a800{enter}"), std::string(300, '9') + "{enter}",
        std::string("{f5}{enter}")}) {
    const Charted charted("b", "2", answer);
    EXPECT_TRUE(charted.Lettered("Enter a ", 345, 11)) << answer;
    EXPECT_TRUE(charted.Lettered("valid ", 409, 11)) << answer;
    EXPECT_TRUE(charted.Lettered("temprature:", 457, 11)) << answer;
    EXPECT_FALSE(charted.ReachedEndOfView()) << answer;
  }
  const Charted retried("b", "2", "x{enter}{enter}700{enter}");
  EXPECT_TRUE(retried.ReachedEndOfView());
  EXPECT_EQ(retried.ChartLabels(85, 100), Charted("b", "2", "700{enter}").ChartLabels(85, 100));
}

// ---- Amount against temperature -------------------------------------------------------------

TEST(EutecticTemperatureChart, AgCu40) {
  const Charted charted("b", "3", "40{enter}");
  ASSERT_TRUE(charted.ReachedEndOfView());
  ChartFixture fixture('b', "3");
  const frame::DiagramScale& scale = fixture.eutectic().scale;
  const auto rowOf = [&](float t) { return Pixel(frame::TemperatureToY(scale, t) + 10.0f); };
  // L with an up arrow at the top on the left; alpha with a down arrow on the left where the
  // alloy leaves the liquid; beta with an up arrow on the right at 778.
  const std::vector<std::string> labels = charted.ChartLabels(340, 14);
  ASSERT_GE(labels.size(), 6u);
  EXPECT_EQ(labels[0], "L@360," + std::to_string(rowOf(1400.0f)));
  EXPECT_EQ(labels[1].substr(0, 4), "↑@");
  EXPECT_EQ(labels[2].substr(0, 3), "α@");
  EXPECT_EQ(labels[3].substr(0, 4), "↓@");
  EXPECT_EQ(labels[4], "β@575," + std::to_string(rowOf(778.0f)));
  EXPECT_EQ(labels[5].substr(0, 4), "↑@");

  const std::vector<SweepStep> steps = SweepTemperatures(fixture.eutectic(), {}, 40.0f);
  // Liquid from the top down to where the alloy enters alpha + liquid just below 903.
  for (const SweepStep& step : steps) {
    if (step.at >= 904.0f) {
      EXPECT_EQ(step.x, 385.0f) << step.at;
    }
    if (step.at == 902.0f) {
      EXPECT_GT(step.x, 385.0f);
    }
  }
  const auto at = [&](float t) {
    for (const SweepStep& step : steps) {
      if (step.at == t) return step;
    }
    return SweepStep{-1, 0, 0, 0};
  };
  // 50.1 % liquid at 780, then across to the right edge; 61.6 % alpha below it.
  EXPECT_NEAR(at(780.0f).x, 385.0f + 49.9f * 1.7f, 0.3f);
  EXPECT_NEAR(at(780.0f).penX, (555.0f - at(780.0f).x) * 0.7683074f + at(780.0f).x, 0.001f);
  EXPECT_NEAR(at(778.0f).x, 385.0f + 61.6f * 1.7f, 0.3f);
  const int row780 = Pixel(frame::TemperatureToY(scale, 780.0f));
  for (int x = Pixel(at(780.0f).x) + 1; x <= 555; ++x) EXPECT_TRUE(charted.Lit(x, row780)) << x;
}

TEST(EutecticTemperatureChart, AgCuAtTheEutecticComposition) {
  const Charted charted("b", "3", "71.9{enter}");
  ChartFixture fixture('b', "3");
  const frame::DiagramScale& scale = fixture.eutectic().scale;
  const std::vector<SweepStep> steps = SweepTemperatures(fixture.eutectic(), {}, 71.9f);
  for (const SweepStep& step : steps) {
    if (step.at != 780.0f) continue;
    // Liquid to the eutectic, at the left edge; the step point is the stored fraction of the
    // way across.
    EXPECT_EQ(step.x, 385.0f);
    EXPECT_EQ(step.penX, 385.0f + 170.0f * 0.7683074f);
  }
  // L at the top on the left; both alpha (left) and beta (right) at 778, each followed by its
  // arrow (the low-starting alpha leaves the pen a pixel lower).
  const int row = Pixel(frame::TemperatureToY(scale, 778.0f) + 10.0f);
  const std::string r = std::to_string(row);
  EXPECT_EQ(
      charted.ChartLabels(340, 14),
      (std::vector<std::string>{"L@360,23", "↑@368,23", "α@360," + r,
                                "↓@368," + std::to_string(row + 1), "β@575," + r, "↑@584," + r}));
}

TEST(EutecticTemperatureChart, StepsOfTwoWithTheSnapOntoTheEutectic) {
  ChartFixture general('a', "3");
  std::vector<float> temperatures;
  for (const SweepStep& step : SweepTemperatures(general.eutectic(), {}, 40.0f)) {
    temperatures.push_back(step.at);
  }
  std::vector<float> expected;
  for (float t = 500.0f; t >= 140.0f; t -= 2.0f) expected.push_back(t);
  for (float t = 138.5f; t >= 0.0f; t -= 2.0f) expected.push_back(t);
  EXPECT_EQ(temperatures, expected);
  EXPECT_EQ(temperatures.back(), 0.5f);

  // An alloy without liquid at the eutectic never snaps and has no horizontal step.
  ChartFixture agCu('b', "3");
  const std::vector<SweepStep> steps = SweepTemperatures(agCu.eutectic(), {}, 5.0f);
  ASSERT_EQ(steps.size(), 501u);
  for (const SweepStep& step : steps) {
    EXPECT_EQ(std::fmod(step.at, 2.0f), 0.0f);
    EXPECT_EQ(step.penX, step.x);
  }
}

TEST(EutecticTemperatureChart, TheCompositionIsUsedAsTyped) {
  const Charted typed("b", "3", "12.55{enter}");
  EXPECT_EQ(typed.PictureAbove(20), Charted("b", "3", "12.550{enter}").PictureAbove(20));
  EXPECT_NE(typed.PictureAbove(20), Charted("b", "3", "12.5{enter}").PictureAbove(20));
  EXPECT_NE(typed.PictureAbove(20), Charted("b", "3", "12.6{enter}").PictureAbove(20));
}

TEST(EutecticTemperatureChart, RefusedCompositions) {
  for (const std::string& answer :
       {std::string("{enter}"), std::string("x{enter}"), std::string("-5{enter}"),
        std::string("100.1{enter}"), std::string("O5{enter}"), std::string("{tab}{enter}"),
        std::string(300, '7') + "{enter}", std::string("{f2}{up}{enter}")}) {
    const Charted charted("b", "3", answer);
    EXPECT_TRUE(charted.Lettered("valid ", 104, 155)) << answer;
    EXPECT_TRUE(charted.Lettered("composition:", 152, 155)) << answer;
    EXPECT_FALSE(charted.ReachedEndOfView()) << answer;
  }
  const Charted retried("b", "3", "x{enter}-5{enter}{enter}40{enter}");
  EXPECT_TRUE(retried.ReachedEndOfView());
  EXPECT_EQ(retried.ChartLabels(340, 14), Charted("b", "3", "40{enter}").ChartLabels(340, 14));
}

TEST(EutecticCharts, F10WhileTypingLeavesForTheMenu) {
  EXPECT_EQ(Charted("b", "2", "70{f10}").result.ending, RunResult::Ending::menu);
  EXPECT_EQ(Charted("b", "3", "4{f10}").result.ending, RunResult::Ending::menu);
}

}  // namespace
}  // namespace eutectic
