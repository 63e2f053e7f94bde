/*
 * Reads a script in one pass from left to right. A character outside braces is a key by itself; a
 * braced name is lowered, then tried as a time, as a point and last as a name in the key table. A
 * time waits in `at` until the next key or click takes it. The first mistake ends the reading with
 * `error` set, while the keys read before it stay in `keys`, so only `error` tells a good script
 * from a broken one.
 */
#include "frame/backend/key_notation.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

#include "frame/backend/echoed_text.h"

namespace frame {
namespace {

// How much of a key name, or of the script after an unclosed brace, a reason quotes.
constexpr std::size_t kLongestQuote = 24;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for a negative char, so each byte goes through unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "X,Y": a pixel of the picture.
std::optional<PicturePixel> ReadPixel(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // from_chars stops at the first character it cannot use, so the end is compared too: "12x", " 5"
  // and "" all give nothing. In "3,4,5" the Y part is "4,5" and fails the same way.
  const auto whole = [](std::string_view number, int below) -> std::optional<int> {
    int value = 0;
    const auto [end, failure] =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (failure != std::errc() || end != number.data() + number.size()) return std::nullopt;
    if (value < 0 || value >= below) return std::nullopt;
    return value;
  };
  const std::optional<int> x = whole(text.substr(0, comma), kRasterWidth);
  const std::optional<int> y = whole(text.substr(comma + 1), kRasterHeight);
  if (!x || !y) return std::nullopt;
  return PicturePixel{*x, *y};
}

}  // namespace

std::optional<std::string_view> KeyTextNamed(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.text;
  }
  return std::nullopt;
}

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  script.keys.Reserve(text.size());  // each key takes at least one character of the script
  std::optional<std::int64_t> at;
  const auto add = [&](std::string_view key) {
    // The exchange empties `at`, so a time holds for one key: in {at 50}ab only the a gets 50.
    script.keys.Add(key, std::exchange(at, std::nullopt));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      add(text.substr(i, 1));
      continue;
    }
    const std::size_t close = text.find('}', i);
    if (close == std::string_view::npos) {
      script.error = "unclosed brace in keys: " + EchoedText(text.substr(i), kLongestQuote);
      return script;
    }
    const std::string_view typed = text.substr(i + 1, close - i - 1);
    const std::string name = Lower(typed);
    // The loop's ++i then steps past the closing brace.
    i = close;
    if (name.starts_with("at ")) {
      std::string_view number = std::string_view(name).substr(3);
      std::int64_t time = 0;
      const auto [end, failure] =
          std::from_chars(number.data(), number.data() + number.size(), time);
      if (failure != std::errc() || end != number.data() + number.size() || time < 0) {
        script.error = "bad time in {" + EchoedText(typed, kLongestQuote) + "}";
        return script;
      }
      // A second {at N} before a key replaces the first.
      at = time;
      continue;
    }
    if (name.starts_with("point ")) {
      const std::optional<PicturePixel> pixel = ReadPixel(std::string_view(name).substr(6));
      if (!pixel) {
        script.error = "bad point in {" + EchoedText(typed, kLongestQuote) +
                       "}: X from 0 to 639, Y from 0 to 199";
        return script;
      }
      script.keys.AddPoint(*pixel, std::exchange(at, std::nullopt));
      continue;
    }
    const std::optional<std::string_view> key = KeyTextNamed(name);
    if (!key) {
      script.error = "unknown key name {" + EchoedText(typed, kLongestQuote) + "}";
      return script;
    }
    add(*key);
  }
  if (at) script.error = "{at N} must be followed by a key";
  return script;
}

}  // namespace frame
