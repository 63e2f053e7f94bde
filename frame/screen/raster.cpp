#include "frame/screen/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "frame/screen/stroke_walk.h"

namespace frame {
namespace {

bool Inside(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < kRasterWidth && y >= 0 && y < kRasterHeight;
}

// floor(numerator / denominator) for a positive denominator.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  if ((numerator % denominator != 0) && (numerator < 0)) --quotient;
  return quotient;
}

// Far enough outside the picture for any real drawing, small enough that line arithmetic on
// such coordinates cannot overflow.
constexpr double kFarOutside = 268435456.0;  // 2^28

// An arc is drawn as a chain of points closer together than a pixel; no arc needs more.
constexpr double kMostArcPoints = 65536.0;

// floor(v + 0.5) of a value within the far bounds, without a library call: truncate, then
// step down for negative fractions.
std::int64_t NearestPixel(double v) {
  const double shifted = v + 0.5;
  auto whole = static_cast<std::int64_t>(shifted);
  if (static_cast<double>(whole) > shifted) --whole;
  return whole;
}

}  // namespace

std::optional<std::int64_t> RoundToPixel(double v) {
  if (std::isnan(v)) return std::nullopt;
  return NearestPixel(std::clamp(v, -kFarOutside, kFarOutside));
}

Raster::Raster() : lifetime_(std::make_shared<const char>()) {}

Raster::Raster(const Raster& other)
    : pixels_(other.pixels_), lifetime_(std::make_shared<const char>()) {}

Raster& Raster::operator=(const Raster& other) {
  if (this != &other && pixels_ != other.pixels_) {
    pixels_ = other.pixels_;
    ++revision_;
  }
  return *this;
}

bool Raster::Pixel(int x, int y) const {
  return Inside(x, y) && pixels_[static_cast<std::size_t>(y * kRasterWidth + x)] != 0;
}

// Counted without a branch (text and fills rewrite many pixels with their own colour) and
// handed back to the caller, which keeps a line's count in a register and adds it up once.
std::uint64_t Raster::Paint(std::int64_t x, std::int64_t y, bool lit) {
  if (!Inside(x, y)) return 0;
  std::uint8_t& pixel = pixels_[static_cast<std::size_t>(y * kRasterWidth + x)];
  const std::uint8_t value = lit ? 1 : 0;
  const std::uint64_t changed = pixel != value ? 1 : 0;
  pixel = value;
  return changed;
}

void Raster::SetPixel(std::int64_t x, std::int64_t y, bool lit) { revision_ += Paint(x, y, lit); }

bool Raster::Dark() const { return std::memchr(pixels_.data(), 1, pixels_.size()) == nullptr; }

void Raster::Clear() {
  if (Dark()) return;
  pixels_.fill(0);
  ++revision_;
}

