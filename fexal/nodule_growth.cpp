// The growth of nodules from the grain boundaries of the microstructure window.
// Points are virtual and pass through ScaleX and ScaleY; radii are horizontal pixels; angles
// are radians counter-clockwise from the positive x axis.

#include <array>

#include "fexal/microstructure.h"
#include "fexal/simulation_frame.h"
#include "frame/screen/drawing_space.h"
#include "frame/services/screen_lettering.h"

namespace fexal {

using frame::ArcCos;
using frame::ScaleX;
using frame::ScaleY;

namespace {

// How a nodule is drawn over a range of growth steps: an arc from `start` to `end` (angles at
// radius s), the whole ellipse, or not at all once it has stopped growing.
enum class Shape { arc, whole, none };

struct NoduleStage {
  int nodule;
  Point centre;
  int firstStep;
  int lastStep;
  Shape shape;
  float (*start)(float s);
  float (*end)(float s);
};

// An angle of the form ArcCos(d / s) is where the arc of radius s meets a straight boundary at
// distance d from the centre: from then on the nodule grows no further across it.
// clang-format off
constexpr std::array<NoduleStage, 23> kNoduleStages{{
    {1,  {490, 334},  1, 21, Shape::arc,   [](float) { return 2.0f * pi; },                          [](float) { return pi; }},
    {1,  {490, 334}, 22, 35, Shape::arc,   [](float s) { return ArcCos(15.0f / s) - 0.15f * pi; },   [](float s) { return 1.5f * pi - ArcCos(15.0f / s) - 0.33f * pi; }},
    {2,  {490, 293},  1, 12, Shape::arc,   [](float) { return pi; },                                 [](float) { return 1.5f * pi + ArcCos(0.75f); }},
    {2,  {490, 293}, 13, 35, Shape::arc,   [](float s) { return ArcCos(12.941176f / s) + pi; },      [](float) { return 1.5f * pi + ArcCos(0.75f); }},
    {3,  {461, 313},  1, 21, Shape::arc,   [](float) { return 1.64f * pi; },                         [](float) { return 0.3f * pi; }},
    {3,  {461, 313}, 22, 35, Shape::none,  nullptr,                                                  nullptr},
    {4,  {451, 313},  1, 23, Shape::arc,   [](float) { return 1.5f * pi; },                          [](float) { return 0.5f * pi; }},
    {4,  {451, 313}, 24, 35, Shape::arc,   [](float s) { return 1.5f * pi + ArcCos(23.0f / s); },    [](float) { return 0.5f * pi; }},
    {5,  {451, 265},  1, 35, Shape::arc,   [](float) { return 1.5f * pi; },                          [](float) { return 2.0f * pi - ArcCos(0.68f); }},
    {6,  {451, 251},  1, 35, Shape::arc,   [](float) { return 1.5f * pi; },                          [](float) { return 2.0f * pi; }},
    {7,  {500, 280},  1, 34, Shape::arc,   [](float) { return 0.32f * pi; },                         [](float) { return 1.32f * pi; }},
    {7,  {500, 280}, 35, 35, Shape::none,  nullptr,                                                  nullptr},
    {8,  {517, 267},  1,  8, Shape::whole, nullptr,                                                  nullptr},
    {8,  {517, 267},  9, 20, Shape::arc,   [](float s) { return ArcCos(8.0f / s) - 0.1f * pi; },     [](float) { return 2.0f * pi; }},
    {8,  {517, 267}, 21, 34, Shape::arc,   [](float s) { return 0.5f * pi + ArcCos(20.0f / s); },    [](float) { return 2.0f * pi; }},
    {8,  {517, 267}, 35, 35, Shape::none,  nullptr,                                                  nullptr},
    {9,  {531, 251},  1, 19, Shape::arc,   [](float) { return 1.5f * pi - ArcCos(0.85f); },          [](float) { return 2.0f * pi; }},
    {9,  {531, 251}, 20, 35, Shape::arc,   [](float) { return 1.5f * pi - ArcCos(0.85f); },          [](float s) { return 2.0f * pi - ArcCos(19.0f / s); }},
    {10, {518, 317},  1, 19, Shape::arc,   [](float) { return 1.4f * pi; },                          [](float) { return 0.75f * pi; }},
    {10, {518, 317}, 20, 33, Shape::arc,   [](float s) { return 1.5f * pi + ArcCos(19.0f / s); },    [](float) { return 0.75f * pi; }},
    {10, {518, 317}, 34, 35, Shape::none,  nullptr,                                                  nullptr},
    {11, {533, 312},  1, 17, Shape::arc,   [](float) { return 0.1f * pi; },                          [](float) { return 1.1f * pi; }},
    {11, {533, 312}, 18, 35, Shape::arc,   [](float s) { return ArcCos(17.0f / s); },                [](float) { return 1.1f * pi; }},
}};
// clang-format on

// Dark lines where the nodules meet, drawn at every growth step; a chain of segments continues
// from the end of the one before.
// clang-format off
constexpr std::array<Segment, 13> kNoduleBoundaries{{
    {{451, 312}, {460, 312}}, {{460, 312}, {478, 291}}, {{478, 291}, {451, 263}},
    {{460, 312}, {468, 334}},
    {{477, 291}, {493, 291}}, {{493, 291}, {512, 265}}, {{512, 265}, {526, 265}}, {{526, 265}, {532, 251}},
    {{512, 265}, {499, 251}},
    {{526, 265}, {549, 279}},
    {{549, 309}, {518, 319}}, {{518, 319}, {491, 292}},
    {{518, 319}, {513, 334}},
}};
// clang-format on

// Dark lines drawn from a growth step on.
struct LaterBoundary {
  int fromStep;
  Segment line;
};

// clang-format off
constexpr std::array<LaterBoundary, 9> kLaterBoundaries{{
    {25, {{451, 289}, {473, 289}}},
    {18, {{468, 330}, {485, 313}}},
    {18, {{485, 313}, {474, 295}}},
    {22, {{485, 313}, {510, 313}}},
    {28, {{467, 278}, {486, 251}}},
    {11, {{486, 251}, {506, 270}}},
    { 8, {{524, 314}, {518, 292}}},
    {26, {{518, 292}, {493, 292}}},
    {25, {{518, 292}, {549, 282}}},
}};
// clang-format on

// A lamella of pearlite at lamella offset k, drawn dark when `drawn(k)`; the long constants
// put its ends on grain-boundary lines.
struct Lamella {
  bool (*drawn)(float k);
  Segment (*line)(float k);
};

// clang-format off
constexpr std::array<Lamella, 20> kLamellae{{
    {[](float k) { return k < 3; },            [](float k) { return Segment{{524 + k, 267}, {525 + k, 251}}; }},
    {[](float k) { return k <= 13; },          [](float k) { return Segment{{479 + k, 293}, {451, 265 - 1.1f * k}}; }},
    {[](float k) { return k <= 13; },          [](float k) { return Segment{{509 + k, 267}, {509 + k, 251}}; }},
    {[](float k) { return k <= 13; },          [](float k) { return Segment{{478 + k, 293}, {470 + k, 334}}; }},
    {[](float k) { return 3 < k && k <= 23; }, [](float k) { return Segment{{(111 - 0.5f * k) * 1.8571399f + 343.85699f, 281 - 0.5f * k}, {550 - 1.53f * k, 0.45f * k + 307}}; }},
    {[](float k) { return k <= 15; },          [](float k) { return Segment{{524 - k, 267}, {(144.6f - 0.8f * k) * 1.08333f + 356.75f, 314.6f - 0.8f * k}}; }},
    {[](float) { return true; },               [](float) { return Segment{{526, 269}, {516, 317}}; }},
    {[](float) { return true; },               [](float k) { return Segment{{0.974997f * k + 489.99957f, 0.9f * k + 293}, {482 + k, 334}}; }},
    {[](float k) { return k <= 11; },          [](float k) { return Segment{{509.00043f - 0.730769f * k, 267 + k}, {(131.2f - 0.8f * k) * 1.08333f + 356.75f, 301.2f - 0.8f * k}}; }},
    {[](float) { return true; },               [](float k) { return Segment{{579.88501f - (119 - k) * 0.730769f, 290 - k}, {1.7f * k + 451, 251}}; }},
    {[](float k) { return k <= 17; },          [](float k) { return Segment{{556.83301f - (164 - k) * 0.277778f, 334 - k}, {511 + k, 334}}; }},
    {[](float k) { return k <= 10; },          [](float k) { return Segment{{1015.8f - (146 - 0.4f * k) * 3.4f, 316 - 0.4f * k}, {1.5f * k + 531, 334}}; }},
    {[](float k) { return k < 13; },           [](float k) { return Segment{{1015.8f - (142 - 0.4f * k) * 3.4f, 312 - 0.4f * k}, {549, 334 - 2 * k}}; }},
    {[](float k) { return k <= 6; },           [](float k) { return Segment{{(93 - k) * 0.772727f + 434.04501f, 263 - k}, {506 - k, 251}}; }},
    {[](float k) { return k <= 6; },           [](float k) { return Segment{{0.441176f * k + 462.76486f, 317 + k}, {463 + k, 334}}; }},
    {[](float k) { return 3 < k && k <= 9; },  [](float k) { return Segment{{582.54999f - (143 - 1.67f * k) * 0.85f, 313 - 1.67f * k}, {0.772058f * k + 461.00015f, 1.75f * k + 313}}; }},
    {[](float k) { return k <= 17; },          [](float k) { return Segment{{565.57098f - (97 - k) * 0.428571f, 267 - k}, {549, 282 - 1.2f * k}}; }},
    {[](float k) { return k > 17; },           [](float k) { return Segment{{520 + k, 251}, {549, 281 - 1.2f * k}}; }},
    {[](float) { return true; },               [](float k) { return Segment{{478 - k, 293 - k}, {451, 313 - 1.8f * k}}; }},
    {[](float k) { return k <= 9; },           [](float k) { return Segment{{452 + k, 313}, {452 + k, 334}}; }},
}};
// clang-format on

// Lamella families are 4 virtual units apart.
constexpr int kLastLamellaOffset = 24;
constexpr int kLamellaSpacing = 4;
constexpr int kGrowthSteps = 35;

void DrawNodules(Fexal& fexal, int s) {
  const auto radius = static_cast<float>(s);
  for (const NoduleStage& stage : kNoduleStages) {
    if (s < stage.firstStep || s > stage.lastStep) continue;
    const float x = ScaleX(stage.centre.x);
    const float y = ScaleY(stage.centre.y);
    switch (stage.shape) {
      case Shape::arc:
        fexal.screen.DrawCircle(x, y, radius, frame::kForeground, stage.start(radius),
                                stage.end(radius), circleAspect);
        break;
      case Shape::whole:
        fexal.screen.DrawCircle(x, y, radius, frame::kForeground, circleAspect);
        break;
      case Shape::none: break;
    }
  }
}

void DrawNoduleBoundaries(Fexal& fexal, int s) {
  for (const Segment& line : kNoduleBoundaries) DrawVirtualLine(fexal, line, frame::kBackground);
  for (const LaterBoundary& later : kLaterBoundaries) {
    if (s >= later.fromStep) DrawVirtualLine(fexal, later.line, frame::kBackground);
  }
}

void DrawLamellae(Fexal& fexal, int k) {
  const auto offset = static_cast<float>(k);
  for (const Lamella& lamella : kLamellae) {
    if (lamella.drawn(offset)) DrawVirtualLine(fexal, lamella.line(offset), frame::kBackground);
  }
}

}  // namespace

void GrowNodules(Fexal& fexal, const GrowthStepAction& stepAction) {
  const bool furnaceAnneal = fexal.menuChoice == "2";
  const bool pearlite = furnaceAnneal || fexal.menuChoice == "3";
  for (int s = 1; s <= kGrowthSteps; ++s) {
    stepAction(fexal, s);
    DrawNodules(fexal, s);
    // Light grain lines vanish inside the light nodules and stay visible outside them.
    DrawWindowGrains(fexal);
    DrawNoduleBoundaries(fexal, s);
    if (fexal.menuChoice == "6") ScatterBainite(fexal, s);
    if (fexal.menuChoice == "7" && s > 20) GrowSpheroids(fexal, s);
    if (pearlite) {
      // Lamellae show only inside the light nodules; coarse pearlite has them in pairs.
      for (int k = 0; k <= kLastLamellaOffset; k += kLamellaSpacing) {
        DrawWindowGrains(fexal);
        DrawLamellae(fexal, k);
        if (furnaceAnneal) DrawLamellae(fexal, k + 1);
      }
    }
    for (int pause = 0; pause < kGrowthStepPauses; ++pause) fexal.screen.PacedPause();
  }
}

}  // namespace fexal
