#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/scripted_keys.h"
#include "frame/services/display.h"
#include "frame/services/pointer_targets.h"

namespace frame {

// Thrown by the headless backend when a scripted run is over.
struct RunEnded {
  enum class Reason { waiting, timeLimit };
  Reason reason;
};

struct HeadlessOptions {
  std::int64_t maxUnits = 100000000;
  std::int64_t frameEvery = 100;
  // Called with the picture each time program time passes a multiple of `frameEvery`.
  std::function<void(const Raster&)> frame;
};

// Plays a script of keys into a program and keeps its clock without ever sleeping. Program
// time is the sum of the delay units and the paced pauses.
class HeadlessDisplay final : public Display {
 public:
  explicit HeadlessDisplay(ScriptedKeys script, HeadlessOptions options = {});

  void Step(const Raster& picture, const KeySink& arrive) override;
  std::optional<std::string> NextKey(const Raster& picture, bool wait) override;
  void Delay(std::int64_t units, const Raster& picture) override;
  void PacedPause(const Raster& picture) override;
  void ShowAnswerCursor(std::optional<CellPosition>) override {}
  // Every program of the suite is at hand in a scripted run, except those left out.
  bool CanStartProgram(std::string_view name) override;

  // What a click of the script types: the running program's screen answers it (see
  // ScreenServices::AnswerPointer). Without it a click types nothing.
  void AnswerPointerWith(PointerReader reader) { pointer_ = std::move(reader); }

  // From now on the run behaves as if `program` were not installed.
  void LeaveOut(std::string program) { missing_.push_back(std::move(program)); }

  // Called at every pause with the picture shown during it and how long it lasts: `units`
  // delay units, or one paced pause. It comes before the time limit is checked, so the pause
  // that ends a run is among them.
  using PauseWatcher =
      std::function<void(const Raster& picture, std::int64_t units, std::int64_t paced)>;
  void WatchPauses(PauseWatcher watcher) { pauseWatcher_ = std::move(watcher); }

  std::int64_t Units() const { return units_; }
  std::int64_t Paced() const { return paced_; }
  std::int64_t Time() const { return units_ + paced_; }

 private:
  void TimePassed(const Raster& picture);
  // Puts the keys a click of the script types after those of clicks before it.
  void Click(PicturePixel pixel);

  ScriptedKeys script_;
  std::size_t next_ = 0;
  HeadlessOptions options_;
  std::int64_t units_ = 0;
  std::int64_t paced_ = 0;
  std::int64_t framesWritten_ = 0;
  std::vector<std::string> missing_;
  PauseWatcher pauseWatcher_;
  PointerReader pointer_;
  std::deque<std::string> clicked_;  // keys a click typed that the program has not had yet
};

}  // namespace frame
