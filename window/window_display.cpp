#include "window/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <thread>

#include "frame/text_grid.h"
#include "packaging/window_icon.h"
#include "window/program_lookup.h"

#ifndef FRAME_DELAY_UNIT_US
#define FRAME_DELAY_UNIT_US 1000
#endif

namespace window {

namespace {

using namespace std::literals;
using Micros = std::chrono::microseconds;

std::int64_t MicrosOf(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<Micros>(t.time_since_epoch()).count();
}

constexpr std::int64_t kDelayUnitMicros = FRAME_DELAY_UNIT_US;
static_assert(kDelayUnitMicros > 0, "the delay unit must be a positive number of microseconds");

// While the program draws, the picture is shown at most 60 times a second.
constexpr auto kFramePeriod = Micros(16667);

// Reading the clock costs more than drawing a pixel, so a drawing program only looks at it
// every so many steps.
constexpr int kStepsPerClockCheck = 128;

// A program polling for keys while its picture stands still is waiting; after this long it
// is put to sleep on window events between its polls.
constexpr auto kIdleAfter = std::chrono::milliseconds(100);
constexpr int kIdlePollWaitMs = 20;

// Below this the event wait's millisecond resolution would overshoot a deadline.
constexpr auto kFineSleep = std::chrono::milliseconds(2);

// The answer cursor is the two bottom pixel rows of its cell, like the text cursor of the
// screen being emulated.
constexpr int kCursorFirstRow = 6;
constexpr int kCursorRows = 2;

constexpr std::uint32_t kLit = 0xFFFFFFFFu;
constexpr std::uint32_t kDark = 0xFF000000u;

struct SpecialKey {
  SDL_Keycode code;
  std::string_view text;
};

constexpr std::array kSpecialKeys{
    SpecialKey{SDLK_RETURN, "\r"sv},     SpecialKey{SDLK_KP_ENTER, "\r"sv},
    SpecialKey{SDLK_BACKSPACE, "\b"sv},  SpecialKey{SDLK_ESCAPE, "\x1b"sv},
    SpecialKey{SDLK_TAB, "\t"sv},        SpecialKey{SDLK_F1, "\0;"sv},
    SpecialKey{SDLK_F2, "\0<"sv},        SpecialKey{SDLK_F3, "\0="sv},
    SpecialKey{SDLK_F4, "\0>"sv},        SpecialKey{SDLK_F5, "\0?"sv},
    SpecialKey{SDLK_F6, "\0@"sv},        SpecialKey{SDLK_F7, "\0A"sv},
    SpecialKey{SDLK_F8, "\0B"sv},        SpecialKey{SDLK_F9, "\0C"sv},
    SpecialKey{SDLK_F10, "\0D"sv},       SpecialKey{SDLK_F12, "\0\x86"sv},
    SpecialKey{SDLK_UP, "\0H"sv},        SpecialKey{SDLK_DOWN, "\0P"sv},
    SpecialKey{SDLK_LEFT, "\0K"sv},      SpecialKey{SDLK_RIGHT, "\0M"sv},
};


// Offscreen and dummy drivers show nothing; SDL falls back on them when there is no screen,
// so they count only when they were asked for by name.
bool ShowsNothing(const char* driver) {
  const std::string_view name = driver != nullptr ? driver : "";
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked == nullptr || name != asked;
}

[[noreturn]] void ThrowNoDisplay(std::string_view what) {
  std::string message(what);
  message += ": ";
  message += SDL_GetError();
  SDL_Quit();
  throw NoDisplay(message);
}

// Whether a window can choose where it stands: not under Wayland, where the compositor places
// every window.
bool PlacesItself() {
  const std::string_view driver =
      SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  return driver != "wayland";
}

int WholeMillis(Micros span) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
  return static_cast<int>(std::clamp<std::int64_t>(millis, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight) {
  PictureLayout layout;
  if (drawableWidth <= 0 || drawableHeight <= 0) {
    layout.width = 0;
    layout.height = 0;
    return layout;
  }
  const float pictureHeight = static_cast<float>(frame::kRasterHeight) * kPixelAspect;
  const float widthPerHeight = static_cast<float>(frame::kRasterWidth) / pictureHeight;
  const float fullHeightWidth = static_cast<float>(drawableHeight) * widthPerHeight;
  if (fullHeightWidth < static_cast<float>(drawableWidth)) {
    layout.height = drawableHeight;
    layout.width = std::max(1, static_cast<int>(std::lround(fullHeightWidth)));
  } else {
    layout.width = drawableWidth;
    layout.height = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(drawableWidth) / widthPerHeight)));
  }
  layout.x = (drawableWidth - layout.width) / 2;
  layout.y = (drawableHeight - layout.height) / 2;
  const auto zoom = [](int size, int rasterSize) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) /
                                                    static_cast<float>(rasterSize))));
  };
  layout.zoomX = zoom(layout.width, frame::kRasterWidth);
  layout.zoomY = zoom(layout.height, frame::kRasterHeight);
  return layout;
}

