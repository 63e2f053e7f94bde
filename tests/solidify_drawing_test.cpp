// The screens of solidify: the diagram grid and panels, the cooling operations and the growth
// of grains and eutectic colonies in the microstructure panel.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "frame/screen/drawing_space.h"
#include "solidify/cooling.h"
#include "solidify/grain_growth.h"
#include "solidify/panels.h"
#include "solidify/scripts.h"
#include "solidify_screen.h"

namespace solidify {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The lit pixels of a rectangle of the picture, both edges included.
Pixels LitIn(const SolidifyScreen& screen, int left, int top, int right, int bottom) {
  Pixels lit;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (screen.Lit(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

// The pixels of the X that marks the alloy line, centred on (x, y).
Pixels Cross(int x, int y) {
  Pixels cross;
  for (int k = 0; k <= 4; ++k) {
    cross.insert({x + k, y + k});
    cross.insert({x + k, y - k});
    cross.insert({x - k, y + k});
    cross.insert({x - k, y - k});
  }
  return cross;
}

// The microstructure panel inside its inner frame, in pixels.
constexpr int kPanelLeft = 451, kPanelTop = 126, kPanelRight = 549, kPanelBottom = 167;

TEST(SolidifyGrid, ElevenLinesEachWay) {
  SolidifyScreen screen;
  screen.Play(DrawAnimationGrid);
  std::vector<int> rows, columns;
  for (int y = 0; y < 200; ++y) {
    bool full = true;
    for (int x = 80; x <= 330; ++x) full = full && screen.Lit(x, y);
    if (full) rows.push_back(y);
  }
  for (int x = 0; x < 640; ++x) {
    bool full = true;
    for (int y = 8; y <= 93; ++y) full = full && screen.Lit(x, y);
    if (full) columns.push_back(x);
  }
  EXPECT_EQ(rows, (std::vector<int>{8, 16, 25, 33, 42, 50, 59, 67, 76, 84, 93}));
  EXPECT_EQ(columns, (std::vector<int>{80, 105, 130, 155, 180, 205, 230, 255, 280, 305, 330}));
  EXPECT_FALSE(screen.Lit(331, 50));
  EXPECT_FALSE(screen.Lit(200, 7));
}

TEST(SolidifyPanels, TheEutecticScaleIsTwiceTheIsomorphousOne) {
  SolidifyScreen isomorphous;
  isomorphous.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    DrawIsomorphousPanels(s);
  });
  EXPECT_EQ(isomorphous.state().pixelsPerDegree, 0.085f);
  EXPECT_EQ(TemperatureY(isomorphous.state(), 500.0f), 50.0f);  // the middle grid line
  EXPECT_EQ(TemperatureY(isomorphous.state(), 1000.0f), 7.5f);

  SolidifyScreen eutectic;
  eutectic.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    DrawEutecticPanels(s);
  });
  EXPECT_EQ(eutectic.state().pixelsPerDegree, 0.17f);
  EXPECT_EQ(TemperatureY(eutectic.state(), 500.0f), 7.5f);  // the top grid line

  // Only the eutectic panels draw the microstructure frame; the isomorphous script draws it
  // itself.
  for (int x = 449; x <= 551; ++x) {
    EXPECT_TRUE(eutectic.Lit(x, 125) && eutectic.Lit(x, 168)) << x;
    EXPECT_FALSE(isomorphous.Lit(x, 125) || isomorphous.Lit(x, 168)) << x;
  }
  EXPECT_TRUE(eutectic.Lit(450, 140) && eutectic.Lit(449, 140) && eutectic.Lit(550, 140));
  EXPECT_FALSE(eutectic.Lit(500, 140));  // the liquid inside

  // The eutectic line at 138.5 degrees (row 68.955) from 19.4 to 98.4 % B.
  for (int x = 129; x <= 326; ++x) EXPECT_TRUE(eutectic.Lit(x, 69)) << x;
  EXPECT_FALSE(isomorphous.Lit(200, 69));
}

