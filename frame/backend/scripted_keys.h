#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/pointer_targets.h"

namespace frame {

// One key of a script; `at` makes it arrive at the first step at or after that program time,
// whether the program looks for a key or not. A `point` is a click on that pixel of the
// picture instead of a key: it types what the program's wait answers there at that moment
// (its `key` is empty).
struct ScriptedKey {
  std::string key;
  std::optional<std::int64_t> at;
  std::optional<PicturePixel> point = std::nullopt;
  friend bool operator==(const ScriptedKey&, const ScriptedKey&) = default;
};

// The keys of a script, in order. A script of a long lesson has hundreds of thousands of keys,
// so each is held in three bytes, and the times of the few timed keys apart from them.
class ScriptedKeys {
 public:
  // The longest key text: a character, or a zero byte and a scan code (see display.h).
  static constexpr std::size_t kLongestKey = 2;

  ScriptedKeys() = default;
  // Not explicit: a list of keys serves wherever a script is asked for.
  ScriptedKeys(const std::vector<ScriptedKey>& keys);  // NOLINT(google-explicit-constructor)

  // Room for `count` keys, so that the keys of a script are not moved as it is read.
  void Reserve(std::size_t count) { keys_.reserve(count); }
  // Adds a key after the others; a key text longer than kLongestKey is an
  // std::invalid_argument.
  void Add(std::string_view text, std::optional<std::int64_t> at = std::nullopt);
  // Adds a click on `pixel` after the others.
  void AddPoint(PicturePixel pixel, std::optional<std::int64_t> at = std::nullopt);

  std::size_t Size() const { return keys_.size(); }
  bool Empty() const { return keys_.empty(); }
  std::string_view Text(std::size_t index) const;
  std::optional<std::int64_t> At(std::size_t index) const;
  // The pixel of a click, none for a key.
  std::optional<PicturePixel> Point(std::size_t index) const;
  ScriptedKey operator[](std::size_t index) const {
    return {std::string(Text(index)), At(index), Point(index)};
  }

  // The keys one by one, each as a ScriptedKey.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ScriptedKey;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ScriptedKey;

    const_iterator() = default;
    const_iterator(const ScriptedKeys& keys, std::size_t index) : keys_(&keys), index_(index) {}
    ScriptedKey operator*() const { return (*keys_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }

   private:
    const ScriptedKeys* keys_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;
  using value_type = ScriptedKey;
  const_iterator begin() const { return {*this, 0}; }
  const_iterator end() const { return {*this, keys_.size()}; }

  friend bool operator==(const ScriptedKeys&, const ScriptedKeys&) = default;

 private:
  // A key text of one or two bytes; the unused byte stays zero, so that equal keys compare
  // equal byte for byte.
  struct Key {
    std::array<char, kLongestKey> bytes{};
    std::uint8_t size = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  static_assert(sizeof(Key) == 3);
  struct Timing {
    std::size_t index;
    std::int64_t at;
    friend bool operator==(const Timing&, const Timing&) = default;
  };

  struct Pointing {
    std::size_t index;
    PicturePixel pixel;
    friend bool operator==(const Pointing&, const Pointing&) = default;
  };

  std::vector<Key> keys_;
  std::vector<Timing> timings_;   // of the timed keys only, in the keys' order
  std::vector<Pointing> points_;  // of the clicks only, in the keys' order
};

}  // namespace frame
