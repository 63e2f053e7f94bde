#include "run_speed.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace frame {
namespace {

// The stream's classic locale reads and writes a point whatever the program's locale, and
// it builds everywhere the suite does (the browser's library has no floating from_chars).
std::optional<double> ReadNumber(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double number = 0;
  in >> number;
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<double> ParseSpeed(std::string_view text) {
  const bool decimal =
      !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos &&
      text.find('.') == text.rfind('.') && text.front() != '.' && text.back() != '.';
  if (!decimal) return std::nullopt;
  const std::optional<double> speed = ReadNumber(text);
  if (!speed || *speed < kSlowestSpeed || *speed > kFastestSpeed) return std::nullopt;
  return speed;
}

std::string SpeedText(double speed) {
  // The fewest digits that read back as the same number; a speed in range is never written
  // with an exponent.
  std::string text;
  for (int digits = 1; digits <= 17; ++digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(digits) << speed;
    text = out.str();
    if (ReadNumber(text) == speed) break;
  }
  return text;
}

}  // namespace frame