TEST(SolidifyPanels, AxisLetteringStandsAtItsPlaces) {
  SolidifyScreen screen;
  screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    DrawEutecticPanels(s);
  });
  std::vector<std::string> texts;
  for (const frame::LetteringEntry& entry : screen.Lettering()) {
    texts.push_back(std::to_string(entry.x) + " " + std::to_string(entry.y) + " " + entry.text);
  }
  for (const char* expected : {"0 38 o", "8 43 C", "80 99 A ", "103 99 10 20 30 ",
                               "113 109 Weight ", "80 8  500", "80 25  400", "80 93    0",
                               "192 30 ∟", "90 73 α", "310 65 β", "322 65 →", "453 100 Time  →"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
}

TEST(SolidifyCooling, ARunFrom1000To500Makes1001Steps) {
  SolidifyScreen screen;
  const replay::RunResult result = screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    DrawIsomorphousPanels(s);
    s.alloyX = 205.0f;
    s.arrowY = TemperatureY(s, 1000.0f);
    CoolingRun(s, {1000.0f, 500.0f, {200.0f}, 25.0f, 0.25f, 25});
  });
  EXPECT_EQ(result.units, 1001 * 25);
  EXPECT_EQ(screen.state().curveX, 370.0f + 251 * 0.25f);  // a point every 2 degrees
  // The first move erases the arrow at the top grid line, where none stands yet.
  const frame::LetteringEntry* first = nullptr;
  for (const frame::LetteringEntry& entry : screen.Lettering()) {
    if (entry.text == "←") {
      first = &entry;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->drawn);
  EXPECT_EQ(first->x, 340);
  EXPECT_EQ(first->y, 8);
  // The arrow stands at 500 degrees and the old ones are gone.
  EXPECT_EQ(screen.ArrowRows().back(), 50);
  EXPECT_TRUE(screen.Lit(340, 50) && screen.Lit(346, 50));
  EXPECT_FALSE(screen.Lit(346, 52));  // 475 degrees
  EXPECT_FALSE(screen.Lit(346, 8));
}

TEST(SolidifyCooling, MarksFollowTheNearestWholeDegree) {
  for (float t : {400.5f, 400.0f, 399.5f, 399.0f}) {
    EXPECT_EQ(NearestDegree(t) == 400.0f, t == 400.0f || t == 399.5f) << t;  // halves go up
  }
  // The liquid run of the eutectic alloy on a blank screen: marks at 500, 400, 300 and 200
  // degrees (each of the last three drawn twice on the same pixels, at T and T - 0.5).
  SolidifyScreen screen;
  const replay::RunResult result = screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    s.pixelsPerDegree *= 2.0f;
    frame::FreshGraphicsScreen(s.screen);
    s.alloyX = 230.0f;
    s.arrowY = TemperatureY(s, 500.0f);
    CoolingRun(s, {500.0f, 140.0f, {100.0f}, 13.0f, 0.5f, 75});
  });
  EXPECT_EQ(result.units, 721 * 75);
  Pixels marks;
  for (int row : {8, 25, 42, 59}) marks.merge(Cross(230, row));
  EXPECT_EQ(LitIn(screen, 200, 0, 260, 100), marks);
  EXPECT_EQ(screen.state().curveX, 370.0f + 181 * 0.5f);
  // The last move of the arrow is at 142.5 degrees, whose nearest whole degree is 143.
  EXPECT_EQ(screen.state().arrowY, TemperatureY(screen.state(), 142.5f));
}

