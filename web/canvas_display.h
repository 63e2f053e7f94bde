#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/backend/real_time_display.h"
#include "frame/backend/scripted_keys.h"
#include "frame/screen/raster.h"

namespace web {

// The screen in a browser page: the picture goes into the page's canvas, keys come from the
// page's keydown events and the program's waits and delays give the browser back its thread
// (the module is built with ASYNCIFY, so a wait suspends the program and resumes it from the
// browser's event loop). When the picture is shown and how delays keep their pace is the
// real-time display's rule, shared with the window.
//
// The page side (page.js) keeps the canvas and the queue of typed keys; this class only talks
// to it through a handful of imported functions.
class CanvasDisplay final : public frame::RealTimeDisplay {
 public:
  // `canStart` tells whether the page can start a program of the suite by name; the run starts
  // at `speed` and follows the page's speed control from then on.
  explicit CanvasDisplay(std::function<bool(std::string_view)> canStart = {}, double speed = 1);

  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override;
  void Delay(std::int64_t units, const frame::Raster& picture) override;
  void PacedPause(const frame::Raster& picture) override;
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override;
  bool CanStartProgram(std::string_view name) override;

  // A program of the suite starts on this screen: the page names it, and its clock starts.
  void ProgramStarted(std::string_view name);

  // Keys typed before the program looks for them (the keys of the page's address). They are
  // handed over one at a time, as the program asks for a key, the way the headless runner
  // hands over its script, so that F1 and F10 among them act where they stand.
  void TypeAhead(frame::ScriptedKeys keys);

  // Until the program first waits for a key with none typed ahead, its delays and paced
  // pauses pass at once: a page opened at a screen that an animation leads to shows it
  // without playing the animation.
  void SkipPausesOfTypedAhead() { skipping_ = true; }

  // What a click or a tap on `pixel` answers now, for the page: '1' over a diagram that
  // answers ('0' elsewhere), the keys it types, a line end, and the readout (UTF-8). The text
  // lasts until the next call.
  const char* AnswerPointerForPage(frame::PicturePixel pixel);
  // How the page gets the screen's parts (its regions and the data behind its tables, as
  // web/screen_parts_json.h writes them) each time it gets the screen's text, just before it.
  void ReadScreenPartsWith(std::function<std::string()> read) { readParts_ = std::move(read); }

 private:
  using Millis = double;

  std::int64_t NowMicros() override;
  void ShowFrame(const frame::Raster& picture, bool changed) override;
  void TakeInput() override;
  void SleepFor(std::int64_t micros, const frame::Raster& picture) override;

  void TakeTypedKeys();
  void HandOverTypedAhead();
  std::optional<double> FollowPageSpeed(double now);
  bool SkipPause(const frame::Raster& picture);
  void StartStretch();
  void EndStretch();
  void ShowScreenText();

  // The picture, or the part of it that changed, as the canvas takes it: one RGBA word per
  // pixel.
  std::array<std::uint32_t, frame::kRasterWidth * frame::kRasterHeight> rgba_{};
  // The picture the page was last given, if any.
  frame::Raster::Pixels sent_{};
  bool sentAny_ = false;

  std::function<bool(std::string_view)> canStart_;
  frame::ScriptedKeys typedAhead_;
  std::size_t nextTypedAhead_ = 0;
  bool skipping_ = false;

  // The program's work between two waits for a key, as the page reports it to tests.
  Millis stretchStart_ = 0;
  std::int64_t stretchUnits_ = 0;
  std::int64_t stretchPaced_ = 0;

  // When the page next gets the screen as text while the program works.
  Millis nextText_ = 0;

  std::string pointerReply_;
  std::function<std::string()> readParts_;
};

}  // namespace web
