#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "replay/scripted_run.h"

namespace lindor {
namespace {

using replay::RunResult;
using replay::ScriptedRun;

// A label as the lettering record has it: the pen's pixel at its start and its text.
struct PlacedLabel {
  std::int64_t x;
  std::int64_t y;
  std::string text;
  friend bool operator==(const PlacedLabel&, const PlacedLabel&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PlacedLabel& label) {
    return out << "(" << label.x << ", " << label.y << ") " << label.text;
  }
};

// Lindor run from its title screen: diagram `letter`, view 2 or 3, then `answers`.
struct Charted {
  Charted(const std::string& letter, const std::string& view, const std::string& answers)
      : run(" " + letter + "{enter}" + view + "{enter}" + answers) {
    result = run.Run("lindor");
  }

  bool Lit(int x, int y) const { return run.Screen().Picture().Pixel(x, y); }

  // Everything lettered in the foreground, in order.
  std::string Lettering() const {
    std::string text;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      if (entry.drawn) text += entry.text;
    }
    return text;
  }

  bool ReachedEndOfView() const { return Lettering().find("Press ") != std::string::npos; }

  // The phase symbols and arrows lettered on the chart under the diagram (view 2).
  std::vector<PlacedLabel> CompositionChartLabels() const {
    static constexpr std::string_view kLabelTexts[] = {"L", "α", "β", "γ", "δ", "C", "←", "→"};
    std::vector<PlacedLabel> labels;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      const bool chartText = std::find(std::begin(kLabelTexts), std::end(kLabelTexts),
                                       entry.text) != std::end(kLabelTexts);
      if (entry.drawn && entry.y >= 95 && chartText) {
        labels.push_back({entry.x, entry.y, entry.text});
      }
    }
    return labels;
  }

  // The labels beside the chart right of the diagram (view 3): left of it they start at x 360
  // (a last label's arrow follows its symbol), right of it at 575.
  std::vector<PlacedLabel> TemperatureChartLabels() const {
    std::vector<PlacedLabel> labels;
    for (const frame::LetteringEntry& entry : run.Screen().Lettering()) {
      const bool besideChart = (entry.x >= 360 && entry.x <= 372) || entry.x >= 575;
      if (entry.drawn && besideChart && entry.y <= 100) {
        labels.push_back({entry.x, entry.y, entry.text});
      }
    }
    return labels;
  }

  std::vector<PlacedLabel> ChartLabels(std::string_view view) const {
    return view == "2" ? CompositionChartLabels() : TemperatureChartLabels();
  }

  // How far a lit run of `row` reaches from the chart border at `edgeX` towards the inside.
  int LitRunFrom(int edgeX, int row, int direction) const {
    int length = 0;
    for (int x = edgeX + direction; Lit(x, row); x += direction) ++length;
    return length;
  }

  ScriptedRun run;
  RunResult result;
};

using Labels = std::vector<PlacedLabel>;

// Amount chart rows of view 2: the chart's lines lie on pixel rows 98, 113, 128, 143 and 158.
constexpr int kChartTopCurveRow = 99;      // an amount of 2 %, just under the top line
constexpr int kChartBottomCurveRow = 157;  // an amount of 99 %, just over the bottom line

TEST(LindorCompositionChart, FeCAt800LabelsAlphaGammaAndCarbide) {
  const Charted charted("e", "2", "800{enter}");
  const Labels labels = charted.CompositionChartLabels();
  ASSERT_EQ(labels.size(), 6u) << ::testing::PrintToString(labels);
  // Alpha at 25 % height halfway between 0 and 0.1 %, its left arrow 12 pixels lower.
  EXPECT_EQ(labels[0], (PlacedLabel{83, 143, "α"}));
  EXPECT_EQ(labels[1], (PlacedLabel{83, 155, "←"}));
  // Gamma at 75 % height with a right arrow, lettered where the carbide amount reaches 25 %
  // (about 2.4 %), so halfway lies between 1 and 1.5 %.
  EXPECT_EQ(labels[2].text, "γ");
  EXPECT_EQ(labels[2].y, 113);
  EXPECT_GT(labels[2].x, 130);
  EXPECT_LT(labels[2].x, 155);
  EXPECT_EQ(labels[3], (PlacedLabel{labels[2].x, 125, "→"}));
  // The last step, at 4.9999976 %, forces the carbide label, back at 25 % with a left arrow.
  EXPECT_EQ(labels[4].text, "C");
  EXPECT_EQ(labels[4].y, 143);
  EXPECT_GT(labels[4].x, labels[2].x);
  EXPECT_EQ(labels[5], (PlacedLabel{labels[4].x, 155, "←"}));

  // Gamma alone (0.3 to 0.96 %) runs along the bottom; the turned-over scale then makes the
  // carbide curve rise from there.
  for (int x = 96; x <= 126; ++x) {
    if (x == 105) continue;  // a grid line
    EXPECT_TRUE(charted.Lit(x, kChartBottomCurveRow)) << x;
    EXPECT_FALSE(charted.Lit(x, kChartBottomCurveRow - 1)) << x;
  }
  EXPECT_TRUE(charted.Lit(80, kChartTopCurveRow));  // the curve starts near the top (alpha)
  EXPECT_TRUE(charted.ReachedEndOfView());
}

