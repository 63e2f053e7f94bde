/*
 * Carries out a program's screen, keyboard and timing requests on the raster, the text grid and
 * the display. Requests generally begin with Step, where the display may hand in keys; Arrive
 * queues them or runs a trap's handler, so a handler can run before the request does its own work.
 * Drawing shares one pen (penX_, penY_, penLit_) between calls. Prints, labels and erasing fills
 * also update the text grid or shownLettering_, from which the transcript is made.
 */
#include "frame/services/screen_services.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "frame/reading/transcript.h"

namespace frame {
namespace {

// Characters typed beyond this length are neither kept nor echoed; Enter and Backspace still work.
constexpr std::size_t kLongestAnswer = 255;

bool IsLit(int colour) { return colour != kBackground; }

// Rounds down where C++ division rounds towards zero: -1 by 8 gives -1, not 0. The divisor must be
// positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

bool IsPrintable(std::string_view key) { return key.size() == 1 && key[0] >= ' ' && key[0] <= '~'; }

}  // namespace

// arrive_ captures `this`, so it is valid only while this object stays at its address.
ScreenServices::ScreenServices(Display& display)
    : display_(display),
      arrive_([this](std::string key) { Arrive(std::move(key)); }),
      credits_(CreditLines::Of(DeployedCredits())) {}

void ScreenServices::Step() { display_.Step(raster_, arrive_); }

// A key without a handler counts as untrapped and is queued like any other.
ScreenServices::Trap* ScreenServices::TrapFor(std::string_view key) {
  if (key == kF1Key && f1_.handler) return &f1_;
  if (key == kF10Key && f10_.handler) return &f10_;
  return nullptr;
}

// Takes both the keys the display hands in during Step and the one NextKey asks for, so the two
// ways share the same trap rules.
void ScreenServices::Arrive(std::string key) {
  Trap* trap = TrapFor(key);
  if (trap == nullptr) {
    waitingKeys_.push_back(std::move(key));
    return;
  }
  // A trapped key pressed again while its own handler runs (F1 during the pause) is dropped.
  if (trap->running) return;
  if (readingAnswer_ && !trap->keyText.empty()) {
    // The key first types its text into the answer, which ends it; the handler runs before
    // the answer is handed back, so the answer is never evaluated.
    for (char c : trap->keyText) waitingKeys_.emplace_back(1, c);
    pendingAfterAnswer_ = trap;
    return;
  }
  RunTrap(*trap);
}

void ScreenServices::RunTrap(Trap& trap) {
  // A handler may use the screen services and so bring Arrive into play again; the flag must be
  // set before the call for Arrive to see it.
  trap.running = true;
  trap.handler();
  trap.running = false;
}

// Queued keys come before the display is asked, which keeps the typing order.
std::optional<std::string> ScreenServices::NextKey(bool wait) {
  for (;;) {
    if (!waitingKeys_.empty()) {
      std::string key = std::move(waitingKeys_.front());
      waitingKeys_.pop_front();
      return key;
    }
    std::optional<std::string> key = display_.NextKey(raster_, wait);
    if (!key) return std::nullopt;
    Arrive(std::move(*key));
    // An empty queue here means that a trap took the key: a poll then reports no key, while a wait
    // asks the display again.
    if (waitingKeys_.empty() && !wait) return std::nullopt;
  }
}

// The lettering_ record is kept; only what describes the present screen is dropped.
void ScreenServices::ClearShownText() {
  shownLettering_.Clear();
  parts_ = ScreenParts{};
}

void ScreenServices::CoverShownText(const PixelBox& area) {
  shownLettering_.Cover(area, text_);
  // The cells whose middles (3 pixels in from their top left) lie in the area.
  const auto firstCell = [](std::int64_t from) {
    // Cell n has its middle at pixel (n - 1) * 8 + 3. An area from 4 to 11 gives first cell 2 and
    // last cell 2, since it misses the middle at 3 and reaches the one at 11. An area ending at 2
    // gives last cell 0, thus none, which needs the rounding down of FloorDivide.
    return FloorDivide(from - 3 + kCellSize - 1, kCellSize) + 1;
  };
  const auto lastCell = [](std::int64_t to) { return FloorDivide(to - 3, kCellSize) + 1; };
  // Clipping to the grid also bounds the loops when a box reaches far outside the picture.
  const std::int64_t lastRow = std::min<std::int64_t>(kTextRows, lastCell(area.bottom));
  const std::int64_t lastColumn = std::min<std::int64_t>(kTextColumns, lastCell(area.right));
  for (std::int64_t row = std::max<std::int64_t>(1, firstCell(area.top)); row <= lastRow; ++row) {
    for (std::int64_t column = std::max<std::int64_t>(1, firstCell(area.left));
         column <= lastColumn; ++column) {
      text_.CoverCell(static_cast<int>(row), static_cast<int>(column));
    }
  }
}

void ScreenServices::SetScreenMode(int mode) {
  Step();
  mode_ = mode;
  raster_.Clear();
  // The grid's Reset leaves the pixels alone, so the raster is cleared beside it.
  text_.Reset();
  ClearShownText();
}

void ScreenServices::HideKeyLegend() {
  Step();
  keyLegendHidden_ = true;
}

void ScreenServices::ClearScreen() {
  Step();
  raster_.Clear();
  text_.Reset();
  ClearShownText();
}

void ScreenServices::MoveCursor(int row, int column, bool /*cursorVisible*/) {
  Step();
  text_.MoveCursor(row, column);
}

void ScreenServices::PrintText(std::string_view text, bool endLine) {
  Step();
  for (char c : text) text_.Put(c);
  if (endLine) text_.NewLine();
}

void ScreenServices::TabToColumn(int column) {
  Step();
  text_.TabTo(column);
}

void ScreenServices::ShowCursor() {
  // After a full row the column is 81, which has no cell, so the cursor is shown on column 80.
  display_.ShowAnswerCursor(CellPosition{text_.Row(), std::min(text_.Column(), kTextColumns)});
}

// Echoes the typed characters into the grid until Enter arrives. A trapped key with a text of its
// own is held in pendingAfterAnswer_ and handled only at the end.
std::string ScreenServices::ReadAnswer(std::string_view prompt, bool questionMark, bool stayOnRow) {
  Step();
  for (char c : prompt) text_.Put(c);
  if (questionMark) {
    text_.Put('?');
    text_.Put(' ');
  }
  std::string answer;
  // While this is set, Arrive lets a trapped key type its text, and AnswerPointer takes back what
  // has been typed.
  readingAnswer_ = true;
  for (;;) {
    // Renewed before each wait, so a click after three typed characters begins with three
    // Backspaces.
    answerTyped_ = answer.size();
    ShowCursor();
    // No key becomes an empty text, which none of the branches accepts, so the loop waits again.
    const std::string key = NextKey(true).value_or("");
    if (key == "\r") break;
    if (key == "\b") {
      // Backspace on an empty answer is ignored, which protects the prompt from being erased.
      if (!answer.empty()) {
        answer.pop_back();
        text_.EraseBack();
      }
    } else if (IsPrintable(key) && answer.size() < kLongestAnswer) {
      answer += key;
      text_.Put(key[0]);
    }
  }
  readingAnswer_ = false;
  answerTyped_ = 0;
  display_.ShowAnswerCursor(std::nullopt);
  if (!stayOnRow) text_.NewLine();
  // The reading state is already ended, so the handler may read an answer itself. The exchange
  // empties the slot before the handler runs, so such an inner read does not run it again.
  if (Trap* trap = std::exchange(pendingAfterAnswer_, nullptr)) RunTrap(*trap);
  return answer;
}

std::string ScreenServices::PollKey() {
  Step();
  return NextKey(false).value_or("");
}

// Unlike PollKey, which gives an empty text when no key is there, this returns only with a key.
std::string ScreenServices::WaitKey() {
  Step();
  for (;;) {
    if (std::optional<std::string> key = NextKey(true)) return *key;
  }
}

int ScreenServices::CursorRow() {
  Step();
  return text_.Row();
}

void ScreenServices::PlotPoint(float x, float y, int colour) {
  Step();
  // The colour is taken even if a coordinate has no pixel; the pen then stays where it was. Later
  // strokes are drawn in this colour.
  penLit_ = IsLit(colour);
  const std::optional<std::int64_t> px = RoundToPixel(x);
  const std::optional<std::int64_t> py = RoundToPixel(y);
  if (!px || !py) return;
  penX_ = *px;
  penY_ = *py;
  raster_.SetPixel(penX_, penY_, penLit_);
}

void ScreenServices::DrawLine(float x1, float y1, float x2, float y2, int colour, BoxStyle box) {
  Step();
  const std::optional<std::int64_t> fromX = RoundToPixel(x1);
  const std::optional<std::int64_t> fromY = RoundToPixel(y1);
  const std::optional<std::int64_t> toX = RoundToPixel(x2);
  const std::optional<std::int64_t> toY = RoundToPixel(y2);
  // One coordinate without a pixel drops the whole line and leaves the pen in place.
  if (!fromX || !fromY || !toX || !toY) return;
  const bool lit = IsLit(colour);
  switch (box) {
    case BoxStyle::none: raster_.DrawLine(*fromX, *fromY, *toX, *toY, lit); break;
    case BoxStyle::outline: raster_.DrawBox(*fromX, *fromY, *toX, *toY, lit, false); break;
    case BoxStyle::filled:
      raster_.DrawBox(*fromX, *fromY, *toX, *toY, lit, true);
      // Of the box styles, only a fill in the background colour marks text as covered. The corners
      // may come in any order, so min and max sort them into an area.
      if (!lit) {
        CoverShownText({std::min(*fromX, *toX), std::min(*fromY, *toY), std::max(*fromX, *toX),
                        std::max(*fromY, *toY)});
      }
      break;
  }
  // Boxes and lines alike leave the pen at the second point, from which DrawLineTo goes on.
  // penLit_ keeps the colour of the last PlotPoint.
  penX_ = *toX;
  penY_ = *toY;
}

void ScreenServices::DrawLineTo(float x2, float y2, int colour) {
  DrawLine(static_cast<float>(penX_), static_cast<float>(penY_), x2, y2, colour);
}

namespace {

// The given radius is the longer one: radius 100 gives 100 across and 50 down at aspect 0.5, but
// 50 across and 100 down at aspect 2.
struct Radii {
  double x;
  double y;
};

// Below aspect 1 the radius is the horizontal one, from 1 on the vertical one.
Radii EllipseRadii(float radius, float aspect) {
  if (aspect < 1.0f) return {radius, static_cast<double>(radius) * aspect};
  return {static_cast<double>(radius) / aspect, radius};
}

}  // namespace

void ScreenServices::DrawCircle(float x, float y, float radius, int colour, float aspect) {
  // The whole ellipse is the arc of a full turn.
  DrawCircle(x, y, radius, colour, 0.0f, 2.0f * std::numbers::pi_v<float>, aspect);
}

void ScreenServices::DrawCircle(float x, float y, float radius, int colour, float start, float end,
                                float aspect) {
  Step();
  const Radii radii = EllipseRadii(radius, aspect);
  raster_.DrawEllipseArc(x, y, radii.x, radii.y, start, end, IsLit(colour));
  // The pen goes to the centre; a coordinate without a pixel leaves the pen unchanged on that axis
  // alone.
  penX_ = RoundToPixel(x).value_or(penX_);
  penY_ = RoundToPixel(y).value_or(penY_);
}

// Raw strokes carry no text, so they enter neither lettering_ nor shownLettering_.
void ScreenServices::DrawStrokes(std::string_view commands) {
  Step();
  raster_.DrawStrokes(commands, penX_, penY_, penLit_);
}

void ScreenServices::DrawStrokes(const Label& label) {
  Step();
  if (recordLettering_ && !label.text.empty()) {
    lettering_.push_back(LetteringEntry{penLit_, penX_, penY_, label.text});
  }
  if (!label.text.empty()) {
    // Both records use the pen's position before the strokes are drawn, so this must come ahead of
    // the drawing below.
    const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(label, penX_, penY_);
    if (penLit_) {
      shownLettering_.Add(glyphs, text_);
    } else {
      // A label in the background colour is an erasure: it covers whatever lettering or text lies
      // in its glyphs' cells.
      for (const PlacedGlyph& glyph : glyphs) CoverShownText(glyph.Cell());
    }
  }
  raster_.DrawStrokes(label.strokes, penX_, penY_, penLit_);
}

// The state must start nonzero, since the three shift steps turn zero into zero again.
float ScreenServices::NextRandom() {
  Step();
  // xorshift32: one fixed sequence, the same at every start; its top 24 bits make a float
  // in [0, 1) exactly.
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  // The greatest result is 16777215 / 16777216, just below 1.
  return static_cast<float>(randomState_ >> 8) * (1.0f / 16777216.0f);
}

// An empty handler makes the key an ordinary one again.
void ScreenServices::TrapKey(TrappedKey key, std::function<void()> handler) {
  Step();
  (key == TrappedKey::f1 ? f1_ : f10_).handler = std::move(handler);
}

// With a text set, the key pressed during an answer types it and the handler waits; with an empty
// text the handler runs at once, in the middle of the answer.
void ScreenServices::SetKeyText(TrappedKey key, std::string text) {
  Step();
  (key == TrappedKey::f1 ? f1_ : f10_).keyText = std::move(text);
}

// Does not return: the exception unwinds the running program and carries its own copy of the name.
void ScreenServices::RunProgram(std::string_view name) {
  Step();
  throw ProgramSwitch{std::string(name)};
}

bool ScreenServices::CanRunProgram(std::string_view name) {
  Step();
  return display_.CanStartProgram(name);
}

void ScreenServices::Delay(std::int64_t units) {
  Step();
  // Zero or negative units still count as a step but do not pause.
  if (units > 0) display_.Delay(units, raster_);
}

void ScreenServices::PacedPause() {
  Step();
  display_.PacedPause(raster_);
}

// Takes no Step, so asking about the pointer neither brings in keys nor changes the screen.
PointerAnswer ScreenServices::AnswerPointer(PicturePixel pixel) const {
  return AnswerOfTargets(pointerTargets_, pixel, readingAnswer_ ? answerTyped_ : 0);
}

// Returns the targets it replaces, so a wait inside another can put the outer ones back.
PointerTargets ScreenServices::PublishPointerTargets(PointerTargets targets) {
  return std::exchange(pointerTargets_, std::move(targets));
}

// ClearShownText discards these parts, so they have to be declared after the screen is cleared or
// its mode set.
void ScreenServices::DeclareRegions(std::span<const ReadingRegion> regions) {
  parts_.regions.assign(regions.begin(), regions.end());
}

// Begins a new table: rows of the earlier one are dropped.
void ScreenServices::StartResults(std::string_view region, std::string element) {
  parts_.resultsRegion = region;
  parts_.element = std::move(element);
  parts_.results.clear();
}

void ScreenServices::AddResultRow(ResultRow row) { parts_.results.push_back(std::move(row)); }

void ScreenServices::StartChart(ChartData chart) { parts_.chart = std::move(chart); }

void ScreenServices::AddChartPoint(ChartPoint point) {
  // Without a chart begun since the last clearing, the point is dropped.
  if (parts_.chart) parts_.chart->points.push_back(std::move(point));
}

std::string Transcript(const ScreenServices& screen) {
  return Transcript(screen.Text(), screen.ShownLettering(), screen.Picture(), screen.Parts());
}

std::string DataCsv(const ScreenServices& screen) { return DataCsv(screen.Parts()); }

}  // namespace frame
