#pragma once

#include <string_view>

#include "lindor/lindor.h"

namespace lindor {

// The one number a fraction chart asks for: where it is typed on the text grid, and where and
// how the request for a valid one is lettered when the answer is refused.
struct ChartQuestion {
  int answerRow;
  int answerColumn;
  float retryX;  // virtual position of the request for a valid value
  float retryY;
  int erasingBlocks;  // cursor blocks that wipe the question line before the request
  std::string_view retryText;
  float lowest;  // the range the value must lie in
  float highest;
};

// Reads answers until one whose first character is not beyond the digits in the character set
// (a letter or a colon is; a digit, a point, a sign or a blank is not) has a value in the
// question's range; returns that value, not rounded. The typed text stays on the screen.
float AskChartValue(Lindor& lindor, const ChartQuestion& question);

// The value of a typed answer: leading blanks skipped, an optional sign, then digits up to the
// second point or the first other character; an answer without digits is 0.
float ChartAnswerValue(std::string_view answer);

}  // namespace lindor
