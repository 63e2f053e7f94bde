#include "frame/backend/pacing_clock.h"

#include <algorithm>
#include <cmath>

#include "frame/settings/run_speed.h"

namespace frame {
namespace {

constexpr std::int64_t kLongestPauseMicros = std::int64_t{365} * 24 * 3600 * 1000000;

// How far behind its clock the program may fall before the clock starts again from now.
constexpr std::int64_t kCatchUpLimitMicros = 50000;

double InRange(double speed) {
  return speed >= kSlowestSpeed ? std::min(speed, kFastestSpeed) : kSlowestSpeed;
}

}  // namespace

PacingClock::PacingClock(std::int64_t delayUnitMicros, double speed)
    : delayUnitMicros_(delayUnitMicros), speed_(InRange(speed)) {}

std::int64_t PacingClock::WholeUnits(std::int64_t units) const {
  return std::clamp<std::int64_t>(units, 0, kLongestPauseMicros / delayUnitMicros_);
}

void PacingClock::Restart(std::int64_t now) {
  start_ = now;
  programMicros_ = 0;
}

std::int64_t PacingClock::AtSpeed(std::int64_t programMicros) const {
  if (speed_ == 1) return programMicros;
  return std::llround(static_cast<double>(programMicros) / speed_);
}

std::int64_t PacingClock::Pause(std::int64_t micros, std::int64_t now) {
  programMicros_ = std::min(programMicros_ + micros, kLongestPauseMicros);
  if (now - (start_ + AtSpeed(programMicros_)) > kCatchUpLimitMicros) {
    Restart(now);
    programMicros_ = micros;
  }
  return start_ + AtSpeed(programMicros_);
}

// The clock starts again at the point reached, with the program's time still to run.
std::int64_t PacingClock::ChangeSpeed(double speed, std::int64_t now) {
  const auto reached = std::clamp<std::int64_t>(
      std::llround(static_cast<double>(now - start_) * speed_), 0, programMicros_);
  start_ += AtSpeed(reached);
  programMicros_ -= reached;
  speed_ = InRange(speed);
  return start_ + AtSpeed(programMicros_);
}

}  // namespace frame
