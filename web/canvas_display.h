#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/display.h"
#include "frame/pacing_clock.h"
#include "frame/raster.h"
#include "frame/typed_keys.h"

namespace web {

// The screen in a browser page: the picture goes into the page's canvas, keys come from the
// page's keydown events and the program's waits and delays give the browser back its thread
// (the module is built with ASYNCIFY, so a wait suspends the program and resumes it from the
// browser's event loop). The picture is shown at most once a frame while the program draws and
// always before it waits; delays run to the deadlines of a clock that does not drift.
//
// The page side (page.js) keeps the canvas and the queue of typed keys; this class only talks
// to it through a handful of imported functions.
class CanvasDisplay final : public frame::Display {
 public:
  // `canStart` tells whether the page can start a program of the suite by name.
  explicit CanvasDisplay(std::function<bool(std::string_view)> canStart = {});

  void Step(const frame::Raster& picture, const KeySink& arrive) override;
  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override;
  void Delay(std::int64_t units, const frame::Raster& picture) override;
  void PacedPause(const frame::Raster& picture) override;
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override;
  bool CanStartProgram(std::string_view name) override;

  // A program of the suite starts on this screen: the page names it, and its clock starts.
  void ProgramStarted(std::string_view name);

  // Keys typed before the program looks for them (the page's own typed-ahead keys).
  void TypeAhead(std::string key);

  // How the running program's screen reads as text (frame::Transcript of its screen
  // services); empty while none runs. The page gets the text whenever the program waits for a
  // key, and twice a second while it works, for its live region and its text panel.
  using ScreenText = std::function<std::string()>;
  void ReadScreenWith(ScreenText read);

 private:
  using Millis = double;

  void Present(const frame::Raster& picture);
  bool PresentIfDue(const frame::Raster& picture, Millis now);
  bool NeedsPresent(const frame::Raster& picture) const;
  void TakeTypedKeys();
  void DeliverKeys(const KeySink& arrive);
  void SleepFor(std::int64_t micros, const frame::Raster& picture);
  void RestartProgramClock();
  void StartStretch();
  void EndStretch();
  void ShowScreenText();

  // The picture as the canvas takes it: one RGBA word per pixel.
  std::array<std::uint32_t, frame::kRasterWidth * frame::kRasterHeight> rgba_{};
  frame::Raster shown_;
  bool uploaded_ = false;
  Millis nextFrame_ = 0;
  Millis lastChange_ = 0;
  int stepsToClockCheck_ = 0;

  std::function<bool(std::string_view)> canStart_;
  ScreenText readScreen_;
  Millis nextText_ = 0;

  frame::TypedKeys keys_;
  frame::PacingClock pacing_;
  // F1 is being handed to the program (whose handler may pause it until the next key).
  bool deliveringF1_ = false;

  // The program's work between two waits for a key, as the page reports it to tests.
  Millis stretchStart_ = 0;
  std::int64_t stretchUnits_ = 0;
  std::int64_t stretchPaced_ = 0;
};

}  // namespace web
