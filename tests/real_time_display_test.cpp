// The presentation rule the window and the browser page share, on a screen of its own with a
// clock the test sets: when frames are shown, what a frame sends, when a program counts as
// waiting, and how keys and pauses pass through a step.

#include "frame/backend/real_time_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frame {
namespace {

class TestScreen final : public RealTimeDisplay {
 public:
  TestScreen() { StartClocks(0); }

  using RealTimeDisplay::Idle;
  using RealTimeDisplay::NeedsPresent;
  using RealTimeDisplay::Present;

  std::optional<std::string> NextKey(const Raster&, bool) override { return std::nullopt; }
  void ShowAnswerCursor(std::optional<CellPosition>) override { MarkViewChanged(); }

  // A key that reaches the screen at its next chance to take in input.
  void Receive(std::string key) { received_.push_back(std::move(key)); }
  void TypeAhead(std::string key) { Keys().Push(std::move(key)); }

  std::int64_t now = 0;
  int clockReads = 0;
  std::vector<bool> frames;  // per frame: whether it sent the picture
  std::optional<std::int64_t> slept;

 private:
  std::int64_t NowMicros() override {
    ++clockReads;
    return now;
  }
  void ShowFrame(const Raster&, bool changed) override { frames.push_back(changed); }
  void TakeInput() override {
    for (std::string& key : received_) Keys().Push(std::move(key));
    received_.clear();
  }
  void SleepFor(std::int64_t micros, const Raster&) override { slept = micros; }

