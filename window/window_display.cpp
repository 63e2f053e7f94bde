#include "window/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <thread>

#include "frame/backend/key_notation.h"
#include "frame/backend/picture_changes.h"
#include "packaging/window_icon.h"
#include "window/program_lookup.h"
#include "window/x_errors.h"

namespace window {

namespace {

using namespace std::literals;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

std::int64_t MicrosOf(Clock::time_point t) {
  return std::chrono::duration_cast<Micros>(t.time_since_epoch()).count();
}

Clock::time_point TimeOf(std::int64_t micros) { return Clock::time_point{Micros(micros)}; }

// A program that is idle (see RealTimeDisplay) sleeps on window events this long between its
// polls.
constexpr int kIdlePollWaitMs = 20;

// Below this the event wait's millisecond resolution would overshoot a deadline.
constexpr auto kFineSleep = std::chrono::milliseconds(2);

// The window's keys that are not typed as characters, by their names in the key notation.
// F11 is the window's own (full screen).
struct SpecialKey {
  SDL_Keycode code;
  std::string_view name;
};

constexpr std::array kSpecialKeys{
    SpecialKey{SDLK_RETURN, "enter"},
    SpecialKey{SDLK_KP_ENTER, "enter"},
    SpecialKey{SDLK_BACKSPACE, "backspace"},
    SpecialKey{SDLK_ESCAPE, "esc"},
    SpecialKey{SDLK_TAB, "tab"},
    SpecialKey{SDLK_F1, "f1"},
    SpecialKey{SDLK_F2, "f2"},
    SpecialKey{SDLK_F3, "f3"},
    SpecialKey{SDLK_F4, "f4"},
    SpecialKey{SDLK_F5, "f5"},
    SpecialKey{SDLK_F6, "f6"},
    SpecialKey{SDLK_F7, "f7"},
    SpecialKey{SDLK_F8, "f8"},
    SpecialKey{SDLK_F9, "f9"},
    SpecialKey{SDLK_F10, "f10"},
    SpecialKey{SDLK_F12, "f12"},
    SpecialKey{SDLK_UP, "up"},
    SpecialKey{SDLK_DOWN, "down"},
    SpecialKey{SDLK_LEFT, "left"},
    SpecialKey{SDLK_RIGHT, "right"},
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

std::string WindowTitleFor(std::string_view program) {
  constexpr std::string_view kSuite = "Metallurgy Coursework";
  if (program == "menu") return std::string(kSuite);
  return std::string(program) + " - " + std::string(kSuite);
}

std::optional<std::string> KeyTextFor(std::int32_t keycode) {
  for (const SpecialKey& key : kSpecialKeys) {
    if (key.code == keycode) return std::string(frame::KeyTextNamed(key.name).value_or(""));
  }
  return std::nullopt;
}

WindowDisplay::WindowDisplay(std::string_view program, const StartOptions& start)
    : RealTimeDisplay(start.speed) {
  HandleXErrors();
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
  const frame::WindowSize natural = frame::NaturalWindowSize(usable.w, usable.h);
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

  // Under X11 the window's surface is the X server's shared memory, so that sending a few
  // changed rectangles sends only them; drawn through OpenGL instead (SDL's default where it
  // can), every update would draw and send the whole window. The offscreen driver (the tests')
  // has a surface of its own too; other video drivers may have none but SDL's OpenGL one, and
  // keep it.
  const std::string_view driver =
      SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "x11" || driver == "offscreen") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  composed_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (composed_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    if (composed_ != nullptr) SDL_FreeSurface(composed_);
    SDL_DestroyWindow(window_);
    ThrowNoDisplay("cannot draw in the window");
  }
  SDL_SetSurfaceBlendMode(composed_, SDL_BLENDMODE_NONE);
  SDL_StartTextInput();
  // The pointer answers through the mouse's motion and its left button's release (SDL turns a
  // touch into them as well); the rest would only wake a waiting program for nothing.
  for (const Uint32 type :
       {SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL, SDL_FINGERMOTION, SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  title_ = WindowTitleFor(program);
  crosshair_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);

  StartClocks(NowMicros());
}

WindowDisplay::~WindowDisplay() {
  SDL_StopTextInput();
  if (crosshair_ != nullptr) SDL_FreeCursor(crosshair_);
  SDL_FreeSurface(composed_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::int64_t WindowDisplay::NowMicros() { return MicrosOf(Clock::now()); }

// The picture is magnified by whole numbers first, so that glyphs stay crisp and every text
// row is equally high; only the last, small step to the window's size is smoothed.
void WindowDisplay::ShowFrame(const frame::Raster& picture, bool changed) {
  if (changed) picture_ = picture.Bytes();
  Send();
}

// Brings the window up to date with the picture last given and the cursor over it.
void WindowDisplay::Send() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (screen == nullptr) {
    redrawAll_ = true;
    return;
  }
  next_ = picture_;
  frame::AddAnswerCursor(next_, cursor_);
  if (redrawAll_ || screen != sentTo_ || screen->w != composed_->w || screen->h != composed_->h) {
    SendAll(screen);
  } else {
    SendChanges(screen);
  }
}

void WindowDisplay::SendAll(SDL_Surface* screen) {
  if (screen->w != composed_->w || screen->h != composed_->h) {
    SDL_Surface* resized =
        SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (resized == nullptr) {
      redrawAll_ = true;
      return;
    }
    SDL_SetSurfaceBlendMode(resized, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(composed_);
    composed_ = resized;
  }
  smoothed_.LayOut(screen->w, screen->h);
  sent_ = next_;
  smoothed_.DrawAll(sent_, static_cast<std::uint32_t*>(composed_->pixels),
                    static_cast<std::size_t>(composed_->pitch) / sizeof(std::uint32_t));
  const bool copied = SDL_BlitSurface(composed_, nullptr, screen, nullptr) == 0;
  redrawAll_ = !copied || SDL_UpdateWindowSurface(window_) != 0;
  sentTo_ = copied ? screen : nullptr;
}

void WindowDisplay::SendChanges(SDL_Surface* screen) {
  const std::vector<frame::PixelRect> changes = frame::ChangedRects(sent_, next_);
  if (changes.empty()) return;
  sent_ = next_;
  std::vector<SDL_Rect> sent;
  sent.reserve(changes.size());
  for (const frame::PixelRect& change : changes) {
    const frame::PixelRect reach = smoothed_.Reach(change);
    if (reach.width == 0) continue;
    smoothed_.Draw(sent_, reach, static_cast<std::uint32_t*>(composed_->pixels),
                   static_cast<std::size_t>(composed_->pitch) / sizeof(std::uint32_t));
    SDL_Rect rect{reach.x, reach.y, reach.width, reach.height};
    SDL_Rect target = rect;
    if (SDL_BlitSurface(composed_, &rect, screen, &target) != 0) {
      redrawAll_ = true;
      return;
    }
    sent.push_back(rect);
  }
  if (sent.empty()) return;
  if (SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size())) != 0) {
    redrawAll_ = true;
  }
}

// What the window shows, with the cursor as it is now.
WindowFrame WindowDisplay::CaptureFrame() {
  Send();
  WindowFrame frame;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (screen == nullptr) return frame;
  frame.width = screen->w;
  frame.height = screen->h;
  frame.pixels.resize(static_cast<std::size_t>(frame.width) *
                      static_cast<std::size_t>(frame.height));
  SDL_ConvertPixels(screen->w, screen->h, screen->format->format, screen->pixels, screen->pitch,
                    SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                    frame.width * static_cast<int>(sizeof(std::uint32_t)));
  return frame;
}

void WindowDisplay::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void WindowDisplay::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: throw WindowClosed{};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw WindowClosed{};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          redrawAll_ = true;
          MarkViewChanged();
          break;
        case SDL_WINDOWEVENT_LEAVE:
          pointer_.reset();
          ShowPointerAnswer({});
          break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT:
      // The programs read ASCII only; bytes of other characters are all above 0x7F and are
      // skipped whole.
      for (const char* c = event.text.text; *c != '\0'; ++c) {
        if (*c >= ' ' && *c < 0x7F) Keys().Push(std::string(1, *c));
      }
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_MOUSEMOTION:
      pointer_ = PixelUnder(event.motion.x, event.motion.y);
      ShowPointerAnswer(pointer_ ? PointerAnswerAt(*pointer_) : frame::PointerAnswer{});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (const auto pixel = PixelUnder(event.button.x, event.button.y)) {
          const frame::PointerAnswer answer = PointerAnswerAt(*pixel);
          TypePointerKeys(answer);
          // The program goes on from this wait; the next one says what the pointer answers.
          if (!answer.keys.empty()) ShowPointerAnswer({});
        }
        // A finger lifted leaves no pointer over the picture.
        if (event.button.which == SDL_TOUCH_MOUSEID) pointer_.reset();
      }
      break;
    default: break;
  }
}

