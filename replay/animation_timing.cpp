#include "replay/animation_timing.h"

#include <cmath>
#include <utility>

namespace replay {

FrameTimeline::FrameTimeline(AnimationPace pace, FrameSink sink)
    : pace_(pace), clock_(pace.delayUnitMicros), sink_(std::move(sink)) {}

std::int64_t FrameTimeline::HundredthsAt(std::int64_t micros) const {
  return std::llround(static_cast<double>(micros) / (10000.0 * pace_.speed));
}

// A new picture may take over from the one on show once that has been seen long enough and,
// under a bound on the frame rate, once the program's clock has reached the next multiple of it.
bool FrameTimeline::MayChangeAt(std::int64_t time) const {
  if (HundredthsAt(micros_) - settledHundredths_ < kShortestHundredths) return false;
  return pace_.every <= 0 || time / pace_.every > showing_->startTime / pace_.every;
}

void FrameTimeline::Pause(const frame::Raster& picture, std::int64_t units, std::int64_t paced) {
  if (!showing_) {
    showing_ = Showing{picture, micros_, time_};
  } else if (!(picture == showing_->picture)) {
    if (MayChangeAt(time_)) {
      const std::int64_t held = HundredthsAt(micros_) - settledHundredths_;
      Settle(Frame{showing_->picture, held});
      showing_ = Showing{picture, micros_, time_};
    } else {
      showing_->picture = picture;
    }
  }
  micros_ += clock_.UnitsToMicros(units) + paced * pace_.pacedPauseMicros;
  time_ += units + paced;
}

void FrameTimeline::Settle(Frame frame) {
  settledHundredths_ += frame.hundredths;
  if (settled_) sink_(settled_->picture, settled_->hundredths);
  settled_ = std::move(frame);
}

void FrameTimeline::Finish(const frame::Raster& finalPicture) {
  if (showing_) {
    const std::int64_t held = HundredthsAt(micros_) - settledHundredths_;
    if (held >= kShortestHundredths) {
      Settle(Frame{showing_->picture, held});
    } else if (settled_) {
      settled_->hundredths += held;
      settledHundredths_ += held;
    }
    showing_.reset();
  }
  if (settled_) sink_(settled_->picture, settled_->hundredths);
  settled_.reset();
  sink_(finalPicture, kFinalHoldHundredths);
}

}  // namespace replay
