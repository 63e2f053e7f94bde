// The drawing data of the nine eutectic diagrams: ranges, temperature labels, region labels,
// the boundaries traced in each pass, the eutectic isotherm and the eutectic constants that
// the chart against temperature reads. The coefficients are in boundaries.h.

#include "eutectic/catalogue.h"

#include <array>

#include "frame/lettering/stroke_font.h"

namespace eutectic {
namespace {

namespace glyph = frame::glyph;
using Timing = IsothermTiming;

// Temperature labels are four glyphs wide, so that the numbers end in one column.
constexpr std::string_view kLabels500[] = {" 500", " 400", " 300", " 200", " 100", "   0"};

// clang-format off

// ---------------------------------------------------------------------------------------------
// A-B general (a) and Bi-Sn (c): one grid row is 50 degrees.

constexpr RegionLabel kGeneralLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 90, 141}, {glyph::beta, 340, 126},
    {glyph::leftArrow, 330, 128},
};
// Below the isotherm both solvus lines cover the same temperatures, so one pass traces them side
// by side from 0 to 138.5.
constexpr TracedBoundary kGeneralPass1[] = {{general::alphaSolvus}, {general::betaSolvus}};
// The beta side above the eutectic has a pass of its own because it runs to 271 while the alpha
// side ends at 232; neither boundary then needs an onlyBelow limit.
constexpr TracedBoundary kGeneralPass2[] = {{general::betaLiquidus}, {general::betaSolidus}};
constexpr TracedBoundary kGeneralPass3[] = {{general::alphaLiquidus}, {general::alphaSolidus}};
// Steps of 0.5 are exact in single precision, so T lands exactly on 138.5, where the lower pass
// ends and both upper passes begin, and the curves meet the isotherm.
constexpr TracePass kGeneralPasses[] = {
    {0.0f,   138.5f, 0.5f, kGeneralPass1},
    {138.5f, 271.0f, 0.5f, kGeneralPass2},
    {138.5f, 232.0f, 0.5f, kGeneralPass3},
};
// Menu entries a and c both point here, so a change shows in both. The isotherm ends, 138.5 and 60
// are repeated as literals in ClassifyGeneral, which compares them exactly, and must change
// together with it. The stored fraction follows from them: (60 - 19.4) / (98.4 - 19.4) = 40.6 / 79
// = 0.513924.
constexpr DiagramData kGeneral{
    .tMin = 0.0f, .tMax = 500.0f, .degreeFactor = 2.0f,
    .tempLabels = kLabels500, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kGeneralLabels, .passes = kGeneralPasses,
    .eutecticLine = {19.4f, 98.4f, 3, Timing::afterPass}, .extraLines = {},
    .eutecticTemperature = 138.5f, .eutecticComposition = 60.0f,
    .eutecticBetaFraction = 0.513924f,
};

// ---------------------------------------------------------------------------------------------
// Ag-Cu (b): the axis measures silver. The beta boundaries above the eutectic stop at silver's
// melting point; the alpha liquidus changes to its upper part at 941.

