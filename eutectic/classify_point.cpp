// The phase rules of the nine diagrams. Each diagram is an ordered list of tests on T and C;
// the first that holds decides. A test either names one phase outright (the corners of the
// eutectic isotherm, compared exactly in single precision) or reads C against two boundaries
// at T in one of three region tests: the left one above the eutectic (alpha and liquid), the
// right one above it (liquid and beta) and the lower one below it (alpha and beta).

#include "eutectic/classify_point.h"

#include "eutectic/boundaries.h"
#include "frame/lettering/stroke_font.h"

namespace eutectic {
namespace {

PhaseState One(Phase phase) { return {phase, Phase::none, 0.0f, 0.0f}; }

// C against the two boundaries of a two-phase field at T: at or left of `bound1` phase 1
// alone, at or right of `bound2` phase 2 alone, between them both.
PhaseState Field(Phase phase1, Phase phase2, float bound1, float bound2, float c) {
  if (c <= bound1) return {phase1, Phase::none, bound1, bound2};
  if (c >= bound2) return {phase2, Phase::none, bound1, bound2};
  return {phase1, phase2, bound1, bound2};
}

PhaseState LeftTest(const Boundary& alphaSolidus, const Boundary& alphaLiquidus, float t, float c) {
  return Field(Phase::alpha, Phase::liquid, CompositionAt(alphaSolidus, t),
               CompositionAt(alphaLiquidus, t), c);
}

PhaseState RightTest(const Boundary& betaLiquidus, const Boundary& betaSolidus, float t, float c) {
  return Field(Phase::liquid, Phase::beta, CompositionAt(betaLiquidus, t),
               CompositionAt(betaSolidus, t), c);
}

PhaseState LowerTest(const Boundary& alphaSolvus, const Boundary& betaSolvus, float t, float c) {
  return Field(Phase::alpha, Phase::beta, CompositionAt(alphaSolvus, t),
               CompositionAt(betaSolvus, t), c);
}

// A two-phase field with no single-phase side on the right: every C beyond `bound1` is the
// pair.
PhaseState OpenField(Phase phase1, Phase phase2, float bound1, float bound2, float c) {
  if (c <= bound1) return {phase1, Phase::none, bound1, bound2};
  return {phase1, phase2, bound1, bound2};
}

PhaseState ClassifyGeneral(float t, float c) {
  using namespace general;
  if (c == 19.4f && t == 138.5f) return One(Phase::alpha);
  if (c == 98.4f && t == 138.5f) return One(Phase::beta);
  if (c < 60.0f && t >= 138.5f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  if (c == 60.0f && t == 138.5f) return One(Phase::liquid);
  if (c >= 60.0f && t >= 138.5f) return RightTest(betaLiquidus, betaSolidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

PhaseState ClassifyAgCu(float t, float c) {
  using namespace agcu;
  if (t > 1084.5f) return One(Phase::liquid);
  if (c > 71.9f && t > 961.93f) return One(Phase::liquid);
  if (c == 71.9f && t == 780.0f) return One(Phase::liquid);
  if (c == 7.9f && t == 780.0f) return One(Phase::alpha);
  if (c == 91.2f && t == 780.0f) return One(Phase::beta);
  if (c > 71.9f && t >= 780.0f) return RightTest(betaLiquidus, betaSolidus, t, c);
  // The upper part of the alpha liquidus is read from 940, one degree below where it is drawn.
  if (t >= 940.0f) return LeftTest(alphaSolidus, alphaLiquidusUpper, t, c);
  if (t >= 780.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

PhaseState ClassifyPbSb(float t, float c) {
  using namespace pbsb;
  if (c == 11.2f && t == 251.0f) return One(Phase::liquid);
  if (c == 3.5f && t == 251.0f) return One(Phase::alpha);
  if (c == 95.57f && t == 251.0f) return One(Phase::beta);
  // Above the eutectic only from 251.2: the points just over the isotherm are still solid.
  if (c < 11.2f && t >= 251.2f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  if (c >= 11.2f && t >= 251.2f) return RightTest(betaLiquidus, betaSolidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

PhaseState ClassifyPbSn(float t, float c) {
  using namespace pbsn;
  if (c == 61.9f && t == 183.0f) return One(Phase::liquid);
  if (c == 19.0f && t == 183.0f) return One(Phase::alpha);
  if (c == 97.5f && t == 183.0f) return One(Phase::beta);
  if (c < 61.9f && t >= 183.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  if (c >= 61.9f && t >= 183.0f) return RightTest(betaLiquidus, betaSolidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

PhaseState ClassifyAlSi(float t, float c) {
  using namespace alsi;
  if (c == 12.6f && t == 577.0f) return One(Phase::liquid);
  if (c == 99.83f && t == 577.0f) return One(Phase::beta);
  if (c >= 99.83f && t <= 1414.0f) return One(Phase::beta);
  if (t > 1414.0f) return One(Phase::liquid);
  if (c >= 12.6f && t >= 577.0f) {
    return OpenField(Phase::liquid, Phase::beta, CompositionAt(betaLiquidus, t),
                     CompositionAt(betaSolidus, t), c);
  }
  if (t >= 577.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  return OpenField(Phase::alpha, Phase::beta, CompositionAt(alphaSolvus, t),
                   CompositionAt(betaSolvus, t), c);
}

PhaseState ClassifyCdZn(float t, float c) {
  using namespace cdzn;
  if (c == 17.4f && t == 266.0f) return One(Phase::liquid);
  if (c == 2.5f && t == 266.0f) return One(Phase::alpha);
  if (c == 98.07f && t == 266.0f) return One(Phase::beta);
  if (t >= 419.6f) return {Phase::liquid, Phase::none, 0.0f, 100.0f};
  if (c < 17.4f && t > 321.11f) return One(Phase::liquid);
  if (c >= 17.4f && t >= 266.0f) {
    // The upper part of the beta liquidus is chosen by composition as well as temperature.
    const Boundary& liquidus = c >= 50.0f && t >= 327.0f ? betaLiquidusUpper : betaLiquidus;
    return RightTest(liquidus, betaSolidus, t, c);
  }
  if (c < 17.4f && t >= 266.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

PhaseState ClassifyAgGe(float t, float c) {
  using namespace agge;
  if (c == 6.7f && t == 651.0f) return One(Phase::alpha);
  if (c == 19.0f && t == 651.0f) return One(Phase::liquid);
  if (c == 100.0f && t <= 938.3f) return One(Phase::beta);
  if (t > 961.93f) return One(Phase::liquid);
  if (c > 19.0f && t > 938.3f) return One(Phase::liquid);
  if (c >= 19.0f && t >= 651.0f) return RightTest(betaLiquidus, betaSide, t, c);
  // The upper part of the alpha liquidus is read from 800, one degree below where it is drawn.
  if (t >= 800.0f) return LeftTest(alphaSolidus, alphaLiquidusUpper, t, c);
  if (t >= 651.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  return LowerTest(alphaSolvus, betaSide, t, c);
}

PhaseState ClassifyAlGe(float t, float c) {
  using namespace alge;
  if (c == 53.0f && t == 424.0f) return One(Phase::liquid);
  if (c == 6.0f && t == 424.0f) return One(Phase::alpha);
  if (c == 99.68f && t == 424.0f) return One(Phase::beta);
  if (c < 53.0f && t >= 424.0f) return LeftTest(alphaSolidus, alphaLiquidus, t, c);
  if (c >= 53.0f && t >= 424.0f) return RightTest(betaLiquidus, betaSolidus, t, c);
  return LowerTest(alphaSolvus, betaSolvus, t, c);
}

}  // namespace

frame::Label PhaseName(Phase phase) {
  switch (phase) {
    case Phase::liquid: return frame::Spell("Liquid");
    case Phase::alpha: return frame::Spell("Alpha");
    case Phase::beta: return frame::Spell("Beta");
    case Phase::none: break;
  }
  return frame::glyph::space;
}

frame::Label PhaseSymbol(Phase phase) {
  switch (phase) {
    case Phase::liquid: return frame::glyph::L;
    case Phase::alpha: return frame::glyph::alphaStartsLow;
    case Phase::beta: return frame::glyph::beta;
    case Phase::none: break;
  }
  return frame::glyph::space;
}

PhaseState ClassifyPoint(char diagramLetter, float t, float c) {
  switch (diagramLetter) {
    case 'a':
    case 'c': return ClassifyGeneral(t, c);
    case 'b': return ClassifyAgCu(t, c);
    case 'd': return ClassifyPbSb(t, c);
    case 'e': return ClassifyPbSn(t, c);
    case 'f': return ClassifyAlSi(t, c);
    case 'g': return ClassifyCdZn(t, c);
    case 'h': return ClassifyAgGe(t, c);
    case 'j': return ClassifyAlGe(t, c);
    default: break;
  }
  return One(Phase::liquid);
}

}  // namespace eutectic
