#pragma once

#include "frame/program/program_profile.h"

namespace solidify {

// What sets solidify apart in the program frame the suite's programs share.
extern const frame::ProgramProfile kProfile;

}  // namespace solidify