constexpr std::string_view kAgCuTemperatures[] = {"1400", "1200", "1000", " 800", " 600", " 400"};
constexpr RegionLabel kAgCuLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 90, 108}, {glyph::beta, 321, 125},
};
constexpr TracedBoundary kAgCuPass1[] = {{agcu::alphaSolvus}, {agcu::betaSolvus}};
// Both sides share one pass up to 1085, so the two beta boundaries need their own limit: with
// whole-degree steps the last point computed below 963 is at 962. kNoLimit only fills the
// onlyBelow place so that 941 reaches upperFrom.
constexpr TracedBoundary kAgCuPass2[] = {
    {agcu::alphaSolidus},
    {agcu::betaSolidus,  963.0f},
    {agcu::betaLiquidus, 963.0f},
    {agcu::alphaLiquidus, kNoLimit, 941.0f, agcu::alphaLiquidusUpper},
};
// Both passes include 780, the first as its last temperature and the second as its first, which
// joins the curves below and above the isotherm.
constexpr TracePass kAgCuPasses[] = {
    {400.0f, 780.0f,  1.0f, kAgCuPass1},
    {780.0f, 1085.0f, 1.0f, kAgCuPass2},
};
// The isotherm belongs to pass 1 and is drawn inside it, so that pass must actually reach 780:
// from 400 in steps of 1 it does, at its last temperature. A step that jumped over 780 would leave
// no moment for beforeSegments. The fraction is (71.9 - 7.9) / (91.2 - 7.9) = 64 / 83.3 = 0.7683.
constexpr DiagramData kAgCu{
    .tMin = 400.0f, .tMax = 1400.0f, .degreeFactor = 1.0f,
    .tempLabels = kAgCuTemperatures, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kAgCuLabels, .passes = kAgCuPasses,
    .eutecticLine = {7.9f, 91.2f, 1, Timing::beforeSegments}, .extraLines = {},
    .eutecticTemperature = 780.0f, .eutecticComposition = 71.9f,
    .eutecticBetaFraction = 0.7683074f,
};

// ---------------------------------------------------------------------------------------------
// Pb-Sb (d).

constexpr std::string_view kPbSbTemperatures[] = {"1100", " 900", " 700", " 500", " 300", " 100"};
// Each arrow is placed relative to its letter, so the two move together: the left arrow stands 11
// to the left of beta and 3 below it, the right arrow 14 to the right of alpha and 4 below it.
constexpr RegionLabel kPbSbLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 63, 165}, {glyph::beta, 337, 156},
    {glyph::leftArrow, 326, 159}, {glyph::rightArrow, 77, 169},
};
constexpr TracedBoundary kPbSbPass1[] = {{pbsb::betaSolvus}, {pbsb::alphaSolvus}};
constexpr TracedBoundary kPbSbPass2[] = {{pbsb::alphaLiquidus}, {pbsb::alphaSolidus}};
constexpr TracedBoundary kPbSbPass3[] = {{pbsb::betaLiquidus}, {pbsb::betaSolidus}};
// The short alpha side takes half-degree steps, which also let it end exactly on 327.5; whole
// steps from 251 would stop at 327.
constexpr TracePass kPbSbPasses[] = {
    {100.0f, 251.0f, 1.0f, kPbSbPass1},
    {251.0f, 327.5f, 0.5f, kPbSbPass2},
    {251.0f, 631.0f, 1.0f, kPbSbPass3},
};
// A factor of 1 goes with a range of 1000 degrees and a factor of 2 with one of 500, so the
// product of range and factor stays 1000 and labels 34 apart keep matching the scale. Here 34
// stands for 200 degrees.
constexpr DiagramData kPbSb{
    .tMin = 100.0f, .tMax = 1100.0f, .degreeFactor = 1.0f,
    .tempLabels = kPbSbTemperatures, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kPbSbLabels, .passes = kPbSbPasses,
    .eutecticLine = {3.5f, 95.57f, 3, Timing::afterPass}, .extraLines = {},
    .eutecticTemperature = 251.0f, .eutecticComposition = 11.2f,
    .eutecticBetaFraction = 0.083632015f,
};

// ---------------------------------------------------------------------------------------------
// Pb-Sn (e): one grid row is 50 degrees.

