/*
 * Pins down the exact values and texts of the drawing and number helpers: scaling, rounding,
 * number texts, the check of typed numbers and the arc cosine. Most cases sit on an edge, such as
 * a half, a float just below it or a text one character away from being repaired. Typed text goes
 * through CheckTypedNumber's repair and is then read by TypedValue, and each is tested by itself.
 */
#include "frame/screen/drawing_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace frame {
namespace {

TEST(DrawingSpace, ScalesMapTheVirtualSpaceOntoThePixels) {
  EXPECT_EQ(ScaleX(640.0f), 640.0f);
  EXPECT_EQ(ScaleY(400.0f), 200.0f);
  EXPECT_EQ(ScaleY(375.0f), 187.5f);
  EXPECT_EQ(ScaleY(25.0f), 12.5f);
  // PixelStep turns pixels into virtual units: 12 pixels down are 24 units, so 15 + 24 = 39 scales
  // to 19.5, which is 7.5 + 12.
  EXPECT_EQ(ScaleY(15.0f + PixelStep(12.0f)), ScaleY(15.0f) + 12.0f);
}

TEST(DrawingSpace, RoundWholeRoundsHalvesUpwards) {
  EXPECT_EQ(RoundWhole(724.5), 725.0f);
  EXPECT_EQ(RoundWhole(724.6), 725.0f);
  // Upwards means towards positive infinity, so -2.5 gives -2, where std::round would give -3.
  EXPECT_EQ(RoundWhole(-2.5), -2.0f);
  EXPECT_EQ(RoundWhole(0.0), 0.0f);
}

TEST(DrawingSpace, RoundTenthWorksOnTheExactValueItIsGiven) {
  struct Case {
    // A double, so that a float widens unchanged: 45.55 rounds to 45.6, while 45.55f lies just
    // below the half and gives 45.5.
    double value;
    float tenth;
  };
  const Case cases[] = {
      {2.25, 2.3f},
      {0.35f, 0.3f},  // stored as 0.3499999940
      // The nearest float to 0.45 is 0.449999988, below the half.
      {0.45f, 0.4f},
      // The next float up, 0.4500000179, is above it.
      {std::nextafter(0.45f, 1.0f), 0.5f},
      {45.55, 45.6f},
      {45.55f, 45.5f},
      {12.34, 12.3f},
      {0.0, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTenth(c.value), c.tenth) << c.value;
}

TEST(DrawingSpace, NumberTextForms) {
  struct Case {
    float value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {45.0f, " 45"},   {0.5f, " .5"},     {12.25f, " 12.25"}, {0.0f, " 0"},
      {-3.5f, "-3.5"},  {9.9f, " 9.9"},    {100.0f, " 100"},   {197.0f, " 197"},
      {-40.0f, "-40"},  {725.0f, " 725"},  {99.7f, " 99.7"},   {1234.5f, " 1234.5"},
      {0.05f, " .05"},  {-0.0f, " 0"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(DrawingSpace, EveryTenthUpTo1000ConvertsToItsPlainForm) {
  for (int tenths = 0; tenths <= 10000; ++tenths) {
    const float value = RoundTenth(tenths / 10.0);
    std::string expected = std::string(" ").append(std::to_string(tenths / 10));
    if (tenths % 10 != 0) expected.append(".").append(std::to_string(tenths % 10));
    // Below one the zero before the point is dropped, so 5 tenths are " .5"; zero itself stays "
    // 0".
    if (tenths < 10 && tenths % 10 != 0) {
      expected = std::string(" .").append(std::to_string(tenths % 10));
    }
    ASSERT_EQ(NumberText(value), expected);
    // Texts already in plain form must pass through the repair untouched.
    ASSERT_EQ(FixTenthText(NumberText(value)), expected);
  }
}

TEST(DrawingSpace, FixTenthTextRepairsOnlyItsEightTexts) {
  EXPECT_EQ(FixTenthText(" 9.899999"), " 9.9");
  EXPECT_EQ(FixTenthText(" 8.100001"), " 8.1");
  EXPECT_EQ(FixTenthText(" 9.9"), " 9.9");
  // Contains the digits of a repairable text, yet stays: the whole text has to match.
  EXPECT_EQ(FixTenthText(" 19.899999"), " 19.899999");
}

// Letters that look like digits are repaired next to real digits, "1O0" to " 100", but refused on
// their own. Signs, exponents, slashes and inner blanks are refused. An empty entry or a second
// point passes, and TypedValue copes with both.
TEST(DrawingSpace, CheckTypedNumberRepairsAndRejects) {
  struct Case {
    const char* typed;  // as typed, before the caller's blank
    int entryError;
    const char* repaired;
  };
  // clang-format off
  const Case cases[] = {
      {"1O0", 0, " 100"}, {"12l", 0, " 121"}, {"-5", 1, " -5"},   {"5E2", 1, " 5E2"},
      {"1/2", 1, " 1/2"}, {"", 0, " "},       {"1.2.3", 0, " 1.2.3"}, {"1 2", 1, " 1 2"},
      {"+4", 1, " +4"},   {"o", 1, " o"},     {"L", 1, " L"},     {"I", 1, " I"},
      {".", 0, " ."},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string text = std::string(" ") + c.typed;
    EXPECT_EQ(CheckTypedNumber(text), c.entryError) << c.typed;
    // The text is compared only for accepted entries.
    if (c.entryError == 0) {
      EXPECT_EQ(text, c.repaired) << c.typed;
    }
  }
}

TEST(DrawingSpace, TypedValueReadsUpToTheSecondPoint) {
  EXPECT_EQ(TypedValue(" 724.6"), 724.6);
  EXPECT_EQ(TypedValue(" "), 0.0);
  EXPECT_EQ(TypedValue(" ."), 0.0);
  EXPECT_EQ(TypedValue(" .5"), 0.5);
  EXPECT_EQ(TypedValue(" 1.2.3"), 1.2);
  EXPECT_EQ(TypedValue(" 12."), 12.0);
  EXPECT_TRUE(std::isfinite(TypedValue(" " + std::string(300, '9'))));
  // 400 nines exceed the range of a double; the result must still compare as huge, not fall back
  // to zero.
  EXPECT_GT(TypedValue(" " + std::string(400, '9')), 1e308);
}

TEST(DrawingSpace, ArcCosUsesItsOwnConstant) {
  // Half of pi is 1.5707963, about 3.7e-6 away from 1.5708, so the tolerance of 1e-6 tells the
  // function's own constant from the library's acos.
  EXPECT_NEAR(ArcCos(0.0f), 1.5708f, 1e-6f);
  EXPECT_NEAR(ArcCos(0.5f), 1.0472f, 1e-4f);
}

}  // namespace
}  // namespace frame
