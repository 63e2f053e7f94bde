// Martensite needles, carbide spheroids and bainite strokes in the microstructure window.
// Points are virtual and pass through ScaleX and ScaleY.

#include <array>

#include "fexal/microstructure.h"
#include "fexal/simulation_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::LetterAt;
using frame::ScaleX;
using frame::ScaleY;
namespace glyph = frame::glyph;

namespace {

enum class Orientation { upright, lying };

// The part of a needle's ellipse that is drawn: whole, or the half that faces into the window
// from its edge (from `start` to `end`, in multiples of pi, counter-clockwise).
struct NeedleArc {
  bool whole;
  float start;
  float end;
};

constexpr NeedleArc kWhole{true, 0.0f, 0.0f};
constexpr NeedleArc kUpperHalf{false, 0.0f, 1.0f};  // on the bottom edge
constexpr NeedleArc kLowerHalf{false, 1.0f, 0.0f};  // on the top edge
constexpr NeedleArc kRightHalf{false, 1.5f, 0.5f};  // on the left edge
constexpr NeedleArc kLeftHalf{false, 0.5f, 1.5f};   // on the right edge

// A needle: centre, size c (half its length in virtual units), orientation, growth factor g.
struct Needle {
  Point centre;
  float size;
  Orientation orientation;
  float growth;
  NeedleArc arc;
};

constexpr Orientation U = Orientation::upright;
constexpr Orientation L = Orientation::lying;

// clang-format off
constexpr std::array<Needle, 64> kNeedles{{
    {{540, 293}, 16, U, 46, kWhole},
    {{505, 322}, 13, U, 46, kWhole},
    {{518, 291}, 24, U, 56, kWhole},
    {{483, 314}, 21, U, 46, kWhole},
    {{497, 292},  8, U, 36, kWhole},
    {{478, 272}, 21, U, 46, kWhole},
    {{457, 260}, 10, U, 36, kWhole},
    {{461, 293}, 18, U, 46, kWhole},
    {{455, 334}, 21, U, 46, kUpperHalf},
    {{528, 334}, 21, U, 46, kUpperHalf},
    {{533, 262}, 10, U, 36, kWhole},
    {{509, 251}, 16, U, 46, kLowerHalf},
    {{477, 298},  3, U, 36, kWhole},
    {{475, 303},  5, L, 46, kWhole},
    {{471, 313},  9, L, 46, kWhole},
    {{472, 308},  7, L, 56, kWhole},
    {{470, 322},  7, U, 36, kWhole},
    {{475, 324},  9, U, 36, kWhole},
    {{461, 324},  5, L, 46, kWhole},
    {{462, 330},  6, L, 46, kWhole},
    {{494, 330},  7, L, 46, kWhole},
    {{494, 325},  7, L, 46, kWhole},
    {{494, 320},  7, L, 46, kWhole},
    {{490, 307},  9, U, 46, kWhole},
    {{496, 310},  7, U, 46, kWhole},
    {{451, 306},  7, L, 36, kRightHalf},
    {{451, 290},  7, L, 36, kRightHalf},
    {{454, 298},  5, U, 26, kWhole},
    {{451, 275},  7, L, 36, kRightHalf},
    {{454, 283},  5, U, 26, kWhole},
    {{469, 295},  5, L, 26, kWhole},
    {{468, 288},  4, L, 26, kWhole},
    {{468, 268},  6, L, 26, kWhole},
    {{468, 262},  6, L, 26, kWhole},
    {{470, 275},  5, U, 26, kWhole},
    {{465, 275},  3, L, 26, kWhole},
    {{470, 256},  4, U, 26, kWhole},
    {{465, 256},  4, U, 26, kWhole},
    {{488, 272}, 21, U, 46, kWhole},
    {{496, 276},  4, L, 26, kWhole},
    {{498, 270},  6, L, 26, kWhole},
    {{497, 263},  5, L, 26, kWhole},
    {{497, 258},  3, L, 26, kWhole},
    {{509, 278},  5, L, 26, kWhole},
    {{511, 273},  3, L, 26, kWhole},
    {{507, 284},  7, L, 26, kWhole},
    {{503, 294},  6, U, 36, kWhole},
    {{509, 296},  8, U, 36, kWhole},
    {{526, 273},  4, L, 26, kWhole},
    {{529, 290},  6, L, 36, kWhole},
    {{529, 307},  6, L, 26, kWhole},
    {{529, 282},  5, U, 36, kWhole},
    {{525, 298},  5, U, 36, kWhole},
    {{533, 298},  6, U, 36, kWhole},
    {{518, 260},  5, L, 26, kWhole},
    {{518, 251},  6, U, 36, kLowerHalf},
    {{524, 251},  6, U, 36, kLowerHalf},
    {{549, 255},  9, L, 26, kLeftHalf},
    {{549, 263},  9, L, 36, kLeftHalf},
    {{545, 272},  4, U, 36, kWhole},
    {{520, 321},  3, L, 26, kWhole},
    {{520, 326},  4, L, 26, kWhole},
    {{521, 334},  4, U, 36, kUpperHalf},
    {{542, 334}, 24, U, 46, kUpperHalf},
}};
// clang-format on

// A carbide spheroid grows to `largestRadius` (every radius for the large ones).
struct Spheroid {
  Point centre;
  int largestRadius;
};

constexpr int kEveryRadius = 1000;

// In drawing order: the large and medium ones interleaved, then the small ones, then the dots.
// clang-format off
constexpr std::array<Spheroid, 36> kSpheroids{{
    {{536, 316}, kEveryRadius}, {{458, 263}, 3}, {{460, 304}, 3}, {{478, 325}, 3},
    {{542, 284}, kEveryRadius}, {{507, 298}, 3}, {{507, 327}, 3}, {{500, 270}, 3},
    {{531, 259}, kEveryRadius}, {{478, 290}, kEveryRadius},
    {{520, 255}, 2}, {{475, 330}, 2}, {{540, 300}, 2}, {{540, 330}, 2}, {{455, 320}, 2},
    {{455, 285}, 2}, {{515, 275}, 2}, {{505, 320}, 2}, {{543, 268}, 2}, {{470, 313}, 2},
    {{485, 265}, 2}, {{495, 280}, 2}, {{490, 300}, 2}, {{517, 310}, 2},
    {{465, 255}, 1}, {{495, 260}, 1}, {{505, 253}, 1}, {{459, 275}, 1}, {{485, 275}, 1},
    {{525, 285}, 1}, {{530, 305}, 1}, {{490, 320}, 1}, {{495, 330}, 1}, {{457, 295}, 1},
    {{523, 330}, 1}, {{530, 273}, 1},
}};
// clang-format on

struct Direction {
  float dx;
  float dy;
};

// The direction of the next bainite stroke, chosen by the number of the stroke just made
// modulo 10; 9 and 0 keep the direction.
// clang-format off
constexpr std::array<Direction, 8> kStrokeDirections{{
    {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1},
}};
// clang-format on

void DrawNeedle(Fexal& fexal, const Needle& needle, float n) {
  float radius = 0.0f;
  float aspect = 0.0f;
  if (needle.orientation == Orientation::upright) {
    radius = needle.size * yScale;
    aspect = (n * areaScale * needle.growth) / 6.0f;
  } else {
    radius = needle.size * xScale;
    aspect = (areaScale / (needle.growth * n)) * 6.0f;
  }
  const float x = ScaleX(needle.centre.x);
  const float y = ScaleY(needle.centre.y);
  if (needle.arc.whole) {
    fexal.screen.DrawCircle(x, y, radius, frame::kForeground, aspect);
  } else {
    fexal.screen.DrawCircle(x, y, radius, frame::kForeground, needle.arc.start * pi,
                            needle.arc.end * pi, aspect);
  }
}

void MakeBainiteStrokes(Fexal& fexal) {
  frame::ScreenServices& screen = fexal.screen;
  Direction direction = kStrokeDirections[0];
  for (std::size_t j = 1; j <= fexal.bainite.size(); ++j) {
    float x = 0.0f;
    do {
      x = 451.0f + 100.0f * screen.NextRandom();
    } while (x > 548.0f);
    float y = 0.0f;
    do {
      y = 334.0f - 100.0f * screen.NextRandom();
    } while (y < 251.0f);
    fexal.bainite[j - 1] = {x, y, x + direction.dx, y + direction.dy};
    const std::size_t pick = j % 10;
    if (pick >= 1 && pick <= 8) direction = kStrokeDirections[pick - 1];
  }
}

}  // namespace