constexpr RegionLabel kPbSnLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 93, 125}, {glyph::beta, 340, 120},
    {glyph::leftArrow, 329, 124},
};
constexpr TracedBoundary kPbSnPass1[] = {{pbsn::alphaSolvus}, {pbsn::betaSolvus}};
constexpr TracedBoundary kPbSnPass2[] = {{pbsn::betaLiquidus}, {pbsn::betaSolidus}};
constexpr TracedBoundary kPbSnPass3[] = {{pbsn::alphaLiquidus}, {pbsn::alphaSolidus}};
// The passes are counted from 1 by the eutecticLine below, so reordering or inserting one means
// changing its pass number too.
constexpr TracePass kPbSnPasses[] = {
    {0.0f,   183.0f, 1.0f, kPbSnPass1},
    {183.0f, 232.0f, 1.0f, kPbSnPass2},
    {183.0f, 328.0f, 1.0f, kPbSnPass3},
};
// ClassifyPbSn holds 183, 61.9, 19 and 97.5 as its own literals. A value changed only here would
// move the drawing and the chart constants but not the phases reported.
constexpr DiagramData kPbSn{
    .tMin = 0.0f, .tMax = 500.0f, .degreeFactor = 2.0f,
    .tempLabels = kLabels500, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kPbSnLabels, .passes = kPbSnPasses,
    .eutecticLine = {19.0f, 97.5f, 3, Timing::afterPass}, .extraLines = {},
    .eutecticTemperature = 183.0f, .eutecticComposition = 61.9f,
    .eutecticBetaFraction = 0.5464968f,
};

// ---------------------------------------------------------------------------------------------
// Al-Si (f): the alpha boundaries above the eutectic stop at aluminium's melting point (pass 2
// runs over odd temperatures, so they end at 659); beta is drawn as one vertical line.

constexpr std::string_view kAlSiTemperatures[] = {"1500", "1300", "1100", " 900", " 700", " 500"};
constexpr RegionLabel kAlSiLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 63, 167}, {glyph::beta, 312, 110},
    {glyph::rightArrow, 76, 171}, {glyph::rightArrow, 326, 114},
};
constexpr TracedBoundary kAlSiPass1[] = {{alsi::alphaSolvus}};
// The limit of 661 is compared with temperatures that start at 577 and grow by 2, so 659 is still
// traced and 661 is not. The beta liquidus has no limit and follows the pass to its end at 1421.
constexpr TracedBoundary kAlSiPass2[] = {
    {alsi::alphaLiquidus, 661.0f},
    {alsi::alphaSolidus,  661.0f},
    {alsi::betaLiquidus},
};
constexpr TracePass kAlSiPasses[] = {
    {500.0f, 577.0f,  1.0f, kAlSiPass1},
    {577.0f, 1421.0f, 2.0f, kAlSiPass2},
};
// This line stands in for traced beta boundaries, which is why no beta solvus or solidus appears
// in the passes. It affects the drawing only; ClassifyAlSi tests against its own 99.83.
constexpr VerticalLine kAlSiBeta[] = {{99.4f, 500.0f, 1419.0f}};
// Pass 2 starts at 577, so beforeSegments puts the isotherm ahead of everything that pass traces
// at its first temperature.
constexpr DiagramData kAlSi{
    .tMin = 500.0f, .tMax = 1500.0f, .degreeFactor = 1.0f,
    .tempLabels = kAlSiTemperatures, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kAlSiLabels, .passes = kAlSiPasses,
    .eutecticLine = {1.65f, 99.83f, 2, Timing::beforeSegments}, .extraLines = kAlSiBeta,
    .eutecticTemperature = 577.0f, .eutecticComposition = 12.6f,
    .eutecticBetaFraction = 0.11152985f,
};

// ---------------------------------------------------------------------------------------------
// Cd-Zn (g): one grid row is 50 degrees; the beta liquidus changes to its upper part at 327.

