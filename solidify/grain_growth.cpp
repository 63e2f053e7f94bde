// The grains of the freezing alloy: thirteen fixed nuclei growing one pixel of radius a step,
// the boundaries between them and, in the eutectic, the lamellae of every colony.

#include "solidify/grain_growth.h"

#include <array>

#include "frame/screen/drawing_space.h"
#include "solidify/cooling.h"

namespace solidify {
namespace {

using frame::ScaleX;
using frame::ScaleY;

// Growth steps that have no delay are paced by this many short pauses each.
constexpr int kPausesPerGrowthStep = 25;

// Short names for the two shapes, so that the rows of kNuclei stay readable as a table.
constexpr Shape circle = Shape::circle;
constexpr Shape arc = Shape::arc;

// clang-format off
constexpr std::array<NucleusShape, 27> kNuclei{{
    // nucleus centre     radii       shape   start               end
    { 1,  475, 265,   1, 16,    circle},
    { 1,  475, 265,  17, 25,    arc,    {0.5f, +1, 16},     {0.5f, -1, 16}},
    { 1,  475, 265,  26, kEver, arc,    {1.0f, +1, 25},     {0.5f, -1, 16}},
    { 1,  475, 265,  26, kEver, arc,    {0.5f, +1, 16},     {1.0f, -1, 25}},
    { 2,  480, 267,   1, 18,    circle},
    { 2,  480, 267,  19, kEver, arc,    {0.5f, +1, 18},     {0.5f, -1, 18}},
    { 3,  543, 254,   1,  5,    circle},
    { 3,  543, 254,   6,  7,    arc,    {0.5f, +1,  5},     {0.5f, -1,  5}},
    { 3,  543, 254,   8, kEver, arc,    {0.5f, +1,  5},     {2.0f, -1,  7}},
    { 4,  451, 290,   1, kEver, arc,    {1.5f},             {0.5f}},
    { 5,  520, 245,   7,  7,    arc,    {1.5f, -1,  6},     {1.5f, +1,  6}},  // beyond the top edge
    { 5,  520, 245,   8, kEver, arc,    {1.5f, -1,  7},     {1.5f, +1,  7}},
    { 6,  520, 290,   1, kEver, circle},
    { 7,  525, 293,   1, 25,    circle},
    { 7,  525, 293,  26, kEver, arc,    {0.0f, +1, 25},     {2.0f, -1, 25}},
    { 8,  520, 295,   1, kEver, circle},
    { 9,  490, 320,   1, 16,    circle},
    { 9,  490, 320,  17, kEver, arc,    {1.5f, +1, 16},     {1.5f, -1, 16}},
    {10,  485, 318,   1, 18,    circle},
    {10,  485, 318,  19, kEver, arc,    {1.5f, +1, 18},     {1.5f, -1, 18}},
    {11,  488, 323,   1, 13,    circle},
    {11,  488, 323,  14, kEver, arc,    {1.5f, +1, 13},     {1.5f, -1, 13}},
    {12,  538, 330,   1,  5,    circle},
    {12,  538, 330,   6, 12,    arc,    {1.5f, +1,  5},     {1.5f, -1,  5}},
    {12,  538, 330,  13, kEver, arc,    {0.0f, +1, 12},     {1.5f, -1,  5}},
    {13,  451, 334,   2,  2,    arc,    {2.0f},             {0.5f}},  // bottom left corner
    {13,  450, 335,   3, kEver, arc,    {2.0f},             {0.5f}},
}};

// The 13 boundary lines between the grains.
constexpr std::array<FixedLine, 13> kGrainBoundaries{{
    // from          to
    {451, 265,      478, 293},
    {478, 293,      461, 313},
    {461, 313,      451, 313},
    {461, 313,      470, 334},
    {478, 293,      490, 293},
    {490, 293,      509, 267},
    {509, 267,      524, 267},
    {524, 267,      531, 251},
    {509, 267,      497, 251},
    {524, 267,      549, 281},
    {490, 293,      516, 317},
    {516, 317,      511, 334},
    {516, 317,      549, 307},
}};

// Rows that end here are drawn up to the end of the sweep, because s stops at 24.
constexpr int always = kLastLamellaStep;

// Steps advance by four, so a row's bounds only pick out multiples of 4: 1 to 22 is drawn at 4, 8,
// 12, 16 and 20, and 17 to the end at 20 and 24. The slopes are per unit of s, not per drawn step.
// The fifth row at s = 4 runs from about (546.29, 279) to (543.88, 308.8).
constexpr std::array<Lamella, 20> kEutecticLamellae{{
    // steps              x1      per s         y1      per s         x2      per s         y2      per s
    { 0,      0, {   524.0f,      0.0f,    267.0f,      0.0f,    525.0f,      0.0f,    251.0f,      0.0f}},
    { 0,     12, {   479.0f,      1.0f,    293.0f,      0.0f,    451.0f,      0.0f,    265.0f,     -1.1f}},
    { 0,     12, {   509.0f,      1.0f,    267.0f,      0.0f,    509.0f,      1.0f,    251.0f,      0.0f}},
    { 0,     12, {   478.0f,      1.0f,    293.0f,      0.0f,    470.0f,      1.0f,    334.0f,      0.0f}},
    { 1,     22, {549.9995f,  -0.9286f,    281.0f,     -0.5f,    550.0f,    -1.53f,    307.0f,     0.45f}},
    { 0,     15, {   524.0f,     -1.0f,    267.0f,      0.0f, 513.3995f,  -0.8667f,    314.6f,     -0.8f}},
    { 0, always, {   526.0f,      0.0f,    269.0f,      0.0f,    516.0f,      0.0f,    317.0f,      0.0f}},
    { 0, always, {489.9996f,    0.975f,    293.0f,      0.9f,    482.0f,      1.0f,    334.0f,      0.0f}},
    { 0,     10, {509.0004f,  -0.7308f,    267.0f,      1.0f, 498.8829f,  -0.8667f,    301.2f,     -0.8f}},
    { 0, always, {492.9235f,   0.7308f,    290.0f,     -1.0f,    451.0f,      1.7f,    251.0f,      0.0f}},
    { 0,     16, {511.2774f,   0.2778f,    334.0f,     -1.0f,    511.0f,      1.0f,    334.0f,      0.0f}},
    { 0,      9, {   519.4f,     1.36f,    316.0f,     -0.4f,    531.0f,      1.5f,    334.0f,      0.0f}},
    { 0,     12, {   533.0f,     1.36f,    312.0f,     -0.4f,    549.0f,      0.0f,    334.0f,     -2.0f}},
    { 0,      5, {505.9086f,  -0.7727f,    263.0f,     -1.0f,    506.0f,     -1.0f,    251.0f,      0.0f}},
    { 0,      5, {462.7649f,   0.4412f,    317.0f,      1.0f,    463.0f,      1.0f,    334.0f,      0.0f}},
    { 1,      8, {   461.0f,   1.4195f,    313.0f,    -1.67f, 461.0002f,   0.7721f,    313.0f,     1.75f}},
    { 0,     16, {523.9996f,   0.4286f,    267.0f,     -1.0f,    549.0f,      0.0f,    281.0f,     -1.2f}},
    {17, always, {   520.0f,      1.0f,    251.0f,      0.0f,    549.0f,      0.0f,    281.0f,     -1.2f}},
    { 0, always, {   478.0f,     -1.0f,    293.0f,     -1.0f,    451.0f,      0.0f,    313.0f,     -1.8f}},
    { 0,      8, {   452.0f,      1.0f,    313.0f,      0.0f,    452.0f,      1.0f,    334.0f,      0.0f}},
}};
// clang-format on

float ArcAngle(const Solidify& solidify, const ArcEnd& end, int r) {
  // The edge meets the circle at equal angles on both sides of the base direction, so a start and
  // an end with opposite signs leave out the part beyond the edge. With base 0.5 pi, distance 16
  // and r = 17, ArcCos gives about 0.11 pi, so the arc starts at 0.61 pi and ends at 0.39 pi,
  // going the long way round.
  const float base = end.piTimes * solidify.pi;
  // A plain angle must return before the division, since the primary crystals also draw such arcs
  // at r = 0.
  if (end.sign == 0) return base;
  // The radius must be at least `distance`, or the ratio exceeds 1 and has no arc cosine. The
  // tables keep to this by starting a clipped row only after the circle has passed the edge:
  // distance 16 is first used at radius 17.
  const float meeting = frame::ArcCos(end.distance / static_cast<float>(r));
  return end.sign > 0 ? base + meeting : base - meeting;
}

// Only the centre goes through ScaleX and ScaleY. The radius is passed on as it is, so one growth
// step is one unit of DrawCircle's radius whatever the scaling of the coordinates.
void DrawShape(Solidify& solidify, const NucleusShape& shape, int r) {
  frame::ScreenServices& screen = solidify.screen;
  const float radius = static_cast<float>(r);
  if (shape.shape == Shape::circle) {
    screen.DrawCircle(ScaleX(shape.x), ScaleY(shape.y), radius, frame::kForeground,
                      solidify.circleAspect);
  } else {
    screen.DrawCircle(ScaleX(shape.x), ScaleY(shape.y), radius, frame::kForeground,
                      ArcAngle(solidify, shape.start, r), ArcAngle(solidify, shape.end, r),
                      solidify.circleAspect);
  }
}

// Both ends are computed afresh from the table values and `step`, so a line does not depend on
// what was drawn before and can be repeated in every growth step.
void DrawSlidingLine(Solidify& solidify, const SlidingLine& line, float step) {
  solidify.screen.DrawLine(ScaleX(line.x1 + line.x1PerStep * step),
                           ScaleY(line.y1 + line.y1PerStep * step),
                           ScaleX(line.x2 + line.x2PerStep * step),
                           ScaleY(line.y2 + line.y2PerStep * step), frame::kBackground);
}

// A flat piece of the cooling curve, one advance less one unit long, while the eutectic
// freezes at its own temperature.
void DrawFlatCurvePiece(Solidify& solidify) {
  // The piece starts one drop above curveT and ends at curveT, so curveT already holds the
  // temperature of its far end. With a drop of zero it is exactly level.
  solidify.screen.DrawLine(ScaleX(solidify.curveX),
                           TemperatureY(solidify, solidify.curveT + solidify.curveDrop),
                           ScaleX(solidify.curveX + solidify.curveAdvance - 1.0f),
                           TemperatureY(solidify, solidify.curveT), frame::kForeground);
  // Lowering curveT only after drawing makes the pieces join: the next one starts at curveT +
  // curveDrop, which is where this one ended.
  solidify.curveT -= solidify.curveDrop;
  // This must match the drawn length, or a gap or an overlap appears between pieces.
  solidify.curveX += solidify.curveAdvance - 1.0f;
}

// The diagram and the cooling curve during one growth step.
void FollowGrowthStep(Solidify& solidify, int r) {
  // Animation 1 adds a curve segment in each of the 27 steps. The others add one in every even
  // step, 13 in all, and animation 3 also gets its flat pieces from DrawEutecticLamellae.
  if (solidify.menuChoice == "1") {
    // The arrow runs through the freezing range of the 50 % alloy; the marks stand at its
    // liquidus, its middle and its solidus.
    const float y = TemperatureY(solidify, 510.0f - 5.0f * static_cast<float>(r));
    // The arrow moves at r = 5, 10, 15, 20 and 25, that is at 485, 460, 435, 410 and 385 degrees.
    if (r % 5 == 0) MoveTemperatureArrow(solidify, y);
    if (r == 1) MarkAlloyLine(solidify, TemperatureY(solidify, 510.0f));
    if (r == 15) MarkAlloyLine(solidify, TemperatureY(solidify, 435.0f));
    // The last mark is set at 360 directly, because the arrow formula has only come down to 375 at
    // r = 27.
    if (r == 27) MarkAlloyLine(solidify, TemperatureY(solidify, 360.0f));
    CurveSegment(solidify);
    return;
  }
  if (r % 2 == 0) CurveSegment(solidify);
  // The arrow moves twice, at r = 13 and r = 26, to that many degrees below grainArrowStart.
  // Animation 3 freezes at one temperature, so its arrow stays put here.
  if (solidify.menuChoice != "3" && r % 13 == 0) {
    MoveTemperatureArrow(solidify,
                         TemperatureY(solidify, solidify.grainArrowStart - static_cast<float>(r)));
  }
}

}  // namespace

void DrawFixedLines(Solidify& solidify, std::span<const FixedLine> lines) {
  for (const FixedLine& line : lines) {
    solidify.screen.DrawLine(ScaleX(line.x1), ScaleY(line.y1), ScaleX(line.x2), ScaleY(line.y2),
                             frame::kBackground);
  }
}

void DrawSlidingLines(Solidify& solidify, std::span<const SlidingLine> lines, float step) {
  for (const SlidingLine& line : lines) DrawSlidingLine(solidify, line, step);
}

void DrawLamellaeOfStep(Solidify& solidify, std::span<const Lamella> table, float s) {
  for (const Lamella& lamella : table) {
    // Both bounds are inclusive, so a row with equal bounds is drawn at exactly one step.
    if (s >= static_cast<float>(lamella.firstStep) && s <= static_cast<float>(lamella.lastStep)) {
      DrawSlidingLine(solidify, lamella.line, s);
    }
  }
}

void DrawNucleusShapes(Solidify& solidify, std::span<const NucleusShape> table, int nucleus,
                       int r) {
  // The search goes on after a match because rows may overlap: from radius 26 nucleus 1 has two
  // rows, one for each arc left between the edges that cut it.
  for (const NucleusShape& shape : table) {
    if (shape.nucleus == nucleus && r >= shape.fromRadius && r <= shape.toRadius) {
      DrawShape(solidify, shape, r);
    }
  }
}

// Nuclei may start late: nucleus 13 has no row before radius 2 and nucleus 5 none before radius 7,
// so earlier calls draw nothing.
void DrawNucleus(Solidify& solidify, int nucleus, int r) {
  DrawNucleusShapes(solidify, kNuclei, nucleus, r);
}

void DrawGrainBoundaries(Solidify& solidify) { DrawFixedLines(solidify, kGrainBoundaries); }

void DrawEutecticLamellae(Solidify& solidify) {
  // The steps are small multiples of 4, which a float holds exactly, so the equality tests below
  // are reliable. Each call adds three flat curve pieces, 81 over the 27 growth steps.
  for (float s = 0.0f; s <= static_cast<float>(kLastLamellaStep); s += 4.0f) {
    if (s == 4.0f || s == 12.0f || s == 20.0f) DrawFlatCurvePiece(solidify);
    DrawLamellaeOfStep(solidify, kEutecticLamellae, s);
  }
}

// Nuclei grow straight across their neighbours and over lines drawn earlier. The boundaries, and
// in animation 3 the lamellae, are therefore drawn again after all the nuclei in every step; drawn
// before them, they would be covered by the new foreground.
void GrowGrains(Solidify& solidify) {
  for (int r = 1; r <= 27; ++r) {
    FollowGrowthStep(solidify, r);
    for (int nucleus = 1; nucleus <= 13; ++nucleus) DrawNucleus(solidify, nucleus, r);
    DrawGrainBoundaries(solidify);
    if (solidify.menuChoice == "3") DrawEutecticLamellae(solidify);
    PaceGrowthStep(solidify);
  }
}

// GrowEutecticColonies uses this pace too, so a change to kPausesPerGrowthStep alters both
// animations.
void PaceGrowthStep(Solidify& solidify) {
  for (int pause = 0; pause < kPausesPerGrowthStep; ++pause) solidify.screen.PacedPause();
}

}  // namespace solidify
