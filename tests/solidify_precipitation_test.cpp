// The later stages of solidify: beta precipitating in the solid alpha alloy, primary beta and
// the eutectic of the hypereutectic alloy, and the cooling runs of those two animations.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "frame/program/program_frame.h"
#include "frame/screen/drawing_space.h"
#include "solidify/cooling.h"
#include "solidify/grain_growth.h"
#include "solidify/panels.h"
#include "solidify/precipitation.h"
#include "solidify/primary_beta.h"
#include "solidify/scripts.h"
#include "solidify_screen.h"

namespace solidify {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels LitIn(const frame::Raster& picture, int left, int top, int right, int bottom) {
  Pixels lit;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (picture.Pixel(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

// The program times at which a region of the picture changed, seen every `every` units.
class RegionWatch {
 public:
  RegionWatch(int left, int top, int right, int bottom, std::int64_t every)
      : left_(left), top_(top), right_(right), bottom_(bottom), every_(every) {}

  frame::HeadlessOptions Options() {
    frame::HeadlessOptions options;
    options.frameEvery = every_;
    options.frame = [this](const frame::Raster& picture) {
      ++frames_;
      Pixels now = LitIn(picture, left_, top_, right_, bottom_);
      if (now != last_) changes_.push_back(frames_ * every_);
      last_ = std::move(now);
    };
    return options;
  }
  const std::vector<std::int64_t>& Changes() const { return changes_; }

 private:
  int left_, top_, right_, bottom_;
  std::int64_t every_;
  std::int64_t frames_ = 0;
  Pixels last_;
  std::vector<std::int64_t> changes_;
};

// The microstructure panel inside its inner frame.
constexpr int kPanelLeft = 451, kPanelTop = 126, kPanelRight = 549, kPanelBottom = 167;

TEST(SolidifyPrecipitation, ParticleAndBoundaryStagesComeAtExactTemperatures) {
  // On a white panel every stage darkens pixels; the delays of 75 units tell the steps apart:
  // one after each particle stage and one after each half degree.
  RegionWatch panel(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, 75);
  SolidifyScreen screen("", panel.Options());
  const replay::RunResult result = screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    s.pixelsPerDegree *= 2.0f;
    frame::FreshGraphicsScreen(s.screen);
    s.screen.DrawLine(450, 125, 550, 167.5f, frame::kForeground, frame::BoxStyle::filled);
    s.alloyX = 105.0f;
    s.arrowY = TemperatureY(s, 104.5f);
    s.curveX = 533.5f;
    s.curveT = 95.0f;
    s.curveDrop = 1.5f;
    s.curveAdvance = 0.8f;
    PrecipitateBeta(s);
  });
  EXPECT_EQ(result.units, (181 + 4) * 75);
  // The delay count at the end of each event, worked out step by step.
  std::vector<std::int64_t> expected;
  std::int64_t delays = 0;
  for (int halves = 180; halves >= 0; --halves) {
    const bool particles = halves == 180 || halves == 135 || halves == 90 || halves == 45;
    if (particles) expected.push_back(++delays * 75);
    ++delays;
    if (halves == 180 || halves == 90 || halves == 0) expected.push_back(delays * 75);
  }
  EXPECT_EQ(panel.Changes(), expected);
}

TEST(SolidifyPrecipitation, ParticlesSitAtTheJunctionsAndNotchTheFrame) {
  SolidifyScreen screen;
  screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    s.pixelsPerDegree *= 2.0f;
    frame::FreshGraphicsScreen(s.screen);
    DrawEutecticPanels(s);
    s.screen.DrawLine(451, 126, 549, 167, frame::kForeground, frame::BoxStyle::filled);
    s.curveX = 533.5f;
    s.curveT = 95.0f;
    s.curveDrop = 1.5f;
    s.curveAdvance = 0.8f;
    PrecipitateBeta(s);
  });
  // Dark at the junctions and on the corners of the last stage (n = 3).
  for (auto [x, y] : {std::pair{478, 147},
                      {461, 157},
                      {509, 134},
                      {516, 159},
                      {481, 147},
                      {475, 145},
                      {512, 134},
                      {526, 157}}) {
    EXPECT_FALSE(screen.Lit(x, y)) << x << "," << y;
  }
  // Particle B reaches past the inner edge and cuts both frame lines on its row.
  EXPECT_FALSE(screen.Lit(449, 157));
  EXPECT_FALSE(screen.Lit(450, 157));
  EXPECT_TRUE(screen.Lit(450, 140) && screen.Lit(449, 140));
  // The curve has caught up with the temperature: its pen ends at the time axis.
  EXPECT_LE(screen.state().curveT, 0.0f);
  EXPECT_GT(screen.state().curveT, -1.5f);
}

