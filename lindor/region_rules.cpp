// The phase region rules of the eight diagrams. Each diagram has an ordered list of tests on the
// temperature T and the composition C; the first that holds either names a phase outright or
// picks a zone whose two boundary compositions are computed at T, and C is classified against
// them. Everything is single precision, each boundary evaluated in the order it is written, so
// that the answers the student sees do not depend on the compiler. Where a rule constant differs
// slightly from the drawn curve (the A-B solidus, the Fe-C boundaries near the chart edges), the
// rules keep their own: the student's table follows the rules, not the picture.

#include "lindor/region_rules.h"

#include "frame/lettering/stroke_font.h"

namespace lindor {
namespace {

namespace glyph = frame::glyph;

struct PhaseLabels {
  frame::Label name;
  frame::Label symbol;
};

// Built on first use and kept, since the analysis and the charts letter them point after point.
const PhaseLabels& LabelsOf(Phase phase) {
  static const PhaseLabels kNone{glyph::space, glyph::space};
  static const PhaseLabels kLiquid{frame::Spell("Liquid"), glyph::L};
  static const PhaseLabels kAlpha{frame::Spell("Alpha"), glyph::alpha};
  static const PhaseLabels kBeta{frame::Spell("Beta"), glyph::beta};
  static const PhaseLabels kGamma{frame::Spell("Gamma"), glyph::gamma};
  static const PhaseLabels kDelta{frame::Spell("Delta"), glyph::delta};
  static const PhaseLabels kCarbide{frame::Spell("Carbide"), glyph::C};
  switch (phase) {
    case Phase::none: break;
    case Phase::liquid: return kLiquid;
    case Phase::alpha: return kAlpha;
    case Phase::beta: return kBeta;
    case Phase::gamma: return kGamma;
    case Phase::delta: return kDelta;
    case Phase::carbide: return kCarbide;
  }
  return kNone;
}

void SetOnePhase(RegionResult& result, Phase phase) {
  result.phase1 = phase;
  result.phase2 = Phase::none;
}

void SetPair(RegionResult& result, Phase phase1, Phase phase2) {
  result.phase1 = phase1;
  result.phase2 = phase2;
}

void SetTieLine(RegionResult& result, float left, float right) {
  result.leftComposition = left;
  result.rightComposition = right;
}

// A two-phase zone between boundaries `left` and `right`: phase1 alone at or below the left
// boundary, phase2 alone at or beyond the right one, the pair in between.
void ClassifyZone(RegionResult& result, float c, Phase phase1, Phase phase2, float left,
                  float right) {
  SetTieLine(result, left, right);
  if (c <= left) {
    SetOnePhase(result, phase1);
  } else if (c >= right) {
    SetOnePhase(result, phase2);
  } else {
    SetPair(result, phase1, phase2);
  }
}

// The Fe-C zones that end at cementite (6.69 %) lie beyond the 5 % edge of the chart, so there
// is no right-hand test: every composition past the left boundary is the pair.
void ClassifyOpenZone(RegionResult& result, float c, Phase phase1, Phase phase2, float left,
                      float right) {
  SetTieLine(result, left, right);
  if (c <= left) {
    SetOnePhase(result, phase1);
  } else {
    SetPair(result, phase1, phase2);
  }
}

// A-B general and Bi-Sb (a, c). Below 270 degrees the liquidus has left the diagram, and a left
// boundary of -1 leaves no composition liquid. The solidus constants 308.73 and 0.0003249 are
// the rules' own.
void FindGeneralRegion(float t, float c, RegionResult& result) {
  const float left = t >= 270.0f ? (0.0005924f * t - 0.2587f) * t + 26.77f : -1.0f;
  const float right = t < 451.0f ? (1.57107f - 0.0016004f * t) * t - 308.73f
                                 : (0.489244f - 0.0003249f * t) * t - 79.5825f;
  ClassifyZone(result, c, Phase::liquid, Phase::alpha, left, right);
}

// Cu-Ni (b): below copper's melting point no composition is liquid.
void FindCopperNickelRegion(float t, float c, RegionResult& result) {
  const float left = t >= 1085.0f ? (0.000446f * t - 0.8622f) * t + 410.38f : -1.0f;
  const float right = (0.0000633f * t + 0.10951f) * t - 193.34f;
  ClassifyZone(result, c, Phase::liquid, Phase::alpha, left, right);
}

// Ag-Pd (d): the composition measures silver, the lower-melting element, so the solid is the
// first phase of the zone and the liquid the second.
void FindSilverPalladiumRegion(float t, float c, RegionResult& result) {
  float left;
  float right;
  if (t > 1350.0f) {
    left = (0.0004189f * t - 1.40013f) * t + 1164.28f;
    right = 365.867f - 0.235324f * t;
  } else {
    right = (0.148971f - 0.0001212f * t) * t + 68.358f;
    left = t > 1100.0f ? (0.525816f - 0.0002777f * t) * t - 166.551f
                       : (0.0004396f * t - 1.08135f) * t + 732.903f;
  }
  ClassifyZone(result, c, Phase::alpha, Phase::liquid, left, right);
}

// Fe-C (e). The alpha boundaries here are formulas all the way (below zero under about 660
// degrees, so that there every alloy is alpha + carbide), where the drawing holds them at 0.02.
void FindIronCarbonRegion(float t, float c, RegionResult& result) {
  // The eutectoid, the peritectic and the eutectic points are one phase each; they name it and
  // leave the tie line of the previous point alone.
  if ((t == 727.0f && c == 0.77f) || (t == 1495.0f && c == 0.17f)) {
    SetOnePhase(result, Phase::gamma);
  } else if (t == 1148.0f && c == 4.3f) {
    SetOnePhase(result, Phase::liquid);
  } else if (t <= 727.0f) {
    ClassifyOpenZone(result, c, Phase::alpha, Phase::carbide, 0.0003251f * t - 0.214488f, 6.69f);
  } else if (c < 0.77f && t <= 912.0f) {
    ClassifyZone(result, c, Phase::alpha, Phase::gamma, 0.106807f - 0.0001163f * t,
                 (0.0000189f * t - 0.0348037f) * t + 16.0405f);
  } else if (t <= 1148.0f) {
    ClassifyOpenZone(result, c, Phase::gamma, Phase::carbide,
                     (0.0000021f * t - 0.0006918f) * t + 0.172654f, 6.69f);
  } else if (c >= 4.3f) {
    ClassifyOpenZone(result, c, Phase::liquid, Phase::carbide, 0.0207978f * t - 19.5636f, 6.69f);
  } else if (t > 1465.0f && t <= 1495.0f && c >= 0.17f) {
    ClassifyZone(result, c, Phase::gamma, Phase::liquid,
                 (-0.0009138f - 0.0000017f * t) * t + 5.42242f, 22.9567f - 0.015f * t);
  } else if (t <= 1465.0f && c >= 0.17f) {
    ClassifyZone(result, c, Phase::gamma, Phase::liquid,
                 (-0.0009138f - 0.0000017f * t) * t + 5.42242f,
                 (0.0237709f - 0.0000131f * t) * t - 5.80044f);
  } else if (c < 0.17f && t <= 1495.0f) {
    ClassifyZone(result, c, Phase::delta, Phase::gamma, 0.001212f * t - 1.67964f,
                 0.0020081f * t - 2.78767f);
  } else {
    ClassifyZone(result, c, Phase::delta, Phase::liquid, 4.44837f - 0.0028891f * t,
                 19.4235f - 0.0126116f * t);
  }
}

// Ag-Pt (f): platinum-rich alpha and the peritectic beta below 1186 degrees.
void FindSilverPlatinumRegion(float t, float c, RegionResult& result) {
  if (t > 1772.0f) {
    SetOnePhase(result, Phase::liquid);
  } else if (c == 42.9f && t == 1186.0f) {
    SetOnePhase(result, Phase::beta);
  } else if (t > 1186.0f) {
    float right;
    if (t > 1600.0f) {
      right = (0.000305f * t - 1.17895f) * t + 1131.67f;
    } else if (t > 1480.0f) {
      right = 304.849f - 0.173315f * t;
    } else {
      right = (0.205594f - 0.0001006f * t) * t - 36.1539f;
    }
    ClassifyZone(result, c, Phase::alpha, Phase::liquid, 32.1615f - 0.0180781f * t, right);
  } else {
    const float left = (0.0000198f * t - 0.0212664f) * t + 7.35827f;
    const float right = (0.049105f - 0.0000691f * t) * t + 81.8641f;
    SetTieLine(result, left, right);
    if (c <= left) {
      SetOnePhase(result, Phase::alpha);
    } else if (left < c && c < right) {
      SetPair(result, Phase::alpha, Phase::beta);
    } else if (t <= 961.92f && c >= right) {
      // Below silver's melting point the silver-rich side is beta right up to pure silver.
      SetOnePhase(result, Phase::beta);
    } else {
      // Above it, beta melts: its solidus and the liquidus bound a beta + liquid zone, whose tie
      // line replaces the alpha + beta one just stored.
      const float solidus = (0.0008775f * t - 2.11942f) * t + 1324.9f;
      const float liquidus = (0.741752f - 0.0004125f * t) * t - 232.191f;
      if (c <= solidus) {
        SetOnePhase(result, Phase::beta);
      } else if (c >= liquidus) {
        SetOnePhase(result, Phase::liquid);
      } else {
        SetPair(result, Phase::beta, Phase::liquid);
        SetTieLine(result, solidus, liquidus);
      }
    }
  }
}

// Au-Sb (g): alpha gold, the compound beta at 55 % and gamma antimony at 100 %.
void FindGoldAntimonyRegion(float t, float c, RegionResult& result) {
  const auto alphaSolvus = [t] { return (0.0034798f - 0.0000029f * t) * t - 0.5157031f; };
  if (t <= 631.0f && c == 100.0f) {
    // Solid antimony at the end of the composition axis: the composition chart letters its
    // label there whatever the amount.
    SetOnePhase(result, Phase::gamma);
    result.forceLabel = 1;
  } else if (c > 55.0f && t >= 460.0f) {
    ClassifyZone(result, c, Phase::liquid, Phase::gamma, (0.0011611f * t - 1.00456f) * t + 271.441f,
                 100.0f);
  } else if (t >= 360.0f && t < 460.0f && c > 25.0f && c <= 55.0f) {
    ClassifyZone(result, c, Phase::liquid, Phase::beta, (0.0028441f * t - 2.06798f) * t + 401.178f,
                 55.0f);
  } else if (t >= 360.0f && t <= 1065.0f && c <= 25.0f) {
    ClassifyZone(result, c, Phase::alpha, Phase::liquid, alphaSolvus(),
                 (0.0000177f * t - 0.0606312f) * t + 44.5949f);
  } else if (t >= 460.0f) {
    SetOnePhase(result, Phase::liquid);
  } else if (c <= 55.0f) {
    ClassifyZone(result, c, Phase::alpha, Phase::beta, alphaSolvus(), 55.0f);
  } else {
    ClassifyZone(result, c, Phase::beta, Phase::gamma, 55.0f, 100.0f);
  }
}

// Mg-Sn (h): magnesium-rich alpha, the compound beta (Mg2Sn) at 70.6 % and gamma tin at 100 %.
// The alpha solvus takes its upper formula from 300 degrees on, though the drawing does so only
// above 300.
void FindMagnesiumTinRegion(float t, float c, RegionResult& result) {
  if (c == 100.0f && t < 233.0f) {
    SetOnePhase(result, Phase::gamma);
    // NOLINTNEXTLINE(bugprone-branch-clone): liquid as at the end, but ahead of the rules between
  } else if (t >= 203.5f && c == 98.0f) {
    // The tin-side eutectic composition is taken as liquid from the eutectic temperature up.
    SetOnePhase(result, Phase::liquid);
  } else if (c > 70.6f && c < 100.0f && t < 203.5f) {
    SetPair(result, Phase::beta, Phase::gamma);
    SetTieLine(result, 70.6f, 100.0f);
  } else if (c < 37.6f && t >= 561.2f) {
    ClassifyZone(result, c, Phase::alpha, Phase::liquid, 111.24f - 0.170628f * t,
                 (2.20228f - 0.0021478f * t) * t - 522.768f);
  } else if (t >= 300.0f && t < 561.2f && c <= 70.6f) {
    ClassifyZone(result, c, Phase::alpha, Phase::beta, (0.0001852f * t - 0.112379f) * t + 19.3541f,
                 70.6f);
  } else if (t >= 170.0f && t < 300.0f && c <= 70.6f) {
    ClassifyZone(result, c, Phase::alpha, Phase::beta, (0.0000250f * t + 0.0040503f) * t - 1.21753f,
                 70.6f);
  } else if (c <= 70.6f && t < 170.0f) {
    ClassifyZone(result, c, Phase::alpha, Phase::beta, 0.0f, 70.6f);
  } else if (c >= 37.6f && c <= 70.6f && t < 700.0f) {
    ClassifyZone(result, c, Phase::liquid, Phase::beta,
                 (0.0000968f * t + 0.0188874f) * t - 3.54922f, 70.6f);
  } else if (t >= 203.5f && t < 700.0f) {
    if (c >= 70.6f && c <= 97.9f) {
      ClassifyZone(result, c, Phase::beta, Phase::liquid, 70.6f,
                   (0.0014155f - 0.0000415f * t) * t + 99.3025f);
    } else {
      ClassifyZone(result, c, Phase::liquid, Phase::gamma, 0.0714695f * t + 83.1846f, 100.0f);
    }
  } else if (t >= 700.0f && t <= 771.5f && c <= 70.6f) {
    ClassifyZone(result, c, Phase::liquid, Phase::beta, (0.0003815f * t - 0.389283f) * t + 142.539f,
                 70.6f);
  } else if (t >= 700.0f && t <= 771.5f) {
    ClassifyZone(result, c, Phase::beta, Phase::liquid, 70.6f,
                 (1.39884f - 0.0010334f * t) * t - 392.557f);
  } else {
    SetOnePhase(result, Phase::liquid);
  }
}

}  // namespace

frame::Label PhaseName(Phase phase) { return LabelsOf(phase).name; }

frame::Label PhaseSymbol(Phase phase) { return LabelsOf(phase).symbol; }

void FindRegion(char diagramLetter, float t, float c, RegionResult& result) {
  switch (diagramLetter) {
    case 'a':
    case 'c': FindGeneralRegion(t, c, result); break;
    case 'b': FindCopperNickelRegion(t, c, result); break;
    case 'd': FindSilverPalladiumRegion(t, c, result); break;
    case 'e': FindIronCarbonRegion(t, c, result); break;
    case 'f': FindSilverPlatinumRegion(t, c, result); break;
    case 'g': FindGoldAntimonyRegion(t, c, result); break;
    case 'h': FindMagnesiumTinRegion(t, c, result); break;
    default: break;
  }
}

}  // namespace lindor
