#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "frame/backend/pacing_clock.h"
#include "frame/screen/raster.h"

namespace replay {

// How an animation of a run is paced: as the window paces the program, and how often its
// picture may change.
struct AnimationPace {
  std::int64_t delayUnitMicros = 1000;
  std::int64_t pacedPauseMicros = frame::PacingClock::kPacedPauseMicros;
  // The animation plays this many times as fast as the window.
  double speed = 1;
  // At most one frame for each this many units of program time; 0 sets no bound.
  std::int64_t every = 0;
};

// Turns the pauses of a run into the frames of an animation that plays at the window's pace:
// each picture is held for as long as the window holds it. Frame times are whole hundredths of
// a second (the unit of an animated GIF), rounded with the error carried on, so they add up to
// the run's time. A frame never lasts less than two hundredths (browsers slow such frames
// down): a picture that would be held for less gives way to the next one. Screens the program
// never pauses on (a title or a menu waiting for a key) last no time and make no frame. The
// last frame is the final screen, held a few seconds so that a looping animation rests on it.
class FrameTimeline {
 public:
  static constexpr std::int64_t kShortestHundredths = 2;
  static constexpr std::int64_t kFinalHoldHundredths = 500;

  using FrameSink = std::function<void(const frame::Raster& picture, std::int64_t hundredths)>;

  FrameTimeline(AnimationPace pace, FrameSink sink);

  // The run paused `units` delay units, or `paced` paced pauses, showing `picture`.
  void Pause(const frame::Raster& picture, std::int64_t units, std::int64_t paced);

  // The run is over: gives every frame still held back, then the final screen.
  void Finish(const frame::Raster& finalPicture);

 private:
  struct Frame {
    frame::Raster picture;
    std::int64_t hundredths = 0;
  };
  // The picture on show since `startMicros` of the window's time and `startTime` of the
  // program's.
  struct Showing {
    frame::Raster picture;
    std::int64_t startMicros = 0;
    std::int64_t startTime = 0;
  };

  std::int64_t HundredthsAt(std::int64_t micros) const;
  bool MayChangeAt(std::int64_t time) const;
  void Settle(Frame frame);

  AnimationPace pace_;
  frame::PacingClock clock_;
  FrameSink sink_;
  std::int64_t micros_ = 0;  // the window's time so far, at speed 1
  std::int64_t time_ = 0;    // the program's time so far, in units
  std::int64_t settledHundredths_ = 0;
  std::optional<Showing> showing_;
  // The last settled frame is held back one step, so that the final moment too short for a
  // frame of its own can still be added to it.
  std::optional<Frame> settled_;
};

}  // namespace replay