TEST(SolidifyHypereutectic, PrimaryBetaMovesTheArrowEightTimesThenTheCurveStaysFlat) {
  SolidifyScreen screen;
  const replay::RunResult result = screen.Play([](Solidify& s) {
    DrawAnimationGrid(s);
    s.pixelsPerDegree *= 2.0f;
    frame::FreshGraphicsScreen(s.screen);
    s.alloyX = 305.0f;
    s.arrowY = TemperatureY(s, 233.5f);
    s.curveX = 437.0f;
    s.curveT = 233.0f;
    s.curveDrop = 6.5f;
    s.curveAdvance = 3.5f;
    GrowPrimaryBeta(s);
  });
  EXPECT_EQ(result.units, 16 * 1500);
  std::vector<long> rows;
  for (float t : {221.25f, 209.5f, 197.75f, 186.0f, 174.25f, 162.5f, 150.75f, 139.0f}) {
    rows.push_back(PixelOf(92.5f - t * 0.17f));
  }
  EXPECT_EQ(screen.ArrowRows(), rows);
  // The alloy line is marked at 140 degrees, the eutectic temperature ...
  Pixels mark;
  for (int k = 0; k <= 4; ++k) {
    for (auto [dx, dy] : {std::pair{k, k}, {k, -k}, {-k, k}, {-k, -k}})
      mark.insert({305 + dx, 69 + dy});
  }
  EXPECT_EQ(LitIn(screen.Picture(), 290, 0, 320, 100), mark);
  // ... while the plateau stands at 129 degrees, where the 16 primary segments end.
  EXPECT_EQ(screen.state().curveT, 129.0f);
  EXPECT_NEAR(screen.state().curveX, 437.0f + 56.0f + 124 * 0.7f, 0.01f);
  const int plateau = PixelOf(92.5f - 129.0f * 0.17f);
  for (int x = 493; x <= 579; ++x) EXPECT_TRUE(screen.Lit(x, plateau)) << x;
  for (int y = 0; y < 100; ++y) {
    if (y != plateau) {
      EXPECT_FALSE(screen.Lit(500, y)) << y;
    }
  }
}

TEST(SolidifyHypereutectic, PrimaryCrystalsStayWhiteInsideTheirOutlines) {
  SolidifyScreen screen;
  screen.Animate("4", AnimateHypereutectic);
  // The primary crystals end at radius 15 and their outlines are cut at 17: a white disc
  // around each centre of the two clusters, a dark ring beyond it where the eutectic meets it.
  for (auto [x, y] : {std::pair{472, 134}, {475, 140}, {518, 147}, {530, 153}, {512, 150}}) {
    for (int dx = -10; dx <= 10; ++dx) EXPECT_TRUE(screen.Lit(x + dx, y)) << x + dx << "," << y;
  }
  EXPECT_FALSE(screen.Lit(472 + 17, 134));  // outline arc 1 at angle 0 (1.96 pi to 1.15 pi)
}

// Where the alloy line is marked during the cooling runs of animations 2 and 4: the times at
// which the column around the line changes, one frame after every half-degree step.
std::vector<float> MarkTemperatures(const char* choice, int alloyX, std::int64_t runStart,
                                    float from, float to) {
  RegionWatch line(alloyX - 4, 0, alloyX + 4, 99, 75);
  SolidifyScreen screen("", line.Options());
  screen.state().menuChoice = choice;
  screen.Play(choice[0] == '2' ? AnimateNonEutectic : AnimateHypereutectic);
  std::vector<float> temperatures;
  for (std::int64_t time : line.Changes()) {
    // Half a degree a step of 75 units, counted in whole steps.
    const std::int64_t step = (time - runStart) / 75 - 1;
    const float t = from - 0.5f * static_cast<float>(step);
    if (time > runStart && t >= to) temperatures.push_back(t);
  }
  return temperatures;
}

TEST(SolidifyRuns, TheAlphaRunMarksOnlyAtExactly95) {
  // The alpha run starts after 561 steps of the liquid run and the 675 paced units of growth.
  EXPECT_EQ(MarkTemperatures("2", 105, 561 * 75 + 675, 180.0f, 95.0f), std::vector<float>{95.0f});
}

TEST(SolidifyRuns, TheHypereutecticLiquidRunMarksAt500And400And300AndExactly240) {
  // The first picture also holds the whole opening; the cross at 500 shows above the grid.
  EXPECT_EQ(MarkTemperatures("4", 305, 0, 500.0f, 233.0f),
            (std::vector<float>{500.0f, 400.0f, 300.0f, 240.0f}));
  SolidifyScreen screen;
  screen.Animate("4", AnimateHypereutectic);
  EXPECT_TRUE(screen.Lit(301, 4) && screen.Lit(309, 4));
}

TEST(SolidifyRuns, CoolingCurvesOfAnimations2And4EndLeftOfTheTimeAxisEnd) {
  SolidifyScreen nonEutectic;
  nonEutectic.Animate("2", AnimateNonEutectic);
  EXPECT_NEAR(nonEutectic.state().curveX, 585.0f, 0.5f);
  SolidifyScreen hypereutectic;
  hypereutectic.Animate("4", AnimateHypereutectic);
  EXPECT_NEAR(hypereutectic.state().curveX, 612.0f, 0.5f);
}

}  // namespace
}  // namespace solidify
