#pragma once

#include "frame/program/program_profile.h"

namespace fexal {

// What sets fexal apart in the program frame the suite's programs share.
extern const frame::ProgramProfile kProfile;

}  // namespace fexal
