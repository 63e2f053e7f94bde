#include "frame/settings/run_speed.h"

#include <clocale>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace frame {
namespace {

// The nearest double to a decimal text of digits and a point, whatever the program's locale:
// the point becomes the locale's own before strtod reads it. Reading does without streams,
// whose locale machinery would add some 50 KB to the browser's module (its library has no
// floating from_chars either).
std::optional<double> ReadNumber(std::string_view text) {
  std::string number(text);
  const std::string_view point = std::localeconv()->decimal_point;
  if (const auto at = number.find('.'); at != std::string::npos) number.replace(at, 1, point);
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size()) return std::nullopt;
  return value;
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
