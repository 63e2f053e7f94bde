#include "web/canvas_display.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#ifndef FRAME_DELAY_UNIT_US
#define FRAME_DELAY_UNIT_US 1000
#endif

// The page side of the screen, in page.js. These bodies are JavaScript; they hand the calls on
// to the page object so that the page keeps all that touches the document.

// Puts the picture (640 x 200 RGBA words) into the canvas.
EM_JS(void, coursework_show_picture, (const void* pixels, int bytes), {
  courseworkPage.showPicture(HEAPU8.subarray(pixels, pixels + bytes));
});

// Shows the answer cursor at a cell of the text grid; row 0 takes it away.
EM_JS(void, coursework_show_cursor, (int row, int column), {
  courseworkPage.showCursor(row, column);
});

// Takes the oldest typed key into `out` (room for 4 bytes); returns its length, or -1 when no
// key is queued.
EM_JS(int, coursework_take_key, (char* out), {
  var key = courseworkPage.takeKey();
  if (key === null) return -1;
  for (var i = 0; i < key.length && i < 4; ++i) HEAPU8[out + i] = key.charCodeAt(i) & 255;
  return Math.min(key.length, 4);
});

// Suspends the program until `millis` have passed (never, when negative) or a key is typed.
// While `forKey` is set the page tells its tests that the program waits for a key.
EM_ASYNC_JS(void, coursework_wait, (double millis, bool forKey), {
  await courseworkPage.wait(millis, forKey);
});

// Gives the browser its thread back for a moment: it paints and hands over typed keys.
EM_ASYNC_JS(void, coursework_yield, (), {
  await courseworkPage.yieldToBrowser();
});

EM_JS(void, coursework_program_started, (const char* name, int length), {
  courseworkPage.programStarted(UTF8ToString(name, length));
});

// Hands the page the screen as text (UTF-8, a line end after each line).
EM_JS(void, coursework_show_text, (const char* text, int length), {
  courseworkPage.showText(UTF8ToString(text, length));
});

// The milliseconds the page has been hidden since it opened.
EM_JS(double, coursework_held_millis, (), {
  return courseworkPage.heldMillis();
});

// Says beside the picture that F1 holds the program, or takes that away.
EM_JS(void, coursework_show_paused, (bool paused), {
  courseworkPage.showPaused(paused);
});

// The delay units and paced pauses of the program's work since it last waited for a key, and
// the milliseconds that work took.
EM_JS(void, coursework_report_stretch, (double units, double paced, double millis), {
  courseworkPage.reportStretch(units, paced, millis);
});

