// Precipitation hardening played through the real program flow and held against a reference
// written out from its description: the profile, the arrow and the labels in order, the
// particles at the grain-boundary junctions, the precipitates and the delay total.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fexal/microstructure.h"
#include "fexal/precipitation_hardening.h"
#include "fexal/simulation_frame.h"
#include "fexal_test_support.h"

namespace {

using fexal_test::FexalScreen;
using fexal_test::Has;
using fexal_test::Pixel;
using fexal_test::ProbedRun;
using frame::LetteringEntry;
using replay::RunResult;
using replay::ScriptedRun;

// 0.085 pixels a degree up from y 92.5 at 400 degrees.
float DegreeY(float t) { return 92.5f - (t - 400.0f) * 0.085f; }

// Delay units of one full run, written as a literal and not summed from the constants below, so
// that a changed delay or a lost step shows. Pausing the run adds nothing to it.
constexpr std::int64_t kTotalUnits = 262550;

// Program times of the run's phases.
constexpr std::int64_t kHeatingStep = 170;  // 175 steps from 432 to 780
// From 432 to 780 in steps of 2 is 348 / 2 + 1 = 175 steps, which take 29750 units.
constexpr std::int64_t kSolutionStart = 175 * kHeatingStep;
constexpr std::int64_t kSolutionStep = 200;  // j from 32 to 480
// j runs over 480 − 32 + 1 = 449 values, so the quench starts at 29750 + 89800 = 119550.
constexpr std::int64_t kQuenchStart = kSolutionStart + 449 * kSolutionStep;
// After the quench pieces come 369 steps at 432 degrees (j from 32 to 400) and 45 heating steps
// from 432 to 520.
constexpr std::int64_t kAgingStart =
    kQuenchStart + 20 * fexal::kQuenchPiecePauses + 369 * 150 + 45 * 210;
constexpr std::int64_t kPrecipitationStart = kAgingStart + 75 * 250;

// The time at which step t is due, for example (680 − 432) / 2 × 170 = 21080. A probe at this time
// sees the picture before the step, a probe one unit later the picture after it.
std::int64_t HeatingStepAt(int t) { return (t - 432) / 2 * kHeatingStep; }
std::int64_t SolutionStepAt(int j) { return kSolutionStart + (j - 32) * kSolutionStep; }

// The profile and the lettering as the description of the run reads.
struct Reference {
  // Holds only the points and lines of the profile; the comparison adds the frame's own pixels to
  // it.
  frame::Raster profile;
  std::vector<LetteringEntry> labels;
  int pointsAt780 = 0;
  int pointsAt432 = 0;
  int pointsAt520 = 0;