TEST(LindorCompositionChart, AboveTheLiquidusOneLabelIsForcedAtTheEnd) {
  struct Case {
    const char* letter;
    const char* temperature;
  };
  for (const Case& c : {Case{"a", "700"}, Case{"b", "1600"}, Case{"c", "700"}, Case{"d", "1700"}}) {
    const Charted charted(c.letter, "2", std::string(c.temperature) + "{enter}");
    // Halfway between 0 and 100 %: x 205; at 25 % height.
    EXPECT_EQ(charted.CompositionChartLabels(), (Labels{{205, 143, "L"}, {205, 155, "←"}}))
        << c.letter;
    // All liquid: a straight line at an amount of 2 %.
    for (int x = 81; x <= 329; ++x) {
      EXPECT_TRUE(charted.Lit(x, kChartTopCurveRow)) << c.letter << " " << x;
    }
  }
}

TEST(LindorCompositionChart, AgPtAt1000TheFifthChangeTurnsTheScaleBack) {
  // Alpha, alpha + beta, beta, beta + liquid, liquid: beta alone (62 to 83 %) lies along the
  // bottom; the fourth change turns the scale so that beta + liquid rises from there, and the
  // fifth keeps the liquid beyond 97 % at the top instead of dropping it to the bottom.
  const Charted charted("f", "2", "1000{enter}");
  for (int x = 240; x <= 285; ++x) EXPECT_TRUE(charted.Lit(x, kChartBottomCurveRow)) << x;
  for (int x = 318; x <= 329; ++x) EXPECT_FALSE(charted.Lit(x, kChartBottomCurveRow)) << x;
}

TEST(LindorCompositionChart, MgSnPassesThroughTheCompoundAt70Point6) {
  // At 750 degrees beta exists only at the compound: the curve touches the bottom (beta alone)
  // at x 256.5 (70.6 %) and nowhere else near it, neither at 70 % (x 255) nor at 71 %.
  const Charted charted("h", "2", "750{enter}");
  EXPECT_TRUE(charted.Lit(257, kChartBottomCurveRow));
  EXPECT_FALSE(charted.Lit(256, kChartBottomCurveRow));
  EXPECT_FALSE(charted.Lit(258, kChartBottomCurveRow));
}

TEST(LindorCompositionChart, AuSbAtExactly360IsTracedAt365) {
  const Charted at360("g", "2", "360{enter}");
  const Charted at365("g", "2", "365{enter}");
  EXPECT_EQ(at360.CompositionChartLabels(), at365.CompositionChartLabels());
  for (int y = 96; y <= 160; ++y) {
    for (int x = 70; x <= 345; ++x) ASSERT_EQ(at360.Lit(x, y), at365.Lit(x, y)) << x << " " << y;
  }
  // The dashes stay at 360 (pixel rows 78 to 80); at 365 they stand a row higher.
  EXPECT_TRUE(at360.Lit(90, 80));
  EXPECT_FALSE(at360.Lit(90, 77));
  EXPECT_TRUE(at365.Lit(90, 77));
  EXPECT_FALSE(at365.Lit(90, 80));
}

// Bad answers at either question: asked again with the request for a valid value, nothing
// charted, still waiting for the next answer.
TEST(LindorCharts, BadAnswersAreAskedAgain) {
  struct Case {
    const char* letter;
    const char* view;
    std::string answers;
    const char* request;
  };
  constexpr const char* kTemperatureRequest = "Enter a valid temprature:";
  constexpr const char* kCompositionRequest = "Enter a valid composition:";
  const Case cases[] = {
      {"b", "2", "{enter}", kTemperatureRequest},
      {"b", "2", "abc{enter}", kTemperatureRequest},
      {"b", "2", "x800{enter}", kTemperatureRequest},
      // A-B starts at 0 degrees: -5 passes the first-character test and is out of range.
      {"a", "2", "-5{enter}", kTemperatureRequest},
      {"b", "2", "1701{enter}", kTemperatureRequest},
      {"e", "2", "599.9{enter}", kTemperatureRequest},
      {"b", "2", std::string(300, '9') + "{enter}", kTemperatureRequest},
      {"b", "3", "{enter}", kCompositionRequest},
      {"b", "3", "abc{enter}", kCompositionRequest},
      {"b", "3", "-5{enter}", kCompositionRequest},
      {"e", "3", "100.1{enter}", kCompositionRequest},
      {"b", "3", std::string(300, '9') + "{enter}", kCompositionRequest},
      {"g", "3", "O{enter}", kCompositionRequest},
  };
  for (const Case& c : cases) {
    const Charted charted(c.letter, c.view, c.answers);
    EXPECT_EQ(charted.result.ending, RunResult::Ending::waiting) << c.answers;
    EXPECT_NE(charted.Lettering().find(c.request), std::string::npos) << c.answers;
    EXPECT_TRUE(charted.ChartLabels(c.view).empty()) << c.answers;
    EXPECT_FALSE(charted.ReachedEndOfView()) << c.answers;
  }

  // A valid answer after a refused one is charted.
  const Charted retried("a", "2", "-5{enter}0{enter}");
  EXPECT_FALSE(retried.CompositionChartLabels().empty());
  EXPECT_TRUE(retried.ReachedEndOfView());
  // Fe-C takes any composition up to 100 %, though its axis ends at 5 %.
  const Charted beyondTheAxis("e", "3", "50{enter}");
  EXPECT_EQ(beyondTheAxis.Lettering().find(kCompositionRequest), std::string::npos);
  EXPECT_EQ(beyondTheAxis.TemperatureChartLabels().front(), (PlacedLabel{575, 15, "C↑"}));
  EXPECT_TRUE(beyondTheAxis.ReachedEndOfView());
  // Only the first character is checked: a leading blank passes and is skipped.
  const Charted leadingBlank("b", "2", " 800{enter}");
  EXPECT_EQ(leadingBlank.Lettering().find(kTemperatureRequest), std::string::npos);
  EXPECT_TRUE(leadingBlank.ReachedEndOfView());
}

