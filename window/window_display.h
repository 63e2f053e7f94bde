#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/backend/picture_layout.h"
#include "frame/backend/real_time_display.h"
#include "frame/backend/smoothed_picture.h"
#include "frame/screen/raster.h"
#include "frame/services/display.h"
#include "window/command_line.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Cursor;

namespace window {

// The student closed the window: the program ends at once, no menu is started.
struct WindowClosed {};

// There is no screen to open a window on (no X server, no video driver).
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The class of every window of the suite, which desktops match with the StartupWMClass of the
// suite's desktop entry (packaging/org.coursework.Metallurgy.desktop).
inline constexpr const char* kWindowClass = "org.coursework.Metallurgy";

// "Metallurgy Coursework" for the suite's menu, "lindor - Metallurgy Coursework" and so on.
std::string WindowTitleFor(std::string_view program);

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
// to deadlines of a clock that does not drift. The window draws its picture itself, in its
// window surface, and a frame scales and sends only the parts of the picture that changed
// since the last one: an animation costs the same in a small window and in full screen. The
// whole picture is drawn again only when the window's view of it changed (a new size, an
// expose).
class WindowDisplay final : public frame::RealTimeDisplay {
 public:
  // Opens the window of `program` (titled by WindowTitleFor) as the options say: its speed,
  // and the state of the window of the program before. Throws NoDisplay when there is no
  // screen to open the window on.
  explicit WindowDisplay(std::string_view program, const StartOptions& start = {});
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  std::optional<std::string> NextKey(const frame::Raster& picture, bool wait) override;
  void ShowAnswerCursor(std::optional<frame::CellPosition> cursor) override;
  // Looks where the program would be started from: beside this executable, then on PATH.
  bool CanStartProgram(std::string_view name) override;

  // What the next program's window takes over from this one.
  WindowState State() const;

  // For tests and benchmarks: the native window, and the frame as it is shown now.
  SDL_Window* NativeWindow() const { return window_; }
  WindowFrame CaptureFrame();

 private:
  std::int64_t NowMicros() override;
  void ShowFrame(const frame::Raster& picture, bool changed) override;
  void TakeInput() override { PumpEvents(); }
  void SleepFor(std::int64_t micros, const frame::Raster& picture) override;

  void Send();
  void SendAll(SDL_Surface* screen);
  void SendChanges(SDL_Surface* screen);

  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  std::optional<frame::PicturePixel> PixelUnder(int x, int y);
  void ShowPointerAnswer(const frame::PointerAnswer& answer);
  void ToggleFullScreen();
  void SetIcon();
  WindowState WindowedState() const;

  SDL_Window* window_ = nullptr;
  // The window's picture as last sent, drawn here and copied into the window's surface.
  SDL_Surface* composed_ = nullptr;
  // The window surface it was last sent to: a new one (after a resize) holds nothing yet.
  SDL_Surface* sentTo_ = nullptr;
  frame::SmoothedPicture smoothed_;
  // The picture of the last frame; with the answer cursor over it, as last sent and as it is
  // to be sent now.
  frame::Raster::Pixels picture_{};
  frame::Raster::Pixels sent_{};
  frame::Raster::Pixels next_{};
  bool redrawAll_ = true;
  std::optional<frame::CellPosition> cursor_;
  WindowState windowed_;  // the window out of full screen, as it was when it went full screen
  std::string title_;
  std::string readout_;                         // the pointer's readout in the title bar
  std::optional<frame::PicturePixel> pointer_;  // the picture's pixel under the mouse
  SDL_Cursor* crosshair_ = nullptr;
  bool crosshairShown_ = false;
};

}  // namespace window
