#include <gtest/gtest.h>

#include <cmath>

#include "eutectic/catalogue.h"
#include "eutectic/classify_point.h"

namespace eutectic {
namespace {

struct PointCase {
  char letter;
  float t;
  float c;
  Phase phase1;
  Phase phase2;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.letter << " at " << c.t << " degrees, " << c.c << " %";
}

class ClassifiedPoint : public testing::TestWithParam<PointCase> {};

TEST_P(ClassifiedPoint, NamesItsPhases) {
  const PointCase& c = GetParam();
  const PhaseState state = ClassifyPoint(c.letter, c.t, c.c);
  EXPECT_EQ(state.phase1, c.phase1);
  EXPECT_EQ(state.phase2, c.phase2);
}

constexpr Phase L = Phase::liquid;
constexpr Phase A = Phase::alpha;
constexpr Phase B = Phase::beta;
constexpr Phase none = Phase::none;

INSTANTIATE_TEST_SUITE_P(
    Rules, ClassifiedPoint,
    testing::Values(
        // Ag-Cu: the corners of the isotherm are single phases, the rest of it liquid + solid.
        PointCase{'b', 780.0f, 71.9f, L, none}, PointCase{'b', 780.0f, 7.9f, A, none},
        PointCase{'b', 780.0f, 91.2f, B, none}, PointCase{'b', 780.0f, 50.0f, A, L},
        PointCase{'b', 779.0f, 50.0f, A, B}, PointCase{'b', 780.0f, 80.0f, L, B},
        PointCase{'b', 1085.0f, 0.0f, L, none}, PointCase{'b', 962.0f, 99.0f, L, none},
        // The upper alpha liquidus (29.78 at 940) is read from 940 on.
        PointCase{'b', 940.0f, 30.0f, L, none}, PointCase{'b', 939.0f, 30.0f, A, L},
        // Pb-Sb: liquid only from 251.2.
        PointCase{'d', 251.1f, 5.0f, A, B}, PointCase{'d', 251.2f, 5.0f, A, L},
        PointCase{'d', 251.0f, 11.2f, L, none}, PointCase{'d', 251.0f, 3.5f, A, none},
        PointCase{'d', 251.0f, 95.57f, B, none}, PointCase{'d', 251.0f, 50.0f, A, B},
        // A-B and Bi-Sn share their rules; the isotherm itself counts as above the eutectic.
        PointCase{'a', 138.5f, 19.4f, A, none}, PointCase{'c', 138.5f, 98.4f, B, none},
        PointCase{'a', 138.5f, 60.0f, L, none}, PointCase{'c', 138.5f, 40.0f, A, L},
        PointCase{'a', 138.5f, 80.0f, L, B}, PointCase{'a', 138.0f, 60.0f, A, B},
        // Pb-Sn, Al-Ge.
        PointCase{'e', 183.0f, 61.9f, L, none}, PointCase{'e', 183.0f, 19.0f, A, none},
        PointCase{'e', 183.0f, 97.5f, B, none}, PointCase{'e', 182.0f, 61.9f, A, B},
        PointCase{'j', 424.0f, 53.0f, L, none}, PointCase{'j', 424.0f, 6.0f, A, none},
        PointCase{'j', 424.0f, 99.68f, B, none}, PointCase{'j', 424.0f, 80.0f, L, B},
        PointCase{'j', 423.0f, 53.0f, A, B},
        // Cd-Zn: all liquid from 419.6; left of the eutectic liquid above 321.11.
        PointCase{'g', 420.0f, 0.0f, L, none}, PointCase{'g', 420.0f, 99.0f, L, none},
        PointCase{'g', 419.5f, 99.0f, L, B}, PointCase{'g', 322.0f, 1.0f, L, none},
        PointCase{'g', 266.0f, 2.5f, A, none}, PointCase{'g', 266.0f, 98.07f, B, none},
        PointCase{'g', 266.0f, 17.4f, L, none},
        // Al-Si: beta is 99.83 % and more up to silicon's melting point.
        PointCase{'f', 1414.0f, 100.0f, B, none}, PointCase{'f', 1414.5f, 100.0f, L, none},
        PointCase{'f', 577.0f, 12.6f, L, none}, PointCase{'f', 577.0f, 99.83f, B, none},
        PointCase{'f', 700.0f, 50.0f, L, B}, PointCase{'f', 600.0f, 5.0f, A, L},
        PointCase{'f', 576.0f, 99.81f, A, B},
        // Ag-Ge: beta is pure germanium up to 938.3.
        PointCase{'h', 938.3f, 100.0f, B, none}, PointCase{'h', 939.0f, 100.0f, L, none},
        PointCase{'h', 651.0f, 6.7f, A, none}, PointCase{'h', 651.0f, 19.0f, L, none},
        PointCase{'h', 962.0f, 0.0f, L, none}, PointCase{'h', 700.0f, 50.0f, L, B},
        PointCase{'h', 650.0f, 50.0f, A, B}));

TEST(ClassifyPoint, TwoPhaseBoundsAreTheEndsOfTheTieLine) {
  // Ag-Cu at the isotherm: alpha solidus 7.79 and linear alpha liquidus 72.09.
  const PhaseState onIsotherm = ClassifyPoint('b', 780.0f, 50.0f);
  EXPECT_NEAR(onIsotherm.bound1, 7.79f, 0.005f);
  EXPECT_NEAR(onIsotherm.bound2, 72.09f, 0.005f);
  // At 940 the upper alpha liquidus applies (29.78), not the drawn linear one (30.22).
  EXPECT_NEAR(ClassifyPoint('b', 940.0f, 20.0f).bound2, 29.78f, 0.005f);
  // Cd-Zn: below 327 the lower part of the beta liquidus; from 327 on the upper part, but only
  // from 50 % on.
  EXPECT_EQ(ClassifyPoint('g', 300.0f, 60.0f).bound1, CompositionAt(cdzn::betaLiquidus, 300.0f));
  EXPECT_EQ(ClassifyPoint('g', 350.0f, 60.0f).bound1,
            CompositionAt(cdzn::betaLiquidusUpper, 350.0f));
  EXPECT_EQ(ClassifyPoint('g', 350.0f, 40.0f).bound1, CompositionAt(cdzn::betaLiquidus, 350.0f));
  // Ag-Ge's alpha liquidus changes at 800 here (801 in the drawing).
  EXPECT_EQ(ClassifyPoint('h', 800.0f, 5.0f).bound2,
            CompositionAt(agge::alphaLiquidusUpper, 800.0f));
  EXPECT_EQ(ClassifyPoint('h', 799.0f, 5.0f).bound2, CompositionAt(agge::alphaLiquidus, 799.0f));
  // Al-Ge is classified with its fitted beta solidus and solvus, not the drawn 99.68.
  EXPECT_EQ(ClassifyPoint('j', 600.0f, 80.0f).bound2, CompositionAt(alge::betaSolidus, 600.0f));
  EXPECT_EQ(ClassifyPoint('j', 400.0f, 80.0f).bound2, CompositionAt(alge::betaSolvus, 400.0f));
}

TEST(ClassifyPoint, CornersMatchOnlyTheExactSinglePrecisionValue) {
  EXPECT_EQ(ClassifyPoint('b', 780.0f, 71.9f).phase2, Phase::none);
  EXPECT_NE(ClassifyPoint('b', 780.0f, std::nextafter(71.9f, 0.0f)).phase2, Phase::none);
  EXPECT_EQ(ClassifyPoint('b', 780.0f, 7.9f).phase1, Phase::alpha);
  EXPECT_EQ(ClassifyPoint('b', 780.0f, std::nextafter(7.9f, 100.0f)).phase2, Phase::liquid);
}

TEST(ClassifyPoint, AlSiBelowTheEutecticNearPureSiliconGoesPastAHundredPercent) {
  // Below 577 the beta side is 99.8 while pure beta starts at 99.83: in between the lever rule
  // gives a little more than all beta.
  const PhaseState state = ClassifyPoint('f', 550.0f, 99.82f);
  ASSERT_EQ(state.phase2, Phase::beta);
  EXPECT_GT(PhaseTwoAmount(state, 99.82f), 100.0f);
}

// Over every diagram and well beyond it: no point is left without a phase, and a two-phase
// point always has two distinct ends for the lever rule.
TEST(ClassifyPoint, EveryPointOfEveryDiagramHasAPhase) {
  for (const EutecticDiagram& diagram : Catalogue()) {
    const DiagramData& data = *diagram.data;
    for (float t = data.tMin - 300.0f; t <= data.tMax + 300.0f; t += 0.5f) {
      for (float c = -20.0f; c <= 120.0f; c += 0.25f) {
        const PhaseState state = ClassifyPoint(diagram.letter, t, c);
        ASSERT_NE(state.phase1, Phase::none) << diagram.letter << " " << t << " " << c;
        if (state.phase2 == Phase::none) continue;
        ASSERT_NE(state.phase1, state.phase2);
        ASSERT_NE(state.bound1, state.bound2) << diagram.letter << " " << t << " " << c;
        if (t >= data.tMin && t <= data.tMax && c >= 0.0f && c <= 100.0f) {
          ASSERT_TRUE(std::isfinite(PhaseTwoAmount(state, c)));
        }
      }
    }
  }
}

}  // namespace
}  // namespace eutectic
