#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "eutectic/boundaries.h"
#include "frame/lettering/label.h"

namespace eutectic {

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// A region label of the diagram: a glyph at a virtual position, before the view's shifts.
struct RegionLabel {
  frame::Glyph glyph;
  float x;
  float y;
};

// A boundary traced in a pass. From `onlyBelow` on it is neither computed nor drawn and keeps
// its last point; from `upperFrom` on its upper part applies, and the segment across joins the
// two parts into one polyline.
struct TracedBoundary {
  Boundary formula;
  float onlyBelow = kNoLimit;
  float upperFrom = kNoLimit;
  Boundary upper = {0.0f, 0.0f, 0.0f};
};

// Boundaries traced together from `tFrom` while T <= `tTo`, T growing by `step`.
struct TracePass {
  float tFrom;
  float tTo;
  float step;
  std::span<const TracedBoundary> boundaries;
};

// When the eutectic isotherm is drawn: inside its pass at the eutectic temperature, before or
// after that temperature's segments, or after its pass.
enum class IsothermTiming { beforeSegments, afterSegments, afterPass };

// The drawn eutectic isotherm: its ends and the pass (counted from 1) it belongs to.
struct EutecticLine {
  float alphaEnd;
  float betaEnd;
  int pass;
  IsothermTiming timing;
};

// A vertical line drawn after the passes at one composition, between two temperatures.
struct VerticalLine {
  float composition;
  float tFrom;
  float tTo;
};

// What is drawn of one diagram and what the views need of it.
struct DiagramData {
  float tMin;
  float tMax;
  float degreeFactor;  // multiplies pxPerDegree: 2 for a 50-degree grid, 1.5 for 66.67
  std::span<const std::string_view> tempLabels;
  float firstLabelAdvance;  // virtual y added before the first temperature label
  float labelSpacing;       // virtual y from one temperature label to the next
  std::span<const RegionLabel> regionLabels;
  std::span<const TracePass> passes;
  EutecticLine eutecticLine;
  std::span<const VerticalLine> extraLines;
  float eutecticTemperature;
  float eutecticComposition;
  // (eutectic - alpha end) / (beta end - alpha end) of the classified ends, as stored.
  float eutecticBetaFraction;
};

// One entry of the diagram menu: its letter, its text, the names of the composition axis and
// the diagram's data (A-B general and Bi-Sn share theirs).
struct EutecticDiagram {
  char letter;
  std::string_view menuText;
  std::string_view leftSymbol;
  std::string_view rightSymbol;
  std::string_view rightName;
  const DiagramData* data;
};

// The nine diagrams in menu order.
std::span<const EutecticDiagram> Catalogue();

// The diagram of menu letter `letter` (the first one for an unknown letter).
const EutecticDiagram& DiagramOf(char letter);

}  // namespace eutectic
