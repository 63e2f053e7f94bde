#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// How many times as fast as written a program's delays and paced pauses run: for a lecture
// that cannot wait four minutes for an anneal, or a class that wants it slower. The program's
// own clock in delay units does not change with it; only the time a backend waits does.
inline constexpr double kSlowestSpeed = 0.25;
inline constexpr double kFastestSpeed = 8;

// What a speed must look like, for the message that rejects one.
inline constexpr std::string_view kSpeedRule = "a number from 0.25 to 8, such as 0.5 or 2";

// A plain decimal number (digits with at most one point inside them: no sign, exponent or
// spaces) from the slowest to the fastest speed; nullopt for anything else.
std::optional<double> ParseSpeed(std::string_view text);

// The shortest text that ParseSpeed reads back as exactly `speed`.
std::string SpeedText(double speed);

}  // namespace frame
