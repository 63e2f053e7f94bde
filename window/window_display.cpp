#include "window/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <thread>

#include "window/program_lookup.h"
#include "frame/backend/key_notation.h"
#include "frame/text_grid.h"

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

// The answer cursor underlines its cell: the cell's two bottom pixel rows.
constexpr int kCursorFirstRow = 6;
constexpr int kCursorRows = 2;

constexpr std::uint32_t kLit = 0xFFFFFFFFu;
constexpr std::uint32_t kDark = 0xFF000000u;

// The window's keys that are not typed as characters, by their names in the key notation.
// F11 is the window's own (full screen).
struct SpecialKey {
  SDL_Keycode code;
  std::string_view name;
};

constexpr std::array kSpecialKeys{
    SpecialKey{SDLK_RETURN, "enter"},        SpecialKey{SDLK_KP_ENTER, "enter"},
    SpecialKey{SDLK_BACKSPACE, "backspace"}, SpecialKey{SDLK_ESCAPE, "esc"},
    SpecialKey{SDLK_TAB, "tab"},             SpecialKey{SDLK_F1, "f1"},
    SpecialKey{SDLK_F2, "f2"},               SpecialKey{SDLK_F3, "f3"},
    SpecialKey{SDLK_F4, "f4"},               SpecialKey{SDLK_F5, "f5"},
    SpecialKey{SDLK_F6, "f6"},               SpecialKey{SDLK_F7, "f7"},
    SpecialKey{SDLK_F8, "f8"},               SpecialKey{SDLK_F9, "f9"},
    SpecialKey{SDLK_F10, "f10"},             SpecialKey{SDLK_F12, "f12"},
    SpecialKey{SDLK_UP, "up"},               SpecialKey{SDLK_DOWN, "down"},
    SpecialKey{SDLK_LEFT, "left"},           SpecialKey{SDLK_RIGHT, "right"},
};

// Every name above is one of the key notation's.
static_assert([] {
  for (const SpecialKey& key : kSpecialKeys) {
    bool known = false;
    for (const frame::NamedKey& named : frame::kNamedKeys) known = known || named.name == key.name;
    if (!known) return false;
  }
  return true;
}());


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
  // A tenth of the desktop is left for panels and the window's own frame.
  constexpr float kDesktopShare = 0.9f;
  const int pictureHeight =
      static_cast<int>(std::lround(static_cast<float>(frame::kRasterHeight) * kPixelAspect));
  const int byWidth =
      static_cast<int>(static_cast<float>(usableWidth) * kDesktopShare) / frame::kRasterWidth;
  const int byHeight =
      static_cast<int>(static_cast<float>(usableHeight) * kDesktopShare) / pictureHeight;
  const int multiple = std::max(1, std::min(byWidth, byHeight));
  return {frame::kRasterWidth * multiple, pictureHeight * multiple};
}

std::optional<std::string> KeyTextFor(std::int32_t keycode) {
  for (const SpecialKey& key : kSpecialKeys) {
    if (key.code == keycode) return std::string(frame::KeyTextNamed(key.name).value_or(""));
  }
  return std::nullopt;
}

WindowDisplay::WindowDisplay(const std::string& title) : pacing_(kDelayUnitMicros) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoDisplay("cannot start the video system");
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_SetError("no screen (only the %s driver)", SDL_GetCurrentVideoDriver());
    ThrowNoDisplay("cannot open a window");
  }

  SDL_Rect usable{0, 0, frame::kRasterWidth, frame::kRasterHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const WindowSize size = NaturalWindowSize(usable.w, usable.h);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) ThrowNoDisplay("cannot open a window");
  SDL_SetWindowMinimumSize(window_, frame::kRasterWidth / 4, frame::kRasterHeight / 2);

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
      // The programs read ASCII only; bytes of other characters are all above 0x7F and are
      // skipped whole.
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
  if (code == SDLK_c && (key.keysym.mod & KMOD_CTRL) != 0) {
    if (key.repeat == 0 && readScreen_) SDL_SetClipboardText(readScreen_().c_str());
    return;
  }
  if (auto text = KeyTextFor(code)) keys_.Push(std::move(*text));
}

void WindowDisplay::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  windowChanged_ = true;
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