constexpr std::string_view kCdZnTemperatures[] = {" 650", " 550", " 450", " 350", " 250", " 150"};
constexpr RegionLabel kCdZnLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 65, 167}, {glyph::beta, 339, 140},
    {glyph::leftArrow, 330, 143}, {glyph::rightArrow, 77, 171},
};
constexpr TracedBoundary kCdZnPass1[] = {{cdzn::betaSolvus}, {cdzn::alphaSolvus}};
// The solidus and liquidus share the pass, but only the liquidus changes formula. ClassifyCdZn
// takes the upper part under a further condition, a composition of at least 50, which tracing by
// temperature alone does not need.
constexpr TracedBoundary kCdZnPass2[] = {
    {cdzn::betaSolidus},
    {cdzn::betaLiquidus, kNoLimit, 327.0f, cdzn::betaLiquidusUpper},
};
constexpr TracedBoundary kCdZnPass3[] = {{cdzn::alphaLiquidus}, {cdzn::alphaSolidus}};
// The last pass ends at 321.11 but steps by whole degrees from 266, so its last traced temperature
// is 321.
constexpr TracePass kCdZnPasses[] = {
    {150.0f, 266.0f,  1.0f, kCdZnPass1},
    {266.0f, 422.0f,  1.0f, kCdZnPass2},
    {266.0f, 321.11f, 1.0f, kCdZnPass3},
};
// The alpha end is drawn at 2.58, while ClassifyCdZn tests for 2.5, and the stored fraction
// follows the classified end: (17.4 - 2.5) / (98.07 - 2.5) = 14.9 / 95.57 = 0.1559. Recomputing it
// from eutecticLine would give 0.1552.
constexpr DiagramData kCdZn{
    .tMin = 150.0f, .tMax = 650.0f, .degreeFactor = 2.0f,
    .tempLabels = kCdZnTemperatures, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kCdZnLabels, .passes = kCdZnPasses,
    .eutecticLine = {2.58f, 98.07f, 1, Timing::afterPass}, .extraLines = {},
    .eutecticTemperature = 266.0f, .eutecticComposition = 17.4f,
    .eutecticBetaFraction = 0.15590666f,
};

// ---------------------------------------------------------------------------------------------
// Ag-Ge (h): one grid row is 66.67 degrees, and the four labels sit on the 1000, 800, 600 and
// 400 degree lines (one grid step down, then three apart). Beta is the right edge itself; the
// alpha liquidus changes to its upper part at 801.

constexpr std::string_view kAgGeTemperatures[] = {"1000", " 800", " 600", " 400"};
constexpr RegionLabel kAgGeLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 88, 125}, {glyph::beta, 311, 177},
    {glyph::rightArrow, 326, 180},
};
// No beta boundary is traced here, since it would only repeat the right edge; ClassifyAgGe still
// reads agge::betaSide for it.
constexpr TracedBoundary kAgGePass1[] = {{agge::alphaSolvus}};
constexpr TracedBoundary kAgGePass2[] = {
    {agge::alphaSolidus},
    {agge::alphaLiquidus, kNoLimit, 801.0f, agge::alphaLiquidusUpper},
    {agge::betaLiquidus, 939.0f},
};
constexpr TracePass kAgGePasses[] = {
    {400.0f, 651.0f, 1.0f, kAgGePass1},
    {651.0f, 962.0f, 1.0f, kAgGePass2},
};
// The label layout follows from the factor: 34 units hold 200 degrees at factor 1, so at 1.5 they
// take 51, and the 66.67 degrees from the top down to 1000 take 17. The range times 1.5 is again
// 1000. Change tMax, the factor, the advance and the spacing together.
constexpr DiagramData kAgGe{
    .tMin = 400.0f, .tMax = 1066.6666f, .degreeFactor = 1.5f,
    .tempLabels = kAgGeTemperatures, .firstLabelAdvance = 17.0f, .labelSpacing = 51.0f,
    .regionLabels = kAgGeLabels, .passes = kAgGePasses,
    .eutecticLine = {6.7f, 100.0f, 1, Timing::afterSegments}, .extraLines = {},
    .eutecticTemperature = 651.0f, .eutecticComposition = 19.0f,
    .eutecticBetaFraction = 0.1318328f,
};

