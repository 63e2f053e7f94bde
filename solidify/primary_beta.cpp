// The hypereutectic alloy: primary beta crystals, then eutectic colonies in the spaces
// between them.

#include "solidify/primary_beta.h"

#include <array>

#include "frame/screen/drawing_space.h"
#include "solidify/cooling.h"
#include "solidify/grain_growth.h"

namespace solidify {
namespace {

using frame::ScaleX;
using frame::ScaleY;

constexpr Shape circle = Shape::circle;
constexpr Shape arc = Shape::arc;

// clang-format off
constexpr std::array<NucleusShape, 8> kPrimaryNuclei{{
    // nucleus centre     radii       shape   start   end
    { 1,  472, 269,   0, kEver, circle},
    { 2,  475, 280,   0, kEver, circle},
    { 3,  469, 284,   0, kEver, circle},
    { 4,  518, 295,   0, kEver, circle},
    { 5,  530, 306,   0, kEver, circle},
    { 6,  512, 300,   0, kEver, circle},
    { 7,  451, 334,   0, kEver, arc,    {2.0f}, {0.5f}},  // bottom left corner
    { 8,  525, 251,   0, kEver, arc,    {1.0f}, {2.0f}},  // on the top edge
}};

// Eight of the grain nuclei grow as the eutectic, in this order.
constexpr std::array<int, 8> kEutecticNuclei{3, 4, 5, 10, 12, 13, 6, 2};

// As in the eutectic table, rows that end here last until the sweep's final step.
constexpr int always = kLastLamellaStep;

// Only multiples of 4 occur as steps, so 14 to the end means 16, 20 and 24, and 0 to 11 means 0, 4
// and 8. Rows with equal bounds and no slopes are fixed lines that appear at one step of the
// sweep. The first row at s = 12 runs from (490, 295) to (482, 334).
constexpr std::array<Lamella, 11> kColonyLamellae{{
    // steps                     x1      per s         y1      per s         x2      per s         y2      per s
    { 0,     12, {   478.0f,      1.0f,    295.0f,      0.0f,    470.0f,      1.0f,    334.0f,      0.0f}},
    {14, always, {492.9235f,   0.7308f,    290.0f,     -1.0f,    451.0f,      1.7f,    251.0f,      0.0f}},
    {12,     12, {   502.0f,      0.0f,    278.0f,      0.0f,    487.0f,      0.0f,    265.0f,      0.0f}},
    { 8,      8, {   499.0f,      0.0f,    282.0f,      0.0f,    490.0f,      0.0f,    275.0f,      0.0f}},
    { 4,      4, {   496.0f,      0.0f,    286.0f,      0.0f,    490.0f,      0.0f,    285.0f,      0.0f}},
    { 1,     12, {549.9995f,  -1.8571f,    280.0f,     -1.0f,    549.0f,      0.0f,    280.0f,     -1.7f}},
    { 0,     11, {509.0004f,  -0.7308f,    267.0f,      1.0f, 523.9996f,   2.2286f,    267.0f,      1.2f}},
    { 0,     16, {511.2774f,   0.2778f,    334.0f,     -1.0f,    511.0f,      1.0f,    334.0f,      0.0f}},
    {16,     16, {   495.0f,      0.0f,    297.0f,      0.0f,    486.0f,      0.0f,    334.0f,      0.0f}},
    { 0,     11, {   461.0f,     0.85f,    314.0f,     -1.0f,    451.0f,      0.0f,    310.0f,     -1.5f}},
    { 1,      8, {   461.0f,   1.4195f,    313.0f,    -1.67f, 461.0002f,   0.7721f,    313.0f,     1.75f}},
}};

// Short lamellae in the corners and along the edges, then the boundaries between the eutectic
// grains.
constexpr std::array<FixedLine, 41> kFixedEutecticLines{{
    // from             to
    {490,    295,    482, 295},  // 1
    {504,    251,    509, 267},  // 2
    {451,    295,    460, 295},  // 3
    {549, 252.8f,    542, 257},  // 4
    {502,    278,    515, 279},  // 5
    {498,    282,    506, 282},  // 6
    {490,    293,    498, 293},  // 7
    {496,    286,    500, 286},  // 8
    {455,    313,    455, 320},  // 9
    {460,    313,    460, 320},  // 10
    {450,    251,    456, 257},  // 11
    {455,    251,    461, 255},  // 12
    {460,    251,    465, 253},  // 13
    {467,    251,    470, 253},  // 14
    {451,    256,    455, 259},  // 15
    {451,    261,    455, 264},  // 16
    {451,    266,    456, 269},  // 17
    {451,    273,    457, 276},  // 18
    {490,    334,    497, 306},  // 19
    {494,    334,    500, 309},  // 20
    {498,    334,    504, 311},  // 21
    {502,    334,    508, 316},  // 22
    {506,    334,    512, 316},  // 23
    {549,    283,    530, 281},  // 24
    {549,    287,    530, 285},  // 25
    {549,    292,    532, 290},  // 26
    {549,    297,    539, 295},  // 27
    {533,    334,    523, 320},  // 28
    {540,    334,    532, 324},  // 29
    {547,    334,    539, 322},  // 30
    {549,    328,    545, 320},  // 31
    {549,    320,    545, 314},  // 32
    {474,    298,    461, 313},  // 33
    {461,    313,    451, 313},  // 34
    {461,    313,    470, 334},  // 35
    {490,    293,    509, 267},  // 36
    {509,    267,    524, 267},  // 37
    {509,    267,    497, 251},  // 38
    {524,    267,    549, 281},  // 39
    {490,    293,    498, 300},  // 40
    {514,    314,    511, 334},  // 41
}};
// clang-format on

// The outline of a primary crystal: an arc of radius 17, 2 pixels beyond its grown edge.
struct Outline {
  // The centres repeat those of kPrimaryNuclei in the same order; moving a crystal means changing
  // both tables.
  float x;
  float y;
  // Both angles are multiples of pi. A start larger than the end passes through 2 pi: from 1.2 to
  // 0.4 the arc covers 1.2 pi.
  float startPiTimes;
  float endPiTimes;
};

// clang-format off
constexpr std::array<Outline, 8> kPrimaryOutlines{{
    // centre     start  end
    {472, 269,    1.96f, 1.15f},
    {475, 280,    1.6f,  0.23f},
    {469, 284,    0.8f,  1.75f},
    {518, 295,    0.05f, 0.86f},
    {530, 306,    1.2f,  0.4f},
    {512, 300,    0.6f,  1.6f},
    {451, 334,    2.0f,  0.5f},
    {525, 251,    1.0f,  2.0f},
}};
// clang-format on

void DrawOutlines(Solidify& solidify) {
  // The radius stays 17 in every growth step, so each call retraces the same arcs over whatever
  // eutectic has grown across them.
  for (const Outline& outline : kPrimaryOutlines) {
    solidify.screen.DrawCircle(ScaleX(outline.x), ScaleY(outline.y), 17.0f, frame::kBackground,
                               outline.startPiTimes * solidify.pi, outline.endPiTimes * solidify.pi,
                               solidify.circleAspect);
  }
}

}  // namespace

// Sixteen steps draw the crystals with radii 0 to 15, then the curve settings change and the
// eutectic fills in around them. The final call runs the whole colony growth, so this returns only
// when the alloy is solid.
void GrowPrimaryBeta(Solidify& solidify) {
  float arrowT = 233.0f;
  for (int s = 0; s <= 15; ++s) {
    if (s % 2 == 0) {
      // The drop comes before the first move, so the arrow goes from 221.25 at s = 0 down to 139
      // at s = 14, in eight moves.
      arrowT = arrowT - 11.75f;
      MoveTemperatureArrow(solidify, TemperatureY(solidify, arrowT));
    }
    for (int nucleus = 1; nucleus <= 8; ++nucleus) {
      // The step serves as the radius. The nucleus numbers here belong to kPrimaryNuclei and have
      // nothing to do with the same numbers in DrawNucleus.
      DrawNucleusShapes(solidify, kPrimaryNuclei, nucleus, s);
    }
    CurveSegment(solidify);
    solidify.screen.Delay(1500);
  }
  MarkAlloyLine(solidify, TemperatureY(solidify, 140.0f));
  // The eutectic freezes at one temperature, so the curve gets no further drop. Both values must
  // be set before GrowEutecticColonies plots its points.
  solidify.curveDrop = 0.0f;
  solidify.curveAdvance = 0.7f;
  GrowEutecticColonies(solidify);
}

// In each step the foreground growth comes first and all background lines follow, since the
// spreading nuclei would otherwise cover them. The outlines come last and keep the primary
// crystals distinct from the eutectic around them.
void GrowEutecticColonies(Solidify& solidify) {
  for (int r = 1; r <= 31; ++r) {
    // Four curve points are spread over each step, here, after the nuclei, in mid-sweep and after
    // the lamellae, so the curve advances along with the drawing: 124 calls in 31 steps.
    CurvePoint(solidify);
    // These are the grain nuclei of DrawNucleus. Growth runs to radius 31, past the 27 of
    // GrowGrains, and still finds rows because the last row of each listed nucleus ends at kEver.
    for (int nucleus : kEutecticNuclei) DrawNucleus(solidify, nucleus, r);
    CurvePoint(solidify);
    for (float s = 0.0f; s <= static_cast<float>(kLastLamellaStep); s += 4.0f) {
      if (s == 12.0f) CurvePoint(solidify);
      DrawLamellaeOfStep(solidify, kColonyLamellae, s);
    }
    CurvePoint(solidify);
    // The fixed lines do not depend on r. They show only where solid has arrived, so repeating
    // them lets them emerge as the colonies spread.
    DrawFixedLines(solidify, kFixedEutecticLines);
    DrawOutlines(solidify);
    PaceGrowthStep(solidify);
  }
}

}  // namespace solidify
