/*
 * Checks the run speed in both directions: ParseSpeed turns plain decimal text within 0.25 to 8
 * into the nearest double and refuses other text with nullopt, and SpeedText writes a double so
 * that ParseSpeed gives the same one back. The tests call both directly. The one state they touch
 * is the process-wide numeric locale, which the middle test changes and puts back.
 */
#include "frame/settings/run_speed.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <string_view>

namespace frame {
namespace {

TEST(RunSpeed, ReadsPlainDecimalsInRangeToTheNearestDouble) {
  struct Case {
    std::string_view text;
    std::optional<double> speed;
  };
  const Case cases[] = {
      {"1", 1},
      {"0.25", 0.25},
      {"8", 8},
      {"08.000", 8},
      {"1.1", 1.1},
      {"0.3", 0.3},
      {"7.999999999999999999999", 8},  // nearer to 8 than to any other double
      // Exactly halfway between 2 and the next double: ties go to the even one.
      {"2.0000000000000002220446049250313080847263336181640625", 2},
      {"2.0000000000000002220446049250313080847263336181640626", 2.0000000000000004},
      {"", std::nullopt},
      {"0.2", std::nullopt},
      {"8.000001", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1..5", std::nullopt},
      {"1.5.1", std::nullopt},
      {"+2", std::nullopt},
      {"-2", std::nullopt},
      {"2e0", std::nullopt},
      {"0x2", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"2,5", std::nullopt},
      {"inf", std::nullopt},
      {std::string_view("2\0", 2), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    // Compared exactly, without a tolerance, so a result one double away from the nearest fails.
    EXPECT_EQ(ParseSpeed(c.text), c.speed);
  }
}

TEST(RunSpeed, ReadsAPointAndWritesOneWhateverTheLocale) {
  // A locale whose decimal point is a comma, where the machine has one.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", "C.UTF-8", "C"}) {
    // A null return means the machine lacks that locale and leaves the current one in force, so
    // the next name is tried.
    if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
    comma = std::string_view(std::localeconv()->decimal_point) == ",";
    break;
  }
  EXPECT_EQ(ParseSpeed("1.5"), 1.5);
  EXPECT_EQ(ParseSpeed("1,5"), std::nullopt);
  EXPECT_EQ(SpeedText(1.5), "1.5");
  // Restored before the skip, because GTEST_SKIP returns from the test at once.
  std::setlocale(LC_NUMERIC, before.c_str());
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
}

TEST(RunSpeed, WritesTheShortestTextThatReadsBackTheSame) {
  // 7.999999999999999 lies just below 8, so a text cut too short would read back as 8.
  for (const double speed : {0.25, 0.5, 1.0, 1.1, 2.0 / 3.0, 4.0, 7.999999999999999, 8.0}) {
    SCOPED_TRACE(speed);
    const std::string text = SpeedText(speed);
    EXPECT_EQ(ParseSpeed(text), speed);
  }
  EXPECT_EQ(SpeedText(0.25), "0.25");
  EXPECT_EQ(SpeedText(8), "8");
  EXPECT_EQ(SpeedText(1.1), "1.1");
}

}  // namespace
}  // namespace frame
