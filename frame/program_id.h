/*
 * Identifies the suite's programs and turns each into its lower-case name.
 */
#pragma once

#include <string_view>

namespace frame {

// The four programs of the suite.
enum class Program { lindor, eutectic, fexal, solidify };

inline constexpr std::string_view ProgramName(Program program) {
  switch (program) {
    case Program::lindor: return "lindor";
    case Program::eutectic: return "eutectic";
    case Program::fexal: return "fexal";
    case Program::solidify: return "solidify";
  }
  // A value cast from outside the enumerators gets an empty name.
  return {};
}

}  // namespace frame
