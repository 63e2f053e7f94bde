// The fexal menu, the simulation frame, the iron-carbon diagrams and the microstructure
// animations, at the places their descriptions fix.

#include <gtest/gtest.h>

#include <string>

#include "fexal/iron_carbon_diagrams.h"
#include "fexal/microstructure.h"
#include "fexal/simulation_frame.h"
#include "fexal_test_support.h"

namespace {

using fexal_test::FexalScreen;
using fexal_test::Has;
using fexal_test::ProbedRun;
using frame::LetteringEntry;
using replay::RunResult;
using replay::ScriptedRun;

constexpr std::string_view kReprompt = "Enter a valid choice (1,2,3,4,5,6,7 or 8):";

// The space put before the answer is taken before the menu, so " 1" really reaches it with a space
// in front. Row 20 stays empty and the second prompt stands on row 21.
TEST(FexalMenu, OnlyTheExactDigitsAreAccepted) {
  for (const char* answer : {" 1", "1.", "01", "", "1 ", "9", "q"}) {
    ScriptedRun run(std::string(" ") + answer + "{enter}");
    EXPECT_EQ(run.Run("fexal").ending, RunResult::Ending::waiting);
    const frame::TextGrid& text = run.Screen().Text();
    EXPECT_EQ(text.Line(1), "Which simulation would you like to observe?") << answer;
    EXPECT_EQ(text.Line(19), "8.  QUIT");
    EXPECT_EQ(text.Line(20), "");
    EXPECT_EQ(text.Line(21), kReprompt) << answer;
  }
}

TEST(FexalMenu, TheRepromptAlwaysOverwritesRow21) {
  // Three wrong answers of different lengths: leftovers of a longer one or a prompt moved down a
  // row would show on row 21 or 22.
  ScriptedRun run(" x{enter}yy{enter}zzz{enter}");
  run.Run("fexal");
  EXPECT_EQ(run.Screen().Text().Line(21), kReprompt);
  EXPECT_EQ(run.Screen().Text().Line(22), "");
}

TEST(FexalMenu, EightQuitsAlsoAfterAWrongAnswer) {
  for (const char* keys : {" 8{enter}", " 0{enter}8{enter}"}) {
    ScriptedRun run(keys);
    const RunResult result = run.Run("fexal");
    EXPECT_EQ(result.ending, RunResult::Ending::menu);
    EXPECT_EQ(result.nextProgram, "menu");
  }
}

// The key after the run answers its closing prompt. Row 21 must then show the menu's first prompt
// and not the one for a wrong answer, so even "1" or "x" isn't carried over into the menu.
TEST(FexalMenu, AfterASimulationQLeavesAndAnyOtherKeyShowsTheMenuAgain) {
  for (const char* key : {"q", "Q"}) {
    ScriptedRun run(std::string(" 5{enter}") + key);
    EXPECT_EQ(run.Run("fexal").ending, RunResult::Ending::menu) << key;
  }
  for (const char* key : {"{enter}", "1", " ", "x"}) {
    ScriptedRun run(std::string(" 5{enter}") + key);
    EXPECT_EQ(run.Run("fexal").ending, RunResult::Ending::waiting);
    EXPECT_EQ(run.Screen().Text().Line(1), "Which simulation would you like to observe?") << key;
    EXPECT_EQ(run.Screen().Text().Line(21), "Enter the number of your choice:");
  }
}

TEST(FexalMenu, OneAfterASteelRunOrAWrongAnswerDrawsTheTenColumnGrid) {
  // The third case is a wrong answer that begins with the digit of a steel run; it must not leave
  // the steel grid behind for the choice of 1.
  for (const char* keys : {" 1{enter}", " 7{enter}{enter}1{enter}", " 3x{enter}1{enter}"}) {
    ScriptedRun run(keys);
    run.Run("fexal");
    const frame::Raster& picture = run.Screen().Picture();
    // Both points lie right of x 305, where the nine-column grid ends, so they are light only with
    // the tenth column.
    EXPECT_TRUE(picture.Pixel(330, 50)) << keys;
    EXPECT_TRUE(picture.Pixel(318, 93)) << keys;
  }
}

TEST(SimulationFrame, TheSteelGridHasNineColumnsAndTheAlloyGridTen) {
  for (const char* choice : {"2", "1"}) {
    FexalScreen screen(choice);
    fexal::DrawSimulationFrame(screen.fexal());
    // Nine columns of 25 pixels end at 80 + 225 = 305, ten at 80 + 250 = 330.
    const int right = std::string(choice) == "1" ? 330 : 305;
    for (int x = 80; x <= right; x += 25) {
      for (int y = 8; y <= 93; ++y) EXPECT_TRUE(screen.Lit(x, y)) << x << ", " << y;
    }
    for (int x = 80; x <= right; ++x) EXPECT_TRUE(screen.Lit(x, 8) && screen.Lit(x, 93)) << x;
    EXPECT_FALSE(screen.Lit(right + 1, 50));
    EXPECT_FALSE(screen.Lit(right + 1, 93));
  }
  FexalScreen steel("2");
  fexal::DrawSimulationFrame(steel.fexal());
  // The nine columns stand for 1.5 percent at 150 pixels a percent: 80 + 1.5 × 150 = 305.
  EXPECT_NEAR(fexal::DiagramX(steel.fexal(), 1.5f), 305.0f, 0.001f);
}

TEST(SimulationFrame, TheSteelBarCoversPixels191To193OverTheGrid) {
  FexalScreen screen("4");
  fexal::DrawSimulationFrame(screen.fexal());
  for (int y = 8; y <= 93; ++y) {
    for (int x = 191; x <= 193; ++x) EXPECT_TRUE(screen.Lit(x, y)) << x << ", " << y;
  }
  // Three rows without a horizontal grid line. On a grid row, pixels 190 and 194 would be light
  // whatever the width of the bar.
  for (int y : {12, 46, 80}) {
    EXPECT_FALSE(screen.Lit(190, y));
    EXPECT_FALSE(screen.Lit(194, y));
  }
  EXPECT_FALSE(screen.Lit(192, 7));
  EXPECT_FALSE(screen.Lit(192, 94));
}

TEST(SimulationFrame, ScalesOfBothVariants) {
  FexalScreen steel("6");
  fexal::DrawSimulationFrame(steel.fexal());
  const fexal::Fexal& s = steel.fexal();
  EXPECT_FLOAT_EQ(s.pixelsPerPercent, 150.0f);
  EXPECT_EQ(s.pixelsPerDegree, 0.085f);
  EXPECT_EQ(s.pixelsPerTimeUnit, 3.5f);
  // Negative times are allowed and lie left of the axis: 370 − 20 × 3.5 = 300.
  EXPECT_EQ(fexal::CurveX(s, -20.0f), 300.0f);
  EXPECT_EQ(fexal::CurveY(s, 0.0f), 92.5f);
  FexalScreen alloy("1");
  fexal::DrawSimulationFrame(alloy.fexal());
  // 250 pixels for 100 percent, against 150 pixels a percent for steel: the two variants differ in
  // their composition scale.
  EXPECT_EQ(alloy.fexal().pixelsPerPercent, 2.5f);
  // The time axis runs to the screen's right edge; no degree sign.
  EXPECT_TRUE(alloy.Lit(639, 93));
  EXPECT_FALSE(alloy.Lit(2, 38));
}

// The iron-carbon diagram and the transformation curves without any run.
class SteelDiagrams : public testing::Test {
 protected:
  // The frame comes first and the diagrams go over it, since their label fields clear parts of the
  // grid that is already there. screen_ is constructed before this body runs.
  SteelDiagrams() {
    fexal::DrawSimulationFrame(screen_.fexal());
    fexal::DrawIronCarbonDiagrams(screen_.fexal());
  }
  bool Lit(int x, int y) const { return screen_.Lit(x, y); }
  FexalScreen screen_{"2"};
};

TEST_F(SteelDiagrams, TheEutectoidLineHas14DashesOf10Pixels) {
  // 727 degrees is pixel row 31, from x 310 to 580.
  std::vector<std::pair<int, int>> runs;
  // Starts just right of the steel grid, whose last column is 305. Column 306 must be dark on this
  // row, so that a run has been opened before back() is used.
  for (int x = 306; x < 600; ++x) {
    // A light pixel after a dark one opens a run; the next line moves the end of the run along
    // while the pixels stay light.
    if (Lit(x, 31) && !Lit(x - 1, 31)) runs.emplace_back(x, x);
    if (Lit(x, 31)) runs.back().second = x;
  }
  ASSERT_EQ(runs.size(), 14u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, 310 + 20 * static_cast<int>(i));
    // Both ends are light, so a dash of length 10 covers 11 pixels, such as 310 to 320. The last
    // one ends at 310 + 13 × 20 + 10 = 580.
    EXPECT_EQ(runs[i].second, 320 + 20 * static_cast<int>(i));
  }
}

