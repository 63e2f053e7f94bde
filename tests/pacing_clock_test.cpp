#include "frame/backend/pacing_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace frame {
namespace {

TEST(PacingClock, DeadlinesCountFromTheStartSoDrawingTimeComesOutOfThePauses) {
  PacingClock clock(1000);
  clock.Restart(1'000'000);
  EXPECT_EQ(clock.Pause(clock.UnitsToMicros(10), 1'000'000), 1'010'000);
  // 3 ms of drawing after the first deadline: the next 10 ms pause ends 10 ms after it.
  EXPECT_EQ(clock.Pause(clock.UnitsToMicros(10), 1'013'000), 1'020'000);
}

TEST(PacingClock, FarBehindItStartsAgainFromNowAndThePauseIsSeenInFull) {
  PacingClock clock(1000);
  clock.Restart(0);
  EXPECT_EQ(clock.Pause(4000, 0), 4000);
  EXPECT_EQ(clock.Pause(4000, 58'001), 62'001);  // 50.001 ms behind the deadline of 8000
  EXPECT_EQ(clock.Pause(4000, 62'001), 66'001);
}

TEST(PacingClock, PausesAreWholeUnitsFromNoneToAYear) {
  PacingClock clock(1000);
  EXPECT_EQ(clock.WholeUnits(-5), 0);
  EXPECT_EQ(clock.WholeUnits(700), 700);
  EXPECT_EQ(clock.WholeUnits(INT64_MAX), std::int64_t{365} * 24 * 3600 * 1000);
  EXPECT_EQ(clock.UnitsToMicros(7), 7000);
}

TEST(PacingClock, AtASpeedEveryDeadlineComesThatManyTimesSooner) {
  struct Case {
    double speed;
    std::int64_t afterOnePause;  // 10 ms, from a start at 0
    std::int64_t afterThousand;  // 1000 pauses of 1 ms and one paced pause of 4 ms
  };
  const Case cases[] = {
      {1, 10'000, 1'004'000}, {4, 2'500, 251'000}, {0.25, 40'000, 4'016'000},
      {3, 3'333, 334'667},     // the program's time is scaled as a whole, not pause by pause
      {20, 1'250, 125'500},    // out of range: the fastest speed
      {0, 40'000, 4'016'000},  // and the slowest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    PacingClock clock(1000, c.speed);
    clock.Restart(0);
    EXPECT_EQ(clock.Pause(clock.UnitsToMicros(10), 0), c.afterOnePause);
    clock.Restart(0);
    std::int64_t deadline = 0;
    for (int i = 0; i < 1000; ++i) deadline = clock.Pause(clock.UnitsToMicros(1), deadline);
    EXPECT_EQ(clock.Pause(PacingClock::kPacedPauseMicros, deadline), c.afterThousand);
  }
  // Falling behind is judged on the scaled deadline: at speed 4, 60 ms late starts again.
  PacingClock fast(1000, 4);
  fast.Restart(0);
  EXPECT_EQ(fast.Pause(40'000, 0), 10'000);
  EXPECT_EQ(fast.Pause(40'000, 80'000), 90'000);
}

TEST(PacingClock, ASpeedChangedMidPauseRunsOnlyTheRestAtTheNewSpeed) {
  struct Case {
    const char* what;
    double before;
    double after;
    std::int64_t changeAt;      // during a first pause of 1 s from 0
    std::int64_t newDeadline;   // of that pause
    std::int64_t nextDeadline;  // of a second pause of 1 s, begun at the new deadline
  };
  const Case cases[] = {
      {"faster 0.4 s into the pause", 1, 2, 400'000, 700'000, 1'200'000},
      {"slower 0.1 s into the pause", 2, 0.5, 100'000, 1'700'000, 3'700'000},
      {"at its start", 1, 4, 0, 250'000, 500'000},
      {"to the same speed", 4, 4, 100'000, 250'000, 500'000},
      {"to a speed out of range", 1, 100, 500'000, 562'500, 687'500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PacingClock clock(1000, c.before);
    clock.Restart(0);
    clock.Pause(1'000'000, 0);
    EXPECT_EQ(clock.ChangeSpeed(c.after, c.changeAt), c.newDeadline);
    EXPECT_EQ(clock.Pause(1'000'000, c.newDeadline), c.nextDeadline);
  }
}

TEST(PacingClock, ASpeedChangedWhileBehindKeepsCatchingUpFromTheMissedDeadline) {
  PacingClock clock(1000);
  clock.Restart(0);
  EXPECT_EQ(clock.Pause(10'000, 0), 10'000);
  // 20 ms late at the change: the pause is over, and the next one still counts from 10 ms.
  EXPECT_EQ(clock.ChangeSpeed(4, 30'000), 10'000);
  EXPECT_EQ(clock.Pause(40'000, 30'000), 20'000);
  EXPECT_EQ(clock.Speed(), 4);
}

}  // namespace
}  // namespace frame
