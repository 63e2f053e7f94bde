#include "web/canvas_display.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

// The page side of the screen, in page.js. These bodies are JavaScript; they hand the calls on
// to the page object so that the page keeps all that touches the document.

// Puts the picture (640 x 200 RGBA words) into the canvas.
EM_JS(void, coursework_show_picture, (const void* pixels, int bytes),
      { courseworkPage.showPicture(HEAPU8.subarray(pixels, pixels + bytes)); });

// Shows the answer cursor at a cell of the text grid; row 0 takes it away.
EM_JS(void, coursework_show_cursor, (int row, int column),
      { courseworkPage.showCursor(row, column); });

// Takes the oldest typed key into `out` (room for 4 bytes); returns its length, or -1 when no
// key is queued.
EM_JS(int, coursework_take_key, (char* out), {
  var key = courseworkPage.takeKey();
  if (key == null) return -1;
  for (var i = 0; i < key.length && i < 4; ++i) HEAPU8[out + i] = key.charCodeAt(i) & 255;
  return Math.min(key.length, 4);
});

// Suspends the program until `millis` have passed (never, when negative) or a key is typed.
// While `forKey` is set the page tells its tests that the program waits for a key.
EM_ASYNC_JS(void, coursework_wait, (double millis, bool forKey),
            { await courseworkPage.wait(millis, forKey); });

// Gives the browser its thread back for a moment: it paints and hands over typed keys.
EM_ASYNC_JS(void, coursework_yield, (), { await courseworkPage.yieldToBrowser(); });

EM_JS(void, coursework_program_started, (const char* name, int length),
      { courseworkPage.programStarted(UTF8ToString(name, length)); });

// Hands the page the screen as text (UTF-8, a line end after each line).
EM_JS(void, coursework_show_text, (const char* text, int length),
      { courseworkPage.showText(UTF8ToString(text, length)); });

// A typed-ahead key goes to the program: the page keeps it with the keys typed since the
// program started.
EM_JS(void, coursework_record_key, (const char* key, int length), {
  // Byte for byte: a special key's text starts with a zero byte, where a C string would end.
  courseworkPage.recordKey(String.fromCharCode.apply(null, HEAPU8.subarray(key, key + length)));
});

// The speed the page's control sets.
EM_JS(double, coursework_page_speed, (), { return courseworkPage.speed(); });

// The milliseconds the page has been hidden since it opened.
EM_JS(double, coursework_held_millis, (), { return courseworkPage.heldMillis(); });

// Says beside the picture that F1 holds the program, or takes that away.
EM_JS(void, coursework_show_paused, (bool paused), { courseworkPage.showPaused(paused); });

// The delay units and paced pauses of the program's work since it last waited for a key, and
// the milliseconds that work took.
EM_JS(void, coursework_report_stretch, (double units, double paced, double millis),
      { courseworkPage.reportStretch(units, paced, millis); });