// ---------------------------------------------------------------------------------------------
// Al-Ge (j): the beta side is drawn at the constant 99.68 in passes 2 and 3, one vertical line
// from 300 to 938 degrees.

constexpr std::string_view kAlGeTemperatures[] = {"1300", "1100", " 900", " 700", " 500", " 300"};
constexpr RegionLabel kAlGeLabels[] = {
    {glyph::cornerMark, 192, 60}, {glyph::alphaStartsLow, 86, 161}, {glyph::beta, 310, 110},
    {glyph::rightArrow, 326, 114},
};
constexpr TracedBoundary kAlGePass1[] = {{alge::alphaLiquidus}, {alge::alphaSolidus}};
constexpr TracedBoundary kAlGePass2[] = {{alge::betaLiquidus}, {alge::betaSideDrawn}};
constexpr TracedBoundary kAlGePass3[] = {{alge::alphaSolvus}, {alge::betaSideDrawn}};
// Unlike the other diagrams, the pass below the eutectic comes last. Passes 2 and 3 both include
// 424, so the two stretches of the beta side meet there.
constexpr TracePass kAlGePasses[] = {
    {424.0f, 663.0f,    1.0f, kAlGePass1},
    {424.0f, 938.14f,   1.0f, kAlGePass2},
    {300.0f, 424.0f,    1.0f, kAlGePass3},
};
// Pass 3 is the lower one and ends at the eutectic temperature, so the isotherm is drawn once all
// the curves are in place.
constexpr DiagramData kAlGe{
    .tMin = 300.0f, .tMax = 1300.0f, .degreeFactor = 1.0f,
    .tempLabels = kAlGeTemperatures, .firstLabelAdvance = 0.0f, .labelSpacing = 34.0f,
    .regionLabels = kAlGeLabels, .passes = kAlGePasses,
    .eutecticLine = {6.0f, 99.68f, 3, Timing::afterPass}, .extraLines = {},
    .eutecticTemperature = 424.0f, .eutecticComposition = 53.0f,
    .eutecticBetaFraction = 0.5017079f,
};

// ---------------------------------------------------------------------------------------------

constexpr std::array<EutecticDiagram, 9> kCatalogue{{
    // letter menu text             left  right  right name
    {'a',    "(a)  A-B general",    "A",  "B",   "B",         &kGeneral},
    {'b',    "(b)  Ag-Cu",          "Cu", "Ag",  "Silver",    &kAgCu},
    {'c',    "(c)  Bi-Sn",          "Sn", "Bi",  "Bismuth",   &kGeneral},
    {'d',    "(d)  Pb-Sb",          "Pb", "Sb",  "Antimony",  &kPbSb},
    {'e',    "(e)  Pb-Sn",          "Pb", "Sn",  "Tin",       &kPbSn},
    {'f',    "(f)  Al-Si",          "Al", "Si",  "Silicon",   &kAlSi},
    {'g',    "(g)  Cd-Zn",          "Cd", "Zn",  "Zinc",      &kCdZn},
    {'h',    "(h)  Ag-Ge",          "Ag", "Ge",  "Germanium", &kAgGe},
    {'j',    "(j)  Al-Ge",          "Al", "Ge",  "Germanium", &kAlGe},
}};

// clang-format on

}  // namespace

// The span views an array with static storage, so it and the references and data pointers taken
// from it stay valid for the whole run.
std::span<const EutecticDiagram> Catalogue() { return kCatalogue; }

// The letter is matched exactly, so a capital or the unused i gets entry a. A diagram added to the
// catalogue also needs a case in ClassifyPoint, which answers liquid for any letter it does not
// know.
const EutecticDiagram& DiagramOf(char letter) {
  for (const EutecticDiagram& diagram : kCatalogue) {
    if (diagram.letter == letter) return diagram;
  }
  // The fallback relies on the catalogue having at least one entry, and on the general diagram
  // staying first.
  return kCatalogue.front();
}

}  // namespace eutectic
