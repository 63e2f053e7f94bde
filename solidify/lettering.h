#pragma once

#include <string_view>

#include "frame/lettering/label.h"
#include "frame/services/screen_services.h"

namespace solidify {

// Plain text lettered from virtual (x, y), after the pen move `lead`, in the pieces long
// labels are drawn in; every capital C is the narrow one.
void LetterText(frame::ScreenServices& screen, float x, float y, std::string_view text,
                const frame::Label& lead = {});

// A short label spelled from plain text with the narrow C.
frame::Label SpellNarrow(std::string_view text);

}  // namespace solidify
