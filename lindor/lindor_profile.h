#pragma once

#include "frame/program/program_profile.h"

namespace lindor {

// What sets lindor apart in the program frame the suite's programs share.
extern const frame::ProgramProfile kProfile;

}  // namespace lindor
