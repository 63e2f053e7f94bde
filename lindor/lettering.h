#pragma once

#include <string_view>

#include "frame/label.h"
#include "frame/screen_services.h"

namespace lindor {

// `count` copies of one glyph in a row: the cursor blocks that erase a prompt line, the
// underscores of a rule.
frame::Label RepeatedGlyph(const frame::Glyph& glyph, int count);

// Plain text lettered from virtual (x, y), in the pieces long labels are drawn in.
void LetterText(frame::ScreenServices& screen, float x, float y, std::string_view text);

}  // namespace lindor
