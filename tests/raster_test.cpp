#include "frame/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "frame/backend/headless_display.h"
#include "frame/screen_services.h"

namespace frame {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

PixelSet LitPixels(const Raster& raster) {
  PixelSet lit;
  for (int y = 0; y < kRasterHeight; ++y) {
    for (int x = 0; x < kRasterWidth; ++x) {
      if (raster.Pixel(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

TEST(Raster, ShortLineLightsTheNearestPixelsWithBothEnds) {
  Raster raster;
  raster.DrawLine(0, 0, 5, 2, true);
  EXPECT_EQ(LitPixels(raster), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
}

TEST(Raster, LinePixelsDoNotDependOnWhichEndItStartsFrom) {
  const std::array<std::array<int, 4>, 6> lines{{
      {10, 10, 17, 13}, {3, 40, 9, 1}, {100, 100, 37, 150}, {5, 5, 6, 9}, {0, 199, 639, 0},
      {20, 20, 30, 25}}};
  for (const auto& [x1, y1, x2, y2] : lines) {
    Raster forwards;
    Raster backwards;
    forwards.DrawLine(x1, y1, x2, y2, true);
    backwards.DrawLine(x2, y2, x1, y1, true);
    EXPECT_EQ(forwards, backwards) << x1 << "," << y1 << " - " << x2 << "," << y2;
    // Drawing it again in the background colour erases it exactly.
    forwards.DrawLine(x2, y2, x1, y1, false);
    EXPECT_TRUE(LitPixels(forwards).empty());
  }
}

TEST(Raster, BoxOutlinesOrFills) {
  Raster outline;
  outline.DrawBox(12, 5, 10, 7, true, false);
  EXPECT_EQ(LitPixels(outline),
            (PixelSet{{10, 5}, {11, 5}, {12, 5}, {10, 6}, {12, 6}, {10, 7}, {11, 7}, {12, 7}}));
  Raster filled;
  filled.DrawBox(10, 5, 12, 7, true, true);
  EXPECT_EQ(LitPixels(filled).size(), 9u);
}

TEST(Raster, QuarterArcRunsCounterClockwiseFromRightToTopWithBothEnds) {
  Raster raster;
  raster.DrawEllipseArc(50, 50, 10, 10, 0.0, std::acos(-1.0) / 2, true);
  const PixelSet lit = LitPixels(raster);
  EXPECT_TRUE(lit.contains({60, 50}));
  EXPECT_TRUE(lit.contains({50, 40}));
  for (const auto& [x, y] : lit) {
    EXPECT_GE(x, 50);
    EXPECT_LE(y, 50);
    EXPECT_NEAR(std::hypot(x - 50, y - 50), 10.0, 0.75);
  }
  // Connected: every pixel but the ends has a neighbour on each side along the arc.
  for (const auto& [x, y] : lit) {
    int neighbours = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx != 0 || dy != 0) && lit.contains({x + dx, y + dy})) ++neighbours;
      }
    }
    EXPECT_GE(neighbours, 1);
  }
}

TEST(Raster, EllipseOfRadiusZeroLightsTheCentre) {
  Raster raster;
  raster.DrawEllipse(30, 40, 0, 0, true);
  EXPECT_EQ(LitPixels(raster), (PixelSet{{30, 40}}));
}

TEST(Raster, LinesAreClippedAtEachEdge) {
  struct Case {
    std::array<std::int64_t, 4> line;
    PixelSet expected;
  };
  const std::array<Case, 4> cases{{
      {{-3, 10, 1, 10}, {{0, 10}, {1, 10}}},
      {{638, 10, 645, 10}, {{638, 10}, {639, 10}}},
      {{5, -4, 5, 1}, {{5, 0}, {5, 1}}},
      {{5, 198, 5, 260}, {{5, 198}, {5, 199}}},
  }};
  for (const Case& c : cases) {
    Raster raster;
    raster.DrawLine(c.line[0], c.line[1], c.line[2], c.line[3], true);
    EXPECT_EQ(LitPixels(raster), c.expected);
  }
}

TEST(Raster, StrokeCommands) {
  struct Case {
    const char* commands;
    PixelSet lit;
    std::pair<int, int> penEnd;
  };
  const std::array<Case, 6> cases{{
      {"R3", {{10, 10}, {11, 10}, {12, 10}, {13, 10}}, {13, 10}},
      {"BR3", {}, {13, 10}},
      {"NU2", {{10, 10}, {10, 9}, {10, 8}}, {10, 10}},
      {"BNF2 E1", {{10, 10}, {11, 9}}, {11, 9}},
      {"D0", {{10, 10}}, {10, 10}},
      {"B R 1 2", {}, {22, 10}},
  }};
  for (const Case& c : cases) {
    Raster raster;
    std::int64_t x = 10;
    std::int64_t y = 10;
    raster.DrawStrokes(c.commands, x, y, true);
    EXPECT_EQ(LitPixels(raster), c.lit) << c.commands;
    EXPECT_EQ(std::make_pair(static_cast<int>(x), static_cast<int>(y)), c.penEnd) << c.commands;
  }
}

TEST(Raster, ScrollUpMovesThePictureAndDarkensTheBottom) {
  Raster raster;
  raster.SetPixel(3, 100, true);
  raster.SetPixel(3, 199, true);
  raster.ScrollUp(8);
  EXPECT_EQ(LitPixels(raster), (PixelSet{{3, 92}, {3, 191}}));
}

// Whatever a program passes as coordinates, nothing is written outside the picture and
// nothing crashes; what is on the picture is drawn.
TEST(ScreenServicesDrawing, WildCoordinatesAreClippedOrIgnored) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  HeadlessDisplay display({});
  ScreenServices screen(display);
  for (float wild : {kNaN, kInf, -kInf, 1e30f, -1e30f, 3e9f}) {
    screen.PlotPoint(wild, 5.0f);
    screen.PlotPoint(5.0f, wild);
    screen.DrawLine(wild, wild, 10.0f, 10.0f);
    screen.DrawLine(0.0f, 0.0f, wild, 0.0f, kForeground, BoxStyle::filled);
    screen.DrawLineTo(wild, 3.0f);
    screen.DrawCircle(100.0f, 100.0f, wild, kForeground, 0.4545f);
    screen.DrawCircle(wild, 100.0f, 5.0f, kForeground, wild, 1.0f, 0.4545f);
    screen.DrawStrokes("R99999999999999 D99999999999 H2147483648");
  }
  // The huge line along row 0 from x 0 lit the whole row.
  for (int x = 0; x < kRasterWidth; ++x) EXPECT_TRUE(screen.Picture().Pixel(x, 0)) << x;
}

TEST(ScreenServicesDrawing, HalfPixelsRoundUpAndStrokesTakeThePlotColour) {
  HeadlessDisplay display({});
  ScreenServices screen(display);
  screen.PlotPoint(10.5f, 187.5f);
  EXPECT_TRUE(screen.Picture().Pixel(11, 188));
  screen.DrawStrokes("R2");
  EXPECT_TRUE(screen.Picture().Pixel(13, 188));
  // A background plot makes the same strokes erase.
  screen.PlotPoint(10.5f, 187.5f, kBackground);
  screen.DrawStrokes("R2");
  EXPECT_TRUE(LitPixels(screen.Picture()).empty());
}

TEST(ScreenServicesDrawing, CircleAspectPicksTheRadius) {
  HeadlessDisplay display({});
  ScreenServices screen(display);
  screen.DrawCircle(100.0f, 100.0f, 20.0f, kForeground, 0.5f);  // 20 wide, 10 high
  EXPECT_TRUE(screen.Picture().Pixel(120, 100));
  EXPECT_TRUE(screen.Picture().Pixel(100, 90));
  screen.DrawCircle(300.0f, 100.0f, 20.0f, kForeground, 2.0f);  // 10 wide, 20 high
  EXPECT_TRUE(screen.Picture().Pixel(310, 100));
  EXPECT_TRUE(screen.Picture().Pixel(300, 80));
}

}  // namespace
}  // namespace frame