TEST_F(SteelDiagrams, TheFinishCurveStopsBelow675Degrees) {
  // Its last point, 674 degrees at 38.5 time units, is (505, 35); 675 degrees would be at
  // 26.3 units (462, 34): nothing joins them.
  EXPECT_TRUE(Lit(505, 35));
  // A line from (462, 34) to (505, 35) would change rows about halfway, near x 483, and so light
  // pixels in both of these ranges.
  for (int x = 470; x <= 500; ++x) EXPECT_FALSE(Lit(x, 34)) << x;
  for (int x = 450; x <= 495; ++x) EXPECT_FALSE(Lit(x, 35)) << x;
  // The start curve goes on to 705 degrees at 35.5 units (494, 33).
  EXPECT_TRUE(Lit(494, 33));
}

TEST_F(SteelDiagrams, TheClearedLabelFieldsInterruptTheGrid) {
  // The alpha plus C field clears pixels 233 to 278 around row 76 (the 200 degree line, 75.5).
  EXPECT_TRUE(Lit(230, 76));
  EXPECT_FALSE(Lit(235, 76));
  EXPECT_FALSE(Lit(277, 76));
  EXPECT_TRUE(Lit(280, 76));
}

TEST_F(SteelDiagrams, TheEutectoidLineOfThePhaseDiagramStartsAt002Percent) {
  // 0.02 % is x 83; the ferrite boundary comes down to it from 803 degrees at x 80.
  EXPECT_TRUE(Lit(83, 31));
  // The last column before the grid line at 305, so this light comes from the eutectoid line and
  // not from the grid.
  EXPECT_TRUE(Lit(304, 31));
  EXPECT_TRUE(Lit(80, 24));
}

