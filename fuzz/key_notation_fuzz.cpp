// The key notation of the runner's --keys and --keys-file, read from any text: it reads or
// refuses with a reason, never crashes, reads a {point X,Y} as a click on a pixel of the picture,
// and what it reads does not depend on the case of the names or on where the text is cut between
// two keys.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/key_notation.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Reading {
  std::vector<frame::ScriptedKey> keys;
  bool refused = false;
};

Reading Read(std::string_view text) {
  const frame::KeyScript script = frame::ParseKeyScript(text);
  Reading reading{{}, !script.error.empty()};
  for (const frame::ScriptedKey& key : script.keys) reading.keys.push_back(key);
  return reading;
}

// The text with every letter inside braces in capitals.
std::string NamesInCapitals(std::string_view text) {
  std::string capitals(text);
  bool inside = false;
  for (char& c : capitals) {
    if (c == '{') inside = true;
    if (c == '}') inside = false;
    if (inside) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return capitals;
}

void CheckKeys(const Reading& reading, std::string_view text) {
  if (reading.refused) return;
  fuzz::Require(reading.keys.size() <= text.size(), "no more keys than characters");
  for (const frame::ScriptedKey& key : reading.keys) {
    if (key.point) {
      // A click instead of a key: a pixel of the picture, no key text of its own.
      fuzz::Require(key.key.empty(), "a click types no text of its own");
      fuzz::Require(
          key.point->x >= 0 && key.point->x < 640 && key.point->y >= 0 && key.point->y < 200,
          "a click is on a pixel of the picture");
    } else {
      // A character as itself, or a special key as "\0" and its code.
      fuzz::Require(key.key.size() == 1 || (key.key.size() == 2 && key.key[0] == '\0'),
                    "a key is one character or a special key");
    }
    fuzz::Require(!key.at || *key.at >= 0, "a key's time is never negative");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Reading whole = Read(text);
  CheckKeys(whole, text);

  const Reading capitals = Read(NamesInCapitals(text));
  fuzz::Require(capitals.refused == whole.refused && capitals.keys == whole.keys,
                "names are read in any case");

  // Two texts that read well on their own read as one, their keys one after the other.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  const Reading head = Read(text.substr(0, cut));
  const Reading tail = Read(text.substr(cut));
  if (!head.refused && !tail.refused) {
    std::vector<frame::ScriptedKey> joined = head.keys;
    joined.insert(joined.end(), tail.keys.begin(), tail.keys.end());
    fuzz::Require(!whole.refused && whole.keys == joined, "a text cut between keys reads the same");
  }
  return 0;
}