// Growth on a blank screen with the scale of the script, so that only what the growth draws
// is there.
SolidifyScreen& GrowOnBlank(SolidifyScreen& screen, const char* choice) {
  screen.state().menuChoice = choice;
  screen.Play([&](Solidify& s) {
    DrawAnimationGrid(s);
    if (s.menuChoice != std::string("1")) s.pixelsPerDegree *= 2.0f;
    frame::FreshGraphicsScreen(s.screen);
    if (s.menuChoice == std::string("1")) {
      s.alloyX = 205.0f;
      s.arrowY = TemperatureY(s, 500.0f);
      s.curveX = 432.75f;
      s.curveT = 500.0f;
      s.curveDrop = 5.6f;
      s.curveAdvance = 4.0f;
    } else {
      s.alloyX = 230.0f;
      s.arrowY = TemperatureY(s, 142.5f);
      s.curveX = 460.0f;
      s.curveT = 140.0f;
      s.curveDrop = 0.0f;
      s.curveAdvance = 2.0f;
      s.grainArrowStart = 219.5f;
    }
    GrowGrains(s);
  });
  return screen;
}

TEST(SolidifyGrowth, TheIsomorphousAlloyMarksItsFreezingRangeAndMovesTheArrow) {
  SolidifyScreen screen;
  GrowOnBlank(screen, "1");
  // Marks at 510, 435 and 360 degrees (the solidus mark stands at 360 as the rule says, not
  // at 375, the temperature of step 27).
  Pixels marks = Cross(205, PixelOf(92.5f - 510.0f * 0.085f));
  marks.merge(Cross(205, PixelOf(92.5f - 435.0f * 0.085f)));
  marks.merge(Cross(205, PixelOf(92.5f - 360.0f * 0.085f)));
  EXPECT_EQ(LitIn(screen, 190, 0, 220, 100), marks);
  // The arrow at 485, 460, 435, 410 and 385 degrees.
  EXPECT_EQ(screen.ArrowRows(), (std::vector<long>{51, 53, 56, 58, 60}));
  EXPECT_EQ(screen.state().curveX, 432.75f + 27 * 4.0f);
  EXPECT_NEAR(screen.state().curveT, 500.0f - 27 * 5.6f, 0.001f);
}

TEST(SolidifyGrowth, TheEutecticKeepsTheArrowAndAFlatCoolingCurve) {
  SolidifyScreen screen;
  GrowOnBlank(screen, "3");
  EXPECT_TRUE(screen.ArrowRows().empty());
  // Five units on each of the 13 even steps, three on each of the 14 odd ones.
  EXPECT_EQ(screen.state().curveX, 460.0f + 107.0f);
  EXPECT_EQ(screen.state().curveT, 140.0f);
  Pixels flat;
  for (int x = 460; x <= 567; ++x) flat.insert({x, 69});
  EXPECT_EQ(LitIn(screen, 370, 0, 639, 100), flat);
  EXPECT_TRUE(LitIn(screen, 0, 0, 360, 100).empty());
}

TEST(SolidifyGrowth, GrainsFillThePanelAndOnlyTheEutecticHasLamellae) {
  SolidifyScreen isomorphous;
  GrowOnBlank(isomorphous, "1");
  const Pixels grains = LitIn(isomorphous, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
  // Solid everywhere but on the boundaries, and for a few pixels the growth does not reach
  // in 27 steps: slivers along a boundary or the frame, never a pool of liquid.
  SolidifyScreen boundaries;
  boundaries.Play([](Solidify& s) {
    s.screen.DrawLine(450, 125, 550, 167.5f, frame::kForeground, frame::BoxStyle::filled);
    DrawGrainBoundaries(s);
  });
  const auto isBoundaryOrFrame = [&](int x, int y) {
    return x < kPanelLeft || x > kPanelRight || y < kPanelTop || y > kPanelBottom ||
           !boundaries.Lit(x, y);
  };
  int liquid = 0;
  for (const auto& [x, y] : LitIn(boundaries, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom)) {
    if (grains.contains({x, y})) continue;
    ++liquid;
    bool nextToBoundary = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx)
        nextToBoundary = nextToBoundary || isBoundaryOrFrame(x + dx, y + dy);
    }
    EXPECT_TRUE(nextToBoundary) << x << "," << y;
  }
  EXPECT_LE(liquid, 12);
  for (const auto& [x, y] : grains) EXPECT_FALSE(isBoundaryOrFrame(x, y)) << x << "," << y;

  // The eutectic colonies are the same grains with the lamellae cut into them.
  SolidifyScreen eutectic;
  GrowOnBlank(eutectic, "3");
  isomorphous.Play(DrawEutecticLamellae);
  const Pixels colonies = LitIn(eutectic, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
  EXPECT_EQ(colonies, LitIn(isomorphous, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom));
  EXPECT_LT(colonies.size() + 500, grains.size());
}