void GrowMartensite(Fexal& fexal, MartensiteStepAction stepAction) {
  int n = 6;
  float t = 224.0f;
  for (; t >= 130.0f; t -= 16.0f, --n) {
    if (t == 192.0f) {
      LetterWindowPhase(fexal, glyph::gammaNoAdvance, frame::kBackground);
      LetterWindowPhase(fexal, glyph::M, frame::kForeground);
    }
    stepAction(fexal, t);
    for (const Needle& needle : kNeedles) DrawNeedle(fexal, needle, static_cast<float>(n));
    for (int pause = 0; pause < kMartensiteStepPauses; ++pause) fexal.screen.PacedPause();
  }
  fexal.pathT = t;
}

void GrowSpheroids(Fexal& fexal, int s) {
  frame::ScreenServices& screen = fexal.screen;
  if ((s - 20) % 3 == 0) {
    ++fexal.spheroidSize;
    // The treatment path gets an extra horizontal piece.
    screen.PlotPoint(fexal.pathX, fexal.pathY, frame::kForeground);
    fexal.pathX = fexal.pathX + 2.0f;
    screen.DrawLineTo(fexal.pathX, fexal.pathY, frame::kForeground);
  }
  for (int i = 1; i <= fexal.spheroidSize; ++i) {
    for (const Spheroid& spheroid : kSpheroids) {
      if (i > spheroid.largestRadius) continue;
      screen.DrawCircle(ScaleX(spheroid.centre.x), ScaleY(spheroid.centre.y), static_cast<float>(i),
                        frame::kBackground, circleAspect);
    }
    LetterAt(screen, 570.0f, 259.0f, glyph::Cnarrow, frame::kForeground);
    DrawVirtualLine(fexal, {{531, 259}, {550, 259}}, frame::kBackground);
    DrawVirtualLine(fexal, {{551, 259}, {565, 259}}, frame::kForeground);
  }
}

void ScatterBainite(Fexal& fexal, int s) {
  if (s == 1) MakeBainiteStrokes(fexal);
  for (const BainiteStroke& stroke : fexal.bainite) {
    DrawVirtualLine(fexal, {{stroke.startX, stroke.startY}, {stroke.endX, stroke.endY}},
                    frame::kBackground);
  }
}

}  // namespace fexal
