#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/lettering/label.h"
#include "frame/reading/screen_parts.h"
#include "frame/reading/visible_lettering.h"
#include "frame/screen/raster.h"
#include "frame/screen/text_grid.h"
#include "frame/services/display.h"
#include "frame/services/pointer_targets.h"
#include "frame/settings/deployment_settings.h"

namespace frame {

// Colours of the two-colour screen.
inline constexpr int kDefaultColour = -1;
inline constexpr int kBackground = 0;
inline constexpr int kForeground = 1;

enum class BoxStyle { none, outline, filled };

// The two keys a program can trap.
enum class TrappedKey { f1, f10 };

// Thrown by `RunProgram` to unwind the program; `main` catches it, closes the backend and
// starts the named program.
struct ProgramSwitch {
  std::string program;
};

// One drawing of a label: drawn (foreground) or erased (background), the pen's pixel at its
// start and its text.
struct LetteringEntry {
  bool drawn = true;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::string text;
  friend bool operator==(const LetteringEntry&, const LetteringEntry&) = default;
};

// The run-time environment of a program: text grid and graphics on one 640 x 200 picture,
// keys, the two traps, the clock and the switch to another program. Every call is a step of
// the program: at a step the backend may show the picture and deliver keys, and a trapped key
// runs its handler.
class ScreenServices {
 public:
  explicit ScreenServices(Display& display);
  ScreenServices(const ScreenServices&) = delete;
  ScreenServices& operator=(const ScreenServices&) = delete;

  // Text grid.
  void SetScreenMode(int mode);
  void HideKeyLegend();
  void ClearScreen();
  void MoveCursor(int row, int column, bool cursorVisible = false);
  void PrintText(std::string_view text, bool endLine);
  // Moves the cursor to `column` of its row, printing blanks (the next row when it is past).
  void TabToColumn(int column);
  std::string ReadAnswer(std::string_view prompt, bool questionMark, bool stayOnRow);
  std::string PollKey();
  // Waits until a key comes and returns it (a `PollKey` loop that does not burn the processor).
  std::string WaitKey();
  int CursorRow();

  // Graphics, in pixels; coordinates are rounded to the nearest pixel, halves upwards.
  void PlotPoint(float x, float y, int colour = kDefaultColour);
  void DrawLine(float x1, float y1, float x2, float y2, int colour = kDefaultColour,
                BoxStyle box = BoxStyle::none);
  // A line from the pen.
  void DrawLineTo(float x2, float y2, int colour = kDefaultColour);
  // An ellipse (`aspect` = vertical / horizontal radius), or the arc from `start` to `end`
  // radians counter-clockwise; the pen moves to the centre.
  void DrawCircle(float x, float y, float radius, int colour, float aspect);
  void DrawCircle(float x, float y, float radius, int colour, float start, float end, float aspect);
  // Raw stroke commands (not recorded as lettering).
  void DrawStrokes(std::string_view commands);
  // A label: its strokes, and its text in the lettering record.
  void DrawStrokes(const Label& label);

  float NextRandom();
  void TrapKey(TrappedKey key, std::function<void()> handler);
  void SetKeyText(TrappedKey key, std::string text);
  [[noreturn]] void RunProgram(std::string_view name);
  // Whether `RunProgram(name)` would find the program to start.
  bool CanRunProgram(std::string_view name);

  // The lines of the deployment that the title screen letters: the build's own unless the
  // backend's start-up read others from the deployment's settings.
  Credits TitleCredits() const { return credits_.View(); }
  void UseCredits(const Credits& credits) { credits_ = CreditLines::Of(credits); }

  // Clock.
  void Delay(std::int64_t units);
  void PacedPause();

  // What is on the screen, for tests and the headless runner.
  const Raster& Picture() const { return raster_; }
  const TextGrid& Text() const { return text_; }
  int ScreenMode() const { return mode_; }
  bool KeyLegendHidden() const { return keyLegendHidden_; }
  void RecordLettering(bool on) { recordLettering_ = on; }
  const std::vector<LetteringEntry>& Lettering() const { return lettering_; }
  // The stroke lettering still to be seen, kept at every drawing for the reading form of the
  // screen (frame/reading/transcript.h).
  const VisibleLettering& ShownLettering() const { return shownLettering_; }

  // What a pointer answers at the wait under way (see frame/services/pointer_targets.h): the
  // wait publishes its targets (PointerTargetsScope), a backend asks what a click on a pixel
  // types and what the readout shows there.
  PointerAnswer AnswerPointer(PicturePixel pixel) const;
  const PointerTargets& PublishedPointerTargets() const { return pointerTargets_; }
  // Puts `targets` in place of those published; returns those they replace.
  PointerTargets PublishPointerTargets(PointerTargets targets);

  // The screen's parts (frame/reading/screen_parts.h): the layout names its reading regions
  // once its screen is fresh, and the program hands over the numbers its results table and
  // its chart show as it letters and draws them. A fresh screen has none. These draw nothing
  // and are not steps of the program.
  void DeclareRegions(std::span<const ReadingRegion> regions);
  void StartResults(std::string_view region, std::string element);
  void AddResultRow(ResultRow row);
  void StartChart(ChartData chart);
  void AddChartPoint(ChartPoint point);
  const ScreenParts& Parts() const { return parts_; }

 private:
  struct Trap {
    std::function<void()> handler;
    std::string keyText;
    bool running = false;
  };

  void Step();
  void Arrive(std::string key);
  void RunTrap(Trap& trap);
  std::optional<std::string> NextKey(bool wait);
  Trap* TrapFor(std::string_view key);
  void ShowCursor();
  void ClearShownText();
  // A drawing over `area` hides the lettering and the text cells whose middles it covers.
  void CoverShownText(const PixelBox& area);

  Display& display_;
  const Display::KeySink arrive_;  // hands keys that arrive at a step to `Arrive`
  Raster raster_;
  TextGrid text_{raster_};
  int mode_ = 0;
  bool keyLegendHidden_ = false;
  std::int64_t penX_ = 0;
  std::int64_t penY_ = 0;
  bool penLit_ = true;
  std::deque<std::string> waitingKeys_;  // keys that arrived and wait to be read
  Trap f1_;
  Trap f10_;
  Trap* pendingAfterAnswer_ = nullptr;
  bool readingAnswer_ = false;
  std::uint32_t randomState_ = 0x2545F491u;
  bool recordLettering_ = false;
  std::vector<LetteringEntry> lettering_;
  VisibleLettering shownLettering_;
  CreditLines credits_;
  PointerTargets pointerTargets_;
  std::size_t answerTyped_ = 0;  // characters of the answer being read
  ScreenParts parts_;
};

// A wait's pointer targets, published for as long as the wait lasts; those of the wait around
// it (a pause inside an answer) come back after it.
class PointerTargetsScope {
 public:
  PointerTargetsScope(ScreenServices& screen, PointerTargets targets)
      : screen_(screen), before_(screen.PublishPointerTargets(std::move(targets))) {}
  ~PointerTargetsScope() { screen_.PublishPointerTargets(std::move(before_)); }
  PointerTargetsScope(const PointerTargetsScope&) = delete;
  PointerTargetsScope& operator=(const PointerTargetsScope&) = delete;

 private:
  ScreenServices& screen_;
  PointerTargets before_;
};

// The screen as a student reads it (see frame/reading/transcript.h), at any time.
std::string Transcript(const ScreenServices& screen);

// The data behind the screen's tables and charts as CSV (frame/reading/screen_parts.h), at any
// time: the runner for --data, the page for its download.
std::string DataCsv(const ScreenServices& screen);

}  // namespace frame