  // Plays the phases in their order, with x running on from one to the next. The order of the
  // pushes matters as much as their content, because the labels are compared as a sequence.
  Reference() {
    float x = 380.0f;
    // Pixels to the right for each point, changed from phase to phase. The 175 heating points at
    // 0.05 move x from 380 to about 388.75, so the heating looks almost vertical.
    float step = 0.05f;
    // The height of 400 degrees. The first arrow move records an erasure here although no arrow
    // has been lettered yet.
    float arrowY = 92.5f;
    // Sets the pixel first and moves on afterwards, so the first point lies at x 380 itself.
    const auto point = [&](float t) {
      profile.SetPixel(Pixel(x), Pixel(DegreeY(t)), true);
      x += step;
    };
    // Erases at the old height before lettering at the new one, and so adds two entries for each
    // move.
    const auto arrow = [&](float t) {
      labels.push_back({false, 335, Pixel(arrowY), "←"});
      arrowY = DegreeY(t);
      labels.push_back({true, 335, Pixel(arrowY), "←"});
    };
    labels = {{true, 80, 150, "precipitation "},
              {true, 192, 150, "hardening"},
              {true, 420, 152, "β"},
              {true, 590, 159, "α"}};
    for (int t = 432; t <= 780; t += 2) {
      // t takes even values only, so the arrow moves at 440, 450 and so on up to 780, not at the
      // starting 432.
      if (t % 10 == 0) arrow(static_cast<float>(t));
      point(static_cast<float>(t));
    }
    labels.push_back({true, 387, 40, "solution"});
    labels.push_back({true, 387, 52, "treatment"});
    step = 1.0f;
    for (int j = 32; j <= 480; ++j) {
      // Multiples of 8 from 32 to 480: 60 − 4 + 1 = 57 points on the level at 780.
      if (j % 8 == 0) {
        point(780.0f);
        ++pointsAt780;
      }
      if (j == 200) labels.push_back({false, 590, 159, "α"});
    }
    labels.push_back({true, 457, 63, "quench"});
    // 20 pieces of 17.4 degrees make up the 348 degrees from 780 to 432. x stays where it is, so
    // the quench is one vertical line.
    for (int k = 0; k < 20; ++k) {
      const float t = 780.0f - 17.4f * static_cast<float>(k);
      // The arrow marks the top of each piece, so it stops at 780 − 19 × 17.4 = 449.4 and not at
      // 432.
      arrow(t);
      profile.DrawLine(Pixel(x), Pixel(DegreeY(t - 17.4f)), Pixel(x), Pixel(DegreeY(t)), true);
    }
    for (int j = 32; j <= 400; ++j) {
      if (j % 16 == 0) {
        point(432.0f);
        ++pointsAt432;
      }
    }
    step = 0.1f;
    for (int t = 432; t <= 520; t += 2) {
      if (t % 10 == 0) arrow(static_cast<float>(t));
      point(static_cast<float>(t));
    }
    step = 1.0f;
    labels.push_back({true, 507, 73, "aging"});
    for (int j = 1; j <= 75; ++j) {
      if (j % 5 == 0) {
        point(520.0f);
        ++pointsAt520;
      }
    }
    labels.push_back({true, 590, 151, "α"});
    labels.push_back({true, 585, 161, "ppts"});
    for (int j = 1; j <= 200; ++j) {
      if (j % 6 == 0) {
        point(520.0f);
        ++pointsAt520;
      }
    }
    step = 0.1f;
    for (int t = 520; t >= 432; t -= 2) {
      if (t % 10 == 0) arrow(static_cast<float>(t));
      point(static_cast<float>(t));
    }
  }
};

// The labels of the frame and of the A-B diagram, lettered before anything of the run.
constexpr std::size_t kStaticLabels = 15;

// All four edges belong to the box.
struct Box {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The microstructure window with its frame lines.
constexpr Box kWindow{450, 125, 549, 168};

// Leaves out the left, top and bottom frame lines, which leaves 99 × 42 = 4158 pixels to count.
int DarkInWindow(const frame::Raster& picture) {
  int dark = 0;
  for (int y = 126; y <= 167; ++y) {
    for (int x = 451; x <= 549; ++x) dark += picture.Pixel(x, y) ? 0 : 1;
  }
  return dark;
}

// firstLabel is the index at which this run's frame lettering begins in the record. The static
// labels that follow it are skipped before the comparison.
void ExpectTheRunOfItsDescription(const ScriptedRun& run, std::size_t firstLabel) {
  const Reference reference;
  EXPECT_EQ(reference.pointsAt780, 57);
  EXPECT_EQ(reference.pointsAt432, 24);
  EXPECT_EQ(reference.pointsAt520, 15 + 33);

  const std::vector<LetteringEntry>& lettering = run.Screen().Lettering();
  const std::size_t first = firstLabel + kStaticLabels;
  // The slice below and the entry after it need this many labels. A failed ASSERT returns from
  // this function only; the calling test goes on.
  ASSERT_GE(lettering.size(), first + reference.labels.size() + 1);
  EXPECT_EQ(std::vector<LetteringEntry>(
                lettering.begin() + static_cast<std::ptrdiff_t>(first),
                lettering.begin() + static_cast<std::ptrdiff_t>(first + reference.labels.size())),
            reference.labels);
  // The prompt has to follow at once, so an extra label at the end of the run is noticed too.
  EXPECT_EQ(lettering[first + reference.labels.size()].text, "Press ");

  // Below the "treatment" label the profile diagram shows only its axes and the profile (the
  // "quench" and "aging" labels aside).
  FexalScreen frameOnly("1");
  fexal::DrawSimulationFrame(frameOnly.fexal());
  // The boxes can be left out without hiding any of the profile: the level at 780 ends near x 445,
  // left of both, and the level at 520 runs on row 82, just under the second.
  const Box labelBoxes[] = {{455, 56, 512, 71}, {503, 66, 550, 81}};
  int differences = 0;
  for (int y = 56; y < 100; ++y) {
    for (int x = 371; x < 640; ++x) {
      if (labelBoxes[0].Holds(x, y) || labelBoxes[1].Holds(x, y)) continue;
      const bool expected = frameOnly.Lit(x, y) || reference.profile.Pixel(x, y);
      // The count goes up on a mismatch only, and the first five are reported one by one; the
      // total is checked after the loop.
      if (run.Screen().Picture().Pixel(x, y) != expected && ++differences <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(PrecipitationHardening, FollowsItsDescription) {
  // The leading space is used up before the menu and isn't part of the answer. With no keys left,
  // the run ends waiting at its closing prompt.
  ScriptedRun run(" 1{enter}");
  const RunResult result = run.Run("fexal");
  EXPECT_EQ(result.ending, RunResult::Ending::waiting);
  EXPECT_EQ(result.units, kTotalUnits);
  ExpectTheRunOfItsDescription(run, 0);
}

TEST(PrecipitationHardening, FollowsItsDescriptionWithAPauseInTheMiddle) {
  // F1 pauses at program time 150000 and z ends the pause. The units must still equal the total of
  // an unpaused run.
  ScriptedRun run(" 1{enter}{at 150000}{f1}z");
  EXPECT_EQ(run.Run("fexal").units, kTotalUnits);
  ExpectTheRunOfItsDescription(run, 0);
}

TEST(PrecipitationHardening, OneAfterASteelRunOrAWrongAnswerGivesTheSameRun) {
  ScriptedRun plain(" 1{enter}");
  plain.Run("fexal");
  for (const char* keys :
       {" 5{enter}{enter}1{enter}", " x{enter}1{enter}", " 4{enter}x9{enter}1{enter}"}) {
    ScriptedRun run(keys);
    const RunResult result = run.Run("fexal");
    EXPECT_EQ(result.ending, RunResult::Ending::waiting);
    EXPECT_TRUE(run.Screen().Picture() == plain.Screen().Picture()) << keys;
    const auto& lettering = run.Screen().Lettering();
    const auto& expected = plain.Screen().Lettering();
    ASSERT_GE(lettering.size(), expected.size());
    // An earlier run or a wrong answer may letter first, so only the tail of the record is held
    // against the plain run.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
                           lettering.end() - static_cast<std::ptrdiff_t>(expected.size())))
        << keys;
  }
}

TEST(PrecipitationHardening, TheParticlesLoseARingAt680720760AndTwiceInTheSolution) {
  const std::int64_t moments[] = {HeatingStepAt(680), HeatingStepAt(720), HeatingStepAt(760),
                                  SolutionStepAt(100), SolutionStepAt(200)};
  // Two single probes: 700 degrees lies between two shrinking steps, and the other comes just
  // after the quench has begun. The loop adds a pair around each shrinking step.
  std::vector<std::int64_t> times{kQuenchStart + 1, HeatingStepAt(700)};
  for (std::int64_t moment : moments) {
    times.push_back(moment);
    times.push_back(moment + 1);
  }
  ProbedRun run(" 1{enter}", times);
  int previous = DarkInWindow(run.At(moments[0]).picture);
  for (std::int64_t moment : moments) {
    // The count must still be what the last shrinking step left, so the particles lose pixels at
    // the listed moments and not between them.
    EXPECT_EQ(DarkInWindow(run.At(moment).picture), previous) << moment;
    const int after = DarkInWindow(run.At(moment + 1).picture);
    EXPECT_LT(after, previous) << moment;
    previous = after;
  }
  EXPECT_EQ(DarkInWindow(run.At(HeatingStepAt(700)).picture),
            DarkInWindow(run.At(HeatingStepAt(680) + 1).picture));

  // At j = 200 the particles' label and pointer go.
  const LetteringEntry alphaErased{false, 590, 159, "α"};
  EXPECT_FALSE(Has(run.Lettering(), run.At(moments[4]).labels, alphaErased));
  EXPECT_TRUE(Has(run.Lettering(), run.At(moments[4] + 1).labels, alphaErased));
  EXPECT_TRUE(run.At(moments[4]).picture.Pixel(570, 158));
  EXPECT_FALSE(run.At(moments[4] + 1).picture.Pixel(570, 158));

  // Then the window shows only the dark grains and the beta pointer.
  FexalScreen grains("1");
  // Builds the expected window by hand: a light box, the dark grains over it, then the dark
  // pointer from the left edge. Drawing the box last would cover the grains.
  grains.screen().DrawLine(450, 125, 550, 167.5f, frame::kForeground, frame::BoxStyle::filled);
  fexal::DrawWindowGrains(grains.fexal());
  grains.screen().DrawLine(449, 150, 465, 150, frame::kBackground);
  for (int y = 126; y <= 167; ++y) {
    for (int x = 451; x <= 549; ++x) {
      EXPECT_EQ(run.At(kQuenchStart + 1).picture.Pixel(x, y), grains.Lit(x, y)) << x << ", " << y;
    }
  }
}

TEST(PrecipitationHardening, PrecipitatesFallOnlyInsideTheWindow) {
  ProbedRun run(" 1{enter}", {kPrecipitationStart});
  const frame::Raster& before = run.At(kPrecipitationStart).picture;
  const frame::Raster& after = run.Picture();

  // The random sequence is the program's own, first drawn here.
  FexalScreen sequence("1");
  frame::Raster dots;
  for (int j = 1; j <= 200; ++j) {
    float x = 0.0f;
    // A value over the limit is drawn again, which uses up another number. The loops must keep the
    // order x, then y, or every later dot would land elsewhere.
    do {
      x = std::floor(100.0f * sequence.screen().NextRandom()) + 450.0f;
    } while (x > 549.0f);
    float y = 0.0f;
    do {
      // y counts half pixel rows: 250 to 335 becomes 125 to 167.5 after halving, and 336 to 349 is
      // rejected.
      y = std::floor(100.0f * sequence.screen().NextRandom()) + 250.0f;
    } while (y > 335.0f);
    ASSERT_TRUE(kWindow.Holds(Pixel(x), Pixel(y / 2.0f)));
    dots.SetPixel(Pixel(x), Pixel(y / 2.0f), true);
  }
  int darkened = 0;
  for (int y = kWindow.top; y <= kWindow.bottom; ++y) {
    for (int x = kWindow.left; x <= kWindow.right; ++x) {
      if (dots.Pixel(x, y)) {
        EXPECT_FALSE(after.Pixel(x, y)) << x << ", " << y;
      }
      // Besides the dots only the pointer to the precipitates' label darkens the window.
      const bool onPointer = y == 150 && x >= 530;
      // Looks the other way round: a pixel that went from light to dark must be one of the dots,
      // or belong to the pointer on row 150.
      if (before.Pixel(x, y) && !after.Pixel(x, y) && !onPointer) {
        EXPECT_TRUE(dots.Pixel(x, y)) << x << ", " << y;
        ++darkened;
      }
    }
  }
  // Fewer than 200 is normal, since dots can coincide or fall on pixels that were dark already.
  EXPECT_GT(darkened, 100);
}

TEST(PrecipitationHardening, TheDiagramSpans400To1400DegreesWithItsEutecticAt780) {
  FexalScreen screen("1");
  fexal::DrawSimulationFrame(screen.fexal());
  fexal::DrawBinaryDiagram(screen.fexal());
  const fexal::Fexal& fexal = screen.fexal();
  EXPECT_EQ(fexal::DiagramY(fexal, 400.0f), 92.5f);
  // 1000 degrees above the bottom is 85 pixels, so 92.5 − 85 = 7.5. The multiplication can round,
  // hence the tolerant comparison; at 400 degrees the offset is zero.
  EXPECT_FLOAT_EQ(fexal::DiagramY(fexal, 1400.0f), 7.5f);
  // The eutectic line at 780 degrees (row 60) from 7.9 % (x 100) to 91.2 % (x 308).
  const int y780 = static_cast<int>(std::floor(fexal::DiagramY(fexal, 780.0f) + 0.5f));
  EXPECT_EQ(y780, 60);
  for (int x = 100; x <= 308; ++x) EXPECT_TRUE(screen.Lit(x, y780)) << x;
  // The A-side liquidus passes from its first formula to its second at 941 degrees
  // (30.2 % and 29.5 %, x 155.5 and 153.7 on row 47) without a gap.
  for (int x = 154; x <= 156; ++x) EXPECT_TRUE(screen.Lit(x, 47)) << x;
}

}  // namespace