// The mouse's place is in the window's points, the picture's layout in the window surface's
// pixels (more of them on a high-density screen).
std::optional<frame::PicturePixel> WindowDisplay::PixelUnder(int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return std::nullopt;
  const int drawableWidth = surface->w;
  const int drawableHeight = surface->h;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width <= 0 || height <= 0) return std::nullopt;
  const frame::PictureLayout layout = frame::LayOutPicture(drawableWidth, drawableHeight);
  const double scaleX = static_cast<double>(drawableWidth) / width;
  const double scaleY = static_cast<double>(drawableHeight) / height;
  return frame::PicturePixelAt(layout, (x + 0.5) * scaleX, (y + 0.5) * scaleY);
}

// The readout goes into the title bar, ahead of the window's name, and the pointer is a
// crosshair over a diagram that answers; nothing is drawn over the picture.
void WindowDisplay::ShowPointerAnswer(const frame::PointerAnswer& answer) {
  if (answer.readout != readout_) {
    readout_ = answer.readout;
    const std::string title = readout_.empty() ? title_ : readout_ + " - " + title_;
    SDL_SetWindowTitle(window_, title.c_str());
  }
  if (answer.overPlot != crosshairShown_ && crosshair_ != nullptr) {
    crosshairShown_ = answer.overPlot;
    SDL_SetCursor(crosshairShown_ ? crosshair_ : SDL_GetDefaultCursor());
  }
}

