// The readers of typed numbers, given any typed text: the entry check with its repairs, the
// value of a checked number, the phase analysis's checked and rounded answer and a chart's
// answer; and the lettering of any single-precision value (the first four bytes as one).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/program/diagram_view.h"
#include "frame/screen/drawing_space.h"
#include "fuzz/fuzz_check.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The check repairs its text in place, so it gets a copy of the answer behind one blank: typed
// "1l.O" must come back as " 11.0". Typed character i therefore stands at text[i + 1].
void CheckEntryCheck(std::string_view answer) {
  std::string text = " " + std::string(answer);
  const int flag = frame::CheckTypedNumber(text);
  fuzz::Require(flag == 0 || flag == 1, "the entry-error flag is 0 or 1");
  fuzz::Require(text.size() == answer.size() + 1 && text[0] == ' ',
                "the check keeps the text's shape");
  bool onlyNumberCharacters = true;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    const char typed = answer[i];
    const char kept = text[i + 1];
    fuzz::Require(kept == typed || (typed == 'l' && kept == '1') || (typed == 'O' && kept == '0'),
                  "the check repairs only l and O");
    if (!IsDigit(typed) && typed != '.' && typed != 'l' && typed != 'O')
      onlyNumberCharacters = false;
  }
  // An empty answer skips the loop and so must be accepted, as must one with several points such
  // as "1.2.3"; both then still need a value of 0 or more.
  fuzz::Require((flag == 0) == onlyNumberCharacters,
                "an entry error is a character other than digits, points, l and O");
  if (flag == 0) {
    const double value = frame::TypedValue(text);
    fuzz::Require(!std::isnan(value) && value >= 0.0, "a checked number has a value of 0 or more");
  }
}

// Runs the entry check on a copy of its own first, then holds the analysis reader to the same
// verdict and, for a composition, to the same repaired text with its leading blank.
void CheckAnalysisAnswer(std::string_view answer) {
  std::string checked = " " + std::string(answer);
  const bool entryError = frame::CheckTypedNumber(checked) == 1;
  for (const bool isTemperature : {true, false}) {
    const frame::AnalysisNumber number = frame::CheckAnalysisNumber(answer, isTemperature);
    fuzz::Require(number.entryError == entryError, "the analysis refuses what the check refuses");
    if (number.entryError) continue;
    fuzz::Require(!std::isnan(number.value) && number.value >= 0.0f,
                  "an analysis value is 0 or more");
    if (isTemperature) {
      fuzz::Require(std::isinf(number.value) || std::floor(number.value) == number.value,
                    "a temperature is a whole number");
      fuzz::Require(number.text == frame::NumberText(number.value),
                    "a temperature is lettered as its rounded value");
    } else {
      fuzz::Require(number.text == checked, "a composition is lettered as typed, repaired");
    }
  }
}

void CheckChartAnswer(std::string_view answer) {
  const float value = frame::ChartAnswerValue(answer);
  fuzz::Require(!std::isnan(value), "a chart answer has a value");
  const std::size_t start = answer.find_first_not_of(' ');
  // An empty or all-blank answer has no first character, so the npos test must come before the
  // indexing.
  const bool minus = start != std::string_view::npos && answer[start] == '-';
  fuzz::Require(!(value < 0.0f) || minus, "only a minus sign makes a chart answer negative");
}

void CheckLettering(float v) {
  const std::string text = frame::NumberText(v);
  fuzz::Require(text.size() >= 2, "a lettered number has a sign position and a magnitude");
  // Negative zero and NaN are not below 0, so they need a blank here.
  fuzz::Require(text[0] == (v < 0.0f ? '-' : ' '), "the sign position says the sign");
  if (!std::isfinite(v)) return;
  // 0.5 must be lettered " .5"; a plain " 0" passes, since no point follows its zero.
  fuzz::Require(text.compare(1, 2, "0.") != 0, "no zero before the point");
  int significant = 0;
  bool leading = true;
  // Stops at the E so that exponent digits are not counted. Zeros count only after the first other
  // digit: " .00123" has 3 significant digits and " 0" has none.
  for (std::size_t i = 1; i < text.size() && text[i] != 'E'; ++i) {
    if (!IsDigit(text[i])) continue;
    if (text[i] != '0') leading = false;
    if (!leading) ++significant;
  }
  fuzz::Require(significant <= 7, "at most 7 significant digits");
  // strtod skips the leading blank and reads the exponent. The tolerance is relative, about 0.6
  // for 1234567, and is nothing at all for 0, which must read back exactly.
  const double read = std::strtod(text.c_str(), nullptr);
  fuzz::Require(
      std::fabs(read - static_cast<double>(v)) <= 5e-7 * std::fabs(static_cast<double>(v)),
      "the lettering reads back as the value to 7 digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  CheckEntryCheck(answer);
  CheckAnalysisAnswer(answer);
  CheckChartAnswer(answer);
  CheckLettering(frame::ChartAnswerValue(answer));
  // A shorter input cannot fill a float. The bytes are copied as they are, so v may also be an
  // infinity, a NaN or a subnormal value.
  if (size >= sizeof(float)) {
    float v = 0.0f;
    std::memcpy(&v, data, sizeof v);
    CheckLettering(v);
  }
  return 0;
}
