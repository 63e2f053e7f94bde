/*
 * Rounds numbers, letters them as text and reads typed text back, keeping no state between calls.
 * CheckTypedNumber has to run before TypedValue, which stops at the first character it cannot use:
 * an unrepaired "1l" would read as 1, not 11. FixTenthText matches the leading blank that
 * NumberText writes.
 */
#include "frame/screen/drawing_space.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace frame {

float RoundWhole(double v) { return static_cast<float>(std::floor(v + 0.5)); }

float RoundTenth(double v) {
  // One half plus 2^-27: a half that the arithmetic left a few units of the last place short
  // still rounds up.
  constexpr double kHalfAndAHair = 0.5 + 1.0 / 134217728.0;
  // Halves go up for negatives too: 0.25 gives 0.3, but -0.25 gives -0.2.
  return static_cast<float>(std::floor(10.0 * v + kHalfAndAHair) / 10.0);
}

std::string NumberText(float v) {
  // Negative zero is not below zero, so it gets the blank.
  std::string text(1, v < 0.0f ? '-' : ' ');
  if (std::isnan(v)) return text + "NaN";
  if (std::isinf(v)) return text + "Inf";
  std::array<char, 32> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7G", std::fabs(static_cast<double>(v)));
  std::string_view magnitude(digits.data());
  // 0.5 becomes " .5", while a plain "0" keeps its digit.
  if (magnitude.starts_with("0.")) magnitude.remove_prefix(1);
  return text.append(magnitude);
}

std::string FixTenthText(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kRepairs{{
      {" 9.899999", " 9.9"},
      {" 9.600001", " 9.6"},
      {" 9.399999", " 9.4"},
      {" 9.100001", " 9.1"},
      {" 8.899999", " 8.9"},
      {" 8.600001", " 8.6"},
      {" 8.399999", " 8.4"},
      {" 8.100001", " 8.1"},
  }};
  for (const auto& [wrong, right] : kRepairs) {
    if (text == wrong) return std::string(right);
  }
  return std::string(text);
}

int CheckTypedNumber(std::string& text) {
  // Index 0 is the blank, which the range test would reject.
  for (std::size_t i = 1; i < text.size(); ++i) {
    char& c = text[i];
    if (c == 'l') c = '1';
    if (c == 'O') c = '0';
    // In ASCII the slash lies between the point and 0, so it needs its own test.
    if (c > '9' || c == '/' || c < '.') return 1;
  }
  return 0;
}

double TypedValue(std::string_view text) {
  std::string number;
  bool pointSeen = false;
  for (char c : text) {
    if (c == ' ' && number.empty()) continue;
    if (c == '.') {
      if (pointSeen) break;
      pointSeen = true;
    } else if (c < '0' || c > '9') {
      break;
    }
    number += c;
  }
  if (number.empty() || number == ".") return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

// At v = 1 the quotient is infinite and the result nearly 0; beyond ±1 it is NaN.
float ArcCos(float v) { return -std::atan(v / std::sqrt(1.0f - v * v)) + 1.5708f; }

}  // namespace frame
