#include <gtest/gtest.h>

#include <cstdint>

#include "frame/backend/pacing_clock.h"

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

}  // namespace
}  // namespace frame
