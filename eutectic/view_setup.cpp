/*
 * Copies both menu answers into the run state and derives the view geometry and narrow-C element
 * names from them; only the first character of the letter picks the diagram.
 */
#include "eutectic/view_setup.h"

#include "eutectic/catalogue.h"
#include "frame/program/diagram_view.h"

namespace eutectic {

void SetUpView(Eutectic& eutectic, std::string_view letter, std::string_view viewChoice) {
  eutectic.diagramLetter = std::string(letter);
  eutectic.viewChoice = std::string(viewChoice);
  eutectic.view = frame::ViewGeometryOf(viewChoice);
  const EutecticDiagram& diagram = DiagramOf(eutectic.diagramLetter[0]);
  eutectic.names =
      frame::ElementNames{SpellNarrow(diagram.leftSymbol), SpellNarrow(diagram.rightSymbol),
                          SpellNarrow(diagram.rightName)};
}

}  // namespace eutectic
