// The drawing data of the eight diagrams: ranges, labels, traced boundaries, isotherms and the
// invariant rows. Formulas give weight percent of the right-hand element at T degrees and are
// evaluated in single precision as written.

#include <array>
#include <string_view>

#include "frame/lettering/stroke_font.h"
#include "lindor/diagram_frame.h"

namespace lindor {
namespace {

namespace glyph = frame::glyph;

// A region label: one glyph, or two drawn as one stroke string.
struct RegionLabel {
  // Position before the view's shift, which PlaceLabel adds; it does not depend on the temperature
  // range or on the scale factors a diagram changes.
  float x;
  float y;
  frame::Glyph first;
  frame::Glyph second = {};
};

// Sets the range alone and leaves pxPerDegree as it was. The diagrams span 1000 degrees, except
// Ag-Pt with 2000, which has to halve pxPerDegree itself.
void SetRange(Lindor& lindor, float tMin, float tMax) {
  lindor.scale.tMin = tMin;
  lindor.scale.tMax = tMax;
}

void PlaceLabels(Lindor& lindor, std::span<const RegionLabel> labels) {
  for (const RegionLabel& label : labels) {
    PlaceLabel(lindor, label.x, label.y, frame::Label(label.first) + frame::Label(label.second));
  }
}

// The values stand in the order composition, temperature, fraction, left end and right end. The
// fraction is a lever-rule result stored ready-made, so a change to a composition or an end needs
// a new fraction too.
struct InvariantWrite {
  int row;
  InvariantRow values;
};

// Overwrites whole rows, but only those listed; other rows keep what they held.
void WriteInvariants(Lindor& lindor, std::span<const InvariantWrite> rows) {
  for (const InvariantWrite& write : rows) InvariantRowAt(lindor, write.row) = write.values;
}

// ---------------------------------------------------------------------------------------------
// A-B general and Bi-Sb (a, c): they share all curves and labels.

constexpr RegionLabel kGeneralLabels[] = {{192, 60, glyph::cornerMark}, {243, 160, glyph::alpha}};

// The first curve runs from about 0.1 % at 270 degrees to 99.4 % at 631. The second has two
// pieces, since one quadratic does not serve the whole range.
constexpr Curve kGeneralCurves[] = {
    {[](float t) { return (0.0005924f * t - 0.2587f) * t + 26.77f; }},
    {[](float t) {
      // The pieces nearly meet at 451: the lower gives 74.86 % and the upper 75.00 %, so the
      // segment from 450 to 451 shows no visible step.
      return t < 451.0f ? (1.57107f - 0.0016004f * t) * t - 308.173f
                        : (0.489244f - 0.0003248f * t) * t - 79.5825f;
    }},
};

void DrawGeneral(Lindor& lindor) {
  SetRange(lindor, 0.0f, 1000.0f);
  PlaceLabels(lindor, kGeneralLabels);
  DrawTemperatureLabels(lindor, {"1000", " 800", " 600", " 400", " 200", "   0"});
  TracePass(lindor, {270.0f, 631.0f, 1.0f, kGeneralCurves});
}

// ---------------------------------------------------------------------------------------------
// Cu-Ni (b).

constexpr RegionLabel kCuNiLabels[] = {{192, 60, glyph::cornerMark}, {193, 143, glyph::alpha}};

// The two curves close into a lens: at 1085 degrees both give about 0 %, at 1455 both give about
// 100 %. A change to either pass limit would leave an end open or let the curves run past the
// axis.
constexpr Curve kCuNiCurves[] = {
    {[](float t) { return (0.0000633f * t + 0.10951f) * t - 193.34f; }},  // solidus
    {[](float t) { return (0.000446f * t - 0.8622f) * t + 410.38f; }},    // liquidus
};

void DrawCuNi(Lindor& lindor) {
  SetRange(lindor, 700.0f, 1700.0f);
  PlaceLabels(lindor, kCuNiLabels);
  DrawTemperatureLabels(lindor, {"1700", "1500", "1300", "1100", " 900", " 700"});
  TracePass(lindor, {1085.0f, 1455.0f, 1.0f, kCuNiCurves});
}

// ---------------------------------------------------------------------------------------------
// Ag-Pd (d): the axis measures silver; 0 % is pure palladium.

constexpr RegionLabel kAgPdLabels[] = {{192, 60, glyph::cornerMark}, {168, 160, glyph::alpha}};

// Shared by the two lower passes, so the liquidus runs on unbroken through 1100 degrees while the
// other curve changes its formula there.
float AgPdLowLiquidus(float t) { return (0.148971f - 0.0001212f * t) * t + 68.358f; }

constexpr Curve kAgPdPass1[] = {
    {[](float t) { return (0.0004189f * t - 1.40013f) * t + 1164.28f; }},
    {[](float t) { return 365.867f - 0.235324f * t; }},
};
constexpr Curve kAgPdPass2[] = {
    {[](float t) { return (0.525816f - 0.0002777f * t) * t - 166.551f; }},
    {AgPdLowLiquidus},
};
constexpr Curve kAgPdPass3[] = {
    {[](float t) { return (0.0004396f * t - 1.08135f) * t + 732.903f; }},
    {AgPdLowLiquidus},
};

// Neighbouring passes share their border temperatures, 1350 and 1100. Each starts from its own
// first point, so the small differences between the formulas there are not joined by a line.
void DrawAgPd(Lindor& lindor) {
  SetRange(lindor, 800.0f, 1800.0f);
  PlaceLabels(lindor, kAgPdLabels);
  DrawTemperatureLabels(lindor, {"1800", "1600", "1400", "1200", "1000", " 800"});
  TracePass(lindor, {1350.0f, 1554.0f, 1.0f, kAgPdPass1});
  TracePass(lindor, {1100.0f, 1350.0f, 1.0f, kAgPdPass2});
  TracePass(lindor, {962.0f, 1100.0f, 1.0f, kAgPdPass3});
}

// ---------------------------------------------------------------------------------------------
// Fe-C (e). The alpha and delta fields are narrower than a glyph, so their symbols stand left of
// the plot with an arrow into it; the two-phase fields read alpha + C and gamma + C with the
// plus raised by the back-step.

// clang-format off
constexpr RegionLabel kFeCLabels[] = {
    {290, 60, glyph::cornerMark}, {64, 169, glyph::alpha},
    {111, 90, glyph::gamma},      {77, 170, glyph::rightArrow},
    {218, 179, glyph::backStep, glyph::plus}, {240, 177, glyph::C},
    {189, 181, glyph::alpha},     {213, 141, glyph::gamma},
    {242, 145, glyph::backStep, glyph::plus}, {264, 144, glyph::C},
    {67, 30, glyph::delta},       {77, 37, glyph::rightArrow},
};
// clang-format on

constexpr Curve kFeCPass1[] = {{[](float) { return 0.02f; }}};

// The second curve falls from 0.73 % at 727 degrees to 0.02 % at 911, where it meets the third;
// the limit of 912 ends both there, while the first goes on to 2.15 % at 1148.
constexpr Curve kFeCPass2[] = {
    {[](float t) { return (0.0000021f * t - 0.0006918f) * t + 0.172654f; }},         // Acm
    {[](float t) { return (0.0000189f * t - 0.0348037f) * t + 16.0405f; }, 912.0f},  // A3
    {[](float t) { return t < 820.0f ? 0.106807f - 0.0001163f * t : 0.02f; }, 912.0f},
};
// The second line goes to the right edge, so its right composition of 0 is not used. Both
// temperatures are end points of the pass and are still reached, since the loop includes its first
// and last step.
constexpr Isotherm kFeCPass2Isotherms[] = {{727.0f, 0.02f, 5.0f}, {1148.0f, 2.11f, 0.0f, true}};

constexpr Curve kFeCPass3[] = {
    // gamma solidus
    {[](float t) { return (-0.0009138f - 0.0000017f * t) * t + 5.42242f; }, 1496.0f},
    // carbon-rich liquidus, leaving the 5 % edge at 1181; it starts at the eutectic point
    {[](float t) { return 0.0207978f * t - 19.5636f; }, kNoLimit, 1181.0f,
     [](float t) { return (0.0000671f * t - 0.132088f) * t + 67.5018f; }},
    // iron-rich liquidus
    {[](float t) {
      // The three pieces lead from 4.22 % at 1148 degrees to 0.03 % at 1538. At 1495 the middle
      // one gives 0.53 %, near the 0.5 % at which the isotherm of that temperature ends.
      if (t < 1466.0f) return (0.0237709f - 0.0000131f * t) * t - 5.80044f;
      if (t <= 1495.0f) return 22.9567f - 0.015f * t;
      return 19.4235f - 0.0126116f * t;
    }},
};
constexpr Isotherm kFeCPass3Isotherms[] = {{1495.0f, 0.12f, 0.5f}};

// The second curve bends at the 1495 isotherm: it rises from 0.01 % at 1394 degrees to 0.13 % at
// 1495, then falls back to almost 0 at 1538. The first stops at 1495 with 0.21 %.
constexpr Curve kFeCPass4[] = {
    {[](float t) { return 0.0020081f * t - 2.78767f; }, 1496.0f},  // gamma/delta boundary
    {[](float t) { return t < 1496.0f ? 0.001212f * t - 1.67964f : 4.44837f - 0.0028891f * t; }},
};

// Each fraction is (composition - left) / (right - left). For row 2 that is (4.3 - 2.11) / (5 -
// 2.11) = 0.7577856. The ends repeat those of the isotherms, apart from the one drawn to the right
// edge.
constexpr InvariantWrite kFeCInvariants[] = {
    {1, {0.17f, 1495.0f, 0.131579f, 0.12f, 0.5f}},
    {2, {4.3f, 1148.0f, 0.7577856f, 2.11f, 5.0f}},
    {3, {0.77f, 727.0f, 0.1506024f, 0.02f, 5.0f}},
};

void DrawFeC(Lindor& lindor) {
  SetRange(lindor, 600.0f, 1600.0f);
  PlaceLabels(lindor, kFeCLabels);
  DrawTemperatureLabels(lindor, {"1600", "1400", "1200", "1000", " 800", " 600"});
  // Must come before the passes, which turn compositions into positions with this scale. The
  // doubling stays in lindor.scale, so drawing again without a fresh frame would double it once
  // more.
  lindor.scale.pxPerPercent = lindor.scale.pxPerPercent * 2.0f;  // the axis spans 0 to 5 %
  TracePass(lindor, {600.0f, 727.0f, 1.0f, kFeCPass1});
  TracePass(lindor, {727.0f, 1148.0f, 1.0f, kFeCPass2, kFeCPass2Isotherms});
  TracePass(lindor, {1148.0f, 1538.0f, 1.0f, kFeCPass3, kFeCPass3Isotherms});
  // Overlaps the pass before it in temperature: these two boundaries begin only at 1394, so they
  // cannot share its start at 1148.
  TracePass(lindor, {1394.0f, 1538.0f, 1.0f, kFeCPass4});
  WriteInvariants(lindor, kFeCInvariants);
  // Sets only the composition of the row after the last one written; its other values stay as they
  // were.
  InvariantRowAt(lindor, 4).invComposition = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Ag-Pt (f): the axis measures silver; 0 % is pure platinum. One grid row is 200 degrees.

// clang-format off
constexpr RegionLabel kAgPtLabels[] = {
    {192, 60, glyph::cornerMark}, {90, 112, glyph::alpha}, {290, 142, glyph::beta}};

// clang-format on
constexpr Curve kAgPtPass1[] = {
    {[](float t) { return (0.0000198f * t - 0.0212664f) * t + 7.35827f; }},  // alpha solvus
    {[](float t) { return (0.049105f - 0.0000691f * t) * t + 81.8641f; }},   // beta boundary
};
// The liquidus comes down from 99.7 % at 961 degrees to 67.3 % at 1186. The beta solidus ends
// before 1120 at about 52 %, where the beta boundary of the first pass gives about 50 %.
constexpr Curve kAgPtPass2[] = {
    {[](float t) { return (0.741752f - 0.0004125f * t) * t - 232.191f; }},         // liquidus
    {[](float t) { return (0.0008775f * t - 2.11942f) * t + 1324.9f; }, 1120.0f},  // beta solidus
};
// Lies on the last step of its pass, so it is drawn after the final curve segments. Its ends are
// those of the invariant row.
constexpr Isotherm kAgPtPass2Isotherms[] = {{1186.0f, 10.5f, 66.5f}};
constexpr Curve kAgPtPass3[] = {
    {[](float t) { return 32.1615f - 0.0180781f * t; }},  // alpha solidus
    {[](float t) {
      // Runs from 66.2 % at 1186 degrees to 0.3 % at 1772. The pieces differ by about 0.5 % at
      // 1481 and 1.4 % at 1600; since they belong to one curve, ordinary segments bridge the
      // steps.
      if (t < 1481.0f) return (0.205594f - 0.0001006f * t) * t - 36.1539f;
      if (t <= 1600.0f) return 304.849f - 0.173315f * t;
      return (0.000305f * t - 1.17895f) * t + 1131.67f;
    }},
};

// The fraction is (42.9 - 10.5) / (66.5 - 10.5) = 0.5785714.
constexpr InvariantWrite kAgPtInvariants[] = {{1, {42.9f, 1186.0f, 0.5785714f, 10.5f, 66.5f}}};

void DrawAgPt(Lindor& lindor) {
  SetRange(lindor, 400.0f, 2400.0f);
  PlaceLabels(lindor, kAgPtLabels);
  DrawTemperatureLabels(lindor, {"2400", "2000", "1600", "1200", " 800", " 400"});
  // The range is twice that of the other diagrams, so each degree gets half the height. It has to
  // be set before the first pass, and like the range it stays in lindor.scale afterwards.
  lindor.scale.pxPerDegree = lindor.scale.pxPerDegree / 2.0f;
  TracePass(lindor, {400.0f, 1186.0f, 1.0f, kAgPtPass1});
  TracePass(lindor, {961.0f, 1186.0f, 1.0f, kAgPtPass2, kAgPtPass2Isotherms});
  TracePass(lindor, {1186.0f, 1772.0f, 1.0f, kAgPtPass3});
  WriteInvariants(lindor, kAgPtInvariants);
  InvariantRowAt(lindor, 2).invComposition = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Au-Sb (g), with the line compound beta at 55 %.

// clang-format off
constexpr RegionLabel kAuSbLabels[] = {
    {192, 60, glyph::cornerMark}, {65, 103, glyph::alpha},       {235, 159, glyph::beta},
    {222, 161, glyph::leftArrow}, {78, 105, glyph::rightArrow}, {309, 176, glyph::gamma},
    {326, 181, glyph::rightArrow},
};
// clang-format on

float AuSbGoldSideLiquidus(float t) { return (0.0000177f * t - 0.0606312f) * t + 44.5949f; }
// Used in all three passes, which together carry it from 200 degrees up past 1000.
float AuSbAlphaBoundary(float t) { return (0.0034798f - 0.0000029f * t) * t - 0.5157031f; }
// A fixed composition in the form a Curve needs; tracing it gives a vertical line. The temperature
// is ignored.
float AuSbBeta(float) { return 55.0f; }

constexpr Curve kAuSbPass1[] = {
    {AuSbGoldSideLiquidus},
    {AuSbAlphaBoundary},
    {[](float t) {  // middle liquidus; the segment from 460 to 461 joins its two pieces
      // The lower piece starts at 25.3 % at 360 degrees, beside the gold-side liquidus at 25.1 %,
      // and reaches 51.7 % at 460. The upper piece starts at 55.1 %, just right of beta, and ends
      // near 100 % at 631.
      return t < 461.0f ? (0.0028441f * t - 2.06798f) * t + 401.178f
                        : (0.0011611f * t - 1.00456f) * t + 271.441f;
    }},
    {AuSbBeta, 461.0f},
};
// The line at 460 starts at 50 %, left of beta, near the point the liquidus has reached; the
// invariant row for that temperature takes beta's 55 % as its left end.
constexpr Isotherm kAuSbPass1Isotherms[] = {{360.0f, 0.4f, 55.0f}, {460.0f, 50.0f, 100.0f}};
constexpr Curve kAuSbPass2[] = {{AuSbGoldSideLiquidus}, {AuSbAlphaBoundary}};
constexpr Curve kAuSbPass3[] = {{AuSbAlphaBoundary}, {AuSbBeta}};

// In row 2 the composition equals the left end, so the fraction is 0; in row 1 it is (25 - 0.4) /
// (55 - 0.4) = 0.4505495.
constexpr InvariantWrite kAuSbInvariants[] = {
    {1, {25.0f, 360.0f, 0.4505495f, 0.4f, 55.0f}},
    {2, {55.0f, 460.0f, 0.0f, 55.0f, 100.0f}},
};

void DrawAuSb(Lindor& lindor) {
  SetRange(lindor, 200.0f, 1200.0f);
  PlaceLabels(lindor, kAuSbLabels);
  DrawTemperatureLabels(lindor, {"1200", "1000", " 800", " 600", " 400", " 200"});
  // Needs steps of 1 for its isotherms: steps of 3 from 360 would go from 459 to 462 and miss the
  // line at 460.
  TracePass(lindor, {360.0f, 631.0f, 1.0f, kAuSbPass1, kAuSbPass1Isotherms});
  // Steps of 3 from 631 make 1063 the last temperature drawn, as 1066 is beyond the limit.
  TracePass(lindor, {631.0f, 1065.0f, 3.0f, kAuSbPass2});
  TracePass(lindor, {200.0f, 360.0f, 1.0f, kAuSbPass3});
  WriteInvariants(lindor, kAuSbInvariants);
}

// ---------------------------------------------------------------------------------------------
// Mg-Sn (h), with the line compound beta at 70.6 %.

// clang-format off
constexpr RegionLabel kMgSnLabels[] = {
    {192, 60, glyph::cornerMark}, {93, 112, glyph::alpha},        {272, 143, glyph::beta},
    {261, 145, glyph::leftArrow}, {309, 175, glyph::gamma},      {326, 179, glyph::rightArrow},
};
// clang-format on

float MgSnBeta(float) { return 70.6f; }
// Joins the Mg-side liquidus near 37 % at 561 degrees and reaches 57.1 % at 700, where the next
// pass goes on from 57.0 %.
float MgSnLiquidusLeftOfBetaLow(float t) { return (0.0000968f * t + 0.0188874f) * t - 3.54922f; }

constexpr Curve kMgSnPass1[] = {
    {[](float t) {  // alpha solvus
      // The pieces meet near 2.2 % at 300 degrees. The upper one ends at 14.6 % at 561, close to
      // the isotherm's left end of 14.85 %.
      return t <= 300.0f ? (0.0000250f * t + 0.0040503f) * t - 1.21753f
                         : (0.0001852f * t - 0.112379f) * t + 19.3541f;
    }},
    {MgSnBeta},
};
// Drawn at 204 although the invariant row says 203.5: the pass steps through whole degrees, so a
// line at 203.5 would match no step.
constexpr Isotherm kMgSnPass1Isotherms[] = {{204.0f, 70.6f, 100.0f}, {561.0f, 14.85f, 70.6f}};
// The limit of 650 ends the first two curves near the axis, at 1.9 % and 0.5 %. Without it the
// solidus formula would fall below 0 % from 652 degrees on.
constexpr Curve kMgSnPass2[] = {
    {[](float t) { return (2.20228f - 0.0021478f * t) * t - 522.768f; },
     650.0f},                                                   // Mg-side liquidus
    {[](float t) { return 111.24f - 0.170628f * t; }, 650.0f},  // alpha solidus
    {MgSnLiquidusLeftOfBetaLow},
    {MgSnBeta},
};
// The order matters: DrawMgSn takes the end points of the first two curves by index to close the
// top of beta.
constexpr Curve kMgSnPass3[] = {
    {[](float t) { return (0.0003815f * t - 0.389283f) * t + 142.539f; }},  // left of beta
    {[](float t) { return (1.39884f - 0.0010334f * t) * t - 392.557f; }},   // right of beta
    {MgSnBeta},
};
// Both start near 97.8 % at 204 degrees. The solidus stops at 232 with 99.8 %, while the liquidus
// goes on to 80.0 % at 700, where the right-hand curve of the pass above begins at 80.3 %.
constexpr Curve kMgSnPass4[] = {
    {[](float t) { return 0.0714695f * t + 83.1846f; }, 233.0f},             // tin-side solidus
    {[](float t) { return (0.0014155f - 0.0000415f * t) * t + 99.3025f; }},  // tin-side liquidus
};

constexpr InvariantWrite kMgSnInvariants[] = {
    {1, {37.6f, 561.0f, 0.4080717f, 14.85f, 70.6f}},
    // The fraction is (98 - 70.6) / (100 - 70.6) while the right end is kept as 99.9.
    {2, {98.0f, 203.5f, 0.9319728f, 70.6f, 99.9f}},
};

void DrawMgSn(Lindor& lindor) {
  SetRange(lindor, 100.0f, 1100.0f);
  PlaceLabels(lindor, kMgSnLabels);
  DrawTemperatureLabels(lindor, {"1100", " 900", " 700", " 500", " 300", " 100"});
  const frame::DiagramScale& scale = lindor.scale;
  const float betaX = frame::CompositionToX(scale, 70.6f);
  // Carries beta's line down to the bottom of the range. The passes start at 150, because below
  // that the alpha solvus formula gives negative compositions.
  lindor.screen.DrawLine(betaX, frame::TemperatureToY(scale, 100.0f), betaX,
                         frame::TemperatureToY(scale, 150.0f));
  TracePass(lindor, {150.0f, 561.0f, 1.0f, kMgSnPass1, kMgSnPass1Isotherms});
  TracePass(lindor, {561.0f, 700.0f, 1.0f, kMgSnPass2});
  const std::vector<frame::Point> top = TracePass(lindor, {700.0f, 772.0f, 1.0f, kMgSnPass3});
  // The flat top of beta's melting point.
  const float topY = frame::TemperatureToY(scale, 772.0f);
  // At 772 degrees the curves have come to 69.4 % and 71.5 % without meeting at beta's 70.6 %, so
  // this short line closes the gap between them.
  lindor.screen.DrawLine(top[0].x, topY, top[1].x, topY);
  TracePass(lindor, {204.0f, 700.0f, 1.0f, kMgSnPass4});
  WriteInvariants(lindor, kMgSnInvariants);
  InvariantRowAt(lindor, 3).invComposition = 0.0f;
}

}  // namespace

// Expects the frame to have been drawn for the same letter, since the diagrams modify the scale it
// sets. A letter outside a to h draws nothing and leaves the scale and the invariant rows
// unchanged.
void DrawDiagram(Lindor& lindor, char letter) {
  switch (letter) {
    case 'a':
    case 'c': DrawGeneral(lindor); break;
    case 'b': DrawCuNi(lindor); break;
    case 'd': DrawAgPd(lindor); break;
    case 'e': DrawFeC(lindor); break;
    case 'f': DrawAgPt(lindor); break;
    case 'g': DrawAuSb(lindor); break;
    case 'h': DrawMgSn(lindor); break;
    default: break;
  }
}

}  // namespace lindor
