#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/backend/pacing_clock.h"
#include "frame/backend/typed_keys.h"
#include "frame/screen/raster.h"
#include "frame/services/display.h"
#include "frame/services/pointer_targets.h"

namespace frame {

// The picture as a screen takes it: one 32-bit word a pixel, opaque white for lit and opaque
// black for dark. Read as SDL's ARGB or as a canvas's RGBA bytes of a little-endian word, the
// two words are the same colours.
inline constexpr std::uint32_t kLitWord = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDarkWord = 0xFF000000u;

// The length of one delay unit where a program runs in real time: a setting of the build.
std::int64_t DelayUnitMicros();

// Writes the picture's rows into `rows`, `wordsPerRow` words apart.
void WritePictureWords(const Raster& picture, std::uint32_t* rows, std::size_t wordsPerRow);

// What the backends that show a program as it runs (the window, the browser page) share: when
// the picture is shown, how a step hands over keys, and the clock its pauses run to. While the
// program draws, the picture is shown at most 60 times a second; the backend shows it at once
// before it waits for the student. A frame sends the picture to the screen again only when a
// pixel has changed since the last one (the raster's revision tells), and redraws the view
// alone when only the backend's view of it changed (a resized window, a cursor).
//
// A backend supplies its clock, the showing of a frame, the taking in of what its screen has
// received, its sleeping to a deadline, and its own NextKey, where backends differ most.
class RealTimeDisplay : public Display {
 public:
  // While the program draws, the picture is shown at most 60 times a second.
  static constexpr std::int64_t kFramePeriodMicros = 16667;
  // Reading the clock costs more than drawing a pixel, so a drawing program only looks at it
  // every so many steps.
  static constexpr int kStepsPerClockCheck = 128;
  // A program polling for keys while its picture has stood still this long is waiting, and
  // its backend may sleep between its polls.
  static constexpr std::int64_t kIdleAfterMicros = 100000;

  void Step(const Raster& picture, const KeySink& arrive) final;

  // How the running program's screen reads as text (frame::Transcript of its screen
  // services); empty while none runs. The backend offers it to the student: the window puts
  // it on the clipboard at Ctrl+C, the page reads it out and shows it beside the picture.
  using ScreenText = std::function<std::string()>;
  void ReadScreenWith(ScreenText read) { readScreen_ = std::move(read); }
  // What a click or a tap on a pixel of the picture answers in the running program
  // (ScreenServices::AnswerPointer); unset while none runs.
  void AnswerPointerWith(PointerReader reader) { pointer_ = std::move(reader); }
  void Delay(std::int64_t units, const Raster& picture) override;
  void PacedPause(const Raster& picture) override;

 protected:
  // The pacing clock's delay unit is the build's setting; a run at `speed` keeps every pause
  // 1 / speed of its length (frame/settings/run_speed.h).
  explicit RealTimeDisplay(double speed = 1);

  // The backend's own clock, in microseconds.
  virtual std::int64_t NowMicros() = 0;
  // Shows a frame of `picture`; `changed` when its pixels differ from those of the last frame,
  // otherwise only the view is drawn again.
  virtual void ShowFrame(const Raster& picture, bool changed) = 0;
  // Takes in what the screen received while the program drew (key presses, window events),
  // after a frame shown at a step.
  virtual void TakeInput() = 0;
  // Pauses the program for `micros` to the pacing clock's deadline, showing frames as they fall
  // due; it may end early when F1 or F10 waits.
  virtual void SleepFor(std::int64_t micros, const Raster& picture) = 0;

  // The program's clock and the frames start at `now`.
  void StartClocks(std::int64_t now);
  // Time spent waiting for the student is not the program's time.
  void RestartProgramClock() { pacing_.Restart(NowMicros()); }

  // Shows a frame now if the picture or the view changed; the next one is due a period later.
  void Present(const Raster& picture);
  // Shows a frame when one is due at `now`; whether it was due.
  bool PresentIfDue(const Raster& picture, std::int64_t now);
  bool NeedsPresent(const Raster& picture) const { return viewChanged_ || PictureChanged(picture); }
  // The picture has stood still for a while and nothing waits to be shown.
  bool Idle(const Raster& picture, std::int64_t now) const;
  std::int64_t NextFrameMicros() const { return nextFrame_; }

  // The backend's view of the picture changed (resized, exposed, a cursor over it): the next
  // frame draws it again.
  void MarkViewChanged() { viewChanged_ = true; }
  bool ViewChanged() const { return viewChanged_; }
  // The screen lost the picture it showed: the next frame sends it again.
  void ForgetPicture() { shownLifetime_.reset(); }

  // The screen as text, when a program runs.
  bool ReadsScreen() const { return static_cast<bool>(readScreen_); }
  std::string ScreenTextNow() const { return readScreen_ ? readScreen_() : std::string(); }

  // What the pointer answers on `pixel` now: nothing while no program runs.
  PointerAnswer PointerAnswerAt(PicturePixel pixel) const {
    return pointer_ ? pointer_(pixel) : PointerAnswer{};
  }
  // A click's keys, typed as the keyboard types keys.
  void TypePointerKeys(const PointerAnswer& answer) {
    for (char key : answer.keys) keys_.Push(std::string(1, key));
  }

  TypedKeys& Keys() { return keys_; }
  PacingClock& Pacing() { return pacing_; }

 private:
  bool PictureChanged(const Raster& picture) const;

  // The picture of the last frame: which raster it was (alive while its lifetime has not
  // expired) and at which revision.
  const Raster* shownRaster_ = nullptr;
  std::weak_ptr<const void> shownLifetime_;
  std::uint64_t shownRevision_ = 0;
  bool viewChanged_ = true;

  std::int64_t nextFrame_ = 0;
  std::int64_t lastChange_ = 0;
  int stepsToClockCheck_ = 0;

  TypedKeys keys_;
  PacingClock pacing_;
  ScreenText readScreen_;
  PointerReader pointer_;
};

}  // namespace frame
