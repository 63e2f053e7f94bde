/*
 * Looks up a diagram letter in a fixed table and fills the run state from the row found: the
 * element names, the view geometry and the kind of diagram. The kind is derived from the letter
 * first, since it decides whether the first invariant row is reset.
 */
#include "lindor/view_setup.h"

#include <array>

#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"

namespace lindor {
namespace {

struct DiagramEntry {
  std::string_view letter;
  std::string_view menuText;
  std::string_view leftSymbol;
  // The element whose weight percent the composition gives. Menu order may differ: (d) reads
  // Ag-Pd, yet Pd is on the left and Ag on the right.
  std::string_view rightSymbol;
  std::string_view rightName;
};

// clang-format off
constexpr std::array<DiagramEntry, 8> kDiagrams{{
    // letter  menu text              left  right  right name
    {"a",      "(a)  A-B general",    "A",  "B",   "B"},
    {"b",      "(b)  Cu-Ni",          "Cu", "Ni",  "Nickel"},
    {"c",      "(c)  Bi-Sb",          "Bi", "Sb",  "Antimony"},
    {"d",      "(d)  Ag-Pd",          "Pd", "Ag",  "Silver"},
    {"e",      "(e)  Fe-C",           "Fe", "C",   "Carbon"},
    {"f",      "(f)  Ag-Pt",          "Pt", "Ag",  "Silver"},
    {"g",      "(g)  Au-Sb",          "Au", "Sb",  "Antimony"},
    {"h",      "(h)  Mg-Sn",          "Mg", "Sn",  "Tin"},
}};
// clang-format on

const DiagramEntry& DiagramOf(std::string_view letter) {
  for (const DiagramEntry& entry : kDiagrams) {
    if (entry.letter == letter) return entry;
  }
  // A letter that is not in the table gets the entry of "a".
  return kDiagrams.front();
}

}  // namespace

std::string_view DiagramMenuText(std::size_t index) { return kDiagrams[index].menuText; }

void SetUpView(Lindor& lindor, std::string_view letter, std::string_view viewChoice) {
  lindor.diagramLetter = std::string(letter);
  lindor.viewChoice = std::string(viewChoice);
  lindor.view = frame::ViewGeometryOf(viewChoice);
  // "d" gives 0 and "e" gives 1.
  lindor.isOther = lindor.diagramLetter[0] > 'd' ? 1 : 0;
  if (lindor.isOther == 0) {
    // -1 lies below any weight percent.
    InvariantRowAt(lindor, 1).invComposition = -1.0f;
    InvariantRowAt(lindor, 1).invTemperature = -1.0f;
  }
  const DiagramEntry& diagram = DiagramOf(letter);
  lindor.names =
      frame::ElementNames{frame::Spell(diagram.leftSymbol), frame::Spell(diagram.rightSymbol),
                          frame::Spell(diagram.rightName)};
}

}  // namespace lindor
