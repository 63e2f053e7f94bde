/*
 * Draws glyph stroke strings on a fresh raster and compares the pixels they light and the place
 * where the pen stops, both measured from the pen's starting point. Single glyphs go through one
 * helper that runs the raster's own stroke drawing, so expectations are plain offsets, with
 * negative x to the left and negative y above. The later tests work on labels, where glyph strokes
 * are joined in order and the readable text is kept beside them. They cover spelling, composing,
 * number formatting and the pen moves each program's profile supplies.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "eutectic/eutectic_profile.h"
#include "fexal/fexal_profile.h"
#include "frame/screen/raster.h"
#include "frame/services/screen_lettering.h"
#include "lindor/lindor_profile.h"
#include "replay/scripted_run.h"
#include "solidify/solidify_profile.h"

namespace frame {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Pen at (100, 100); the lit pixels relative to it and where the pen ends.
struct Drawn {
  PixelSet lit;
  std::pair<int, int> penEnd;
};

// DrawStrokes takes x and y by reference and leaves them at the final pen position, which is how
// the pen end is read back. Starting at 100 leaves room for strokes that go left of or above the
// pen. An alpha, for example, stops at (108, 98), which is returned as (8, -2).
Drawn DrawGlyphStrokes(std::string_view strokes) {
  Raster raster;
  std::int64_t x = 100;
  std::int64_t y = 100;
  raster.DrawStrokes(strokes, x, y, true);
  Drawn drawn{{}, {static_cast<int>(x) - 100, static_cast<int>(y) - 100}};
  // The whole raster is scanned, not just the glyph's cell, so a stray pixel far from the pen also
  // ends up in the set and fails an exact comparison.
  for (int py = 0; py < kRasterHeight; ++py) {
    for (int px = 0; px < kRasterWidth; ++px) {
      if (raster.Pixel(px, py)) drawn.lit.insert({px - 100, py - 100});
    }
  }
  return drawn;
}

struct PenEnd {
  Glyph glyph;
  int x;
  int y;
};

// Where each glyph leaves the pen: (8, 0) but for the glyphs that say otherwise.
const PenEnd kPenEnds[] = {
    {glyph::one, 8, 0},
    {glyph::two, 8, 0},
    {glyph::three, 8, 0},
    {glyph::four, 8, 0},
    {glyph::five, 8, 0},
    {glyph::six, 8, 0},
    {glyph::seven, 8, 0},
    {glyph::eight, 8, 0},
    {glyph::nine, 8, 0},
    {glyph::zero, 8, 0},
    {glyph::A, 8, 0},
    {glyph::B, 8, 0},
    {glyph::C, 10, 0},
    {glyph::Cnarrow, 8, 0},
    {glyph::D, 8, 0},
    {glyph::E, 8, 0},
    {glyph::F, 8, 0},
    {glyph::G, 8, 0},
    {glyph::L, 8, 0},
    {glyph::M, 8, 0},
    {glyph::N, 8, 0},
    {glyph::P, 8, 0},
    {glyph::R, 8, 0},
    {glyph::S, 8, 0},
    {glyph::T, 8, 0},
    {glyph::W, 8, 0},
    {glyph::Z, 8, 0},
    {glyph::a, 8, 0},
    {glyph::b, 8, 0},
    {glyph::c, 8, 0},
    {glyph::d, 8, 0},
    {glyph::e, 8, 0},
    {glyph::f, 8, 0},
    {glyph::g, 8, 0},
    {glyph::h, 8, 0},
    {glyph::i, 8, 0},
    {glyph::j, 8, 0},
    {glyph::k, 8, 0},
    {glyph::l, 8, 0},
    {glyph::m, 8, 0},
    {glyph::n, 8, 0},
    {glyph::o, 8, 0},
    {glyph::p, 8, 0},
    {glyph::q, 8, 0},
    {glyph::r, 8, 0},
    {glyph::s, 8, 0},
    {glyph::t, 8, 0},
    {glyph::u, 8, 0},
    {glyph::v, 8, 0},
    {glyph::w, 8, 0},
    {glyph::x, 8, 0},
    {glyph::y, 8, 0},
    {glyph::z, 8, 0},
    {glyph::period, 8, 0},
    {glyph::comma, 8, 0},
    {glyph::colon, 8, 0},
    {glyph::semicolon, 8, 0},
    {glyph::hyphen, 8, 0},
    {glyph::underscore, 8, 0},
    {glyph::plus, 8, 0},
    {glyph::percent, 8, 0},
    {glyph::questionMark, 8, 0},
    {glyph::lessThan, 8, 0},
    {glyph::greaterThan, 8, 0},
    {glyph::leftParenthesis, 8, 0},
    {glyph::rightParenthesis, 8, 0},
    {glyph::alpha, 8, -2},
    {glyph::alphaEndsHigh, 8, -1},
    {glyph::alphaStartsLow, 8, 1},
    {glyph::beta, 9, 0},
    {glyph::betaRaised, 0, -2},
    {glyph::gamma, 12, 0},
    {glyph::gammaNoAdvance, 7, -2},
    {glyph::delta, 7, 1},
    {glyph::deltaNoAdvance, -2, 1},
    {glyph::upArrow, 0, -3},
    {glyph::downArrow, 0, 3},
    {glyph::leftArrow, 6, -2},
    {glyph::leftArrowLow, 6, 0},
    {glyph::rightArrow, -6, -2},
    {glyph::cornerMark, 0, -3},
    {glyph::space, 8, 0},
    {glyph::backStep, -3, -1},
    {glyph::cursorBlock, 8, 0},
    {glyph::tallBlock, 13, 0},
};

// The next glyph of a label starts where this one stops, so a wrong pen end would shift the rest
// of the label. The strokes are printed on failure because the loop alone would not tell which
// glyph was wrong.
TEST(StrokeFont, EveryGlyphLeavesThePenWhereItShould) {
  for (const PenEnd& end : kPenEnds) {
    EXPECT_EQ(DrawGlyphStrokes(end.glyph.strokes).penEnd, std::make_pair(end.x, end.y))
        << end.glyph.strokes;
  }
}

TEST(StrokeFont, PunctuationPixels) {
  EXPECT_EQ(DrawGlyphStrokes(glyph::period.strokes).lit, (PixelSet{{3, 3}}));
  EXPECT_EQ(DrawGlyphStrokes(glyph::colon.strokes).lit, (PixelSet{{3, -2}, {3, 2}}));
}

// The cursor block covers 8 columns by 13 rows and advances the pen by 8, so two in a row touch
// without overlapping. The tall block covers 14 columns, 0 to 13, but advances by 13, so its pen
// stops on its own last column.
TEST(StrokeFont, BlocksFillTheirCells) {
  PixelSet cursor;
  for (int x = 0; x <= 7; ++x) {
    for (int y = -5; y <= 7; ++y) cursor.insert({x, y});
  }
  EXPECT_EQ(DrawGlyphStrokes(glyph::cursorBlock.strokes).lit, cursor);
  PixelSet tall;
  for (int x = 0; x <= 13; ++x) {
    for (int y = -6; y <= 12; ++y) tall.insert({x, y});
  }
  EXPECT_EQ(DrawGlyphStrokes(glyph::tallBlock.strokes).lit, tall);
}

// Both forms of C light the same pixels and differ only in their advance, 10 against 8. Swapping
// them leaves the letter intact but moves everything after it by two pixels.
TEST(StrokeFont, VariantsAreNotInterchangeable) {
  EXPECT_EQ(DrawGlyphStrokes(glyph::C.strokes).penEnd.first, 10);
  EXPECT_EQ(DrawGlyphStrokes(glyph::Cnarrow.strokes).penEnd.first, 8);
  EXPECT_EQ(DrawGlyphStrokes(glyph::C.strokes).lit, DrawGlyphStrokes(glyph::Cnarrow.strokes).lit);
  EXPECT_EQ(DrawGlyphStrokes(glyph::gammaNoAdvance.strokes).penEnd, std::make_pair(7, -2));
}

// Only points on the shafts are checked, not the shape of the heads. The horizontal arrows lie two
// rows above the pen's starting row.
TEST(StrokeFont, ArrowsHaveTheirTipsWhereTheyPoint) {
  const PixelSet up = DrawGlyphStrokes(glyph::upArrow.strokes).lit;
  EXPECT_TRUE(up.contains({0, -3}) && up.contains({0, 3}) && !up.contains({0, 4}));
  const PixelSet left = DrawGlyphStrokes(glyph::leftArrow.strokes).lit;
  EXPECT_TRUE(left.contains({-2, -2}) && left.contains({6, -2}));
  const PixelSet right = DrawGlyphStrokes(glyph::rightArrow.strokes).lit;
  EXPECT_TRUE(right.contains({2, -2}) && right.contains({-6, -2}));
}

// Only the first piece is given a position. The other two continue from wherever the pen stopped,
// so the pictures match only if the screen keeps the pen between calls and trailing spaces advance
// it.
TEST(StrokeFont, ALabelInPiecesEqualsTheLabelAtOnce) {
  const Label whole = Spell("Weight Percentage Nickel");
  replay::ScriptedRun once("");
  LetterAt(once.Screen(), 113.0f, 204.0f, whole);
  replay::ScriptedRun pieces("");
  LetterAt(pieces.Screen(), 113.0f, 204.0f, Spell("Weight "));
  pieces.Screen().DrawStrokes(Spell("Percentage "));
  pieces.Screen().DrawStrokes(Spell("Nickel"));
  EXPECT_EQ(once.Screen().Picture(), pieces.Screen().Picture());
  EXPECT_EQ(whole.text, "Weight Percentage Nickel");
}

// A move adds its strokes but no text, which is why the text reads "α+C" although the strokes hold
// "BR2BU1" in between.
TEST(StrokeFont, ComposedLabelsKeepTheirText) {
  const Label label = ComposeLabel({glyph::alpha, glyph::plus, Move("BR2BU1"), glyph::C});
  EXPECT_EQ(label.text, "α+C");
  EXPECT_EQ(label.strokes, std::string(glyph::alpha.strokes) + std::string(glyph::plus.strokes) +
                               "BR2BU1" + std::string(glyph::C.strokes));
  // The extra argument replaces the glyph used for C, while the u keeps its usual one.
  EXPECT_EQ(Spell("Cu", glyph::Cnarrow).strokes,
            std::string(glyph::Cnarrow.strokes) + std::string(glyph::u.strokes));
  // A character that cannot be spelled must raise an error, not silently vanish from the label.
  EXPECT_THROW(Spell("K"), std::invalid_argument);
}

// The leading space or minus is not lettered, a bare point gets a zero before it, and a number
// without decimals gets ".0". So "-5" becomes "5.0" and " .5" becomes "0.5". A lone space has no
// digits and no point, so only ".0" remains.
TEST(StrokeFont, NumberLabels) {
  struct Case {
    const char* text;
    Label label;
  };
  const Case cases[] = {
      {" 100", ComposeLabel({glyph::one, glyph::zero, glyph::zero, glyph::period, glyph::zero})},
      {"-5", ComposeLabel({glyph::five, glyph::period, glyph::zero})},
      {" .", ComposeLabel({glyph::zero, glyph::period, glyph::zero})},
      {" .5", ComposeLabel({glyph::zero, glyph::period, glyph::five})},
      {" 12.", ComposeLabel({glyph::one, glyph::two, glyph::period, glyph::zero})},
      {" 7.25", ComposeLabel({glyph::seven, glyph::period, glyph::two, glyph::five})},
      {" ", ComposeLabel({glyph::period, glyph::zero})},
      // An exponent's letter is not drawn and suppresses the added ".0".
      {" 1E+07", ComposeLabel({glyph::one, glyph::zero, glyph::seven})},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberLabel(c.text), c.label) << c.text;
}

// A profile supplies only some of the moves, and those it lacks stay as empty strokes: right62 is
// empty for lindor but "BR 62" for eutectic. Moves carry no text either, so they cannot alter a
// label's wording.
TEST(StrokeFont, ScaledMovesOfEachProgram) {
  const ScaledMoves lindor = BuildScaledMoves(::lindor::kProfile.scaledMoves);
  EXPECT_EQ(lindor.left40.strokes, "BL 40");
  EXPECT_EQ(lindor.right72.strokes, "BR 72");
  EXPECT_EQ(lindor.right197.strokes, "BR 197");
  EXPECT_EQ(lindor.right8.strokes, "BR 8");
  EXPECT_EQ(lindor.right15.strokes, "BR 15");
  EXPECT_TRUE(lindor.right62.strokes.empty());
  const ScaledMoves eutectic = BuildScaledMoves(::eutectic::kProfile.scaledMoves);
  EXPECT_EQ(eutectic.right62.strokes, "BR 62");
  EXPECT_EQ(eutectic.right187.strokes, "BR 187");
  EXPECT_EQ(BuildScaledMoves(::fexal::kProfile.scaledMoves).left40.strokes, "BL 40");
  EXPECT_TRUE(BuildScaledMoves(::solidify::kProfile.scaledMoves).right15.strokes.empty());
  EXPECT_TRUE(lindor.right197.text.empty());
}

}  // namespace
}  // namespace frame
