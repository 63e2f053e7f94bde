// The deployment's title lines: the settings text a school leaves, where it is looked for,
// and the title screen that letters what it gives.

#include "frame/settings/deployment_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fexal/fexal_profile.h"
#include "frame/program/program_frame.h"
#include "frame/settings/settings_file.h"
#include "replay/scripted_run.h"

namespace frame {
namespace {

// None of these texts appears in the settings under test, so a default in a result shows that the
// line was kept and not read.
const Credits kDefaults{"Default presenter", "Default institution", "Default authors"};

// Takes the lines in the order presenter, institution, authors, the same order as kDefaults.
CreditLines Lines(std::string presenter, std::string institution, std::string authors) {
  return {std::move(presenter), std::move(institution), std::move(authors)};
}

// A line that is given replaces its default even when its value is empty; a line left out keeps
// it. Blanks around key and value are dropped, only the first '=' separates them, and '#' starts a
// comment only at the head of a line, so "x = y # not a comment" is kept whole. The last case sits
// exactly on the length limits: 63, 52 and 61 characters.
TEST(ParseSettings, TakesTheLinesGivenAndKeepsTheDefaultsOfTheOthers) {
  struct Case {
    std::string text;
    CreditLines expected;
  };
  for (const Case& c : std::vector<Case>{
           {"", CreditLines::Of(kDefaults)},
           {"presenter = The Lab\ninstitution=Town School\nauthors =  A. B. and C. D.  \n",
            Lines("The Lab", "Town School", "A. B. and C. D.")},
           {"# a comment\n\n   \t\ninstitution = Town School",
            Lines("Default presenter", "Town School", "Default authors")},
           {"\xEF\xBB\xBFpresenter = With a byte order mark\r\nauthors = CRLF\r\n",
            Lines("With a byte order mark", "Default institution", "CRLF")},
           {"presenter =\n", Lines("", "Default institution", "Default authors")},
           {"authors = x = y # not a comment\n",
            Lines("Default presenter", "Default institution", "x = y # not a comment")},
           {"presenter = " + std::string(63, 'p') + "\ninstitution = " + std::string(52, 'i') +
                "\nauthors = " + std::string(61, 'a'),
            Lines(std::string(63, 'p'), std::string(52, 'i'), std::string(61, 'a'))},
       }) {
    const SettingsReading reading = ParseSettings(c.text, kDefaults);
    // A text may be empty or hold only some of the keys without that being a problem.
    EXPECT_EQ(reading.problem, std::nullopt) << c.text;
    EXPECT_EQ(reading.lines, c.expected) << c.text;
  }
}

TEST(ParseSettings, AnythingMalformedGivesAllTheDefaultsAndNamesItsLine) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // The nul case is put together from std::string pieces, because a plain literal converted to a
  // string would end at the nul. Control characters in an unknown key are shown as '?', so the
  // message stays printable.
  for (const Case& c : std::vector<Case>{
           {"presenter = ok\njust words\n", "line 2: no 'key = value'"},
           {"presentr = typo",
            "line 1: unknown key 'presentr' (presenter, institution or authors)"},
           {"\n\n = no key", "line 3: unknown key ''"},
           {"Presenter = case matters", "line 1: unknown key 'Presenter'"},
           {"authors = a\nauthors = b", "line 2: authors is given twice"},
           {"presenter = " + std::string(64, 'p'),
            "line 1: the presenter line is 64 characters long; at most 63 fit"},
           {"institution = " + std::string(53, 'i'), "line 1: the institution line is 53"},
           {"authors = " + std::string(62, 'a'), "line 1: the authors line is 62"},
           {"authors = Jos\xC3\xA9", "line 1: the authors line holds a character other than"},
           {"authors = tab\tinside", "line 1: the authors line holds a character"},
           {std::string("presenter = nul") + '\0' + "byte", "line 1: the presenter line holds"},
           {"\x01\x02 = x",
            "line 1: unknown key '?"
            "?'"},
       }) {
    const SettingsReading reading = ParseSettings(c.text, kDefaults);
    // Stops the test here when there is no problem, since the next lines dereference it.
    ASSERT_TRUE(reading.problem.has_value()) << c.text;
    // Only the beginning is compared, because several expected texts are cut short.
    EXPECT_TRUE(reading.problem->starts_with(c.problem)) << *reading.problem;
    // The message has to stay on one line even though the settings text has several.
    EXPECT_EQ(reading.problem->find('\n'), std::string::npos) << *reading.problem;
    EXPECT_EQ(reading.lines, CreditLines::Of(kDefaults)) << c.text;
  }
}

// The built-in lines obey the same limits as a settings file; 53 characters is one more than an
// institution line may have.
TEST(CheckCredits, TheBuildsOwnLinesFitTheTitleScreen) {
  EXPECT_EQ(CheckCredits(DeployedCredits()), std::nullopt);
  EXPECT_TRUE(CheckCredits({"", std::string(53, 'i'), ""}).has_value());
}

// The arguments stand for environment values, nullptr meaning unset, and an empty value counts as
// unset. A config home takes the place of the home directory's .config, and the user's path comes
// before the site's. A trailing slash, as in "/d2/", is not doubled. The list "::" is set but
// holds only empty entries, so it yields no path and the /etc/xdg default does not step in.
TEST(SettingsCandidates, FollowTheDesktopsBaseDirectories) {
  struct Case {
    const char* configHome;
    const char* home;
    const char* configDirs;
    std::vector<std::string> expected;
  };
  for (const Case& c : std::vector<Case>{
           {nullptr, nullptr, nullptr, {"/etc/xdg/coursework/settings"}},
           {"/c",
            "/h",
            "/d1:/d2/",
            {"/c/coursework/settings", "/d1/coursework/settings", "/d2/coursework/settings"}},
           {"",
            "/home/pat",
            "",
            {"/home/pat/.config/coursework/settings", "/etc/xdg/coursework/settings"}},
           // Relative directories are not looked in, nor does a relative home stand in.
           {"conf", "/home/pat", "rel:/etc/site", {"/etc/site/coursework/settings"}},
           {nullptr, "home", "::", {}},
       }) {
    // Prints an unset value as "-", so a failure shows it apart from an empty one.
    EXPECT_EQ(SettingsCandidates(c.configHome, c.home, c.configDirs), c.expected)
        << (c.configHome ? c.configHome : "-") << ' ' << (c.home ? c.home : "-") << ' '
        << (c.configDirs ? c.configDirs : "-");
  }
}

// Gives each test a directory of its own, created before it and removed with all its contents
// afterwards.
class SettingsFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    directory_ =
        std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Creates the folders above the file as needed and returns the full path, ready to pass to the
  // functions under test.
  std::string Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = directory_ / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the text byte for byte. The temporary stream closes at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  std::filesystem::path directory_;
};

