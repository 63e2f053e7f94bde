// The suite's table of named keys, and the page's copy of it in web/page.js, which the browser
// reads before the module starts.

#include "frame/backend/key_notation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace frame {
namespace {

TEST(KeyNotation, NamesAndTextsAreEachGivenOnce) {
  std::set<std::string_view> names;
  std::set<std::string_view> texts;
  for (const NamedKey& key : kNamedKeys) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_TRUE(texts.insert(key.text).second) << key.name;
    EXPECT_EQ(KeyTextNamed(key.name), key.text) << key.name;
  }
  EXPECT_EQ(KeyTextNamed("f1"), kF1Key);
  EXPECT_EQ(KeyTextNamed("f10"), kF10Key);
  EXPECT_EQ(KeyTextNamed("F1"), std::nullopt);  // the table's names are lower case
  EXPECT_EQ(KeyTextNamed("at"), std::nullopt);
}

// A JavaScript string literal's body, its escapes read.
std::string JavaScriptString(const std::string& body) {
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      text += body[i];
      continue;
    }
    const char escaped = body[++i];
    switch (escaped) {
      case 'r': text += '\r'; break;
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case 'b': text += '\b'; break;
      case '0': text += '\0'; break;
      case 'x':
        text += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
        i += 2;
        break;
      default: text += escaped; break;
    }
  }
  return text;
}

// The rows of the page's `kNamedKeys`, one a line up to the line that closes the list: the
// key's name in the notation, and its text.
std::map<std::string, std::string> PageNamedKeys() {
  std::ifstream file(PAGE_SCRIPT);
  const std::string script(std::istreambuf_iterator<char>(file), {});
  const std::size_t start = script.find("const kNamedKeys");
  const std::size_t end = script.find("\n  ]", start);
  if (start == std::string::npos || end == std::string::npos) return {};
  const std::string table = script.substr(start, end - start);
  const std::regex row(R"re(\[\s*"([^"]*)",\s*"([^"]*)",\s*"((?:[^"\\]|\\.)*)"\s*\])re");
  std::map<std::string, std::string> keys;
  for (auto match = std::sregex_iterator(table.begin(), table.end(), row);
       match != std::sregex_iterator(); ++match) {
    keys[(*match)[2]] = JavaScriptString((*match)[3]);
  }
  return keys;
}

TEST(KeyNotation, ThePagesTableAgreesWithTheSuites) {
  const std::map<std::string, std::string> page = PageNamedKeys();
  ASSERT_FALSE(page.empty()) << "no kNamedKeys table in " << PAGE_SCRIPT;
  for (const auto& [name, text] : page) {
    const std::optional<std::string_view> suite = KeyTextNamed(name);
    ASSERT_TRUE(suite.has_value()) << "the page names a key the suite does not know: " << name;
    EXPECT_EQ(text, *suite) << name;
  }
  // The page has every named key but the brace, which comes as a typed character, and F11 and
  // F12, which stay the browser's.
  for (const NamedKey& key : kNamedKeys) {
    const bool leftOut = key.name == "lbrace" || key.name == "f11" || key.name == "f12";
    EXPECT_EQ(page.contains(std::string(key.name)), !leftOut) << key.name;
  }
}

}  // namespace
}  // namespace frame
