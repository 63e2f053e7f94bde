// The suite's icon: the title picture's own strokes at the screen's true proportions, drawn
// afresh at each size, and the same strokes in the SVG.

#include "packaging/suite_icon.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/program/program_frame.h"
#include "frame/screen/raster.h"

namespace icon {
namespace {

struct Box {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  void Add(Point p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
};

Box BoxOf(const std::vector<Segment>& segments) {
  Box box;
  for (const Segment& s : segments) {
    box.Add(s.from);
    box.Add(s.to);
  }
  return box;
}

// The title picture as the programs draw it on the screen.
frame::Raster TitleRaster() {
  frame::Raster raster;
  std::int64_t x = 300;
  std::int64_t y = 40;
  for (std::string_view piece : frame::kTitlePicture) raster.DrawStrokes(piece, x, y, true);
  return raster;
}

TEST(SuiteIcon, EveryStrokeLiesOnThePictureTheScreenShowsAtItsTrueProportions) {
  const frame::Raster screen = TitleRaster();
  Box lit;
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    for (int x = 0; x < frame::kRasterWidth; ++x) {
      if (screen.Pixel(x, y)) lit.Add({double(x), double(y)});
    }
  }
  for (int size : {kSmallestSize, 48, 64, 128, 256, kLargestSize}) {
    const IconStyle style = StyleForSize(size);
    const std::vector<Segment> segments = TitlePictureSegments(style);
    ASSERT_FALSE(segments.empty());
    const Box box = BoxOf(segments);
    // Centred, inside the picture inset with room for the strokes' width, filling it one way.
    EXPECT_NEAR((box.left + box.right) / 2, size / 2.0, 1e-9) << size;
    EXPECT_NEAR((box.top + box.bottom) / 2, size / 2.0, 1e-9) << size;
    const double room = size - 2 * style.pictureInset - style.strokeWidth;
    EXPECT_NEAR(std::max(box.right - box.left, box.bottom - box.top), room, 1e-9) << size;
    // A screen pixel is 2.2 times as high as wide.
    const double perPixelX = (box.right - box.left) / (lit.right - lit.left);
    const double perPixelY = (box.bottom - box.top) / (lit.bottom - lit.top);
    EXPECT_NEAR(perPixelY / perPixelX, 2.2, 1e-9) << size;
    // Both ends of every stroke map back onto lit pixels of the screen's picture.
    for (const Segment& s : segments) {
      for (Point end : {s.from, s.to}) {
        const double x = lit.left + (end.x - box.left) / perPixelX;
        const double y = lit.top + (end.y - box.top) / perPixelY;
        EXPECT_NEAR(x, std::round(x), 1e-6) << size;
        EXPECT_NEAR(y, std::round(y), 1e-6) << size;
        EXPECT_TRUE(screen.Pixel(int(std::lround(x)), int(std::lround(y))))
            << size << ": " << x << ", " << y;
      }
    }
  }
}

TEST(SuiteIcon, SmallIconsKeepStrokesOfAWholePixelAndLargeOnesWiden) {
  EXPECT_GE(StyleForSize(16).strokeWidth, 1.0);
  EXPECT_GE(StyleForSize(48).strokeWidth, 1.0);
  EXPECT_GT(StyleForSize(256).strokeWidth / StyleForSize(48).strokeWidth, 1.0);
}

std::uint8_t Channel(const std::vector<std::uint8_t>& rgba, int size, int x, int y, int c) {
  return rgba[(static_cast<std::size_t>(y) * size + x) * 4 + c];
}

TEST(SuiteIcon, DrawsWhiteStrokesOnADarkRoundedSquare) {
  for (int size : {48, 64, 128, 256}) {
    const std::vector<std::uint8_t> rgba = DrawIcon(size);
    ASSERT_EQ(rgba.size(), std::size_t(size) * size * 4);
    // Outside the rounded corner: transparent. Within the square, away from the picture:
    // opaque and dark.
    EXPECT_EQ(Channel(rgba, size, 0, 0, 3), 0) << size;
    EXPECT_EQ(Channel(rgba, size, size - 1, size - 1, 3), 0) << size;
    EXPECT_EQ(Channel(rgba, size, size / 6, size / 2, 3), 255) << size;
    EXPECT_LT(Channel(rgba, size, size / 6, size / 2, 0), 40) << size;
    // On the middle of the longest stroke: fully lit.
    const std::vector<Segment> segments = TitlePictureSegments(StyleForSize(size));
    const Segment longest =
        *std::max_element(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
          return std::hypot(a.to.x - a.from.x, a.to.y - a.from.y) <
                 std::hypot(b.to.x - b.from.x, b.to.y - b.from.y);
        });
    const int x = int((longest.from.x + longest.to.x) / 2);
    const int y = int((longest.from.y + longest.to.y) / 2);
    int brightest = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx)
        brightest = std::max<int>(brightest, Channel(rgba, size, x + dx, y + dy, 0));
    }
    EXPECT_EQ(brightest, 255) << size;
  }
}

TEST(SuiteIcon, PngHoldsTheDrawingExactly) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("suite-icon-" + std::to_string(getpid()) + ".png"))
          .string();
  const std::vector<std::uint8_t> drawn = DrawIcon(48);
  ASSERT_TRUE(WriteIconPng(path, 48, drawn));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 48u);
  EXPECT_EQ(image.height, 48u);
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr));
  std::filesystem::remove(path);
  EXPECT_EQ(read, drawn);
  EXPECT_FALSE(WriteIconPng("/nonexistent-directory/icon.png", 48, drawn));
  EXPECT_FALSE(WriteIconPng(path, 47, drawn));
}

TEST(SuiteIcon, SvgPathFollowsTheSameStrokes) {
  const std::string svg = IconSvg();
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  const std::size_t start = svg.find(" d=\"");
  ASSERT_NE(start, std::string::npos);
  const std::string path = svg.substr(start + 4, svg.find('"', start + 4) - start - 4);
  // The end point of every L is the end of the next stroke, in order; each M is where the pen
  // lifted and landed.
  const std::vector<Segment> segments = TitlePictureSegments(StyleForSize(kSvgSize));
  std::size_t next = 0;
  Point pen{-1, -1};
  const char* at = path.c_str();
  while (*at != '\0') {
    while (*at == ' ') ++at;
    const char command = *at++;
    char* end = nullptr;
    const Point p{std::strtod(at, &end), 0};
    const double y = std::strtod(end, &end);
    at = end;
    if (command == 'M') {
      ASSERT_LT(next, segments.size());
      EXPECT_NEAR(p.x, segments[next].from.x, 0.005);
      EXPECT_NEAR(y, segments[next].from.y, 0.005);
    } else {
      ASSERT_EQ(command, 'L');
      ASSERT_LT(next, segments.size());
      EXPECT_NEAR(pen.x, segments[next].from.x, 0.005);
      EXPECT_NEAR(pen.y, segments[next].from.y, 0.005);
      EXPECT_NEAR(p.x, segments[next].to.x, 0.005);
      EXPECT_NEAR(y, segments[next].to.y, 0.005);
      ++next;
    }
    pen = {p.x, y};
  }
  EXPECT_EQ(next, segments.size());
}

}  // namespace
}  // namespace icon
