#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/lettering/label.h"

namespace frame {

// The stroke font: every glyph is a stroke string drawn from the pen, which starts at the
// glyph's left edge on its middle line and usually ends 8 pixels to the right. The strings are
// the glyphs' identity; variants differ only in where the pen starts or ends.
namespace glyph {

// clang-format off
inline constexpr Glyph one{"BD3BR5L4R2U8G2BD6BR7BU3", "1"};
inline constexpr Glyph two{"BD3BR6L6E6U1H1L4G1BD4BR8", "2"};
inline constexpr Glyph three{"BD3BR5L4H1BR6U2BH1L2BR2BE1U2BH1L4G1BD4BR8", "3"};
inline constexpr Glyph four{"BD3BR5U8G5D1R6BU1BR2", "4"};
inline constexpr Glyph five{"BD3BR4L3H1BR5E1U1H2L4U3R5BD5BR3", "5"};
inline constexpr Glyph six{"BR1BU1R4F1D2G1L4H1U5E2R3BD5BR3", "6"};
inline constexpr Glyph seven{"BD3BR3U3E3U2L6D1BD4BR8", "7"};
inline constexpr Glyph eight{"BD3BR5L4H1BR6U2BH1L2BR2BE1U2BH1L4G1D2BF1R2BL3BD1D2BU2BR8", "8"};
inline constexpr Glyph nine{"BD3BR4L3BR3E2U2L5H1U2E1R4F1D2BD2BR2", "9"};
inline constexpr Glyph zero{"BD3BR5L4H1U6E1R4F1D6BU6G6BU2BR8", "0"};
inline constexpr Glyph A{"D3BU3U2E3F3D2L5BR5D3BU3BR2", "A"};
inline constexpr Glyph B{"BR1D3L1R5BR1BU1U2BU1BL1L4D1U5L1R5BR1BD1D2BD2BR2", "B"};
inline constexpr Glyph C{"U3E2R3F1BL6BD5F2R3E1BU2BR4", "C"};
inline constexpr Glyph Cnarrow{"U3E2R3F1BL6BD5F2R3E1BU2BR2", "C"};
inline constexpr Glyph D{"BR1D3L1R4E2U4H2L4BR1D4BR7BD1", "D"};
inline constexpr Glyph E{"D3R6BL6BU4R4BL4U4R6BD5BR2", "E"};
inline constexpr Glyph F{"BU1D4BU4R4BL4U4R6BD5BR2", "F"};
inline constexpr Glyph G{"U3E2R3F1BL6BD5F2R3E1U3L3BR5BD1", "G"};
inline constexpr Glyph L{"D3R6BL6BU3U5BD5BR8", "L"};
inline constexpr Glyph M{"D3BU3U5F3D1BU1E3D8BU3BR2", "M"};
inline constexpr Glyph N{"D3BU3U5BD1F6D1BU1U7BD5BR2", "N"};
inline constexpr Glyph P{"D3BU3U5R5BF1D2BG1L5BD1BR8", "P"};
inline constexpr Glyph R{"D3BU3U5R5BF1D2BG1L5BR2BF1F3BU3BR2", "R"};
inline constexpr Glyph S{"BE1R4BL5BU1U2BE1R4F1BD4D2BG1L4H1BR8BU2", "S"};
inline constexpr Glyph T{"BR3D3BU3U5L3R6BR2BD5", "T"};
inline constexpr Glyph W{"U5BD5D3E3U1BD1F3U8BD5BR2", "W"};
inline constexpr Glyph Z{"BU5R6BD1G6BD1R6BU3BR2", "Z"};
inline constexpr Glyph a{"BD1D1F1R2BR2H1U3H1L2BD2R3BR4", "a"};
inline constexpr Glyph b{"D3BU2F2R2E1U3H1L2G1L1U4BR8BD5", "b"};
inline constexpr Glyph c{"D2F1R3E1BL5U3E1R3F1BR3BD1", "c"};
inline constexpr Glyph d{"D2F1R2E2D2BU2U6BD5H2L2BG1D1BR8", "d"};
inline constexpr Glyph e{"D2F1R3E1BL5U3E1R3F1D1L5BR8", "e"};
inline constexpr Glyph f{"BR4BU5F1BH1G1D7BU4L2R4BR3BD1", "f"};
inline constexpr Glyph g{"D2F1R2E2D5G1L2H1BU7BL1E1R2F2U2BR3BD2", "g"};
inline constexpr Glyph h{"D3BU3E2R2F1D4BL5U8BR8BD5", "h"};
inline constexpr Glyph i{"BR3D3L1R2BL1U5L1BR1BU2U0BD4BR5", "i"};
inline constexpr Glyph j{"BR3BU5U0BD3L1BR1D8G1H1BR7BU6", "j"};
inline constexpr Glyph k{"D3BU2R2BL1E3BG3BR1F2BL4BU3U5BR8BD5", "k"};
inline constexpr Glyph l{"BR3D3L1R2BL1U8L1BR6BD5", "l"};
inline constexpr Glyph m{"D3BR6U4H1L1G1D4BU4H1L2D2BR8", "m"};
inline constexpr Glyph n{"BD3U5BD2E2R2F1D4BR3BU3", "n"};
inline constexpr Glyph o{"D2F1R3E1U3H1L3G1BR8BD1", "o"};
inline constexpr Glyph p{"BU2D9BU6F2R2E1U3H1L2G1L1BR8BD1", "p"};
inline constexpr Glyph q{"BU2BR5D9BU6G2L2H1U3E1R2F1R1BR3BD1", "q"};
inline constexpr Glyph r{"BD3U5BD2E2R2F1BR3BD1", "r"};
inline constexpr Glyph s{"BD2F1R3E1H1L1H1L1H1E1R3F1BR3BD1", "s"};
inline constexpr Glyph t{"BR2D2F1R1E1BL3BU2U5BD3L2R4BR4BD2", "t"};
inline constexpr Glyph u{"BU2D4F1R2E2D2U5BR3BD2", "u"};
inline constexpr Glyph v{"BU2D3F2R1E2U3BR3BD2", "v"};
inline constexpr Glyph w{"BU2D4F1R1E1U1BD1F1R1E1U4BR2BD2", "w"};
inline constexpr Glyph x{"BU2F5BL5E5BR3BD2", "x"};
inline constexpr Glyph y{"BU2D4F1R2E2D5G1L2H1BU8BR4D3BU1BR3", "y"};
inline constexpr Glyph z{"BU2R5G5R5BU3BR3", "z"};
inline constexpr Glyph period{"BR3BD3D0BU3BR5", "."};
inline constexpr Glyph comma{"BR3BD3D1G1BU5BR6", ","};
inline constexpr Glyph colon{"BU2BR3D0BD4D0BU2BR5", ":"};
inline constexpr Glyph semicolon{"BU2BR3D0BD4D1G1BU4BR6", ";"};
inline constexpr Glyph hyphen{"BR1BU1R4BD1BR3", "-"};
inline constexpr Glyph underscore{"BD5BL1R7BU5BR2", "_"};
inline constexpr Glyph plus{"BR1BU1R4BL2U2BD2D2BR5BU1", "+"};
inline constexpr Glyph percent{"BD2E6BL4G1H1E1BD6BR4G1BF1E1BR2BU2", "%"};
inline constexpr Glyph questionMark{"BU4E1R3BF1D2G2D1BD2D0BU3BR5", "?"};
inline constexpr Glyph lessThan{"BD2BR4H3E3BD4BR4", "<"};
inline constexpr Glyph greaterThan{"BR1BU4F3G3BR7BU2", ">"};
inline constexpr Glyph leftParenthesis{"BR2D1F2BH2U4E2BD5BR4", "("};
inline constexpr Glyph rightParenthesis{"BR2BU5F2D4G2BU3BR6", ")"};
inline constexpr Glyph alpha{"E2NH2NE2NF2BL6E2R2BF2BL6F2R2BR8BU2", "α"};
inline constexpr Glyph alphaEndsHigh{"E2NH2NE2NF2BL6E2R2BF2BL6F2R2BR8BU1", "α"};
inline constexpr Glyph alphaStartsLow{"BD3E2NH2NE2NF2BL6E2R2BF2BL6F2R2BR8BU2", "α"};
inline constexpr Glyph beta{"U1E1U1R2F1D1G1L1BR1F1D1G1L3BL3BD2E1U1E1U1E1BR9", "β"};
inline constexpr Glyph betaRaised{"BU2U1E1U1R2F1D1G1L1BR1F1D1G1L3BL3BD2E1U1E1U1E1", "β"};
inline constexpr Glyph gamma{"E1R3D3G2L1E6BR5BD2", "γ"};
inline constexpr Glyph gammaNoAdvance{"E1R3D3G2L1E6", "γ"};
inline constexpr Glyph delta{"BR1BU1U1H1L1G1F4D1G1L3H1U1E1BR9", "δ"};
inline constexpr Glyph deltaNoAdvance{"BR1BU1U1H1L1G1F4D1G1L3H1U1E1", "δ"};
inline constexpr Glyph upArrow{"BD3U6G2BR4H2", "↑"};
inline constexpr Glyph downArrow{"BU3D6H2BR4G2", "↓"};
inline constexpr Glyph leftArrow{"H2E2BG2R8", "←"};
inline constexpr Glyph leftArrowLow{"BD2H2E2BG2R8", "←"};
inline constexpr Glyph rightArrow{"E2H2BF2L8", "→"};
inline constexpr Glyph cornerMark{"D2R4BL4U2U3", "∟"};
inline constexpr Glyph space{"BR8", " "};
inline constexpr Glyph backStep{"BL3BU1", ""};
inline constexpr Glyph cursorBlock{"BD7U12BR1D12BR1U12BR1D12BR1U12BR1D12BR1U12BR1D12BU7BR1", "█"};
inline constexpr Glyph tallBlock{"BD12U18BR1D18BR1U18BR1D18BR1U18BR1D18BR1U18BR1D18BR1U18BR1D18BR1U18BR1D18BR1U18BR1D18BU12", "▮"};
// clang-format on

}  // namespace glyph

// Every glyph of the font, variants included: what lettering is read back by.
std::span<const Glyph> FontGlyphs();

// The glyphs of a label, in order.
Label ComposeLabel(std::initializer_list<Label> pieces);

// A label spelled from plain text: digits, the letters of the font, blanks and the punctuation
// glyphs. `capitalC` is the program's C (lindor's wide one or the narrow one). A character
// the font has no glyph for is a programming error (std::invalid_argument).
Label Spell(std::string_view text, const Glyph& capitalC = glyph::C);

// The lettering of a number given as text (a sign position first): the sign is never drawn,
// a leading zero is put before a point, and ".0" is added when there is no point.
Label NumberLabel(std::string_view text);

// A pen move whose length is a virtual distance scaled to the screen width, such as
// "BR 197" (the number keeps its sign position; the blank is ignored when drawn).
Label ScaledMove(char direction, float virtualDistance);

// The scaled moves a program builds at start-up; those it does not use stay empty.
struct ScaledMoves {
  Label left40;
  Label right72;
  Label right197;
  Label right62;
  Label right187;
  Label right8;
  Label right15;
};

// A pen move a program builds at start-up, its length scaled to the screen width: which of
// the `ScaledMoves` it fills, its direction and its virtual length.
struct ScaledMoveRule {
  Label ScaledMoves::*move;
  char direction;
  float virtualDistance;
};

// The 40-unit move left that every program has, and the moves of `programMoves`.
ScaledMoves BuildScaledMoves(std::span<const ScaledMoveRule> programMoves);

}  // namespace frame