TEST(LindorCharts, F10WhileTypingLeavesWithoutCharting) {
  for (const char* view : {"2", "3"}) {
    const Charted charted("e", view, "80{f10}");
    EXPECT_EQ(charted.result.ending, RunResult::Ending::menu) << view;
    EXPECT_TRUE(charted.ChartLabels(view).empty()) << view;
  }
}

TEST(LindorTemperatureChart, CuNiAt50LabelsLiquidAtTheTopAndAlphaWhereAllIsSolid) {
  const Charted charted("b", "3", "50{enter}");
  // L with the up arrow right of the chart at 1700 degrees; alpha with the down arrow left of
  // it at 1275, the first step without liquid (phase 1 stays L across liquid + alpha).
  EXPECT_EQ(charted.TemperatureChartLabels(), (Labels{{575, 15, "L↑"}, {360, 51, "α↓"}}));
  // Their lead lines from the chart's borders.
  EXPECT_TRUE(charted.Lit(560, 15));
  EXPECT_FALSE(charted.Lit(570, 15));
  EXPECT_TRUE(charted.Lit(380, 51));
  EXPECT_FALSE(charted.Lit(370, 51));
}

TEST(LindorTemperatureChart, FeCAt0Point4MeetsThePeritecticThenTheEutectoid) {
  const Charted charted("e", "3", ".4{enter}");
  EXPECT_EQ(charted.TemperatureChartLabels(),
            (Labels{{575, 15, "L↑"},
                    {360, 21, "δ↓"},  // delta appears above 1495 (and stands on its own y)
                    {360, 26, "γ↓"},
                    {575, 85, "α↑"},
                    // After the sweep, alpha + carbide at 602 degrees: it went on from 722.
                    {360, 97, "C"},
                    {370, 97, "↓"}}));
  // The jump at 727 degrees (pixel row 87) to the chart's left border.
  EXPECT_GE(charted.LitRunFrom(385, 87, +1), 45);
}

// At each invariant the sweep lands on the invariant temperature and the curve runs sideways
// to one border of the chart: the rows the diagram left in the invariant table decide where.
TEST(LindorTemperatureChart, SweepSnapsOntoTheInvariantAndJumpsToABorder) {
  struct Case {
    const char* letter;
    const char* composition;
    int row;     // pixel row of the invariant temperature
    int edgeX;   // the border the curve runs to
    int length;  // at least this many pixels lit from that border inwards
  };
  const Case cases[] = {
      {"e", ".4", 87, 385, 45},   // 727, Fe-C's row 3, after 1140
      {"e", "4.3", 51, 555, 60},  // 1148, the eutectic composition itself
      {"g", "25", 84, 555, 160},  // 360, from the left border across the chart
      {"g", "55", 75, 555, 160},  // 460, at the compound
      {"h", "50", 58, 555, 55},   // 561, with the up arrow current
  };
  for (const Case& c : cases) {
    const Charted charted(c.letter, "3", std::string(c.composition) + "{enter}");
    const int direction = c.edgeX == 385 ? +1 : -1;
    EXPECT_GE(charted.LitRunFrom(c.edgeX, c.row, direction), c.length)
        << c.letter << " " << c.composition;
  }
  // Mg-Sn at 85 % lands on 203.5 and goes on from 198.5: the last step is 103.5 degrees.
  const Charted mgSn("h", "3", "85{enter}");
  EXPECT_EQ(mgSn.TemperatureChartLabels().back(), (PlacedLabel{587, 97, "↑"}));
}

}  // namespace
}  // namespace lindor
