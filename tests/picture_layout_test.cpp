// How a backend lays the picture out on a real screen: its place in a drawable, the window's
// size on a desktop, the answer cursor over it.

#include "frame/backend/picture_layout.h"

#include <gtest/gtest.h>

#include <optional>

namespace frame {
namespace {

struct LayoutCase {
  int drawableWidth;
  int drawableHeight;
  PictureLayout expected;
};

TEST(LayOutPicture, KeepsProportionsLetterboxesAndZoomsByWholeNumbers) {
  const LayoutCase cases[] = {
      {640, 440, {0, 0, 640, 440, 1, 2}},       {1280, 880, {0, 0, 1280, 880, 2, 4}},
      {1000, 440, {180, 0, 640, 440, 1, 2}},     // bars left and right
      {640, 600, {0, 80, 640, 440, 1, 2}},       // bars above and below
      {1920, 1080, {174, 0, 1571, 1080, 2, 5}},  // full screen on a common monitor
      {2560, 1760, {0, 0, 2560, 1760, 4, 9}},    // a HiDPI drawable twice 1280 x 880
      {300, 100, {77, 0, 145, 100, 1, 1}},       // smaller than the picture: never zoom 0
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawableWidth << " x " << c.drawableHeight);
    EXPECT_EQ(LayOutPicture(c.drawableWidth, c.drawableHeight), c.expected);
  }
  EXPECT_EQ(LayOutPicture(0, 0).width, 0);  // a minimised window shows nothing
}

TEST(NaturalWindowSize, IsTheLargestOfThePicturesProportionsThatFitsTheDesktopAndAFrame) {
  const struct {
    int usableWidth, usableHeight;
    WindowSize expected;
  } cases[] = {
      {1366, 736, {992, 682}},  // a laptop under a panel: no longer 640 x 440
      {1366, 768, {1040, 715}},  {1024, 768, {1008, 693}},  // narrow: the width decides
      {1920, 1040, {1440, 990}}, {2560, 1600, {2256, 1551}},
      {800, 480, {624, 429}},  // smaller than the picture's own size: it still fits
      {200, 150, {160, 110}},  // never below the smallest window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.usableWidth << " x " << c.usableHeight);
    const WindowSize size = NaturalWindowSize(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size, c.expected);
    // The picture fills it to the pixel: no bars.
    const PictureLayout layout = LayOutPicture(size.width, size.height);
    EXPECT_EQ(layout.width, size.width);
    EXPECT_EQ(layout.height, size.height);
  }
}

TEST(AnswerCursorRect, IsTheTwoBottomRowsOfItsCellMagnified) {
  const PictureLayout zoomed{0, 0, 1280, 880, 2, 4};
  const struct {
    CellPosition cursor;
    std::optional<PixelRect> expected;
  } cases[] = {
      {{1, 1}, PixelRect{0, 24, 16, 8}},
      {{3, 5}, PixelRect{64, 88, 16, 8}},
      {{25, 80}, PixelRect{1264, 792, 16, 8}},  // the last cell: its rows end the picture
      {{0, 1}, std::nullopt},
      {{26, 1}, std::nullopt},
      {{1, 0}, std::nullopt},
      {{1, 81}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursor.row << ", " << c.cursor.column);
    EXPECT_EQ(AnswerCursorRect(c.cursor, zoomed), c.expected);
  }
}

}  // namespace
}  // namespace frame
