/*
 * Turns settings text into the three credit lines and checks such lines, both through one table
 * that ties a key to its name in messages, its start column and its field. ParseSettings cuts the
 * text into lines, trims them, looks each key up in the table and hands the value to the same
 * CheckLine that CheckCredits uses. The first problem ends the reading, and the caller then gets
 * the defaults with a message, not a mix of defaults and lines already read.
 */
#include "frame/settings/deployment_settings.h"

#include <algorithm>
#include <array>

#include "frame/screen/text_grid.h"

namespace frame {
namespace {

struct LineRule {
  std::string_view key;
  std::string_view name;  // as a message names it
  int column;
  // A pointer to member lets one loop or lookup reach the right string in whichever CreditLines it
  // is applied to.
  std::string CreditLines::*field;
};

constexpr std::array<LineRule, 3> kLineRules{{
    {"presenter", "the presenter line", kPresenterColumn, &CreditLines::presenterLine},
    {"institution", "the institution line", kInstitutionColumn, &CreditLines::institutionLine},
    {"authors", "the authors line", kFurthestAuthorsColumn, &CreditLines::authorsLine},
}};

// Columns count from 1 and the start column holds a character itself, hence the + 1: from column
// 18 of 80, 63 characters fit.
constexpr std::size_t LongestAt(int column) {
  return static_cast<std::size_t>(kTextColumns - column + 1);
}

std::optional<std::string> CheckLine(const LineRule& rule, std::string_view text) {
  // Bytes above 0x7F fail whether char is signed (negative, so below the blank) or unsigned (above
  // '~'). Accented UTF-8 letters are thus refused, and past this check one byte is one column.
  const auto unprintable =
      std::find_if(text.begin(), text.end(), [](char c) { return c < ' ' || c > '~'; });
  if (unprintable != text.end()) {
    return std::string(rule.name) + " holds a character other than printable ASCII";
  }
  if (text.size() > LongestAt(rule.column)) {
    return std::string(rule.name) + " is " + std::to_string(text.size()) +
           " characters long; at most " + std::to_string(LongestAt(rule.column)) + " fit";
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // On an empty or all-blank text `first` is npos, and substr would throw.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A key as a message can show it: printable, and not too long.
std::string Shown(std::string_view key) {
  std::string shown(key.substr(0, 40));
  for (char& c : shown) {
    if (c < ' ' || c > '~') c = '?';
  }
  return shown;
}

const LineRule* RuleFor(std::string_view key) {
  const auto rule = std::find_if(kLineRules.begin(), kLineRules.end(),
                                 [key](const LineRule& r) { return r.key == key; });
  return rule == kLineRules.end() ? nullptr : &*rule;
}

}  // namespace

CreditLines CreditLines::Of(const Credits& credits) {
  return {std::string(credits.presenterLine), std::string(credits.institutionLine),
          std::string(credits.authorsLine)};
}

std::optional<std::string> CheckCredits(const Credits& credits) {
  const CreditLines lines = CreditLines::Of(credits);
  for (const LineRule& rule : kLineRules) {
    if (auto problem = CheckLine(rule, lines.*rule.field)) return problem;
  }
  return std::nullopt;
}

SettingsReading ParseSettings(std::string_view text, const Credits& defaults) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const CreditLines fallback = CreditLines::Of(defaults);
  CreditLines lines = fallback;
  std::array<bool, kLineRules.size()> given{};
  const auto malformed = [&](int number, const std::string& why) {
    return SettingsReading{fallback, "line " + std::to_string(number) + ": " + why};
  };
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end gives npos; npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    // The first '=' divides the line, so "authors = A = B" gives the value "A = B". "authors ="
    // gives an empty line, not the default.
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) return malformed(number, "no 'key = value'");
    const std::string_view key = Trimmed(content.substr(0, equals));
    const std::string_view value = Trimmed(content.substr(equals + 1));
    const LineRule* rule = RuleFor(key);
    if (rule == nullptr) {
      return malformed(number,
                       "unknown key '" + Shown(key) + "' (presenter, institution or authors)");
    }
    // RuleFor points into kLineRules itself, so the distance from its start is the rule's index: 2
    // for authors.
    const auto index = static_cast<std::size_t>(rule - kLineRules.data());
    if (given[index]) return malformed(number, std::string(key) + " is given twice");
    given[index] = true;
    if (auto problem = CheckLine(*rule, value)) return malformed(number, *problem);
    lines.*rule->field = std::string(value);
  }
  return {lines, std::nullopt};
}

Credits DeployedCredits() {
  return {FRAME_PRESENTER_LINE, FRAME_INSTITUTION_LINE, FRAME_AUTHORS_LINE};
}

}  // namespace frame
