/*
 * Turns characters and numbers into labels for the stroke font, and keeps the full list of the
 * font's glyphs. Text goes character by character through a lookup that yields a glyph, and each
 * glyph is appended to a growing label, so its strokes and its plain text stay in step. Numbers
 * take their own route, which puts digits and a point straight from the tables. Pen moves scaled
 * to the screen width are built as labels without text. The tables are constants and the functions
 * keep no state between calls.
 */
#include "frame/lettering/stroke_font.h"

#include <array>
#include <stdexcept>
#include <string>

#include "frame/screen/drawing_space.h"

namespace frame {
namespace {

// Indexed by the distance from '0', so the order must stay zero to nine: '7' - '0' is 7, which
// picks glyph::seven.
constexpr std::array<Glyph, 10> kDigits{glyph::zero,  glyph::one,  glyph::two, glyph::three,
                                        glyph::four,  glyph::five, glyph::six, glyph::seven,
                                        glyph::eight, glyph::nine};

// Indexed by the distance from 'a', so the order must stay alphabetical with no gaps: 'c' - 'a' is
// 2, which picks glyph::c.
constexpr std::array<Glyph, 26> kLowerCase{
    glyph::a, glyph::b, glyph::c, glyph::d, glyph::e, glyph::f, glyph::g, glyph::h, glyph::i,
    glyph::j, glyph::k, glyph::l, glyph::m, glyph::n, glyph::o, glyph::p, glyph::q, glyph::r,
    glyph::s, glyph::t, glyph::u, glyph::v, glyph::w, glyph::x, glyph::y, glyph::z};

// Finds the glyph for one character, or nullptr when there is none, as for 'H' or a byte of a
// multi-byte character. The pointer leads into a constant table or to the caller's `capitalC`, so
// for a 'C' it lives only as long as that argument.
const Glyph* GlyphOf(char c, const Glyph& capitalC) {
  // clang-format off
  static constexpr std::array<std::pair<char, Glyph>, 30> kOthers{{
      {'A', glyph::A},  {'B', glyph::B},       {'D', glyph::D},
      {'E', glyph::E},  {'F', glyph::F},       {'G', glyph::G},
      {'L', glyph::L},  {'M', glyph::M},       {'N', glyph::N},
      {'P', glyph::P},  {'R', glyph::R},       {'S', glyph::S},
      {'T', glyph::T},  {'W', glyph::W},       {'Z', glyph::Z},
      {'.', glyph::period},  {',', glyph::comma},  {':', glyph::colon},
      {';', glyph::semicolon}, {'-', glyph::hyphen}, {'_', glyph::underscore},
      {'+', glyph::plus}, {'%', glyph::percent}, {'?', glyph::questionMark},
      {'<', glyph::lessThan}, {'>', glyph::greaterThan}, {'(', glyph::leftParenthesis},
      {')', glyph::rightParenthesis}, {' ', glyph::space}, {'C', glyph::C},
  }};
  // clang-format on
  if (c >= '0' && c <= '9') return &kDigits[static_cast<std::size_t>(c - '0')];
  if (c >= 'a' && c <= 'z') return &kLowerCase[static_cast<std::size_t>(c - 'a')];
  // Two glyphs show the text "C" and differ only in the last move, BR4 or BR2, so the character
  // alone cannot decide and the caller does.
  if (c == 'C') return &capitalC;
  // The pair must be bound by reference: the address of `g` is returned, and with a copy it would
  // dangle once the loop is left.
  for (const auto& [character, g] : kOthers) {
    if (character == c) return &g;
  }
  return nullptr;
}

// Holds variants and symbols that Spell cannot reach, such as the arrows and blocks. The strokes
// of gammaNoAdvance and deltaNoAdvance are the beginnings of those of gamma and delta, which stand
// before them here. The size must follow the list: too large a number would compile and leave
// blank glyphs at the end.
constexpr std::array<Glyph, 85> kFontGlyphs{glyph::one,
                                            glyph::two,
                                            glyph::three,
                                            glyph::four,
                                            glyph::five,
                                            glyph::six,
                                            glyph::seven,
                                            glyph::eight,
                                            glyph::nine,
                                            glyph::zero,
                                            glyph::A,
                                            glyph::B,
                                            glyph::C,
                                            glyph::Cnarrow,
                                            glyph::D,
                                            glyph::E,
                                            glyph::F,
                                            glyph::G,
                                            glyph::L,
                                            glyph::M,
                                            glyph::N,
                                            glyph::P,
                                            glyph::R,
                                            glyph::S,
                                            glyph::T,
                                            glyph::W,
                                            glyph::Z,
                                            glyph::a,
                                            glyph::b,
                                            glyph::c,
                                            glyph::d,
                                            glyph::e,
                                            glyph::f,
                                            glyph::g,
                                            glyph::h,
                                            glyph::i,
                                            glyph::j,
                                            glyph::k,
                                            glyph::l,
                                            glyph::m,
                                            glyph::n,
                                            glyph::o,
                                            glyph::p,
                                            glyph::q,
                                            glyph::r,
                                            glyph::s,
                                            glyph::t,
                                            glyph::u,
                                            glyph::v,
                                            glyph::w,
                                            glyph::x,
                                            glyph::y,
                                            glyph::z,
                                            glyph::period,
                                            glyph::comma,
                                            glyph::colon,
                                            glyph::semicolon,
                                            glyph::hyphen,
                                            glyph::underscore,
                                            glyph::plus,
                                            glyph::percent,
                                            glyph::questionMark,
                                            glyph::lessThan,
                                            glyph::greaterThan,
                                            glyph::leftParenthesis,
                                            glyph::rightParenthesis,
                                            glyph::alpha,
                                            glyph::alphaEndsHigh,
                                            glyph::alphaStartsLow,
                                            glyph::beta,
                                            glyph::betaRaised,
                                            glyph::gamma,
                                            glyph::gammaNoAdvance,
                                            glyph::delta,
                                            glyph::deltaNoAdvance,
                                            glyph::upArrow,
                                            glyph::downArrow,
                                            glyph::leftArrow,
                                            glyph::leftArrowLow,
                                            glyph::rightArrow,
                                            glyph::cornerMark,
                                            glyph::space,
                                            glyph::backStep,
                                            glyph::cursorBlock,
                                            glyph::tallBlock};

}  // namespace

// The span views a constant table, so it stays valid for the whole run and needs no copy.
std::span<const Glyph> FontGlyphs() { return kFontGlyphs; }

// Pieces may be glyphs, which convert to labels, or whole labels. Each one starts where the
// strokes before it leave the pen, so their order matters; an empty list gives an empty label.
Label ComposeLabel(std::initializer_list<Label> pieces) {
  Label label;
  for (const Label& piece : pieces) label += piece;
  return label;
}

// Works on single bytes, so symbols such as "α" cannot be spelled and must be added as glyphs.
// Empty text gives an empty label; the first character without a glyph throws, and nothing of the
// label built so far is returned.
Label Spell(std::string_view text, const Glyph& capitalC) {
  Label label;
  for (char c : text) {
    const Glyph* g = GlyphOf(c, capitalC);
    if (g == nullptr) {
      throw std::invalid_argument("the stroke font has no glyph for '" + std::string(1, c) + "'");
    }
    label += *g;
  }
  return label;
}

// Expects the sign position to be there: " 42" becomes "42.0" and "-3" becomes "3.0", but "42"
// without it would lose its 4 and become "2.0".
Label NumberLabel(std::string_view text) {
  Label label;
  bool pointSeen = false;
  const std::size_t n = text.size();
  // The first character is the sign position and is never drawn.
  for (std::size_t i = 1; i < n; ++i) {
    const char c = text[i];
    // Only a point right after the sign position lacks a digit before it: " .5" becomes "0.5".
    if (i == 1 && c == '.') label += glyph::zero;
    if (c >= '0' && c <= '9') {
      label += kDigits[static_cast<std::size_t>(c - '0')];
      continue;
    }
    if (c == '.') {
      label += glyph::period;
      // A point that ends the text gets a digit after it, so " 7." becomes "7.0".
      if (i == n - 1) label += glyph::zero;
    }
    // Digits have already moved on to the next character, so text of digits alone leaves this
    // false and gets its ".0" after the loop.
    pointSeen = true;
  }
  if (!pointSeen) label += ComposeLabel({glyph::period, glyph::zero});
  return label;
}

// The "B" must be a std::string before the direction is added: a bare literal plus a char would
// move a pointer instead of joining text.
Label ScaledMove(char direction, float virtualDistance) {
  return Move(std::string("B") + direction + NumberText(ScaleX(virtualDistance)));
}

// The rules are applied in order after the common move, so a later rule for the same member
// replaces the earlier label, `left40` included.
ScaledMoves BuildScaledMoves(std::span<const ScaledMoveRule> programMoves) {
  ScaledMoves moves;
  moves.left40 = ScaledMove('L', 40.0f);
  for (const ScaledMoveRule& rule : programMoves) {
    // The rule's member pointer selects the field to fill: one holding &ScaledMoves::right72, 'R'
    // and 72 sets `right72` and leaves the others alone.
    moves.*rule.move = ScaledMove(rule.direction, rule.virtualDistance);
  }
  return moves;
}

}  // namespace frame