TEST(NoduleGrowth, TheGammaLabelGoesAtGrowthStep4) {
  struct Case {
    const char* choice;
    std::int64_t growthStart;  // program time when the growth begins
  };
  // The starts add up the delays before the growth: 31 cooling steps of 700 give 21700, 49 of 500
  // give 24500, and the austemper quench of 113 × 75 with a hold of 70 × 100 gives 15475.
  for (const Case& c : {Case{"2", 21700}, Case{"3", 24500}, Case{"6", 15475}}) {
    // Two full step pauses and one unit after the start, the third step has been drawn and the
    // fourth is still to come.
    const std::int64_t step3 = c.growthStart + 2 * fexal::kGrowthStepPauses + 1;
    const std::int64_t step4 = step3 + fexal::kGrowthStepPauses;
    ProbedRun run(std::string(" ") + c.choice + "{enter}", {step3, step4});
    const LetteringEntry gammaErased{false, 418, 150, "γ"};
    EXPECT_FALSE(Has(run.Lettering(), run.At(step3).labels, gammaErased)) << c.choice;
    EXPECT_TRUE(Has(run.Lettering(), run.At(step4).labels, gammaErased)) << c.choice;
    EXPECT_TRUE(run.At(step3).picture.Pixel(422, 150));
    EXPECT_FALSE(run.At(step4).picture.Pixel(422, 150));
    EXPECT_TRUE(run.At(step3).picture.Pixel(445, 150));
    EXPECT_FALSE(run.At(step4).picture.Pixel(445, 150));
  }
}

TEST(NoduleGrowth, PearliteFillsTheWindowAndFurnaceAnnealHasDoubleLamellae) {
  // Index 0 is the furnace anneal, index 1 the normalizing run. The counts cover the 99 × 42 =
  // 4158 pixels inside the window.
  int lit[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    ScriptedRun run(i == 0 ? " 2{enter}" : " 3{enter}");
    run.Run("fexal");
    for (int y = 126; y <= 167; ++y) {
      for (int x = 451; x <= 549; ++x) lit[i] += run.Screen().Picture().Pixel(x, y) ? 1 : 0;
    }
  }
  // Both are mostly light; the coarse pearlite's double lamellae darken more of it.
  EXPECT_GT(lit[1], 2000);
  EXPECT_LT(lit[0], lit[1]);
}

TEST(NoduleGrowth, QuenchAndTemperEndsLightBetweenTheNoduleBoundaries) {
  ScriptedRun run(" 4{enter}");
  run.Run("fexal");
  int dark = 0;
  for (int y = 126; y <= 167; ++y) {
    for (int x = 451; x <= 549; ++x) dark += run.Screen().Picture().Pixel(x, y) ? 0 : 1;
  }
  EXPECT_LT(dark, 600);  // the dark boundary lines only, a tenth of the window
}

