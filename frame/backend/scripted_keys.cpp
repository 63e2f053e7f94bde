/*
 * Stores a script's keys compactly and finds the few arrival times by binary search. This relies
 * on keys only ever being added at the end, which keeps the timings sorted by key index.
 */
#include "frame/backend/scripted_keys.h"

#include <algorithm>
#include <stdexcept>

namespace frame {

ScriptedKeys::ScriptedKeys(const std::vector<ScriptedKey>& keys) {
  Reserve(keys.size());
  for (const ScriptedKey& key : keys) Add(key.key, key.at);
}

void ScriptedKeys::Add(std::string_view text, std::optional<std::int64_t> at) {
  if (text.size() > kLongestKey) {
    throw std::invalid_argument("a scripted key is at most two bytes, not " +
                                std::to_string(text.size()));
  }
  Key key;
  std::copy(text.begin(), text.end(), key.bytes.begin());
  key.size = static_cast<std::uint8_t>(text.size());
  // Must come before the push_back: the size is still the index this key is about to get.
  if (at) timings_.push_back({keys_.size(), *at});
  keys_.push_back(key);
}

std::string_view ScriptedKeys::Text(std::size_t index) const {
  const Key& key = keys_[index];
  return {key.bytes.data(), key.size};
}

std::optional<std::int64_t> ScriptedKeys::At(std::size_t index) const {
  if (timings_.empty()) return std::nullopt;
  const auto timing = std::lower_bound(
      timings_.begin(), timings_.end(), index,
      [](const Timing& timed, std::size_t wanted) { return timed.index < wanted; });
  // The search may stop at a later key: with keys 3 and 7 timed, asking for 5 finds 7, so 5 has no
  // time.
  if (timing == timings_.end() || timing->index != index) return std::nullopt;
  return timing->at;
}

}  // namespace frame
