/*
 * Checks the pixel picture and the drawing calls layered on it, by drawing into a dark picture and
 * comparing exactly which pixels are lit. The first tests work on Raster directly with
 * whole-number coordinates: lines, boxes, arcs, strokes, clipping and scrolling. The next ones
 * cover what a backend relies on to follow a picture, namely its revision count and its lifetime
 * handle. The last ones go through ScreenServices over a headless display, where coordinates are
 * floats that must be rounded or rejected before they reach the raster.
 */
#include "frame/screen/raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "frame/backend/headless_display.h"
#include "frame/screen/text_grid.h"
#include "frame/services/screen_services.h"

namespace frame {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Collects coordinates as an ordered set, so a comparison ignores the order of drawing and notices
// stray pixels as well as absent ones.
PixelSet LitPixels(const Raster& raster) {
  PixelSet lit;
  for (int y = 0; y < kRasterHeight; ++y) {
    for (int x = 0; x < kRasterWidth; ++x) {
      if (raster.Pixel(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

// The line rises 0.4 of a row per column: the exact heights 0, 0.4, 0.8, 1.2, 1.6 and 2 round to
// rows 0, 0, 1, 1, 2 and 2.
TEST(Raster, ShortLineLightsTheNearestPixelsWithBothEnds) {
  Raster raster;
  raster.DrawLine(0, 0, 5, 2, true);
  EXPECT_EQ(LitPixels(raster), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
}

// Lines that pass exactly between two pixels are the hard case. From 20,20 to 30,25 the height at
// column 21 is 20.5, and the choice between rows 20 and 21 must be the same from either end, or
// erasing a line backwards would leave pixels behind.
TEST(Raster, LinePixelsDoNotDependOnWhichEndItStartsFrom) {
  // clang-format off
  const std::array<std::array<int, 4>, 6> lines{{
      {10, 10, 17, 13}, {3, 40, 9, 1}, {100, 100, 37, 150}, {5, 5, 6, 9}, {0, 199, 639, 0},
      {20, 20, 30, 25}}};
  for (const auto& [x1, y1, x2, y2] : lines) {
    // clang-format on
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
  // The corners are given right to left on purpose: x runs from 12 to 10. The 3 by 3 outline has 8
  // pixels and leaves the middle one, 11,6, dark, while the filled box has 9.
  outline.DrawBox(12, 5, 10, 7, true, false);
  EXPECT_EQ(LitPixels(outline),
            (PixelSet{{10, 5}, {11, 5}, {12, 5}, {10, 6}, {12, 6}, {10, 7}, {11, 7}, {12, 7}}));
  Raster filled;
  filled.DrawBox(10, 5, 12, 7, true, true);
  EXPECT_EQ(LitPixels(filled).size(), 9u);
}

TEST(Raster, QuarterArcRunsCounterClockwiseFromRightToTopWithBothEnds) {
  Raster raster;
  // Angles are in radians, and acos(-1) / 2 is a quarter turn. Rows grow downwards, so the top of
  // the circle is at row 40, above the centre at 50.
  raster.DrawEllipseArc(50, 50, 10, 10, 0.0, std::acos(-1.0) / 2, true);
  const PixelSet lit = LitPixels(raster);
  EXPECT_TRUE(lit.contains({60, 50}));
  EXPECT_TRUE(lit.contains({50, 40}));
  for (const auto& [x, y] : lit) {
    EXPECT_GE(x, 50);
    EXPECT_LE(y, 50);
    // Rounding to a pixel moves a point by at most half a diagonal, about 0.71, so 0.75 allows for
    // that and little more.
    EXPECT_NEAR(std::hypot(x - 50, y - 50), 10.0, 0.75);
  }
  // Connected: every pixel but the ends has a neighbour on each side along the arc.
  for (const auto& [x, y] : lit) {
    int neighbours = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The offset 0,0 is the pixel itself; counting it would let even an isolated pixel pass.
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

// The picture has columns 0 to 639 and rows 0 to 199. Only the part outside is dropped: a line
// from column -3 to 1 still lights columns 0 and 1.
TEST(Raster, LinesAreClippedAtEachEdge) {
  struct Case {
    std::array<std::int64_t, 4> line;
    PixelSet expected;
  };
  // clang-format off
  const std::array<Case, 4> cases{{
      {{-3, 10, 1, 10}, {{0, 10}, {1, 10}}},
      {{638, 10, 645, 10}, {{638, 10}, {639, 10}}},
      {{5, -4, 5, 1}, {{5, 0}, {5, 1}}},
      {{5, 198, 5, 260}, {{5, 198}, {5, 199}}},
  }};
  // clang-format on
  for (const Case& c : cases) {
    Raster raster;
    raster.DrawLine(c.line[0], c.line[1], c.line[2], c.line[3], true);
    EXPECT_EQ(LitPixels(raster), c.expected);
  }
}

// Each case starts with the pen at 10,10. B moves without drawing and N returns the pen
// afterwards, and both apply to the next move only: in "BNF2 E1" the F2 leaves no trace, then E1
// draws from 10,10 to 11,9. A move of length 0 lights its own pixel, and blanks are skipped even
// within a number, so "B R 1 2" moves by 12.
TEST(Raster, StrokeCommands) {
  struct Case {
    const char* commands;
    PixelSet lit;
    std::pair<int, int> penEnd;
  };
  // clang-format off
  const std::array<Case, 6> cases{{
      {"R3", {{10, 10}, {11, 10}, {12, 10}, {13, 10}}, {13, 10}},
      {"BR3", {}, {13, 10}},
      {"NU2", {{10, 10}, {10, 9}, {10, 8}}, {10, 10}},
      {"BNF2 E1", {{10, 10}, {11, 9}}, {11, 9}},
      {"D0", {{10, 10}}, {10, 10}},
      {"B R 1 2", {}, {22, 10}},
  }};
  // clang-format on
  for (const Case& c : cases) {
    Raster raster;
    std::int64_t x = 10;
    std::int64_t y = 10;
    // The pen position is passed by reference: it is the start on entry and the end of the strokes
    // on return.
    raster.DrawStrokes(c.commands, x, y, true);
    EXPECT_EQ(LitPixels(raster), c.lit) << c.commands;
    EXPECT_EQ(std::make_pair(static_cast<int>(x), static_cast<int>(y)), c.penEnd) << c.commands;
  }
}

// Each pixel moves up 8 rows, so 100 becomes 92 and 199 becomes 191. An exact comparison also
// shows that the rows freed at the bottom are dark.
TEST(Raster, ScrollUpMovesThePictureAndDarkensTheBottom) {
  Raster raster;
  raster.SetPixel(3, 100, true);
  raster.SetPixel(3, 199, true);
  raster.ScrollUp(8);
  EXPECT_EQ(LitPixels(raster), (PixelSet{{3, 92}, {3, 191}}));
}

// Pictures to change: a diagonal line and a letter in the top right corner; nothing lit.
Raster Scene() {
  Raster raster;
  // This diagonal passes through 320,100, since 320 * 199 / 639 is about 99.7. The cases below
  // that need a pixel already lit depend on it.
  raster.DrawLine(0, 0, 639, 199, true);
  TextGrid text(raster);
  text.MoveCursor(1, 80);
  text.Put('A');
  return raster;
}
Raster Dark() { return Raster(); }

// A backend sees that the picture changed by its revision alone, so every way of changing a
// pixel must count, and what leaves the picture as it was must not.
TEST(Raster, RevisionGrowsExactlyWhenAPixelChanges) {
  // This picture was never drawn on. Assigning it must still raise the revision of the target, so
  // an assignment cannot simply take over the count of its source.
  const Raster other = Dark();
  const struct {
    std::string_view what;
    // A function rather than a picture, so that each case starts from a newly built one and no
    // change carries over to the next.
    Raster (*start)();
    std::function<void(Raster&)> change;
    bool changes;
  } cases[] = {
      {"a dark pixel lit", Scene, [](Raster& r) { r.SetPixel(600, 10, true); }, true},
      {"a lit pixel darkened", Scene, [](Raster& r) { r.SetPixel(320, 100, false); }, true},
      {"a lit pixel lit again", Scene, [](Raster& r) { r.SetPixel(320, 100, true); }, false},
      {"a pixel outside", Scene, [](Raster& r) { r.SetPixel(-1, 0, true); }, false},
      {"a line", Scene, [](Raster& r) { r.DrawLine(0, 199, 639, 0, true); }, true},
      {"the same line again", Scene, [](Raster& r) { r.DrawLine(0, 0, 639, 199, true); }, false},
      {"a line off the picture", Scene, [](Raster& r) { r.DrawLine(-9, -9, -1, -5, true); }, false},
      {"a filled box", Scene, [](Raster& r) { r.DrawBox(300, 20, 310, 30, true, true); }, true},
      {"an ellipse", Scene, [](Raster& r) { r.DrawEllipse(320, 100, 30, 10, true); }, true},
      {"an arc", Scene, [](Raster& r) { r.DrawEllipseArc(320, 100, 30, 10, 0.0, 1.0, true); },
       true},
      {"strokes", Scene,
       [](Raster& r) {
         std::int64_t x = 400, y = 50;
         r.DrawStrokes("R9D9", x, y, true);
       },
       true},
      {"moves of the pen only", Scene,
       [](Raster& r) {
         std::int64_t x = 400, y = 50;
         r.DrawStrokes("BR9BD9", x, y, true);
       },
       false},
      {"a character printed", Scene, [](Raster& r) { TextGrid(r).Put('W'); }, true},
      {"a blank printed over a blank cell", Scene,
       [](Raster& r) {
         // Text row 25, column 1 is the bottom left corner, which the diagonal and the letter in
         // the scene do not reach, so the blank finds nothing to clear.
         TextGrid text(r);
         text.MoveCursor(25, 1);
         text.Put(' ');
       },
       false},
      {"a text line scrolled in", Scene,
       [](Raster& r) {
         TextGrid text(r);
         text.MoveCursor(25, 1);
         text.NewLine();
       },
       true},
      {"scrolled", Scene, [](Raster& r) { r.ScrollUp(8); }, true},
      {"scrolled by no rows", Scene, [](Raster& r) { r.ScrollUp(0); }, false},
      {"a dark picture scrolled", Dark, [](Raster& r) { r.ScrollUp(8); }, false},
      {"cleared", Scene, [](Raster& r) { r.Clear(); }, true},
      {"a dark picture cleared", Dark, [](Raster& r) { r.Clear(); }, false},
      {"another picture assigned", Scene, [&](Raster& r) { r = other; }, true},
      {"the same pixels assigned", Scene, [](Raster& r) { r = Scene(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Raster raster = c.start();
    const Raster before = raster;
    const std::uint64_t revision = raster.Revision();
    c.change(raster);
    // Compares the pixels first, which proves that the flag in the table is right before the
    // revision is held to it.
    EXPECT_EQ(!(raster == before), c.changes);
    EXPECT_EQ(raster.Revision() > revision, c.changes);
    // Needed for the cases without a change: not greater together with not smaller means that the
    // count stayed equal.
    EXPECT_GE(raster.Revision(), revision);
  }
}

TEST(Raster, ACopyIsAPictureOfItsOwnWithALifetimeOfItsOwn) {
  // The optional allows this picture to be destroyed in the middle of the test while its copy
  // lives on.
  std::optional<Raster> original(std::in_place);
  original->SetPixel(1, 1, true);
  // A weak pointer does not keep the handle alive, so it expires when the picture it came from is
  // destroyed. A holder can thus tell that a picture is gone without owning it.
  const std::weak_ptr<const void> lifetime = original->Lifetime();
  Raster copy = *original;
  EXPECT_TRUE(copy == *original);
  const std::weak_ptr<const void> copyLifetime = copy.Lifetime();
  copy = Raster();  // an assignment changes the pixels, not which picture it is
  EXPECT_FALSE(copyLifetime.expired());
  EXPECT_FALSE(lifetime.expired());
  original.reset();
  EXPECT_TRUE(lifetime.expired());
  EXPECT_FALSE(copyLifetime.expired());
}

// Whatever a program passes as coordinates, nothing is written outside the picture and
// nothing crashes; what is on the picture is drawn.
TEST(ScreenServicesDrawing, WildCoordinatesAreClippedOrIgnored) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  HeadlessDisplay display({});
  ScreenServices screen(display);
  // NaN fails every ordered comparison, 3e9 exceeds a 32-bit integer, and 1e30 exceeds a 64-bit
  // one. Converting such a float to an integer type that cannot hold it is undefined, so it has to
  // be caught beforehand.
  for (float wild : {kNaN, kInf, -kInf, 1e30f, -1e30f, 3e9f}) {
    screen.PlotPoint(wild, 5.0f);
    screen.PlotPoint(5.0f, wild);
    screen.DrawLine(wild, wild, 10.0f, 10.0f);
    screen.DrawLine(0.0f, 0.0f, wild, 0.0f, kForeground, BoxStyle::filled);
    screen.DrawLineTo(wild, 3.0f);
    screen.DrawCircle(100.0f, 100.0f, wild, kForeground, 0.4545f);
    screen.DrawCircle(wild, 100.0f, 5.0f, kForeground, wild, 1.0f, 0.4545f);
    // The stroke lengths are wild as well: 2147483648 is one more than the largest 32-bit signed
    // integer.
    screen.DrawStrokes("R99999999999999 D99999999999 H2147483648");
  }
  // The huge line along row 0 from x 0 lit the whole row.
  for (int x = 0; x < kRasterWidth; ++x) EXPECT_TRUE(screen.Picture().Pixel(x, 0)) << x;
}

TEST(ScreenServicesDrawing, HalfPixelsRoundUpAndStrokesTakeThePlotColour) {
  HeadlessDisplay display({});
  ScreenServices screen(display);
  // Both halves round up, to 11,188. The point also becomes the pen position, so R2 runs on to
  // column 13.
  screen.PlotPoint(10.5f, 187.5f);
  EXPECT_TRUE(screen.Picture().Pixel(11, 188));
  screen.DrawStrokes("R2");
  EXPECT_TRUE(screen.Picture().Pixel(13, 188));
  // A background plot makes the same strokes erase.
  screen.PlotPoint(10.5f, 187.5f, kBackground);
  // The strokes cover columns 11 to 13 again, exactly what was lit before, so nothing may be left.
  screen.DrawStrokes("R2");
  EXPECT_TRUE(LitPixels(screen.Picture()).empty());
}

TEST(ScreenServicesDrawing, CircleAspectPicksTheRadius) {
  HeadlessDisplay display({});
  ScreenServices screen(display);
  // The given radius is the longer one. An aspect below 1 shortens the height, 20 * 0.5 = 10; an
  // aspect above 1 shortens the width, 20 / 2 = 10.
  screen.DrawCircle(100.0f, 100.0f, 20.0f, kForeground, 0.5f);  // 20 wide, 10 high
  EXPECT_TRUE(screen.Picture().Pixel(120, 100));
  EXPECT_TRUE(screen.Picture().Pixel(100, 90));
  screen.DrawCircle(300.0f, 100.0f, 20.0f, kForeground, 2.0f);  // 10 wide, 20 high
  EXPECT_TRUE(screen.Picture().Pixel(310, 100));
  EXPECT_TRUE(screen.Picture().Pixel(300, 80));
}

}  // namespace
}  // namespace frame
