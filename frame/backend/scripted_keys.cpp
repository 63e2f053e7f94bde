/*
 * Appends keys and clicks to one sequence and finds them again by position. Key text sits in a
 * small fixed record, while times and click pixels go to side lists, tagged with the position they
 * belong to. That position is the sequence's length before the push, so a side entry must be
 * written before its key. Since positions only grow, both side lists stay sorted, which the binary
 * searches in Point and At rely on.
 */
#include "frame/backend/scripted_keys.h"

#include <algorithm>
#include <stdexcept>

namespace frame {

ScriptedKeys::ScriptedKeys(const std::vector<ScriptedKey>& keys) {
  Reserve(keys.size());
  for (const ScriptedKey& key : keys) {
    if (key.point) {
      AddPoint(*key.point, key.at);
    } else {
      Add(key.key, key.at);
    }
  }
}

void ScriptedKeys::Add(std::string_view text, std::optional<std::int64_t> at) {
  if (text.size() > kLongestKey) {
    throw std::invalid_argument("a scripted key is at most two bytes, not " +
                                std::to_string(text.size()));
  }
  Key key;
  std::copy(text.begin(), text.end(), key.bytes.begin());
  key.size = static_cast<std::uint8_t>(text.size());
  if (at) timings_.push_back({keys_.size(), *at});
  keys_.push_back(key);
}

void ScriptedKeys::AddPoint(PicturePixel pixel, std::optional<std::int64_t> at) {
  points_.push_back({keys_.size(), pixel});
  if (at) timings_.push_back({keys_.size(), *at});
  // An empty key holds the click's place, so later keys keep their positions.
  keys_.push_back(Key{});
}

std::optional<PicturePixel> ScriptedKeys::Point(std::size_t index) const {
  if (points_.empty()) return std::nullopt;
  const auto pointing = std::lower_bound(
      points_.begin(), points_.end(), index,
      [](const Pointing& point, std::size_t wanted) { return point.index < wanted; });
  if (pointing == points_.end() || pointing->index != index) return std::nullopt;
  return pointing->pixel;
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
  // With times at 2 and 5, asking for 3 stops at 5, which is no match.
  if (timing == timings_.end() || timing->index != index) return std::nullopt;
  return timing->at;
}

}  // namespace frame
