#include "frame/backend/headless_display.h"

#include <algorithm>
#include <utility>

namespace frame {

HeadlessDisplay::HeadlessDisplay(ScriptedKeys script, HeadlessOptions options)
    : script_(std::move(script)), options_(std::move(options)) {
  options_.frameEvery = std::max<std::int64_t>(options_.frameEvery, 1);
}

void HeadlessDisplay::Click(PicturePixel pixel) {
  if (!pointer_) return;
  // Every key a click types is one character (see frame/services/pointer_targets.h).
  for (char key : pointer_(pixel).keys) clicked_.emplace_back(1, key);
}

// The keys of a click all arrive together, as a window hands over the keys of one click.
void HeadlessDisplay::Step(const Raster& /*picture*/, const KeySink& arrive) {
  const auto handOverClicked = [&] {
    while (!clicked_.empty()) {
      std::string key = std::move(clicked_.front());
      clicked_.pop_front();
      arrive(std::move(key));
    }
  };
  handOverClicked();
  while (next_ < script_.Size()) {
    const std::optional<std::int64_t> at = script_.At(next_);
    if (!at || *at > Time()) return;
    const std::size_t index = next_++;
    if (const std::optional<PicturePixel> pixel = script_.Point(index)) {
      Click(*pixel);
      handOverClicked();
    } else {
      arrive(std::string(script_.Text(index)));
    }
  }
}

// The program looks for a key and has none: it gets the next one of the script. A key timed
// for later comes now, for a waiting program's clock cannot move on by itself. A click that
// types nothing (on no target) passes, and the next key comes.
std::optional<std::string> HeadlessDisplay::NextKey(const Raster& /*picture*/, bool /*wait*/) {
  for (;;) {
    if (!clicked_.empty()) {
      std::string key = std::move(clicked_.front());
      clicked_.pop_front();
      return key;
    }
    if (next_ == script_.Size()) throw RunEnded{RunEnded::Reason::waiting};
    const std::optional<PicturePixel> pixel = script_.Point(next_);
    if (!pixel) return std::string(script_.Text(next_++));
    ++next_;
    Click(*pixel);
  }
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
