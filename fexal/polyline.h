#pragma once

#include "frame/services/screen_services.h"

namespace fexal {

// A curve plotted one degree at a time: its first point alone, then a line from each point to
// the next (in the foreground colour).
class Polyline {
 public:
  explicit Polyline(frame::ScreenServices& screen) : screen_(screen) {}

  // The next point; a point that is not `drawn` still becomes the start of the next line.
  void To(float x, float y, bool drawn = true) {
    if (drawn) {
      if (started_) {
        screen_.DrawLine(lastX_, lastY_, x, y, frame::kForeground);
      } else {
        screen_.DrawLine(x, y, x, y, frame::kForeground);
      }
    }
    started_ = true;
    lastX_ = x;
    lastY_ = y;
  }

 private:
  frame::ScreenServices& screen_;
  bool started_ = false;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
};

}  // namespace fexal
