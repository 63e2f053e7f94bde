/*
 * Renders the title picture as an icon, either as RGBA pixels or as SVG text. Both take their
 * sizes from StyleForSize and their strokes from TitlePictureSegments, which fits the recorded pen
 * moves into the icon's square. The pixel version measures each pixel centre's distance to the
 * shapes and turns it into coverage, while the SVG version writes the same segments as a path.
 * WriteIconPng only stores pixels already drawn.
 */
#include "packaging/suite_icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "frame/program/program_frame.h"
#include "frame/screen/stroke_walk.h"

namespace icon {
namespace {

// A screen pixel is 2.2 times as high as it is wide, as the window and the runner's PNGs show
// it.
constexpr double kPixelAspect = 2.2;

// Channels run from 0 to 1 and become bytes only in Byte, so that blending is not rounded halfway.
struct Colour {
  double red;
  double green;
  double blue;
};
constexpr Colour kBackdrop{0.06, 0.07, 0.09};
constexpr Colour kInk{1.0, 1.0, 1.0};

// Collects the drawing moves in pen order, which IconSvg relies on to join them into polylines.
// Heights are stretched by the pixel aspect here, so later steps can treat x and y alike.
std::vector<Segment> PictureMoves() {
  std::vector<Segment> moves;
  std::int64_t penX = 0;
  std::int64_t penY = 0;
  for (std::string_view piece : frame::kTitlePicture) {
    frame::WalkStrokes(piece, penX, penY, [&](const frame::PenMove& move) {
      // Moves with the pen up leave no segment.
      if (!move.draws) return;
      moves.push_back(
          {{static_cast<double>(move.fromX), static_cast<double>(move.fromY) * kPixelAspect},
           {static_cast<double>(move.toX), static_cast<double>(move.toY) * kPixelAspect}});
    });
  }
  return moves;
}

double DistanceToSegment(Point p, const Segment& s) {
  const double dx = s.to.x - s.from.x;
  const double dy = s.to.y - s.from.y;
  const double length2 = dx * dx + dy * dy;
  // Stays 0 for a segment of no length, which avoids dividing by zero and measures the distance to
  // its single point.
  double t = 0.0;
  if (length2 > 0.0)
    t = std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / length2, 0.0, 1.0);
  // With t held between 0 and 1, points beyond an end are measured to that end, which gives
  // strokes round caps.
  return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

// Signed distance from the rounded square's edge, negative inside.
double DistanceToBackdrop(Point p, const IconStyle& style) {
  const double half = style.size / 2.0 - style.backdropInset;
  const double straight = half - style.cornerRadius;
  // Folds the four quarters into one and measures from the centre of the corner's arc. When both
  // values are positive the point lies in the corner's zone and the hypotenuse counts; otherwise
  // the larger value alone gives the distance to the straight edge.
  const double qx = std::abs(p.x - style.size / 2.0) - straight;
  const double qy = std::abs(p.y - style.size / 2.0) - straight;
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - style.cornerRadius;
}

// The share of a pixel that lies within `halfWidth` of a shape `distance` from its centre.
double Coverage(double distance, double halfWidth) {
  // A ramp one pixel wide, centred on the edge. For a half width of 0.625, distance 0.125 gives 1,
  // 0.625 gives 0.5 and 1.125 gives 0.
  return std::clamp(halfWidth + 0.5 - distance, 0.0, 1.0);
}

std::uint8_t Byte(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  // Two decimals are always printed, so the stripping of zeros stops at the point at the latest:
  // 8.00 becomes "8." and then "8", 3.50 becomes "3.5", and 100.00 keeps its whole zeros.
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

}  // namespace

// The stroke's lower limit holds up to size 125: size 64 gets 1.25 and size 256 gets 2.56.
IconStyle StyleForSize(int size) {
  const double side = size;
  // Strokes stay at least 1.25 pixels wide, so that the smallest icons keep whole lines
  // rather than grey half-lit ones; larger icons get strokes a little under the width of one
  // screen pixel of the picture.
  return {side, side / 32.0, side * 0.17, side * 0.1, std::max(1.25, side / 100.0)};
}

std::vector<Segment> TitlePictureSegments(const IconStyle& style) {
  std::vector<Segment> moves = PictureMoves();
  // The extremes start reversed, so the first point replaces all four.
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = std::numeric_limits<double>::lowest();
  double bottom = right;
  for (const Segment& s : moves) {
    for (Point p : {s.from, s.to}) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  // The strokes' own width stays inside the picture's box too.
  const double room = style.size - 2.0 * style.pictureInset - style.strokeWidth;
  // The longer side fills the room and the other shrinks by the same factor, keeping the picture's
  // proportions; the offsets then centre both.
  const double scale = room / std::max(right - left, bottom - top);
  const double offsetX = (style.size - (right - left) * scale) / 2.0;
  const double offsetY = (style.size - (bottom - top) * scale) / 2.0;
  const auto place = [&](Point p) {
    return Point{offsetX + (p.x - left) * scale, offsetY + (p.y - top) * scale};
  };
  for (Segment& s : moves) s = {place(s.from), place(s.to)};
  return moves;
}

// Pixels are stored row by row from the top, four bytes each. Each pixel is tested against every
// stroke, so the work grows with the square of the size.
std::vector<std::uint8_t> DrawIcon(int size) {
  const IconStyle style = StyleForSize(size);
  const std::vector<Segment> strokes = TitlePictureSegments(style);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Point centre{x + 0.5, y + 0.5};
      double nearest = std::numeric_limits<double>::max();
      for (const Segment& s : strokes) nearest = std::min(nearest, DistanceToSegment(centre, s));
      const double ink = Coverage(nearest, style.strokeWidth / 2.0);
      // A half width of 0 puts the middle of the ramp on the edge itself, so the border is
      // smoothed.
      const double backdrop = Coverage(DistanceToBackdrop(centre, style), 0.0);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      // Ink mixes the two colours, and only the backdrop sets the alpha. Pixels outside the
      // rounded square keep a colour but are fully transparent.
      pixel[0] = Byte(kBackdrop.red + (kInk.red - kBackdrop.red) * ink);
      pixel[1] = Byte(kBackdrop.green + (kInk.green - kBackdrop.green) * ink);
      pixel[2] = Byte(kBackdrop.blue + (kInk.blue - kBackdrop.blue) * ink);
      pixel[3] = Byte(backdrop);
    }
  }
  return rgba;
}

std::string IconSvg() {
  const IconStyle style = StyleForSize(kSvgSize);
  const std::string side = Number(style.size);
  std::string path;
  const Point* penAt = nullptr;
  const std::vector<Segment> strokes = TitlePictureSegments(style);
  // Exact comparison of the ends works because equal picture points go through the same arithmetic
  // in TitlePictureSegments and come out equal.
  for (const Segment& s : strokes) {
    // Consecutive moves make one polyline; a jump of the pen starts the next one.
    if (penAt == nullptr || penAt->x != s.from.x || penAt->y != s.from.y) {
      path += (path.empty() ? "M" : " M") + Number(s.from.x) + ' ' + Number(s.from.y);
    }
    path += " L" + Number(s.to.x) + ' ' + Number(s.to.y);
    // Points into strokes, which therefore must not be changed or resized during the loop.
    penAt = &s.to;
  }
  const auto hex = [](const Colour& c) {
    // Room for "#", six digits and the closing null; the backdrop comes out as #0f1217.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(c.red), Byte(c.green), Byte(c.blue));
    return std::string(text);
  };
  // The round caps and joins match the outline that DrawIcon gets from its distances.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
         "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n" + "  <rect x=\"" +
         Number(style.backdropInset) + "\" y=\"" + Number(style.backdropInset) + "\" width=\"" +
         Number(style.size - 2.0 * style.backdropInset) + "\" height=\"" +
         Number(style.size - 2.0 * style.backdropInset) + "\" rx=\"" + Number(style.cornerRadius) +
         "\" fill=\"" + hex(kBackdrop) + "\"/>\n" + "  <path d=\"" + path +
         "\" fill=\"none\" stroke=\"" + hex(kInk) + "\" stroke-width=\"" +
         Number(style.strokeWidth) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n</svg>\n";
}

bool WriteIconPng(const std::string& path, int size, const std::vector<std::uint8_t>& rgba) {
  // libpng works out how much to read from the width, height and format alone, so a buffer of
  // another length is refused first.
  if (rgba.size() != static_cast<std::size_t>(size) * size * 4) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  // The zero row stride tells libpng that the rows follow each other without padding.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace icon