WindowSize NaturalWindowSize(int usableWidth, int usableHeight) {
  // The usable area leaves out the desktop's panels, not the window's title bar and borders.
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 48;
  // 640 x 200 pixels 2.2 times as high as wide: 640 : 440, 16 : 11 in whole numbers, so that
  // the picture fills the window without bars; LayOutPicture zooms it by whole numbers and
  // smooths the small rest.
  constexpr int kStepWidth = 16;
  constexpr int kStepHeight = 11;
  static_assert(frame::kRasterWidth * kStepHeight * 10 ==
                    static_cast<int>(frame::kRasterHeight * kPixelAspect * 10) * kStepWidth,
                "the steps keep the picture's proportions");
  const int steps = std::max(kNarrowestWindow / kStepWidth,
                             std::min((usableWidth - kFrameWidth) / kStepWidth,
                                      (usableHeight - kFrameHeight) / kStepHeight));
  return {kStepWidth * steps, kStepHeight * steps};
}

std::string WindowTitleFor(std::string_view program) {
  constexpr std::string_view kSuite = "Metallurgy Coursework";
  if (program == "menu") return std::string(kSuite);
  return std::string(program) + " - " + std::string(kSuite);
}

std::optional<std::string> KeyTextFor(std::int32_t keycode) {
  for (const SpecialKey& key : kSpecialKeys) {
    if (key.code == keycode) return std::string(key.text);
  }
  return std::nullopt;
}

WindowDisplay::WindowDisplay(std::string_view program, const StartOptions& start)
    : pacing_(kDelayUnitMicros, start.speed) {
  // SDL's X11 and Wayland drivers take the class (the app id) from the environment when the
  // video system starts; the programs started next inherit the same.
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 1);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoDisplay("cannot start the video system");
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_SetError("no screen (only the %s driver)", SDL_GetCurrentVideoDriver());
    ThrowNoDisplay("cannot open a window");
  }

  SDL_Rect usable{0, 0, frame::kRasterWidth, frame::kRasterHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const WindowSize natural = NaturalWindowSize(usable.w, usable.h);
  windowed_.size = start.window.size.value_or(WindowExtent{natural.width, natural.height});
  // A Wayland window cannot place itself; the compositor does.
  if (PlacesItself()) windowed_.position = start.window.position;
  const int x = windowed_.position ? windowed_.position->x : int{SDL_WINDOWPOS_CENTERED};
  const int y = windowed_.position ? windowed_.position->y : int{SDL_WINDOWPOS_CENTERED};
  const Uint32 fullScreen = start.window.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow(WindowTitleFor(program).c_str(), x, y, windowed_.size->width,
                             windowed_.size->height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullScreen);
  if (window_ == nullptr) ThrowNoDisplay("cannot open a window");
  SDL_SetWindowMinimumSize(window_, kNarrowestWindow, kLowestWindow);
  SetIcon();

  for (const Uint32 kind : {SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE}) {
    if (renderer_ == nullptr) {
      renderer_ = SDL_CreateRenderer(window_, -1, kind | SDL_RENDERER_TARGETTEXTURE);
    }
  }
  if (renderer_ == nullptr) {
    SDL_DestroyWindow(window_);
    ThrowNoDisplay("cannot draw in the window");
  }
  if (!CreateTextures()) {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    ThrowNoDisplay("cannot draw in the window");
  }
  SDL_StartTextInput();
  // The programs take no pointer input; a mouse moved over a waiting program should not wake it.
  for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                            SDL_FINGERMOTION, SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_EventState(type, SDL_IGNORE);
  }

  const auto now = Clock::now();
  pacing_.Restart(MicrosOf(now));
  lastChange_ = now;
  nextFrame_ = now;
}

WindowDisplay::~WindowDisplay() {
  SDL_StopTextInput();
  DestroyTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowDisplay::CreateTextures() {
  rasterTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame::kRasterWidth, frame::kRasterHeight);
  uploaded_ = false;
  windowChanged_ = true;
  if (rasterTexture_ == nullptr) return false;
  SDL_SetTextureScaleMode(rasterTexture_, SDL_ScaleModeNearest);
  return true;
}

void WindowDisplay::DestroyTextures() {
  if (zoomedTexture_ != nullptr) SDL_DestroyTexture(zoomedTexture_);
  if (rasterTexture_ != nullptr) SDL_DestroyTexture(rasterTexture_);
  zoomedTexture_ = nullptr;
  rasterTexture_ = nullptr;
  zoomedX_ = 0;
  zoomedY_ = 0;
}

