/*
 * Reads key notation from left to right into a list of keys, each with an optional arrival time. A
 * time in braces waits in one variable until the next key takes it. The first mistake ends the
 * reading with a message, and the keys read before it stay in the result, so callers must look at
 * the error first.
 */
#include "replay/key_script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace replay {
namespace {

// Two characters, a zero and then the scan code; built from a list because a plain C string would
// end at the zero.
std::string SpecialKey(char scanCode) { return std::string{'\0', scanCode}; }

std::optional<std::string> NamedKey(std::string_view name) {
  static const std::array<std::pair<std::string_view, std::string>, 21> kNames{{
      {"enter", "\r"},
      {"backspace", "\b"},
      {"esc", "\x1b"},
      {"tab", "\t"},
      {"lbrace", "{"},
      {"f1", SpecialKey(59)},
      {"f2", SpecialKey(60)},
      {"f3", SpecialKey(61)},
      {"f4", SpecialKey(62)},
      {"f5", SpecialKey(63)},
      {"f6", SpecialKey(64)},
      {"f7", SpecialKey(65)},
      {"f8", SpecialKey(66)},
      {"f9", SpecialKey(67)},
      {"f10", SpecialKey(68)},
      {"f11", SpecialKey(static_cast<char>(133))},
      {"f12", SpecialKey(static_cast<char>(134))},
      {"up", SpecialKey(72)},
      {"down", SpecialKey(80)},
      {"left", SpecialKey(75)},
      {"right", SpecialKey(77)},
  }};
  for (const auto& [known, key] : kNames) {
    if (known == name) return key;
  }
  return std::nullopt;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  std::optional<std::int64_t> at;
  // The exchange empties the pending time, so it applies to one key and those after it have none.
  const auto add = [&](std::string key) {
    script.keys.push_back(frame::ScriptedKey{std::move(key), std::exchange(at, std::nullopt)});
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      add(std::string(1, text[i]));
      continue;
    }
    const std::size_t close = text.find('}', i);
    if (close == std::string_view::npos) {
      script.error = "unclosed brace in keys: " + std::string(text.substr(i, 20));
      return script;
    }
    // Lowering the name makes {Enter} and {AT 5} work, since the names compared with are in lower
    // case.
    const std::string name = Lower(text.substr(i + 1, close - i - 1));
    i = close;
    if (name.starts_with("at ")) {
      std::string_view number = std::string_view(name).substr(3);
      std::int64_t time = 0;
      // The number must fill the rest of the braces: {at 5x} and a second space before the number
      // are both refused.
      const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), time);
      if (failure != std::errc() || end != number.data() + number.size() || time < 0) {
        script.error = "bad time in {" + name + "}";
        return script;
      }
      // A second time before any key replaces the first: {at 5}{at 9}a gives the key time 9.
      at = time;
      continue;
    }
    std::optional<std::string> key = NamedKey(name);
    if (!key) {
      script.error = "unknown key name {" + name + "}";
      return script;
    }
    add(std::move(*key));
  }
  if (at) script.error = "{at N} must be followed by a key";
  return script;
}

}  // namespace replay
