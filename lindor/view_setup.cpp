#include "lindor/view_setup.h"

#include <array>

#include "frame/drawing_space.h"
#include "frame/stroke_font.h"

namespace lindor {
namespace {

struct DiagramEntry {
  std::string_view letter;
  std::string_view menuText;
  std::string_view leftSymbol;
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
  return kDiagrams.front();
}

}  // namespace

std::string_view DiagramMenuText(std::size_t index) { return kDiagrams[index].menuText; }

// The plot rectangle and lettering shifts of the chosen view.
frame::ViewGeometry ViewGeometryOf(std::string_view viewChoice) {
  using frame::ScaleX;
  using frame::ScaleY;
  frame::ViewGeometry view;
  view.plotRight = ScaleX(330.0f);
  view.plotLeft = ScaleX(80.0f);
  if (viewChoice == "3") {
    view.plotBottom = ScaleY(195.0f);
    view.plotTop = ScaleY(25.0f);
    view.labelShift = 0.0f;
    view.axisLabelY = 208.0f;
  } else if (viewChoice == "2") {
    view.plotBottom = ScaleY(185.0f);
    view.plotTop = ScaleY(15.0f);
    view.labelShift = 0.0f;
    // Below the fraction chart that this view draws under the diagram.
    view.axisLabelY = 328.0f;
  } else {
    view.plotBottom = ScaleY(185.0f);
    view.plotTop = ScaleY(15.0f);
    view.plotRight = ScaleX(310.0f);
    view.plotLeft = ScaleX(60.0f);
    view.labelShift = 20.0f;
    view.axisLabelY = 198.0f;
  }
  view.gridStepX = (view.plotRight - view.plotLeft) / 10.0f;
  view.gridStepY = (view.plotBottom - view.plotTop) / 10.0f;
  return view;
}

void SetUpView(Lindor& lindor, std::string_view letter, std::string_view viewChoice) {
  lindor.diagramLetter = std::string(letter);
  lindor.viewChoice = std::string(viewChoice);
  lindor.view = ViewGeometryOf(viewChoice);
  lindor.isOther = lindor.diagramLetter[0] > 'd' ? 1 : 0;
  if (lindor.isOther == 0) {
    InvariantRowAt(lindor, 1).invComposition = -1.0f;
    InvariantRowAt(lindor, 1).invTemperature = -1.0f;
  }
  const DiagramEntry& diagram = DiagramOf(letter);
  lindor.names = frame::ElementNames{frame::Spell(diagram.leftSymbol), frame::Spell(diagram.rightSymbol),
                              frame::Spell(diagram.rightName)};
}

}  // namespace lindor
