#pragma once

#include "frame/program/program_profile.h"

namespace eutectic {

// What sets eutectic apart in the program frame the suite's programs share.
extern const frame::ProgramProfile kProfile;

}  // namespace eutectic
