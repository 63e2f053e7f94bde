/*
 * Checks the screen services without a real display: the random sequence on two headless displays,
 * key handling by feeding scripted keys to a lambda, and the lettering record by drawing directly
 * on a run's screen. Traps are set before WaitKey, since their handlers run while it waits and
 * untrapped keys become its result.
 */
#include "frame/services/screen_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/backend/headless_display.h"
#include "frame/program/program_frame.h"
#include "frame/services/screen_lettering.h"
#include "replay/scripted_run.h"

namespace frame {
namespace {

TEST(ScreenServices, RandomSequenceIsFixedAndInTheUnitInterval) {
  HeadlessDisplay first({});
  HeadlessDisplay second({});
  ScreenServices a(first);
  ScreenServices b(second);
  // Each bound starts at the opposite end of the interval, so the draws themselves must pull it
  // across.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 10000; ++i) {
    const float value = a.NextRandom();
    ASSERT_EQ(value, b.NextRandom());
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LT(highest, 1.0f);
  EXPECT_LT(lowest, 0.01f);  // and it spreads over the interval
  EXPECT_GT(highest, 0.99f);
}

TEST(ScreenServices, F1DuringItsOwnPauseIsDroppedAndF10StillLeaves) {
  // The pause takes one key; a second F1 inside it is neither a key nor a second pause.
  replay::ScriptedRun run("{f1}{f1}ab");
  std::string after;
  run.Run([&](ScreenServices& screen) {
    screen.TrapKey(TrappedKey::f1, [&screen] { PauseOnF1(screen); });
    // Traced: the first F1 starts the pause, the second is dropped, "a" ends the pause and "b" is
    // returned.
    after = screen.WaitKey();
  });
  EXPECT_EQ(after, "b");

  replay::ScriptedRun leave("{f1}{f10}");
  const replay::RunResult result = leave.Run([&](ScreenServices& screen) {
    screen.TrapKey(TrappedKey::f1, [&screen] { PauseOnF1(screen); });
    // F10 arrives while the F1 handler is still waiting, so its trap must work inside another
    // handler.
    screen.TrapKey(TrappedKey::f10, [&screen] { ExitToMenu(screen); });
    screen.WaitKey();
  });
  EXPECT_EQ(result.ending, replay::RunResult::Ending::menu);
}

TEST(ScreenServices, UntrappedFunctionKeysAreOrdinaryKeys) {
  replay::ScriptedRun run("{f10}");
  std::string key;
  run.Run([&](ScreenServices& screen) { key = screen.WaitKey(); });
  // The explicit length keeps the leading zero byte, at which a plain literal would end.
  EXPECT_EQ(key, std::string("\0D", 2));
}

TEST(ScreenServices, TheLetteringRecordKeepsDrawingsAndErasures) {
  replay::ScriptedRun run("");
  ScreenServices& screen = run.Screen();
  LetterAt(screen, 100.0f, 50.0f, Spell("Alpha"));
  LetterAt(screen, 100.0f, 50.0f, Spell("Alpha"), kBackground);
  screen.PlotPoint(3.0f, 4.0f);
  screen.DrawStrokes("R5");                     // raw strokes are not lettering
  LetterAt(screen, 10.0f, 20.0f, Move("BR3"));  // nor a pen move alone
  // The record halves y, 50 becoming 25, and lettering in the background colour counts as an
  // erasure, with false first.
  const std::vector<LetteringEntry> expected{{true, 100, 25, "Alpha"}, {false, 100, 25, "Alpha"}};
  EXPECT_EQ(screen.Lettering(), expected);
}

}  // namespace
}  // namespace frame