TEST(Martensite, TheLabelBecomesMAtTheThirdStepAndTheNeedlesThicken) {
  // Martempering reaches the martensite range at 13475 units; each stage then pauses.
  constexpr std::int64_t kStart = 13475;
  // One probe a stage, one unit after the stage is due. The pictures therefore show the finished
  // stages 1 to 6, and index 2 is the step with the new label.
  std::vector<std::int64_t> times;
  times.reserve(6);
  for (int stage = 0; stage < 6; ++stage)
    times.push_back(kStart + stage * fexal::kMartensiteStepPauses + 1);
  ProbedRun run(" 5{enter}", times);
  const LetteringEntry m{true, 418, 150, "M"};
  EXPECT_FALSE(Has(run.Lettering(), run.At(times[1]).labels, m));
  EXPECT_TRUE(Has(run.Lettering(), run.At(times[2]).labels, m));
  int previous = 0;
  for (std::int64_t time : times) {
    int lit = 0;
    for (int y = 126; y <= 167; ++y) {
      for (int x = 451; x <= 549; ++x) lit += run.At(time).picture.Pixel(x, y) ? 1 : 0;
    }
    // Light must increase at every stage. Starting from zero also requires the first stage to show
    // some.
    EXPECT_GT(lit, previous) << time;
    previous = lit;
  }
  EXPECT_GT(previous, 2000);  // mostly light at the last stage
}

// Calls the growth step by step without a run. The size is carried in the object from one call to
// the next, so it's set to zero first and the steps go up in order.
TEST(Spheroids, TheyAppearAtStep23AndGrowEveryThirdStep) {
  FexalScreen screen("7");
  fexal::Fexal& fexal = screen.fexal();
  // The spheroids are dark and would be invisible on a blank screen, so the window is first filled
  // with light.
  screen.screen().DrawLine(451, 126, 549, 167, frame::kForeground, frame::BoxStyle::filled);
  fexal.pathX = 500.0f;
  fexal.pathY = 50.0f;
  fexal.spheroidSize = 0;
  // From step 23 on the size is (s − 20) / 3 rounded down: 1 at 23, 2 at 26 and 5 at 35.
  const int sizes[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
  for (int s = 21; s <= 35; ++s) {
    fexal::GrowSpheroids(fexal, s);
    const int size = sizes[s - 21];
    EXPECT_EQ(fexal.spheroidSize, size) << s;
    // The large spheroid at pixel (536, 158) reaches the size; the medium one at (507, 149)
    // stops at 3, the dot at (465, 128) at 1.
    EXPECT_EQ(screen.Lit(536, 158), size == 0) << s;
    if (size > 0) {
      // The pixel at distance size is dark and the next one light, which pins the radius exactly
      // and not just its growth.
      EXPECT_FALSE(screen.Lit(536 + size, 158)) << s;
      EXPECT_TRUE(screen.Lit(537 + size, 158)) << s;
    }
    EXPECT_EQ(screen.Lit(507 + std::min(size, 3) + 1, 149), true) << s;
    EXPECT_EQ(screen.Lit(466, 128), size == 0) << s;
    EXPECT_EQ(screen.Lit(570, 130), size > 0) << s;  // the C label's first pixel
  }
  // Each of the five growths moves the path 2 pixels to the right: 500 + 5 × 2 = 510.
  EXPECT_EQ(fexal.pathX, 510.0f);
}

TEST(Bainite, StrokesStartInsideTheWindowAndAreKeptForTheRun) {
  FexalScreen screen("6");
  fexal::Fexal& fexal = screen.fexal();
  fexal::ScatterBainite(fexal, 1);
  const auto strokes = fexal.bainite;
  for (const fexal::BainiteStroke& stroke : strokes) {
    EXPECT_GE(stroke.startX, 451.0f);
    EXPECT_LE(stroke.startX, 548.0f);
    // y counts half pixel rows, so 251 to 334 stands for rows 126 to 167 between the window's
    // frame lines.
    EXPECT_GE(stroke.startY, 251.0f);
    EXPECT_LE(stroke.startY, 334.0f);
    // A stroke needs some extent in x or y; one whose end equals its start would have no direction
    // to grow in.
    EXPECT_EQ(std::abs(stroke.endX - stroke.startX) + std::abs(stroke.endY - stroke.startY) > 0,
              true);
  }
  // Stroke 1 runs down to the right, stroke 2 as well (chosen after stroke 1), stroke 3 up.
  EXPECT_EQ(strokes[0].endX - strokes[0].startX, 1.0f);
  EXPECT_EQ(strokes[0].endY - strokes[0].startY, 1.0f);
  EXPECT_EQ(strokes[2].endY - strokes[2].startY, -1.0f);
  fexal::ScatterBainite(fexal, 2);
  // The second step may lengthen the strokes but must not scatter them again: the start of a
  // stroke far down the list is unchanged.
  EXPECT_EQ(fexal.bainite[100].startX, strokes[100].startX);
}

}  // namespace
