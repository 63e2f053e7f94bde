// Which parts of the picture a backend sends again, and how it scales them: every pixel that
// changed lies in a rectangle, and drawing only the reach of the rectangles gives the same
// device pixels as drawing the whole picture afresh.

#include "frame/backend/picture_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "frame/backend/real_time_display.h"
#include "frame/backend/smoothed_picture.h"

namespace frame {
namespace {

// A picture pixel to light, in picture coordinates.
struct Lit {
  int x = 0;
  int y = 0;
};

// The right and bottom edges are exclusive: {5, 7, 1, 1} holds (5, 7) but not (6, 7).
bool Inside(const PixelRect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// make_unique value-initialises the array, so all pixels start at 0, which is dark. The 640 x 200
// array lives on the heap, not on the test's stack.
std::unique_ptr<Raster::Pixels> DarkPixels() { return std::make_unique<Raster::Pixels>(); }

// Pixels are stored row by row: (5, 7) is index 7 * 640 + 5 = 4485. Nothing checks the range, so
// callers must pass coordinates inside the picture.
void Light(Raster::Pixels& pixels, int x, int y) {
  pixels[static_cast<std::size_t>(y * kRasterWidth + x)] = 1;
}

TEST(ChangedRects, HoldEveryChangedPixelInFewRectangles) {
  const struct {
    const char* what;
    std::vector<Lit> changes;
    // The expected rectangles, in the order returned, from the top down. Changes 9 rows apart
    // share one rectangle spanning both: x 10 to 30 and y 20 to 29 make 21 x 10. At 10 rows apart
    // they stay separate.
    std::vector<PixelRect> rects;
  } cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 7}}, {{5, 7, 1, 1}}},
      {"the corners", {{0, 0}, {639, 199}}, {{0, 0, 1, 1}, {639, 199, 1, 1}}},
      {"two rows a text row apart", {{10, 20}, {30, 29}}, {{10, 20, 21, 10}}},
      {"two rows further apart", {{10, 20}, {30, 30}}, {{10, 20, 1, 1}, {30, 30, 1, 1}}},
      {"the ends of a row", {{0, 100}, {639, 100}}, {{0, 100, 640, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shown = DarkPixels();
    auto next = DarkPixels();
    for (const Lit& lit : c.changes) Light(*next, lit.x, lit.y);
    EXPECT_EQ(ChangedRects(*shown, *next), c.rects);
  }
}

TEST(ChangedRects, MissNoPixelOfScatteredChanges) {
  // A fixed seed, used with plain remainders, repeats the same trials on each run, so a failure
  // can be reproduced.
  std::mt19937 random(7);
  for (int trial = 0; trial < 20; ++trial) {
    auto shown = DarkPixels();
    auto next = DarkPixels();
    for (int i = 0; i < 300; ++i) {
      // Lighting the pixel in either picture gives changes both ways, dark to lit and lit to dark.
      // A pixel lit in both is no change, so there may be fewer than 300.
      const auto at = random() % next->size();
      (*(random() % 2 == 0 ? shown : next))[at] = 1;
    }
    const std::vector<PixelRect> rects = ChangedRects(*shown, *next);
    // 25 is the number of 8-pixel text rows in 200 picture rows; scattered changes must not split
    // into more rectangles than that.
    EXPECT_LE(rects.size(), 25u);
    for (int y = 0; y < kRasterHeight; ++y) {
      for (int x = 0; x < kRasterWidth; ++x) {
        const auto i = static_cast<std::size_t>(y * kRasterWidth + x);
        // A rectangle may also cover unchanged pixels; only a changed one left outside is an
        // error.
        if ((*shown)[i] == (*next)[i]) continue;
        bool held = false;
        for (const PixelRect& rect : rects) held = held || Inside(rect, x, y);
        ASSERT_TRUE(held) << x << ", " << y;
      }
    }
  }
}

std::vector<std::uint32_t> DrawnWhole(const SmoothedPicture& smoothed,
                                      const Raster::Pixels& picture, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0u);
  // The last argument is the row step in pixels, equal to the width because the buffer has no
  // padding between rows.
  smoothed.DrawAll(picture, pixels.data(), static_cast<std::size_t>(width));
  return pixels;
}

TEST(SmoothedPicture, RedrawingTheReachOfTheChangesGivesTheWholeNewPicture) {
  std::mt19937 random(11);
  // The sizes include the unscaled width, uneven zooms, a drawable with bars (333 x 500) and one
  // smaller than the picture (160 x 100), where several picture pixels share a device pixel.
  for (const auto& [width, height] :
       {std::pair{640, 440}, {1003, 617}, {1488, 1023}, {1920, 1080}, {333, 500}, {160, 100}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    SmoothedPicture smoothed;
    smoothed.LayOut(width, height);
    auto shown = DarkPixels();
    for (auto& pixel : *shown) pixel = random() % 5 == 0 ? 1 : 0;
    auto next = std::make_unique<Raster::Pixels>(*shown);
    for (int i = 0; i < 40; ++i) {
      const int x = static_cast<int>(random() % kRasterWidth);
      const int y = static_cast<int>(random() % kRasterHeight);
      std::uint8_t& pixel = (*next)[static_cast<std::size_t>(y * kRasterWidth + x)];
      // Flipping, not setting, makes changes in both directions; a pixel picked twice returns to
      // its old value.
      pixel = pixel == 0 ? 1 : 0;
    }
    // The buffer begins with the old picture, so whatever the partial draws miss stays stale and
    // shows up in the comparison below.
    std::vector<std::uint32_t> pixels = DrawnWhole(smoothed, *shown, width, height);
    for (const PixelRect& change : ChangedRects(*shown, *next)) {
      // Smoothing lets a picture pixel affect device pixels beyond its own zoomed area, so the
      // reach is drawn and not just the changed rectangle.
      smoothed.Draw(*next, smoothed.Reach(change), pixels.data(), static_cast<std::size_t>(width));
    }
    EXPECT_EQ(pixels, DrawnWhole(smoothed, *next, width, height));
  }
}

TEST(SmoothedPicture, IsCrispWhereTheZoomIsExact) {
  SmoothedPicture smoothed;
  // 5 x 11: 3200 x 2200 at the picture's proportions, no smoothing left.
  constexpr int kWidth = 3200;
  constexpr int kHeight = 2200;
  smoothed.LayOut(kWidth, kHeight);
  auto picture = DarkPixels();
  Light(*picture, 3, 5);
  const std::vector<std::uint32_t> pixels = DrawnWhole(smoothed, *picture, kWidth, kHeight);
  // Asserted first, because the loop below relies on a picture at the origin with a zoom of
  // exactly 5 by 11.
  ASSERT_EQ(smoothed.Layout(), (PictureLayout{0, 0, kWidth, kHeight, 5, 11}));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Integer division maps a device pixel back to its picture pixel: (3, 5) covers x 15 to 19
      // and y 55 to 65.
      const bool lit = x / 5 == 3 && y / 11 == 5;
      ASSERT_EQ(pixels[static_cast<std::size_t>(y * kWidth + x)], lit ? kLitWord : kDarkWord)
          << x << ", " << y;
    }
  }
  // With no smoothing the reach is just the zoomed pixel, without a margin: 3 * 5 = 15 and 5 * 11
  // = 55.
  EXPECT_EQ(smoothed.Reach({3, 5, 1, 1}), (PixelRect{15, 55, 5, 11}));
}

}  // namespace
}  // namespace frame
