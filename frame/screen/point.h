#pragma once

namespace frame {

// A point of a drawing, in pixels or in the virtual 640 x 400 units a program lays its
// pictures out in; the routine that takes it says which.
struct Point {
  float x;
  float y;
};

// A straight line between two points.
struct Segment {
  Point from;
  Point to;
};

}  // namespace frame
