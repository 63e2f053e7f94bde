#pragma once

namespace frame {

// Where a view puts its diagram: the plot rectangle in pixels and the shifts of its lettering.
struct ViewGeometry {
  float plotLeft = 0.0f;    // x of 0 %
  float plotRight = 0.0f;   // x of the end of the composition axis
  float plotTop = 0.0f;     // y of the highest temperature
  float plotBottom = 0.0f;  // y of the lowest temperature
  float labelShift = 0.0f;  // virtual x taken off the label positions
  float axisLabelY = 0.0f;  // virtual y of the composition-axis labels
  float gridStepX = 0.0f;   // pixels between vertical grid lines
  float gridStepY = 0.0f;   // pixels between horizontal grid lines
};

// How compositions and temperatures map to pixels on the diagram, and where its temperature
// labels go.
struct DiagramScale {
  float originX = 0.0f;  // x of 0 %
  float originY = 0.0f;  // y of tMin
  float pxPerPercent = 0.0f;
  float pxPerDegree = 0.0f;
  float tMin = 0.0f;
  float tMax = 0.0f;
  float tempLabelX = 0.0f;      // pixel x where the temperature labels' pen starts
  float tempLabelY = 0.0f;      // virtual y of the next temperature label
  float tempLabelShift = 0.0f;  // virtual y by which the whole diagram is lowered
};

inline float CompositionToX(const DiagramScale& scale, float c) {
  return c * scale.pxPerPercent + scale.originX;
}

inline float TemperatureToY(const DiagramScale& scale, float t) {
  return scale.originY - (t - scale.tMin) * scale.pxPerDegree;
}

}  // namespace frame
