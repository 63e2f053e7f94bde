// What the two fraction charts share: the typed number each of them asks for. The charts
// themselves are drawn by composition_chart.cpp and temperature_chart.cpp.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "frame/stroke_font.h"
#include "lindor/chart_question.h"
#include "lindor/lettering.h"

namespace lindor {

float ChartAnswerValue(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && answer[i] == ' ') ++i;
  std::string number;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) number += answer[i++];
  bool pointSeen = false;
  bool digitSeen = false;
  for (; i < answer.size(); ++i) {
    const char c = answer[i];
    if (c == '.') {
      if (pointSeen) break;
      pointSeen = true;
    } else if (c >= '0' && c <= '9') {
      digitSeen = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digitSeen) return 0.0f;
  const double value = std::strtod(number.c_str(), nullptr);
  // Hundreds of typed digits are beyond single precision: they are an infinitely large value,
  // which every range refuses.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0.0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

float AskChartValue(Lindor& lindor, const ChartQuestion& question) {
  frame::ScreenServices& screen = lindor.screen;
  for (;;) {
    screen.MoveCursor(question.answerRow, question.answerColumn);
    const std::string answer = screen.ReadAnswer("", false, false);
    // Only the first character is checked: a minus sign or a blank passes, a letter does not.
    if (!answer.empty() && static_cast<unsigned char>(answer.front()) <= '9') {
      const float value = ChartAnswerValue(answer);
      if (!(value < question.lowest || value > question.highest)) return value;
    }
    frame::LetterAt(screen, question.retryX, question.retryY,
                    RepeatedGlyph(frame::glyph::cursorBlock, question.erasingBlocks),
                    frame::kBackground);
    LetterText(screen, question.retryX, question.retryY, question.retryText);
  }
}

}  // namespace lindor
