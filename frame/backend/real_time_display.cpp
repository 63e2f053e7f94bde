/*
 * Decides when a running program's picture is shown and when its waiting keys are handed over,
 * leaving the drawing, input and sleeping to the backend. Step and the backend's own loops reach
 * ShowFrame through Present, which remembers the last frame's raster and revision so that an
 * unchanged picture is not sent again. Pauses go to the backend's SleepFor.
 */
#include "frame/backend/real_time_display.h"

#ifndef FRAME_DELAY_UNIT_US
#define FRAME_DELAY_UNIT_US 1000
#endif

namespace frame {
namespace {

constexpr std::int64_t kDelayUnitMicros = FRAME_DELAY_UNIT_US;
static_assert(kDelayUnitMicros > 0, "the delay unit must be a positive number of microseconds");

}  // namespace

std::int64_t DelayUnitMicros() { return kDelayUnitMicros; }

void WritePictureWords(const Raster& picture, std::uint32_t* rows, std::size_t wordsPerRow) {
  const Raster::Pixels& bytes = picture.Bytes();
  for (std::size_t y = 0; y < kRasterHeight; ++y) {
    std::uint32_t* row = rows + y * wordsPerRow;
    const std::uint8_t* source = bytes.data() + y * kRasterWidth;
    for (std::size_t x = 0; x < kRasterWidth; ++x) row[x] = source[x] != 0 ? kLitWord : kDarkWord;
  }
}

RealTimeDisplay::RealTimeDisplay(double speed) : pacing_(kDelayUnitMicros, speed) {}

void RealTimeDisplay::StartClocks(std::int64_t now) {
  pacing_.Restart(now);
  lastChange_ = now;
  nextFrame_ = now;
}

bool RealTimeDisplay::PictureChanged(const Raster& picture) const {
  // The address alone is not enough: a new raster may lie where a destroyed one was, with the same
  // revision, and only the expired lifetime tells them apart.
  return &picture != shownRaster_ || shownLifetime_.expired() ||
         picture.Revision() != shownRevision_;
}

void RealTimeDisplay::Present(const Raster& picture) {
  const std::int64_t now = NowMicros();
  // Moved on even when nothing needs showing, so the next look also waits a full period.
  nextFrame_ = now + kFramePeriodMicros;
  if (!NeedsPresent(picture)) return;
  const bool changed = PictureChanged(picture);
  if (changed) {
    shownRaster_ = &picture;
    shownLifetime_ = picture.Lifetime();
    shownRevision_ = picture.Revision();
    lastChange_ = now;
  }
  // Cleared before the frame is shown, so that a view change marked during ShowFrame still gets
  // its own frame.
  viewChanged_ = false;
  ShowFrame(picture, changed);
}

bool RealTimeDisplay::PresentIfDue(const Raster& picture, std::int64_t now) {
  if (now < nextFrame_) return false;
  Present(picture);
  return true;
}

bool RealTimeDisplay::Idle(const Raster& picture, std::int64_t now) const {
  return !NeedsPresent(picture) && now - lastChange_ > kIdleAfterMicros;
}

void RealTimeDisplay::Step(const Raster& picture, const KeySink& arrive) {
  if (!keys_.Empty()) keys_.DeliverAll(arrive);
  // The counter starts at 0, so the first step reads the clock at once and later ones every 128
  // steps. Keys already queued don't wait for that.
  if (--stepsToClockCheck_ > 0) return;
  stepsToClockCheck_ = kStepsPerClockCheck;
  if (!PresentIfDue(picture, NowMicros())) return;
  TakeInput();
  keys_.DeliverAll(arrive);
}

void RealTimeDisplay::Delay(std::int64_t units, const Raster& picture) {
  SleepFor(pacing_.UnitsToMicros(units), picture);
}

void RealTimeDisplay::PacedPause(const Raster& picture) {
  SleepFor(PacingClock::kPacedPauseMicros, picture);
}

}  // namespace frame
