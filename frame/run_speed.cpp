#include "run_speed.h"

#include <array>
#include <charconv>

namespace frame {

std::optional<double> ParseSpeed(std::string_view text) {
  const bool decimal =
      !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos &&
      text.find('.') == text.rfind('.') && text.front() != '.' && text.back() != '.';
  if (!decimal) return std::nullopt;
  double speed = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), speed);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (speed < kSlowestSpeed || speed > kFastestSpeed) return std::nullopt;
  return speed;
}

std::string SpeedText(double speed) {
  // Fixed notation: every speed in range is at most a few digits either side of the point.
  std::array<char, 64> text{};
  const auto [end, failure] =
      std::to_chars(text.data(), text.data() + text.size(), speed, std::chars_format::fixed);
  if (failure != std::errc()) return "1";
  return std::string(text.data(), end);
}

}  // namespace frame
