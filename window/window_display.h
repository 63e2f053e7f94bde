#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/display.h"
#include "frame/pacing_clock.h"
#include "frame/raster.h"
#include "frame/typed_keys.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace window {

// The student closed the window: the program ends at once, no menu is started.
struct WindowClosed {};

// There is no screen to open a window on (no X server, no video driver).
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A screen pixel is this many times as high as it is wide, so that circles drawn with the
// programs' circle aspect look round.
inline constexpr float kPixelAspect = 2.2f;

// Where the picture stands in a drawable of a given size (letterboxed, centred) and the
// integer zoom it is first magnified by, so that every pixel row and column has the same
// size before the final, small, smoothed step to `width` x `height`.
struct PictureLayout {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int zoomX = 1;
  int zoomY = 1;
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight);

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size a window opens at on a desktop with this usable area: the largest whole multiple
// of the picture's proportions that leaves some of the desktop free.
WindowSize NaturalWindowSize(int usableWidth, int usableHeight);

// The key text of a key press that does not come as typed text, if it has one.
std::optional<std::string> KeyTextFor(std::int32_t keycode);

// What the window shows, read back from the renderer: ARGB pixels, row by row.
struct WindowFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The SDL2 window a student uses. The picture is shown at most 60 times a second while the
// program draws and always before it waits; waiting blocks on window events, and delays sleep
// to deadlines of a clock that does not drift.
class WindowDisplay final : public frame::Display {
 public:
  // Throws NoDisplay when there is no screen to open the window on.
  explicit WindowDisplay(const std::string& title);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void Step(const frame::Raster& picture, const KeySink& arrive) override;
  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override;
  void Delay(std::int64_t units, const frame::Raster& picture) override;
  void PacedPause(const frame::Raster& picture) override;
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override;
  // Looks where the program would be started from: beside this executable, then on PATH.
  bool CanStartProgram(std::string_view name) override;

  // How the running program's screen reads as text (frame::Transcript of its screen
  // services); empty while none runs. Ctrl+C, which no program reads, puts it on the clipboard.
  using ScreenText = std::function<std::string()>;
  void ReadScreenWith(ScreenText read) { readScreen_ = std::move(read); }

  // For tests and benchmarks: the native window, and the frame as it is shown now.
  SDL_Window* NativeWindow() const { return window_; }
  WindowFrame CaptureFrame();

 private:
  using Clock = std::chrono::steady_clock;

  bool CreateTextures();
  void DestroyTextures();
  void Upload(const frame::Raster& picture);
  void Compose();
  bool PresentIfDue(const frame::Raster& picture, Clock::time_point now);
  void Present(const frame::Raster& picture);
  bool NeedsPresent(const frame::Raster& picture) const;

  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void ToggleFullScreen();

  void SleepFor(std::int64_t micros, const frame::Raster& picture);
  void RestartProgramClock();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* rasterTexture_ = nullptr;
  SDL_Texture* zoomedTexture_ = nullptr;
  int zoomedX_ = 0;
  int zoomedY_ = 0;

  frame::Raster shown_;
  bool uploaded_ = false;
  bool windowChanged_ = true;
  std::optional<frame::CellPosition> cursor_;
  Clock::time_point nextFrame_{};
  Clock::time_point lastChange_{};
  int stepsToClockCheck_ = 0;

  ScreenText readScreen_;
  frame::TypedKeys keys_;
  frame::PacingClock pacing_;
};

}  // namespace window
