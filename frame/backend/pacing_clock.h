#pragma once

#include <cstdint>

namespace frame {

// The clock by which the backends that really wait (the window, the browser page) pace a
// program's delays. Deadlines are counted from the clock's start, so the time spent drawing
// between pauses is taken out of the pauses and a long animation keeps its pace. When the
// program has fallen far behind its clock (a long drawing, a page left in the background), the
// clock starts again from now instead: the pause is still seen in full, and the pauses after
// it are not raced through to catch up. Times are microseconds of the backend's own clock.
// At a speed other than 1 every pause lasts 1 / speed of its length: the program's time is
// kept as written and only turned into the backend's time at the deadline, so that short
// pauses at an odd speed add up without rounding errors.
class PacingClock {
 public:
  // A growth step paced only by its drawing would be over before it is seen.
  static constexpr std::int64_t kPacedPauseMicros = 4000;

  // A speed outside the slowest and the fastest (frame/settings/run_speed.h) is taken as the
  // nearer of the two.
  explicit PacingClock(std::int64_t delayUnitMicros, double speed = 1);

  // The delay units a pause of `units` lasts: none below zero, and at most a year, which is as
  // good as endless and keeps the clock's arithmetic in range.
  std::int64_t WholeUnits(std::int64_t units) const;
  std::int64_t UnitsToMicros(std::int64_t units) const {
    return WholeUnits(units) * delayUnitMicros_;
  }

  // The program's time starts again at `now` (time spent waiting for the student is not the
  // program's time).
  void Restart(std::int64_t now);

  // Adds a pause of `micros` (at speed 1) to the program's time and returns the deadline it
  // runs to.
  std::int64_t Pause(std::int64_t micros, std::int64_t now);

  double Speed() const { return speed_; }

  // Goes on at `speed` (taken into range as by the constructor) from `now`, or from the end of
  // the pause under way when `now` is past it: the program's time already run stays where it
  // is and only the rest runs at the new speed, so the run neither jumps ahead nor stalls.
  // Returns the new deadline of the pause under way.
  std::int64_t ChangeSpeed(double speed, std::int64_t now);

 private:
  // The backend's time that `programMicros` of the program's time take at this speed.
  std::int64_t AtSpeed(std::int64_t programMicros) const;

  std::int64_t delayUnitMicros_;
  double speed_;
  std::int64_t start_ = 0;
  std::int64_t programMicros_ = 0;
};

}  // namespace frame