// Each pixel of the line is the one nearest to the exact line at that step of the major axis,
// halves upwards, always measured from the end with the smaller major coordinate. Only the
// steps that fall on the picture are visited, so a line of any length costs at most a screen
// width.
void Raster::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      bool lit) {
  const std::int64_t dx = x2 - x1;
  const std::int64_t dy = y2 - y1;
  if (std::llabs(dx) >= std::llabs(dy)) {
    if (dx == 0) {
      SetPixel(x1, y1, lit);
      return;
    }
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const std::int64_t run = x2 - x1;
    const std::int64_t rise = y2 - y1;
    const std::int64_t first = std::max<std::int64_t>(x1, 0);
    const std::int64_t last = std::min<std::int64_t>(x2, kRasterWidth - 1);
    std::uint64_t changed = 0;
    for (std::int64_t x = first; x <= last; ++x) {
      changed += Paint(x, y1 + FloorDiv(2 * (x - x1) * rise + run, 2 * run), lit);
    }
    revision_ += changed;
  } else {
    if (dy < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const std::int64_t run = y2 - y1;
    const std::int64_t rise = x2 - x1;
    const std::int64_t first = std::max<std::int64_t>(y1, 0);
    const std::int64_t last = std::min<std::int64_t>(y2, kRasterHeight - 1);
    std::uint64_t changed = 0;
    for (std::int64_t y = first; y <= last; ++y) {
      changed += Paint(x1 + FloorDiv(2 * (y - y1) * rise + run, 2 * run), y, lit);
    }
    revision_ += changed;
  }
}

void Raster::DrawBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool lit,
                     bool filled) {
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::max(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::max(y1, y2);
  if (filled) {
    const std::int64_t fromY = std::max<std::int64_t>(top, 0);
    const std::int64_t toY = std::min<std::int64_t>(bottom, kRasterHeight - 1);
    for (std::int64_t y = fromY; y <= toY; ++y) DrawLine(left, y, right, y, lit);
    return;
  }
  DrawLine(left, top, right, top, lit);
  DrawLine(left, bottom, right, bottom, lit);
  DrawLine(left, top, left, bottom, lit);
  DrawLine(right, top, right, bottom, lit);
}

void Raster::DrawEllipse(double cx, double cy, double rx, double ry, bool lit) {
  DrawEllipseArc(cx, cy, rx, ry, 0.0, 2.0 * std::numbers::pi, lit);
}

void Raster::DrawEllipseArc(double cx, double cy, double rx, double ry, double start, double end,
                            bool lit) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry) ||
      !std::isfinite(start) || !std::isfinite(end)) {
    return;
  }
  rx = std::min(std::fabs(rx), kFarOutside);
  ry = std::min(std::fabs(ry), kFarOutside);
  constexpr double kTurn = 2.0 * std::numbers::pi;
  double span = end - start;
  if (span < 0.0) span = std::fmod(span, kTurn) + kTurn;
  span = std::min(span, kTurn);
  // Steps of at most a pixel along the arc; a step that still skips a pixel is joined by a
  // line.
  const double points = std::clamp(std::ceil(span * std::max(rx, ry)), 1.0, kMostArcPoints);
  const int count = static_cast<int>(points);
  // The angle advances by rotating (cos, sin) a fixed step at a time.
  const double stepCos = std::cos(span / count);
  const double stepSin = std::sin(span / count);
  double cosine = std::cos(start);
  double sine = std::sin(start);
  cx = std::clamp(cx, -kFarOutside, kFarOutside);
  cy = std::clamp(cy, -kFarOutside, kFarOutside);
  std::int64_t lastX = NearestPixel(cx + rx * cosine);
  std::int64_t lastY = NearestPixel(cy - ry * sine);
  SetPixel(lastX, lastY, lit);
  for (int i = 1; i <= count; ++i) {
    if (i == count) {
      cosine = std::cos(start + span);
      sine = std::sin(start + span);
    } else {
      const double nextCosine = cosine * stepCos - sine * stepSin;
      sine = sine * stepCos + cosine * stepSin;
      cosine = nextCosine;
    }
    const std::int64_t x = NearestPixel(cx + rx * cosine);
    const std::int64_t y = NearestPixel(cy - ry * sine);
    if (std::llabs(x - lastX) <= 1 && std::llabs(y - lastY) <= 1) {
      SetPixel(x, y, lit);
    } else {
      DrawLine(lastX, lastY, x, y, lit);
    }
    lastX = x;
    lastY = y;
  }
}

void Raster::DrawStrokes(std::string_view commands, std::int64_t& penX, std::int64_t& penY,
                         bool lit) {
  WalkStrokes(commands, penX, penY, [&](const PenMove& move) {
    if (move.draws) DrawLine(move.fromX, move.fromY, move.toX, move.toY, lit);
  });
}

void Raster::ScrollUp(int rows) {
  rows = std::clamp(rows, 0, kRasterHeight);
  const auto shift = static_cast<std::ptrdiff_t>(rows) * kRasterWidth;
  // The rows that come in are dark, so a scroll that left the picture as it was would have
  // every row equal to the dark one below it: only a dark picture stays as it is.
  if (rows == 0 || Dark()) return;
  std::copy(pixels_.begin() + shift, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - shift, pixels_.end(), std::uint8_t{0});
  ++revision_;
}

}  // namespace frame