void WindowDisplay::Upload(const frame::Raster& picture) {
  void* target = nullptr;
  int pitch = 0;
  if (rasterTexture_ == nullptr || SDL_LockTexture(rasterTexture_, nullptr, &target, &pitch) != 0) {
    return;
  }
  const auto& bytes = picture.Bytes();
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target) + y * pitch);
    const std::uint8_t* source = bytes.data() + y * frame::kRasterWidth;
    for (int x = 0; x < frame::kRasterWidth; ++x) row[x] = source[x] != 0 ? kLit : kDark;
  }
  SDL_UnlockTexture(rasterTexture_);
  shown_ = picture;
  uploaded_ = true;
}

// The picture is magnified by whole numbers first, so that glyphs stay crisp and every text
// row is equally high; only the last, small step to the window's size is smoothed.
void WindowDisplay::Compose() {
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
  const PictureLayout layout = LayOutPicture(drawableWidth, drawableHeight);

  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (layout.width == 0 || rasterTexture_ == nullptr) return;

  if (zoomedTexture_ == nullptr || zoomedX_ != layout.zoomX || zoomedY_ != layout.zoomY) {
    if (zoomedTexture_ != nullptr) SDL_DestroyTexture(zoomedTexture_);
    zoomedTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, frame::kRasterWidth * layout.zoomX,
                                       frame::kRasterHeight * layout.zoomY);
    zoomedX_ = layout.zoomX;
    zoomedY_ = layout.zoomY;
    if (zoomedTexture_ != nullptr) SDL_SetTextureScaleMode(zoomedTexture_, SDL_ScaleModeLinear);
  }
  const SDL_Rect place{layout.x, layout.y, layout.width, layout.height};
  if (zoomedTexture_ == nullptr || SDL_SetRenderTarget(renderer_, zoomedTexture_) != 0) {
    // Without a texture to draw into, the picture goes straight to the window, unsmoothed.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, rasterTexture_, nullptr, &place);
    return;
  }
  SDL_RenderCopy(renderer_, rasterTexture_, nullptr, nullptr);
  if (cursor_ && cursor_->row >= 1 && cursor_->row <= frame::kTextRows && cursor_->column >= 1 &&
      cursor_->column <= frame::kTextColumns) {
    const SDL_Rect mark{(cursor_->column - 1) * frame::kCellSize * layout.zoomX,
                        ((cursor_->row - 1) * frame::kCellSize + kCursorFirstRow) * layout.zoomY,
                        frame::kCellSize * layout.zoomX, kCursorRows * layout.zoomY};
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderFillRect(renderer_, &mark);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, zoomedTexture_, nullptr, &place);
}

bool WindowDisplay::NeedsPresent(const frame::Raster& picture) const {
  return windowChanged_ || !uploaded_ || !(picture == shown_);
}

void WindowDisplay::Present(const frame::Raster& picture) {
  nextFrame_ = Clock::now() + kFramePeriod;
  if (!NeedsPresent(picture)) return;
  if (!uploaded_ || !(picture == shown_)) {
    Upload(picture);
    lastChange_ = nextFrame_ - kFramePeriod;  // the moment of this presentation
  }
  windowChanged_ = false;
  Compose();
  SDL_RenderPresent(renderer_);
}

bool WindowDisplay::PresentIfDue(const frame::Raster& picture, Clock::time_point now) {
  if (now < nextFrame_) return false;
  Present(picture);
  return true;
}

WindowFrame WindowDisplay::CaptureFrame() {
  Compose();
  WindowFrame frame;
  SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
  frame.pixels.resize(static_cast<std::size_t>(frame.width) *
                      static_cast<std::size_t>(frame.height));
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                       frame.width * static_cast<int>(sizeof(std::uint32_t)));
  // Reading back leaves the drawing buffer in an unknown state: show the picture afresh.
  windowChanged_ = true;
  return frame;
}

void WindowDisplay::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void WindowDisplay::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw WindowClosed{};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          throw WindowClosed{};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          windowChanged_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      windowChanged_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      DestroyTextures();
      CreateTextures();
      break;
    case SDL_TEXTINPUT:
      // Only ASCII is typed on the original keyboard; bytes of other characters are all
      // above 0x7F and are skipped whole.
      for (const char* c = event.text.text; *c != '\0'; ++c) {
        if (*c >= ' ' && *c < 0x7F) keys_.Push(std::string(1, *c));
      }
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    default:
      break;
  }
}

