#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "frame/lettering/stroke_font.h"
#include "lindor/region_rules.h"

namespace lindor {

// Found by the test printer through the phase's namespace, so failures name the phases.
static void PrintTo(Phase phase, std::ostream* out) {
  *out << (phase == Phase::none ? std::string("none") : PhaseName(phase).text);
}

namespace {

namespace glyph = frame::glyph;

// Seeded into the tie-line ends before each point, to see which rules leave them alone.
constexpr float kKept = -555.0f;
// The expected compositions are worked by hand to about three decimals.
constexpr float kTolerance = 0.005f;

struct Point {
  char diagram;
  float t;
  float c;
  Phase phase1;
  Phase phase2;
  float left;
  float right;
  int forceLabel = 0;
};

void ExpectRegions(const std::vector<Point>& points) {
  for (const Point& point : points) {
    SCOPED_TRACE(std::string(1, point.diagram) + " at " + std::to_string(point.t) + " degrees, " +
                 std::to_string(point.c) + " %");
    RegionResult result;
    result.leftComposition = kKept;
    result.rightComposition = kKept;
    FindRegion(point.diagram, point.t, point.c, result);
    EXPECT_EQ(result.phase1, point.phase1);
    EXPECT_EQ(result.phase2, point.phase2);
    EXPECT_NEAR(result.leftComposition, point.left, kTolerance);
    EXPECT_NEAR(result.rightComposition, point.right, kTolerance);
    EXPECT_EQ(result.forceLabel, point.forceLabel);
  }
}

constexpr Phase none = Phase::none;
constexpr Phase liquid = Phase::liquid;
constexpr Phase alpha = Phase::alpha;
constexpr Phase beta = Phase::beta;
constexpr Phase gamma = Phase::gamma;
constexpr Phase delta = Phase::delta;
constexpr Phase carbide = Phase::carbide;

TEST(RegionRules, PhaseLabelsAreTheTableLettering) {
  struct Case {
    Phase phase;
    const char* name;
    frame::Glyph symbol;
  };
  // clang-format off
  const Case cases[] = {
      {none, " ", glyph::space},       {liquid, "Liquid", glyph::L},
      {alpha, "Alpha", glyph::alpha},  {beta, "Beta", glyph::beta},
      {gamma, "Gamma", glyph::gamma},  {delta, "Delta", glyph::delta},
      {carbide, "Carbide", glyph::C},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(PhaseName(c.phase).text, c.name);
    EXPECT_EQ(PhaseSymbol(c.phase), frame::Label(c.symbol)) << c.name;
  }
  EXPECT_EQ(PhaseName(none), frame::Label(glyph::space));
  // lindor letters the wide capital C.
  EXPECT_EQ(PhaseName(carbide).strokes.substr(0, glyph::C.strokes.size()), glyph::C.strokes);
}

TEST(RegionRules, StatedEdgeCases) {
  ExpectRegions({
      {'e', 600, 0, alpha, carbide, -0.019f, 6.69f},
      {'e', 727, 0.77f, gamma, none, kKept, kKept},
      {'g', 400, 20, alpha, liquid, 0.412f, 23.174f},
      {'h', 150, 99, beta, gamma, 70.6f, 100},
      {'f', 1000, 50, alpha, beta, 5.892f, 61.869f},
      {'f', 1000, 70, beta, none, 5.892f, 61.869f},
      {'f', 1000, 90, beta, liquid, 82.980f, 97.061f},
      // Liquid alone keeps the alpha + beta tie line stored on the way.
      {'f', 1000, 98, liquid, none, 5.892f, 61.869f},
  });
}

TEST(RegionRules, IsomorphousDiagrams) {
  ExpectRegions({
      // The rules' solidus: 83.815 with 0.0003249 (the drawn 0.0003248 would give 83.840).
      {'a', 500, 50, liquid, alpha, 45.520f, 83.815f},
      // Below 451 degrees, 308.73 (the drawn 308.173 would give 64.191).
      {'c', 400, 30, liquid, alpha, 18.074f, 63.634f},
      {'a', 400, 10, liquid, none, 18.074f, 63.634f},
      // The liquidus is used from 270 degrees on, -1 below.
      {'a', 270, 0, liquid, none, 0.107f, -1.210f},
      {'a', 269, 0, alpha, none, -1, -1.919f},
      {'b', 1300, 40, liquid, none, 43.260f, 56.000f},
      {'b', 1300, 45, liquid, alpha, 43.260f, 56.000f},
      {'b', 1300, 60, alpha, none, 43.260f, 56.000f},
      // The liquidus from copper's melting point on, -1 below.
      {'b', 1085, -0.5f, liquid, none, -0.065f, -0.003f},
      {'b', 1084, -0.5f, liquid, alpha, -1, -0.250f},
      {'d', 1400, 30, alpha, liquid, 25.142f, 36.413f},
      {'d', 1350, 40, alpha, liquid, 37.192f, 48.582f},
      {'d', 1100, 80, alpha, liquid, 75.334f, 85.574f},
      {'d', 1100, 90, liquid, none, 75.334f, 85.574f},
  });
}

TEST(RegionRules, IronCarbon) {
  ExpectRegions({
      {'e', 1495, 0.17f, gamma, none, kKept, kKept},
      {'e', 1148, 4.3f, liquid, none, kKept, kKept},
      {'e', 727, 0.01f, alpha, none, 0.022f, 6.69f},
      {'e', 727, 0.78f, alpha, carbide, 0.022f, 6.69f},
      // Open to the right: past the cementite composition it is still the pair.
      {'e', 727, 50, alpha, carbide, 0.022f, 6.69f},
      {'e', 800, 0.2f, alpha, gamma, 0.014f, 0.294f},
      {'e', 800, 0.3f, gamma, none, 0.014f, 0.294f},
      {'e', 912, 0.5f, gamma, none, 0.001f, 0.019f},
      {'e', 1000, 0.3f, gamma, none, 1.581f, 6.69f},
      {'e', 1000, 20, gamma, carbide, 1.581f, 6.69f},
      {'e', 1200, 5, liquid, none, 5.394f, 6.69f},
      {'e', 1200, 10, liquid, carbide, 5.394f, 6.69f},
      {'e', 1480, 0.3f, gamma, none, 0.346f, 0.757f},
      {'e', 1480, 0.5f, gamma, liquid, 0.346f, 0.757f},
      {'e', 1400, 1, gamma, liquid, 0.811f, 1.803f},
      {'e', 1450, 0.1f, delta, gamma, 0.078f, 0.124f},
      {'e', 1500, 0.3f, delta, liquid, 0.115f, 0.506f},
  });
}

TEST(RegionRules, SilverPlatinum) {
  ExpectRegions({
      {'f', 1773, 0, liquid, none, kKept, kKept},
      {'f', 1186, 42.9f, beta, none, kKept, kKept},
      {'f', 1700, 5, alpha, liquid, 1.429f, 8.905f},
      {'f', 1500, 20, alpha, liquid, 5.044f, 44.877f},
      {'f', 1300, 70, liquid, none, 8.660f, 61.104f},
      // Silver melts at 961.92: up to there the silver-rich side is beta throughout, just above
      // it beta + liquid appears between the beta solidus and the liquidus.
      {'f', 961.92f, 99, beta, none, 5.222f, 65.162f},
      {'f', 962, 99, beta, liquid, 98.095f, 99.629f},
      {'f', 962, 90, beta, none, 5.224f, 65.155f},
      {'f', 962, 100, liquid, none, 5.224f, 65.155f},
  });
}

TEST(RegionRules, GoldAntimony) {
  ExpectRegions({
      {'g', 631, 100, gamma, none, kKept, kKept, 1},
      {'g', 360, 100, gamma, none, kKept, kKept, 1},
      {'g', 632, 100, liquid, none, 100.330f, 100},
      {'g', 500, 80, liquid, gamma, 59.436f, 100},
      {'g', 400, 30, liquid, beta, 29.042f, 55},
      // From 460 degrees on, above the compound the liquid meets gamma.
      {'g', 460, 80, liquid, gamma, 55.032f, 100},
      {'g', 460, 30, liquid, none, kKept, kKept},
      {'g', 1100, 10, liquid, none, kKept, kKept},
      {'g', 300, 30, alpha, beta, 0.267f, 55},
      {'g', 300, 80, beta, gamma, 55, 100},
  });
}

TEST(RegionRules, MagnesiumTin) {
  ExpectRegions({
      {'h', 200, 100, gamma, none, kKept, kKept},
      {'h', 250, 98, liquid, none, kKept, kKept},
      {'h', 150, 0, alpha, none, 0, 70.6f},
      {'h', 150, 30, alpha, beta, 0, 70.6f},
      // The upper alpha solvus holds from exactly 300 degrees (the lower one would give 2.248).
      {'h', 300, 10, alpha, beta, 2.308f, 70.6f},
      {'h', 299, 10, alpha, beta, 2.229f, 70.6f},
      {'h', 600, 20, alpha, liquid, 8.863f, 25.392f},
      {'h', 600, 50, liquid, beta, 42.631f, 70.6f},
      {'h', 600, 80, beta, liquid, 70.6f, 85.212f},
      {'h', 600, 99, liquid, none, 126.066f, 100},
      {'h', 210, 99, liquid, gamma, 98.193f, 100},
      {'h', 750, 68, liquid, beta, 65.171f, 70.6f},
      {'h', 750, 72, beta, liquid, 70.6f, 75.286f},
      {'h', 800, 50, liquid, none, kKept, kKept},
  });
}

TEST(RegionRules, UnknownLetterLeavesTheResultAlone) {
  const RegionResult seed{Phase::delta, Phase::carbide, 1.5f, 2.5f, 1};
  for (char letter : {'z', 'E', 'i', '\0'}) {
    RegionResult result = seed;
    FindRegion(letter, 700, 50, result);
    EXPECT_EQ(result.phase1, seed.phase1);
    EXPECT_EQ(result.phase2, seed.phase2);
    EXPECT_EQ(result.leftComposition, seed.leftComposition);
    EXPECT_EQ(result.rightComposition, seed.rightComposition);
    EXPECT_EQ(result.forceLabel, seed.forceLabel);
  }
}

// Every rule set answers everywhere, far outside the drawn ranges too, and a pair is always two
// different phases. Bi-Sb must answer exactly as the general A-B diagram.
TEST(RegionRules, EveryPointHasAnAnswer) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::vector<float> temperatures = {-kInfinity, -kMax,  -1e30f, 1e30f,   kMax,   kInfinity, 203.5f,
                                     233,        300,    360,    460,     561.2f, 631,       700,
                                     727,        771.5f, 912,    961.92f, 1085,   1100,      1148,
                                     1186,       1350,   1465,   1480,    1495,   1600,      1772};
  for (int i = 0; i <= 360; ++i) temperatures.push_back(-100.0f + 7.5f * static_cast<float>(i));
  std::vector<float> compositions = {-kInfinity, -kMax, -1e30f, 1e30f, kMax,
                                     kInfinity,  0.17f, 0.77f,  4.3f,  42.9f,
                                     55,         70.6f, 97.9f,  98,    100};
  for (int i = 0; i <= 171; ++i) compositions.push_back(-10.0f + 0.7f * static_cast<float>(i));

  int failures = 0;
  std::string first;
  for (char letter : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}) {
    RegionResult result;
    for (float t : temperatures) {
      for (float c : compositions) {
        FindRegion(letter, t, c, result);
        bool good = result.phase1 != Phase::none &&
                    (result.phase2 == Phase::none || result.phase2 != result.phase1);
        if (letter == 'c') {
          RegionResult general;
          FindRegion('a', t, c, general);
          good = good && general.phase1 == result.phase1 && general.phase2 == result.phase2;
        }
        if (!good && failures++ == 0) {
          char where[96];
          std::snprintf(where, sizeof where, "%c at %g degrees, %g %%", letter, t, c);
          first = where;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0) << "first at " << first;
}

}  // namespace
}  // namespace lindor