TEST_F(SettingsFiles, TheFirstThatExistsIsReadWholeAndAProblemNamesTheFile) {
  // Only the path is made here; the file itself is written later, so the first search passes over
  // it and reaches the site's.
  const std::string user = (directory_ / "user/coursework/settings").string();
  const std::string site = Write("site/coursework/settings", "authors = The Site\n");
  // No user file: the site's.
  SettingsReading reading = FindDeploymentSettings({user, site}, kDefaults);
  EXPECT_EQ(reading.problem, std::nullopt);
  EXPECT_EQ(reading.lines.authorsLine, "The Site");
  // A user file, even a malformed one, is the one read: its problem, and the defaults.
  Write("user/coursework/settings", "authors The User\n");
  // The same list now finds the user's file first. Its error does not send the search on to the
  // site's file: the result is the defaults, not "The Site".
  reading = FindDeploymentSettings({user, site}, kDefaults);
  ASSERT_TRUE(reading.problem.has_value());
  EXPECT_EQ(*reading.problem, "'" + user + "' line 1: no 'key = value'");
  EXPECT_EQ(reading.lines, CreditLines::Of(kDefaults));
  // None at all: the defaults, nothing said.
  reading = FindDeploymentSettings({(directory_ / "none").string()}, kDefaults);
  EXPECT_EQ(reading.problem, std::nullopt);
  EXPECT_EQ(reading.lines, CreditLines::Of(kDefaults));
}

// ReadSettingsFile reports a missing file as a problem, whereas the search in
// FindDeploymentSettings skips it quietly. A folder and an oversized file exist but are reported
// in the same way.
TEST_F(SettingsFiles, AFileThatCannotBeUsedIsAProblemNeverACrash) {
  const std::string folder = (directory_ / "folder").string();
  std::filesystem::create_directories(folder);
  // The limit is 64 KiB: 65537 bytes are refused, 65536 accepted. Filled with '#', both files are
  // a single comment line, so size alone decides.
  const std::string large = Write("large", std::string(64 * 1024 + 1, '#'));
  const std::string fits = Write("fits", std::string(64 * 1024, '#'));
  for (const std::string& path : {folder, large, (directory_ / "missing").string()}) {
    const SettingsReading reading = ReadSettingsFile(path, kDefaults);
    ASSERT_TRUE(reading.problem.has_value()) << path;
    EXPECT_TRUE(reading.problem->starts_with("cannot read '" + path + "'")) << *reading.problem;
    EXPECT_EQ(reading.lines, CreditLines::Of(kDefaults));
  }
  EXPECT_EQ(ReadSettingsFile(fits, kDefaults).problem, std::nullopt);
}

TEST(TitleScreen, LettersTheLinesTheServicesWereGiven) {
  replay::ScriptedRun run("");
  // Has to come before Run, because the title screen is lettered during the run.
  run.Screen().UseCredits({"Our presenter", "Our school", "Our authors"});
  run.Run("fexal");
  const TextGrid& text = run.Screen().Text();
  // The columns count from 1 and substr from 0, hence the - 1. Taking the rest of the line also
  // checks that nothing follows the text.
  EXPECT_EQ(text.Line(1).substr(kInstitutionColumn - 1), "Our school");
  EXPECT_EQ(text.Line(10).substr(kPresenterColumn - 1), "Our presenter");
  // The authors' column comes from the program's own profile; the other two columns are shared
  // constants.
  EXPECT_EQ(text.Line(20).substr(fexal::kProfile.title.authorsColumn - 1), "Our authors");
}

}  // namespace
}  // namespace frame
