#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace frame {

inline constexpr int kRasterWidth = 640;
inline constexpr int kRasterHeight = 200;

// The one-bit picture of the screen and the primitives that paint it. Coordinates are whole
// pixels; anything outside the picture is clipped, so no coordinate can write outside it.
// The painter knows nothing about windows, keys or text.
// The pixel that a coordinate falls on: the nearest whole number, halves upwards. NaN has
// none; a huge or infinite value is held far outside the picture, where it is clipped.
std::optional<std::int64_t> RoundToPixel(double v);

class Raster {
 public:
  using Pixels = std::array<std::uint8_t, kRasterWidth * kRasterHeight>;

  Raster();
  // A copy has the same pixels and is a picture of its own: its revisions start again and it
  // has a lifetime of its own. Assigning another picture's pixels is a change like any other.
  Raster(const Raster& other);
  Raster& operator=(const Raster& other);

  // Whether the pixel is lit (foreground); pixels outside the picture are dark.
  bool Pixel(int x, int y) const;
  void SetPixel(std::int64_t x, std::int64_t y, bool lit);
  void Clear();

  // A straight line with both end pixels. The pixels do not depend on which end it starts
  // from, so drawing a line again in the background colour erases it exactly.
  void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool lit);
  void DrawBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool lit,
               bool filled);

  // The ellipse around (cx, cy) with radii rx, ry, or its arc from `start` to `end` radians
  // counter-clockwise (0 = right, pi/2 = up), both end pixels included. Radius 0 lights the
  // centre pixel.
  void DrawEllipse(double cx, double cy, double rx, double ry, bool lit);
  void DrawEllipseArc(double cx, double cy, double rx, double ry, double start, double end,
                      bool lit);

  // Interprets turtle-graphics stroke commands from the pen, which ends where the last command
  // leaves it. Each command: optional B (move only), optional N (come back afterwards), a
  // direction U D L R E F G H and an optional count (default 1); blanks are ignored.
  void DrawStrokes(std::string_view commands, std::int64_t& penX, std::int64_t& penY, bool lit);

  // Moves the whole picture up by `rows` pixel rows; the rows that come in at the bottom are
  // dark.
  void ScrollUp(int rows);

  // One byte per pixel, row by row from the top: 1 lit, 0 dark.
  const Pixels& Bytes() const { return pixels_; }

  // Grows whenever a pixel changes, and only then, so that a backend can tell whether the
  // picture changed since it last showed it without comparing every pixel.
  std::uint64_t Revision() const { return revision_; }

  // Expires when this raster is destroyed: a raster made later at the same address is another
  // picture, whatever its revision.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

  // The same pixels (revisions and lifetimes are not part of the picture).
  friend bool operator==(const Raster& a, const Raster& b) { return a.pixels_ == b.pixels_; }

 private:
  // Sets a pixel without counting; 1 when it changed.
  std::uint64_t Paint(std::int64_t x, std::int64_t y, bool lit);
  bool Dark() const;

  Pixels pixels_{};
  std::uint64_t revision_ = 0;
  std::shared_ptr<const char> lifetime_;
};

}  // namespace frame