namespace web {
namespace {

// The page's clock counts milliseconds; the real-time display's, whole microseconds of it.
double Now() { return emscripten_get_now(); }

// The clock the program runs by: the page's clock without the time the page was hidden, for a
// hidden page holds the program (page.js) and the run goes on where it was, without a burst.
double ProgramNow() { return Now() - coursework_held_millis(); }
std::int64_t MicrosOf(double millis) { return static_cast<std::int64_t>(millis * 1000.0); }
constexpr double MillisOf(std::int64_t micros) { return static_cast<double>(micros) / 1000.0; }

constexpr double kFramePeriod = MillisOf(frame::RealTimeDisplay::kFramePeriodMicros);

// While the program works, its screen is read as text this often: the legends of an animation
// are heard as they appear, and reading costs the program's pacing nothing it would notice.
constexpr double kTextPeriod = 500.0;

}  // namespace

CanvasDisplay::CanvasDisplay(std::function<bool(std::string_view)> canStart, double speed)
    : RealTimeDisplay(speed), canStart_(std::move(canStart)) {
  StartClocks(MicrosOf(ProgramNow()));
  stretchStart_ = Now();
}

std::int64_t CanvasDisplay::NowMicros() { return MicrosOf(ProgramNow()); }

void CanvasDisplay::ProgramStarted(std::string_view name) {
  // The program before may have left from inside F1's pause (F10), past the pause's own end.
  Keys().ForgetDelivery();
  coursework_show_paused(false);
  coursework_program_started(name.data(), static_cast<int>(name.size()));
  coursework_show_cursor(0, 0);
  RestartProgramClock();
  StartStretch();
}

bool CanvasDisplay::CanStartProgram(std::string_view name) { return !canStart_ || canStart_(name); }

void CanvasDisplay::TypeAhead(frame::ScriptedKeys keys) {
  typedAhead_ = std::move(keys);
  nextTypedAhead_ = 0;
}

// Keys typed at the page meanwhile go first.
void CanvasDisplay::HandOverTypedAhead() {
  if (nextTypedAhead_ == typedAhead_.Size() || !Keys().Empty()) return;
  const std::string_view key = typedAhead_.Text(nextTypedAhead_++);
  coursework_record_key(key.data(), static_cast<int>(key.size()));
  Keys().Push(std::string(key));
}

void CanvasDisplay::ShowScreenText() {
  nextText_ = Now() + kTextPeriod;
  if (!ReadsScreen()) return;
  const std::string text = ScreenTextNow();
  coursework_show_text(text.data(), static_cast<int>(text.size()));
}

// The page keeps the answer cursor itself, so a frame only ever brings a changed picture.
void CanvasDisplay::ShowFrame(const frame::Raster& picture, bool changed) {
  if (!changed) return;
  frame::WritePictureWords(picture, rgba_.data(), frame::kRasterWidth);
  coursework_show_picture(rgba_.data(), static_cast<int>(rgba_.size() * sizeof(rgba_[0])));
}

// Keys reach the page only while the program is suspended, so they are fetched after each
// wait and each yield.
void CanvasDisplay::TakeTypedKeys() {
  std::array<char, 4> key{};
  for (;;) {
    const int length = coursework_take_key(key.data());
    if (length < 0) return;
    Keys().Push(std::string(key.data(), static_cast<std::size_t>(length)));
  }
}

void CanvasDisplay::TakeInput() {
  coursework_yield();
  TakeTypedKeys();
}

std::optional<std::string> CanvasDisplay::NextKey(const frame::Raster& picture, bool wait) {
  frame::TypedKeys& keys = Keys();
  HandOverTypedAhead();
  if (wait) {
    Present(picture);
    const bool blocked = keys.Empty();
    if (blocked) {
      skipping_ = false;
      EndStretch();
      ShowScreenText();
    }
    // A program that pauses on F1 waits for the next key while F1 is being handed on.
    const bool paused = blocked && keys.DeliveringF1();
    if (paused) coursework_show_paused(true);
    while (keys.Empty()) {
      coursework_wait(-1.0, true);
      TakeTypedKeys();
    }
    if (paused) coursework_show_paused(false);
    if (blocked) {
      RestartProgramClock();
      StartStretch();
      nextText_ = Now() + kTextPeriod;
    }
  } else if (keys.Empty()) {
    const std::int64_t now = NowMicros();
    if (PresentIfDue(picture, now)) {
      TakeInput();
    } else if (Idle(picture, now)) {
      // Each poll sleeps up to a frame, or until a key comes, instead of spinning.
      coursework_wait(kFramePeriod, false);
      TakeTypedKeys();
    }
  }
  if (keys.Empty()) return std::nullopt;
  return keys.Pop();
}

void CanvasDisplay::StartStretch() {
  stretchStart_ = Now();
  stretchUnits_ = 0;
  stretchPaced_ = 0;
}

void CanvasDisplay::EndStretch() {
  coursework_report_stretch(static_cast<double>(stretchUnits_), static_cast<double>(stretchPaced_),
                            Now() - stretchStart_);
}

void CanvasDisplay::Delay(std::int64_t units, const frame::Raster& picture) {
  stretchUnits_ += Pacing().WholeUnits(units);
  if (!SkipPause(picture)) RealTimeDisplay::Delay(units, picture);
}

void CanvasDisplay::PacedPause(const frame::Raster& picture) {
  ++stretchPaced_;
  if (!SkipPause(picture)) RealTimeDisplay::PacedPause(picture);
}

// A skipped pause still shows the frames that fall due and takes the keys typed meanwhile, so
// that a long run of them leaves the page alive.
bool CanvasDisplay::SkipPause(const frame::Raster& picture) {
  if (!skipping_) return false;
  if (PresentIfDue(picture, NowMicros())) TakeInput();
  return true;
}

// A new speed from the page's control takes over from the point the run has reached; the
// pause under way gets a new deadline.
std::optional<double> CanvasDisplay::FollowPageSpeed(double now) {
  const double speed = coursework_page_speed();
  if (speed == Pacing().Speed()) return std::nullopt;
  return MillisOf(Pacing().ChangeSpeed(speed, MicrosOf(now)));
}

// The pacing clock's deadlines also carry the browser's coarse timers: a timer wakes the
// program late (nested timers wait at least 4 ms), and the pauses after it are shorter by as
// much; a pause less than a millisecond from its deadline returns at once and hands the rest
// on in the same way.
void CanvasDisplay::SleepFor(std::int64_t micros, const frame::Raster& picture) {
  if (Now() >= nextText_) ShowScreenText();
  double now = ProgramNow();
  FollowPageSpeed(now);
  double deadline = MillisOf(Pacing().Pause(micros, MicrosOf(now)));
  if (deadline - now > kFramePeriod) Present(picture);
  while (now < deadline) {
    // A frame due within the next millisecond is shown now; a timer could not wait for it.
    if (now + 1.0 >= MillisOf(NextFrameMicros())) Present(picture);
    // F1 or F10 should not have to wait for the end of a long pause.
    if (Keys().HoldsTrapKey()) return;
    const double wake =
        NeedsPresent(picture) ? std::min(deadline, MillisOf(NextFrameMicros())) : deadline;
    const double span = std::floor(wake - now);
    if (span < 1.0) break;
    coursework_wait(span, false);
    TakeTypedKeys();
    now = ProgramNow();
    if (const std::optional<double> moved = FollowPageSpeed(now)) deadline = *moved;
  }
  PresentIfDue(picture, MicrosOf(now));
}

void CanvasDisplay::ShowAnswerCursor(std::optional<frame::CellPosition> cursor) {
  if (cursor) {
    coursework_show_cursor(cursor->row, cursor->column);
  } else {
    coursework_show_cursor(0, 0);
  }
}

}  // namespace web