namespace web {
namespace {

constexpr std::int64_t kDelayUnitMicros = FRAME_DELAY_UNIT_US;
static_assert(kDelayUnitMicros > 0, "the delay unit must be a positive number of microseconds");

// While the program draws, the picture is shown at most 60 times a second.
constexpr double kFramePeriod = 1000.0 / 60.0;

// Reading the clock costs more than drawing a pixel, so a drawing program only looks at it
// every so many steps.
constexpr int kStepsPerClockCheck = 128;

// A program polling for keys while its picture stands still is waiting; after this long each
// poll sleeps up to a frame, or until a key comes, instead of spinning.
constexpr double kIdleAfter = 100.0;

// While the program works, its screen is read as text this often: the legends of an animation
// are heard as they appear, and reading costs the program's pacing nothing it would notice.
constexpr double kTextPeriod = 500.0;

constexpr std::uint32_t kLit = 0xFFFFFFFFu;   // white, opaque (bytes R G B A)
constexpr std::uint32_t kDark = 0xFF000000u;  // black, opaque

double Now() { return emscripten_get_now(); }

// The clock the program's delays are paced by: the page's clock without the time the page was
// hidden, for a hidden page holds the program (page.js), and the run goes on where it was.
double ProgramNow() { return Now() - coursework_held_millis(); }

// The pacing clock counts whole microseconds of the page's millisecond clock.
std::int64_t MicrosOf(double millis) { return static_cast<std::int64_t>(millis * 1000.0); }

}  // namespace

CanvasDisplay::CanvasDisplay(std::function<bool(std::string_view)> canStart)
    : canStart_(std::move(canStart)), pacing_(kDelayUnitMicros) {
  const double now = Now();
  pacing_.Restart(MicrosOf(ProgramNow()));
  lastChange_ = now;
  nextFrame_ = now;
  stretchStart_ = now;
}

void CanvasDisplay::ProgramStarted(std::string_view name) {
  deliveringF1_ = false;
  coursework_program_started(name.data(), static_cast<int>(name.size()));
  coursework_show_cursor(0, 0);
  RestartProgramClock();
  StartStretch();
}

bool CanvasDisplay::CanStartProgram(std::string_view name) {
  return !canStart_ || canStart_(name);
}

void CanvasDisplay::TypeAhead(std::string key) { keys_.Push(std::move(key)); }

void CanvasDisplay::ReadScreenWith(ScreenText read) { readScreen_ = std::move(read); }

void CanvasDisplay::ShowScreenText() {
  nextText_ = Now() + kTextPeriod;
  if (!readScreen_) return;
  const std::string text = readScreen_();
  coursework_show_text(text.data(), static_cast<int>(text.size()));
}

bool CanvasDisplay::NeedsPresent(const frame::Raster& picture) const {
  return !uploaded_ || !(picture == shown_);
}

void CanvasDisplay::Present(const frame::Raster& picture) {
  const double now = Now();
  nextFrame_ = now + kFramePeriod;
  if (!NeedsPresent(picture)) return;
  const auto& bytes = picture.Bytes();
  std::transform(bytes.begin(), bytes.end(), rgba_.begin(),
                 [](std::uint8_t lit) { return lit != 0 ? kLit : kDark; });
  coursework_show_picture(rgba_.data(), static_cast<int>(rgba_.size() * sizeof(rgba_[0])));
  shown_ = picture;
  uploaded_ = true;
  lastChange_ = now;
}

bool CanvasDisplay::PresentIfDue(const frame::Raster& picture, Millis now) {
  if (now < nextFrame_) return false;
  Present(picture);
  return true;
}

// Keys reach the page only while the program is suspended, so they are fetched after each
// wait and each yield.
void CanvasDisplay::TakeTypedKeys() {
  std::array<char, 4> key{};
  for (;;) {
    const int length = coursework_take_key(key.data());
    if (length < 0) return;
    keys_.Push(std::string(key.data(), static_cast<std::size_t>(length)));
  }
}

// Hands every waiting key on, as TypedKeys::DeliverAll does. A program that traps F1 waits for
// the next key inside F1's delivery: that wait is the pause the page names beside the picture.
void CanvasDisplay::DeliverKeys(const KeySink& arrive) {
  while (!keys_.Empty()) {
    std::string key = keys_.Pop();
    struct Restore {
      bool& flag;
      bool value;
      ~Restore() { flag = value; }
    } restore{deliveringF1_, deliveringF1_};
    deliveringF1_ = key == frame::kF1Key;
    arrive(std::move(key));
  }
}

void CanvasDisplay::Step(const frame::Raster& picture, const KeySink& arrive) {
  if (!keys_.Empty()) DeliverKeys(arrive);
  if (--stepsToClockCheck_ > 0) return;
  stepsToClockCheck_ = kStepsPerClockCheck;
  if (!PresentIfDue(picture, Now())) return;
  coursework_yield();
  TakeTypedKeys();
  DeliverKeys(arrive);
}

std::optional<std::string> CanvasDisplay::NextKey(const frame::Raster& picture, bool wait) {
  if (wait) {
    Present(picture);
    const bool blocked = keys_.Empty();
    if (blocked) {
      EndStretch();
      ShowScreenText();
    }
    const bool paused = blocked && deliveringF1_;
    if (paused) coursework_show_paused(true);
    while (keys_.Empty()) {
      coursework_wait(-1.0, true);
      TakeTypedKeys();
    }
    if (paused) coursework_show_paused(false);
    // Time spent waiting for the student is not the program's time.
    if (blocked) {
      RestartProgramClock();
      StartStretch();
      nextText_ = Now() + kTextPeriod;
    }
  } else if (keys_.Empty()) {
    const double now = Now();
    if (PresentIfDue(picture, now)) {
      coursework_yield();
      TakeTypedKeys();
    } else if (!NeedsPresent(picture) && now - lastChange_ > kIdleAfter) {
      coursework_wait(kFramePeriod, false);
      TakeTypedKeys();
    }
  }
  if (keys_.Empty()) return std::nullopt;
  return keys_.Pop();
}

void CanvasDisplay::RestartProgramClock() { pacing_.Restart(MicrosOf(ProgramNow())); }

void CanvasDisplay::StartStretch() {
  stretchStart_ = Now();
  stretchUnits_ = 0;
  stretchPaced_ = 0;
}

void CanvasDisplay::EndStretch() {
  coursework_report_stretch(static_cast<double>(stretchUnits_),
                            static_cast<double>(stretchPaced_), Now() - stretchStart_);
}

void CanvasDisplay::Delay(std::int64_t units, const frame::Raster& picture) {
  stretchUnits_ += pacing_.WholeUnits(units);
  SleepFor(pacing_.UnitsToMicros(units), picture);
}

void CanvasDisplay::PacedPause(const frame::Raster& picture) {
  ++stretchPaced_;
  SleepFor(frame::PacingClock::kPacedPauseMicros, picture);
}

// The pacing clock's deadlines also carry the browser's coarse timers: a timer wakes the
// program late (nested timers wait at least 4 ms), and the pauses after it are shorter by as
// much; a pause less than a millisecond from its deadline returns at once and hands the rest
// on in the same way.
//
// The deadline is on the program's clock, the frames on the page's: the two differ by the time
// the page was hidden.
void CanvasDisplay::SleepFor(std::int64_t micros, const frame::Raster& picture) {
  if (Now() >= nextText_) ShowScreenText();
  double now = ProgramNow();
  const double deadline = static_cast<double>(pacing_.Pause(micros, MicrosOf(now))) / 1000.0;
  if (deadline - now > kFramePeriod) Present(picture);
  while (now < deadline) {
    const double pageNow = Now();
    // A frame due within the next millisecond is shown now; a timer could not wait for it.
    if (pageNow + 1.0 >= nextFrame_) Present(picture);
    // F1 or F10 should not have to wait for the end of a long pause.
    if (keys_.HoldsTrapKey()) return;
    const double toDeadline = deadline - now;
    const double wake = NeedsPresent(picture) ? std::min(toDeadline, nextFrame_ - pageNow)
                                              : toDeadline;
    const double span = std::floor(wake);
    if (span < 1.0) break;
    coursework_wait(span, false);
    TakeTypedKeys();
    now = ProgramNow();
  }
  PresentIfDue(picture, Now());
}

void CanvasDisplay::ShowAnswerCursor(std::optional<frame::CellPosition> cursor) {
  if (cursor) {
    coursework_show_cursor(cursor->row, cursor->column);
  } else {
    coursework_show_cursor(0, 0);
  }
}

}  // namespace web