void WindowDisplay::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
    if (key.repeat == 0) ToggleFullScreen();
    return;
  }
  if (auto text = KeyTextFor(code)) keys_.Push(std::move(*text));
}

void WindowDisplay::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (!full) windowed_ = WindowedState();
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) {
    // Back to the size and place it had: not every video driver restores them, and a window
    // that opened in full screen has no size of its own out of it to go back to.
    SDL_SetWindowSize(window_, windowed_.size->width, windowed_.size->height);
    if (windowed_.position) {
      int top = 0;
      int left = 0;
      if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
      SDL_SetWindowPosition(window_, windowed_.position->x + left, windowed_.position->y + top);
    }
  }
  windowChanged_ = true;
}

void WindowDisplay::SetIcon() {
  // SDL copies the pixels; the surface only lends them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(icon::kWindowIconPixels.data()), icon::kWindowIconSize,
      icon::kWindowIconSize, 32, icon::kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;  // a window without an icon still serves
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// The window as it stands out of full screen: its size, and where its frame is (SDL gives the
// place of the inside, and a new window is placed by its frame).
WindowState WindowDisplay::WindowedState() const {
  WindowState state;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  state.size = WindowExtent{width, height};
  if (PlacesItself()) {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    state.position = WindowPosition{x - left, y - top};
  }
  return state;
}

WindowState WindowDisplay::State() const {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) return WindowedState();
  WindowState state = windowed_;
  state.fullScreen = true;
  return state;
}

void WindowDisplay::Step(const frame::Raster& picture, const KeySink& arrive) {
  if (!keys_.Empty()) keys_.DeliverAll(arrive);
  if (--stepsToClockCheck_ > 0) return;
  stepsToClockCheck_ = kStepsPerClockCheck;
  if (!PresentIfDue(picture, Clock::now())) return;
  PumpEvents();
  keys_.DeliverAll(arrive);
}

std::optional<std::string> WindowDisplay::NextKey(const frame::Raster& picture, bool wait) {
  if (wait) {
    Present(picture);
    const bool blocked = keys_.Empty();
    while (keys_.Empty()) {
      SDL_Event event;
      if (SDL_WaitEvent(&event) != 0) {
        HandleEvent(event);
      } else {
        SDL_Delay(kIdlePollWaitMs);
      }
      PumpEvents();
      if (windowChanged_) Present(picture);
    }
    // Time spent waiting for the student is not the program's time.
    if (blocked) RestartProgramClock();
  } else {
    const auto now = Clock::now();
    PresentIfDue(picture, now);
    PumpEvents();
    if (keys_.Empty() && !NeedsPresent(picture) && now - lastChange_ > kIdleAfter) {
      if (SDL_WaitEventTimeout(nullptr, kIdlePollWaitMs) != 0) PumpEvents();
    }
  }
  if (keys_.Empty()) return std::nullopt;
  return keys_.Pop();
}

void WindowDisplay::RestartProgramClock() { pacing_.Restart(MicrosOf(Clock::now())); }

void WindowDisplay::Delay(std::int64_t units, const frame::Raster& picture) {
  SleepFor(pacing_.UnitsToMicros(units), picture);
}

void WindowDisplay::PacedPause(const frame::Raster& picture) {
  SleepFor(frame::PacingClock::kPacedPauseMicros, picture);
}

void WindowDisplay::SleepFor(std::int64_t micros, const frame::Raster& picture) {
  auto now = Clock::now();
  const Clock::time_point deadline{Micros(pacing_.Pause(micros, MicrosOf(now)))};
  while (now < deadline) {
    PresentIfDue(picture, now);
    PumpEvents();
    // F1 or F10 should not have to wait for the end of a long pause.
    if (keys_.HoldsTrapKey()) return;
    auto wake = deadline;
    if (NeedsPresent(picture)) wake = std::min(wake, nextFrame_);
    now = Clock::now();
    if (wake - now > kFineSleep) {
      const auto coarse = std::chrono::duration_cast<Micros>(wake - now) - Micros(1000);
      SDL_WaitEventTimeout(nullptr, WholeMillis(coarse));
    } else if (wake > now) {
      std::this_thread::sleep_until(wake);
    }
    now = Clock::now();
  }
  PresentIfDue(picture, now);
}

void WindowDisplay::ShowAnswerCursor(std::optional<frame::CellPosition> cursor) {
  const bool same = cursor.has_value() == cursor_.has_value() &&
                    (!cursor || (cursor->row == cursor_->row && cursor->column == cursor_->column));
  if (same) return;
  cursor_ = cursor;
  windowChanged_ = true;
}

bool WindowDisplay::CanStartProgram(std::string_view name) {
  return FindProgram(name).has_value();
}

}  // namespace window
