#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/headless_display.h"

namespace replay {

// The keys of a script, or the reason the script could not be read.
struct KeyScript {
  std::vector<frame::ScriptedKey> keys;
  std::string error;  // empty when the script is good
};

// Reads the key notation: each character is one key, except names in braces ({enter},
// {backspace}, {esc}, {tab}, {f1} to {f12}, {up}, {down}, {left}, {right}, {lbrace}) and
// {at N}, which makes the next key arrive at program time N.
KeyScript ParseKeyScript(std::string_view text);

}  // namespace replay
