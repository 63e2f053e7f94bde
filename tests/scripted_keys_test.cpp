// The compact store of a script's keys gives back exactly the keys put in, and the escapes that
// keep what a message echoes of the user's text on one line.

#include "frame/backend/scripted_keys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/backend/echoed_text.h"

namespace frame {
namespace {

TEST(ScriptedKeys, GiveBackEveryKeyAndTimeInOrder) {
  // Characters, a zero byte alone, two-byte keys (scan codes, a UTF-8 pair), an empty text,
  // timed and untimed keys side by side, two at one time and a time of zero.
  const std::vector<ScriptedKey> keys{
      {"a", {}},
      {std::string(1, '\0'), 7},
      {std::string("\0;", 2), {}},
      {"\xc3\xa9", 250},
      {"", {}},
      {"\r", 250},
      {std::string("\0\x86", 2), 0},
      {"\xff", {}},
      {"z", (std::int64_t{1} << 40)},
  };
  const ScriptedKeys held(keys);
  ASSERT_EQ(held.Size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(held.Text(i), keys[i].key) << i;
    EXPECT_EQ(held.At(i), keys[i].at) << i;
    EXPECT_EQ(held[i], keys[i]) << i;
  }
  EXPECT_EQ(std::vector<ScriptedKey>(held.begin(), held.end()), keys);

  ScriptedKeys added;
  for (const ScriptedKey& key : keys) added.Add(key.key, key.at);
  EXPECT_EQ(added, held);
}

TEST(ScriptedKeys, AreEqualOnlyWithTheSameKeysAndTimes) {
  const ScriptedKeys script(std::vector<ScriptedKey>{{"a", {}}, {std::string("\0;", 2), 5}});
  for (const std::vector<ScriptedKey>& other : std::vector<std::vector<ScriptedKey>>{
           {{"a", {}}, {std::string("\0;", 2), 6}},
           {{"a", {}}, {std::string("\0;", 2), {}}},
           {{"a", 5}, {std::string("\0;", 2), {}}},
           {{"a", {}}, {std::string(1, '\0'), 5}},
           {{"a", {}}, {";", 5}},
           {{"a", {}}},
       }) {
    EXPECT_NE(script, ScriptedKeys(other));
  }
}

TEST(ScriptedKeys, RefuseAKeyLongerThanTwoBytes) {
  ScriptedKeys keys;
  EXPECT_THROW(keys.Add("abc"), std::invalid_argument);
  EXPECT_THROW(ScriptedKeys(std::vector<ScriptedKey>{{"\xe2\x82\xac", {}}}), std::invalid_argument);
  EXPECT_TRUE(keys.Empty());
}

TEST(EchoedText, EscapesWhatIsNotPrintableAndCutsLongText) {
  struct Case {
    std::string text;
    std::size_t longest;
    std::string echo;
  };
  for (const Case& c : std::vector<Case>{
           {"enter", 24, "enter"},
           {"ab\ncd", 24, "ab\\ncd"},
           {"\t\r\\", 24, "\\t\\r\\\\"},
           {std::string("\0\x01\x1f\x7f", 4), 24, "\\x00\\x01\\x1f\\x7f"},
           {"\xc3\xa9 ~", 24, "\\xc3\\xa9 ~"},
           {"abcdef", 6, "abcdef"},
           {"abcdefg", 6, "abcdef..."},
           {"a\nbcdefg", 2, "a\\n..."},
           {"", 0, ""},
           {"x", 0, "..."},
       }) {
    EXPECT_EQ(EchoedText(c.text, c.longest), c.echo) << c.echo;
  }
}

}  // namespace
}  // namespace frame