void WindowDisplay::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
    if (key.repeat == 0) ToggleFullScreen();
    return;
  }
  // Ctrl+C, which no program reads, puts the screen as text on the clipboard.
  if (code == SDLK_c && (key.keysym.mod & KMOD_CTRL) != 0) {
    if (key.repeat == 0 && ReadsScreen()) SDL_SetClipboardText(ScreenTextNow().c_str());
    return;
  }
  if (auto text = KeyTextFor(code)) Keys().Push(std::move(*text));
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
  redrawAll_ = true;
  MarkViewChanged();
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

std::optional<std::string> WindowDisplay::NextKey(const frame::Raster& picture, bool wait) {
  frame::TypedKeys& keys = Keys();
  if (wait) {
    Present(picture);
    // The wait may answer otherwise than the one before under a pointer that stands still.
    ShowPointerAnswer(pointer_ ? PointerAnswerAt(*pointer_) : frame::PointerAnswer{});
    const bool blocked = keys.Empty();
    while (keys.Empty()) {
      SDL_Event event;
      if (SDL_WaitEvent(&event) != 0) {
        HandleEvent(event);
      } else {
        SDL_Delay(kIdlePollWaitMs);
      }
      PumpEvents();
      if (ViewChanged()) Present(picture);
    }
    if (blocked) RestartProgramClock();
  } else {
    const std::int64_t now = NowMicros();
    PresentIfDue(picture, now);
    PumpEvents();
    if (keys.Empty() && Idle(picture, now)) {
      if (SDL_WaitEventTimeout(nullptr, kIdlePollWaitMs) != 0) PumpEvents();
    }
  }
  if (keys.Empty()) return std::nullopt;
  return keys.Pop();
}

void WindowDisplay::SleepFor(std::int64_t micros, const frame::Raster& picture) {
  auto now = Clock::now();
  const Clock::time_point deadline = TimeOf(Pacing().Pause(micros, MicrosOf(now)));
  while (now < deadline) {
    PresentIfDue(picture, MicrosOf(now));
    PumpEvents();
    // F1 or F10 should not have to wait for the end of a long pause.
    if (Keys().HoldsTrapKey()) return;
    auto wake = deadline;
    if (NeedsPresent(picture)) wake = std::min(wake, TimeOf(NextFrameMicros()));
    now = Clock::now();
    if (wake - now > kFineSleep) {
      const auto coarse = std::chrono::duration_cast<Micros>(wake - now) - Micros(1000);
      SDL_WaitEventTimeout(nullptr, WholeMillis(coarse));
    } else if (wake > now) {
      std::this_thread::sleep_until(wake);
    }
    now = Clock::now();
  }
  PresentIfDue(picture, MicrosOf(now));
}

void WindowDisplay::ShowAnswerCursor(std::optional<frame::CellPosition> cursor) {
  const bool same = cursor.has_value() == cursor_.has_value() &&
                    (!cursor || (cursor->row == cursor_->row && cursor->column == cursor_->column));
  if (same) return;
  cursor_ = cursor;
  MarkViewChanged();
}

bool WindowDisplay::CanStartProgram(std::string_view name) { return FindProgram(name).has_value(); }

}  // namespace window
