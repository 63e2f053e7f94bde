#pragma once

#include <string>

#include "frame/lettering/stroke_font.h"
#include "frame/program/diagram_view.h"
#include "frame/program/plot_geometry.h"
#include "frame/services/screen_services.h"

namespace eutectic {

// The program's run state: everything lives for the whole run.
struct Eutectic {
  explicit Eutectic(frame::ScreenServices& screen_) : screen(screen_) {}

  frame::ScreenServices& screen;
  frame::ScaledMoves moves;

  std::string diagramLetter = "a";  // a to h, or j
  std::string viewChoice = "1";
  frame::ElementNames names;

  frame::ViewGeometry view;
  frame::DiagramScale scale;

  // Left by the diagram drawn last for the chart against temperature.
  float eutecticTemperature = 0.0f;
  float eutecticComposition = 0.0f;
  float eutecticBetaFraction = 0.0f;
};

// Every capital C of this program's lettering is the narrow one.
inline frame::Label SpellNarrow(std::string_view text) {
  return frame::Spell(text, frame::glyph::Cnarrow);
}

}  // namespace eutectic
