#include "frame/backend/headless_display.h"

#include <algorithm>
#include <utility>

namespace frame {

HeadlessDisplay::HeadlessDisplay(ScriptedKeys script, HeadlessOptions options)
    : script_(std::move(script)), options_(std::move(options)) {
  options_.frameEvery = std::max<std::int64_t>(options_.frameEvery, 1);
}

void HeadlessDisplay::Step(const Raster& /*picture*/, const KeySink& arrive) {
  while (next_ < script_.Size()) {
    const std::optional<std::int64_t> at = script_.At(next_);
    if (!at || *at > Time()) return;
    arrive(std::string(script_.Text(next_++)));
  }
}

// The program looks for a key and has none: it gets the next one of the script. A key timed
// for later comes now, for a waiting program's clock cannot move on by itself.
std::optional<std::string> HeadlessDisplay::NextKey(const Raster& /*picture*/, bool /*wait*/) {
  if (next_ == script_.Size()) throw RunEnded{RunEnded::Reason::waiting};
  return std::string(script_.Text(next_++));
}

bool HeadlessDisplay::CanStartProgram(std::string_view name) {
  return std::find(missing_.begin(), missing_.end(), name) == missing_.end();
}

void HeadlessDisplay::Delay(std::int64_t units, const Raster& picture) {
  units_ += units;
  if (pauseWatcher_) pauseWatcher_(picture, units, 0);
  TimePassed(picture);
}

void HeadlessDisplay::PacedPause(const Raster& picture) {
  ++paced_;
  if (pauseWatcher_) pauseWatcher_(picture, 0, 1);
  TimePassed(picture);
}

void HeadlessDisplay::TimePassed(const Raster& picture) {
  if (options_.frame) {
    const std::int64_t until = std::min(Time(), options_.maxUnits);
    while ((framesWritten_ + 1) * options_.frameEvery <= until) {
      ++framesWritten_;
      options_.frame(picture);
    }
  }
  if (Time() > options_.maxUnits) throw RunEnded{RunEnded::Reason::timeLimit};
}

}  // namespace frame
