#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The suite's icon: the line picture of the title screens, redrawn as anti-aliased vector
// strokes for each size (a 48 pixel icon gets strokes as wide as a 48 pixel icon needs, not a
// blurred copy of a large bitmap), on a dark rounded square like the screen it comes from.
namespace icon {

struct Point {
  double x;
  double y;
};

struct Segment {
  Point from;
  Point to;
};

// How an icon of one size is drawn, in its own pixels.
struct IconStyle {
  double size;           // side of the square
  double backdropInset;  // free border around the rounded square
  double cornerRadius;
  double pictureInset;  // border between the square's edge and the picture
  double strokeWidth;
};

inline constexpr int kSmallestSize = 16;
inline constexpr int kLargestSize = 1024;
// The side of the SVG's view box; the SVG is drawn with the style of this size.
inline constexpr int kSvgSize = 256;

IconStyle StyleForSize(int size);

// The title picture's drawn moves in the icon's pixels: the screen's pixels at their true
// proportions (2.2 times as high as wide), the picture centred in the square inside the
// style's picture inset. A dot (a move of no length) is a segment from a point to itself.
std::vector<Segment> TitlePictureSegments(const IconStyle& style);

// An RGBA image of size x size pixels, row by row from the top, four bytes a pixel.
std::vector<std::uint8_t> DrawIcon(int size);

// The same drawing as an SVG document on a kSvgSize square view box.
std::string IconSvg();

// Writes an RGBA picture from DrawIcon as a PNG; false when the file cannot be written.
bool WriteIconPng(const std::string& path, int size, const std::vector<std::uint8_t>& rgba);

}  // namespace icon