TEST(SolidifyGrowth, NucleiStartAsTheirRulesSay) {
  // Step 1: nucleus 5 lies beyond the frame and the corner nucleus draws nothing.
  SolidifyScreen first;
  first.Play([](Solidify& s) {
    DrawNucleus(s, 5, 1);
    DrawNucleus(s, 13, 1);
    DrawNucleus(s, 5, 6);
  });
  EXPECT_TRUE(LitIn(first, 0, 0, 639, 199).empty());
  // Step 7: nucleus 5 is a small cap just below the top edge of the frame.
  SolidifyScreen seventh;
  seventh.Play([](Solidify& s) { DrawNucleus(s, 5, 7); });
  const Pixels cap = LitIn(seventh, 0, 0, 639, 199);
  ASSERT_FALSE(cap.empty());
  for (const auto& [x, y] : cap) {
    EXPECT_TRUE(x >= 513 && x <= 527 && y >= 125 && y <= 126) << x << "," << y;
  }
  // Nucleus 4 on the left edge is only ever its right half.
  SolidifyScreen edge;
  edge.Play([](Solidify& s) { DrawNucleus(s, 4, 10); });
  for (const auto& [x, y] : LitIn(edge, 0, 0, 639, 199)) EXPECT_GE(x, 451) << x << "," << y;
}

TEST(SolidifyAnimations, CoolingCurvesEndLeftOfTheTimeAxisEnd) {
  SolidifyScreen isomorphous;
  isomorphous.Animate("1", AnimateIsomorphous);
  EXPECT_EQ(isomorphous.state().curveX, 584.75f);
  SolidifyScreen eutectic;
  eutectic.Animate("3", AnimateEutectic);
  EXPECT_EQ(eutectic.state().curveX, 602.0f);
  // The eutectic plateau: the curve stays on the row of 140 degrees from 460 to 567.
  for (int x = 460; x <= 567; ++x) EXPECT_TRUE(eutectic.Lit(x, 69)) << x;
}

TEST(SolidifyAnimations, LegendsPointIntoTheMicrostructure) {
  struct Case {
    const char* choice;
    void (*animation)(Solidify&);
    int pointerRow;
    std::vector<std::string> labels;  // "x y text" of the legend's lettering, in order
  };
  const Case cases[] = {
      {"1", AnimateIsomorphous, 148, {"420 150 α"}},
      {"3", AnimateEutectic, 133, {"360 133 eutectic", "378 143 α+β"}},
  };
  for (const Case& c : cases) {
    SolidifyScreen screen;
    screen.Animate(c.choice, c.animation);
    for (int x = 449; x <= 462; ++x) EXPECT_FALSE(screen.Lit(x, c.pointerRow)) << c.choice << x;
    for (int x = 430; x <= 448; ++x) EXPECT_TRUE(screen.Lit(x, c.pointerRow)) << c.choice << x;
    EXPECT_TRUE(screen.Lit(463, c.pointerRow)) << c.choice;  // white solid beyond the pointer
    const auto& lettering = screen.Lettering();
    ASSERT_GE(lettering.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const frame::LetteringEntry& entry = lettering[lettering.size() - c.labels.size() + i];
      EXPECT_EQ(std::to_string(entry.x) + " " + std::to_string(entry.y) + " " + entry.text,
                c.labels[i]);
    }
  }
}

}  // namespace
}  // namespace solidify
