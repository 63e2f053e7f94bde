#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The texts of the title screen that belong to the deployment, not to the programs.
struct Credits {
  std::string_view presenterLine;
  std::string_view institutionLine;
  std::string_view authorsLine;
};

// The credits this build was configured with: the defaults of a deployment's settings.
Credits DeployedCredits();

// The same lines, owned: what a deployment's settings give.
struct CreditLines {
  std::string presenterLine;
  std::string institutionLine;
  std::string authorsLine;

  static CreditLines Of(const Credits& credits);
  Credits View() const { return {presenterLine, institutionLine, authorsLine}; }
  friend bool operator==(const CreditLines&, const CreditLines&) = default;
};

// Where the title screen starts each line (the authors' line: the column furthest right of
// the four programs), and so the longest each may be without running off its row.
inline constexpr int kPresenterColumn = 18;
inline constexpr int kInstitutionColumn = 29;
inline constexpr int kFurthestAuthorsColumn = 20;

// Why these lines cannot stand on a title screen (a character the screen's font does not
// have, a line longer than its row), or nullopt when they can. The page checks the lines it
// reads by the same rule.
std::optional<std::string> CheckCredits(const Credits& credits);

// What reading settings gave: the lines to use, and what was wrong with the settings if
// anything was (then the lines are all the defaults).
struct SettingsReading {
  CreditLines lines;
  std::optional<std::string> problem;
};

// Reads settings text: one `key = value` on a line, keys `presenter`, `institution` and
// `authors`, each at most once; blanks around key and value are ignored, the value is taken
// as it stands (no quotes); blank lines and lines starting with # are skipped. A key left out
// keeps its default. Anything else (an unknown key, a line without `=`, a value that fails
// CheckCredits) makes the whole text malformed: the defaults and the problem, naming its line.
SettingsReading ParseSettings(std::string_view text, const Credits& defaults);

}  // namespace frame
