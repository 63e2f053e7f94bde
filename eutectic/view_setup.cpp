#include "eutectic/view_setup.h"

#include <array>

#include "eutectic/catalogue.h"
#include "frame/drawing_space.h"

namespace eutectic {
namespace {

// Virtual values of the plot rectangle; view 1 leaves the right half of the screen to the
// results table, view 2 puts the composition numbers below its chart, view 3 lowers the plot
// beside its chart.
struct ViewLayout {
  std::string_view view;
  float plotLeft;
  float plotRight;
  float plotTop;
  float plotBottom;
  float labelShift;
  float axisLabelY;
};

// clang-format off
constexpr std::array<ViewLayout, 3> kViewLayouts{{
    // view  left   right   top    bottom  label shift  axis label y
    {"1",    60.0f, 310.0f, 15.0f, 185.0f, 20.0f,       198.0f},
    {"2",    80.0f, 330.0f, 15.0f, 185.0f,  0.0f,       328.0f},
    {"3",    80.0f, 330.0f, 25.0f, 195.0f,  0.0f,       208.0f},
}};
// clang-format on

}  // namespace

frame::ViewGeometry ViewGeometryOf(std::string_view viewChoice) {
  const ViewLayout* layout = &kViewLayouts[0];
  for (const ViewLayout& candidate : kViewLayouts) {
    if (candidate.view == viewChoice) layout = &candidate;
  }
  frame::ViewGeometry view;
  view.plotLeft = frame::ScaleX(layout->plotLeft);
  view.plotRight = frame::ScaleX(layout->plotRight);
  view.plotTop = frame::ScaleY(layout->plotTop);
  view.plotBottom = frame::ScaleY(layout->plotBottom);
  view.labelShift = layout->labelShift;
  view.axisLabelY = layout->axisLabelY;
  view.gridStepX = (view.plotRight - view.plotLeft) / 10.0f;
  view.gridStepY = (view.plotBottom - view.plotTop) / 10.0f;
  return view;
}

void SetUpView(Eutectic& eutectic, std::string_view letter, std::string_view viewChoice) {
  eutectic.diagramLetter = std::string(letter);
  eutectic.viewChoice = std::string(viewChoice);
  eutectic.view = ViewGeometryOf(viewChoice);
  const EutecticDiagram& diagram = DiagramOf(eutectic.diagramLetter[0]);
  eutectic.names = frame::ElementNames{SpellNarrow(diagram.leftSymbol),
                                       SpellNarrow(diagram.rightSymbol),
                                       SpellNarrow(diagram.rightName)};
}

}  // namespace eutectic