  std::vector<std::string> received_;
};

TEST(RealTimeDisplay, ADrawingProgramIsShownAtMostSixtyTimesASecondAndReadsTheClockSeldom) {
  TestScreen screen;
  Raster picture;
  constexpr int kSteps = 128 * 1000;
  constexpr std::int64_t kStepMicros = 10;
  for (int i = 0; i < kSteps; ++i) {
    picture.SetPixel(i % kRasterWidth, i / kRasterWidth % kRasterHeight, i % 3 != 0);
    screen.now += kStepMicros;
    screen.Step(picture, [](const std::string&) {});
  }
  const std::int64_t elapsed = kSteps * kStepMicros;
  const auto frames = static_cast<std::int64_t>(screen.frames.size());
  // A frame falls due a period after the last, and is shown at the next step that looks at
  // the clock, which is at most 128 steps later.
  const std::int64_t checkMicros = RealTimeDisplay::kStepsPerClockCheck * kStepMicros;
  EXPECT_LE(frames, elapsed / RealTimeDisplay::kFramePeriodMicros + 1);
  EXPECT_GE(frames, elapsed / (RealTimeDisplay::kFramePeriodMicros + checkMicros));
  EXPECT_LE(screen.clockReads, kSteps / RealTimeDisplay::kStepsPerClockCheck + frames + 1);
  for (const bool sent : screen.frames) EXPECT_TRUE(sent);
}

TEST(RealTimeDisplay, AFrameSendsThePictureOnlyWhenAPixelChanged) {
  TestScreen screen;
  std::optional<Raster> picture(std::in_place);
  picture->SetPixel(1, 1, true);
  const struct {
    const char* what;
    std::function<void()> change;
    std::optional<bool> frame;  // none: no frame at all; false: the view alone
  } steps[] = {
      {"the first picture", [] {}, true},
      {"nothing", [] {}, std::nullopt},
      {"a pixel set to its own colour", [&] { picture->SetPixel(1, 1, true); }, std::nullopt},
      {"a pixel changed", [&] { picture->SetPixel(2, 1, true); }, true},
      {"a pixel changed and changed back",
       [&] {
         picture->SetPixel(3, 1, true);
         picture->SetPixel(3, 1, false);
       },
       true},
      {"a cursor over the picture",
       [&] {
         screen.ShowAnswerCursor(CellPosition{1, 1});
       },
       false},
      {"the same pixels assigned", [&] { *picture = Raster(*picture); }, std::nullopt},
      // A raster made where the last one stood, with as many changes behind it: another picture.
      {"another raster in its place",
       [&] {
         const std::uint64_t revision = picture->Revision();
         picture.emplace();
         while (picture->Revision() < revision)
           picture->SetPixel(static_cast<std::int64_t>(picture->Revision()), 5, true);
         ASSERT_EQ(picture->Revision(), revision);
       },
       true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    screen.frames.clear();
    step.change();
    screen.Present(*picture);
    if (step.frame) {
      ASSERT_EQ(screen.frames.size(), 1u);
      EXPECT_EQ(screen.frames[0], *step.frame);
    } else {
      EXPECT_TRUE(screen.frames.empty());
    }
    EXPECT_FALSE(screen.NeedsPresent(*picture));
  }
}

TEST(RealTimeDisplay, AProgramWhosePictureStandsStillIsIdle) {
  TestScreen screen;
  Raster picture;
  picture.SetPixel(1, 1, true);
  screen.now = 1'000'000;
  screen.Present(picture);
  const std::int64_t shown = screen.now;
  EXPECT_FALSE(screen.Idle(picture, shown + RealTimeDisplay::kIdleAfterMicros));
  EXPECT_TRUE(screen.Idle(picture, shown + RealTimeDisplay::kIdleAfterMicros + 1));
  // A frame without a new picture does not wake it; a change waiting to be shown does.
  screen.now += 2 * RealTimeDisplay::kIdleAfterMicros;
  screen.Present(picture);
  EXPECT_TRUE(screen.Idle(picture, screen.now));
  picture.SetPixel(2, 1, true);
  EXPECT_FALSE(screen.Idle(picture, screen.now));
  screen.Present(picture);
  EXPECT_FALSE(screen.Idle(picture, screen.now + RealTimeDisplay::kIdleAfterMicros));
  screen.ShowAnswerCursor(CellPosition{1, 1});
  EXPECT_FALSE(screen.Idle(picture, screen.now + 2 * RealTimeDisplay::kIdleAfterMicros));
}

TEST(RealTimeDisplay, AStepHandsOverWaitingKeysAtOnceAndReceivedOnesAtAFrame) {
  TestScreen screen;
  Raster picture;
  std::vector<std::string> arrived;
  const auto arrive = [&](std::string key) { arrived.push_back(std::move(key)); };
  screen.Receive("a");
  screen.Receive("b");
  screen.Step(picture, arrive);  // the first step looks at the clock, and a frame is due
  EXPECT_EQ(arrived, (std::vector<std::string>{"a", "b"}));
  screen.Receive("c");
  screen.TypeAhead("d");
  screen.now += 1;
  screen.Step(picture, arrive);  // no frame: "c" has not been taken in yet
  EXPECT_EQ(arrived, (std::vector<std::string>{"a", "b", "d"}));
  screen.now += RealTimeDisplay::kFramePeriodMicros;
  for (int i = 0; i < RealTimeDisplay::kStepsPerClockCheck; ++i) screen.Step(picture, arrive);
  EXPECT_EQ(arrived, (std::vector<std::string>{"a", "b", "d", "c"}));
}

TEST(RealTimeDisplay, DelaysSleepWholeUnitsAndPacedPausesTheirOwnLength) {
  TestScreen screen;
  const Raster picture;
  screen.Delay(1, picture);
  const std::int64_t unit = screen.slept.value();
  EXPECT_GT(unit, 0);
  screen.Delay(250, picture);
  EXPECT_EQ(screen.slept, 250 * unit);
  screen.Delay(-3, picture);
  EXPECT_EQ(screen.slept, 0);
  screen.PacedPause(picture);
  EXPECT_EQ(screen.slept, PacingClock::kPacedPauseMicros);
}

TEST(WritePictureWords, WritesOpaqueWhiteAndBlackRowsApartAndLeavesTheGapAlone) {
  Raster picture;
  picture.SetPixel(0, 0, true);
  picture.SetPixel(639, 199, true);
  constexpr std::size_t kWordsPerRow = kRasterWidth + 3;
  constexpr std::uint32_t kUntouched = 0x12345678u;
  std::vector<std::uint32_t> rows(kWordsPerRow * kRasterHeight, kUntouched);
  WritePictureWords(picture, rows.data(), kWordsPerRow);
  EXPECT_EQ(rows[0], 0xFFFFFFFFu);
  EXPECT_EQ(rows[1], 0xFF000000u);
  EXPECT_EQ(rows[kRasterWidth], kUntouched);
  EXPECT_EQ(rows[kWordsPerRow], 0xFF000000u);
  EXPECT_EQ(rows[199 * kWordsPerRow + 639], 0xFFFFFFFFu);
  EXPECT_EQ(rows[199 * kWordsPerRow + 638], 0xFF000000u);
}

}  // namespace
}  // namespace frame
