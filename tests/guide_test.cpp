// The students' guide (docs/guide.md) and the lecturers' page (docs/lecturers.md) against the
// programs themselves: each picture equals what its key script makes, each quoted figure is
// lettered by the program for those keys, each program of the registry has its section, and
// the ranges the guide gives are those the program takes.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frame/services/screen_services.h"
#include "replay/scripted_run.h"
#include "suite/program_list.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_DIRECTORY;
const fs::path kDocs = kSource / "docs";
const fs::path kScripts = kDocs / "guide";

std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A key script's keys: the file without its line ends, as the runner's --keys-file reads it.
std::string KeysOf(const fs::path& script) {
  std::string keys = ReadWhole(script);
  std::erase_if(keys, [](char c) { return c == '\n' || c == '\r'; });
  return keys;
}

// The screen as text once `program` has been given `keys`.
std::string TranscriptAfter(const std::string& program, const std::string& keys) {
  replay::ScriptedRun run(keys);
  run.Run(program);
  return frame::Transcript(run.Screen());
}

// A key script's program: its name up to the first hyphen (lindor-cu-ni.keys is lindor's).
std::string ProgramOfScript(const fs::path& script) {
  const std::string name = script.stem().string();
  return name.substr(0, name.find('-'));
}

// True when `quoted` stands within one line of `transcript`.
bool LineHolds(const std::string& transcript, const std::string& quoted) {
  const std::vector<std::string> lines = LinesOf(transcript);
  return std::ranges::any_of(
      lines, [&](const std::string& line) { return line.find(quoted) != std::string::npos; });
}

// The registry's programs: name and menu line.
struct RegistryLine {
  std::string name;
  std::string menuLine;
};

// The suite's programs as the build read them from its list.
std::vector<RegistryLine> RegistryPrograms() {
  std::vector<RegistryLine> programs;
  programs.reserve(suite::kPrograms.size());
  for (const suite::ProgramListing& listing : suite::kPrograms) {
    programs.push_back({std::string(listing.name), std::string(listing.menuLine)});
  }
  return programs;
}

// The guide's section of `program`: from its heading to the next heading of its level.
std::string SectionOf(const std::string& guide, const std::string& program) {
  const std::vector<std::string> lines = LinesOf(guide);
  std::string section;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.starts_with("## ")) {
      if (inside) break;
      inside = line.starts_with("## " + program + " ") || line == "## " + program;
    }
    if (inside) section += line + "\n";
  }
  return section;
}

// ---- The pictures ---------------------------------------------------------------------------

struct Picture {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> grey;
};

Picture ReadPicture(const fs::path& path) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_GRAY;
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr) == 0) return {};
  picture.width = image.width;
  picture.height = image.height;
  return picture;
}

std::vector<fs::path> FilesEndingIn(const std::string& extension) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kScripts)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

TEST(GuidePictures, EachEqualsWhatItsKeyScriptMakes) {
  const fs::path made = fs::temp_directory_path() / "coursework-guide-pictures";
  fs::remove_all(made);
  const std::string command = "bash '" + (kSource / "scripts" / "guide-pictures").string() +
                              "' --replay '" + REPLAY_PATH + "' --out '" + made.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::vector<fs::path> scripts = FilesEndingIn(".keys");
  ASSERT_FALSE(scripts.empty());
  for (const fs::path& script : scripts) {
    const fs::path committed = fs::path(script).replace_extension(".png");
    const Picture expected = ReadPicture(made / committed.filename());
    const Picture found = ReadPicture(committed);
    ASSERT_FALSE(expected.grey.empty()) << "the runner made no picture for " << script;
    EXPECT_FALSE(found.grey.empty()) << committed << " is missing or unreadable";
    EXPECT_TRUE(found.width == expected.width && found.height == expected.height &&
                found.grey == expected.grey)
        << committed << " is not what " << script.filename()
        << " makes: run scripts/guide-pictures and commit the pictures";
  }
  // And no picture is left without the script that makes it.
  for (const fs::path& picture : FilesEndingIn(".png")) {
    EXPECT_TRUE(fs::exists(fs::path(picture).replace_extension(".keys")))
        << picture << " has no key script";
  }
  fs::remove_all(made);
}

// ---- The quoted figures ---------------------------------------------------------------------

// Every block of the program's screen quoted in `document` after a marker
// `<!-- screen of guide/NAME.keys -->`, and every figure in backquotes on a table row naming
// `(guide/NAME.keys)`, stands on one line of what the program shows for those keys. Returns
// the key scripts quoted.
std::vector<std::string> CheckQuotedScreens(const std::string& documentName) {
  const std::vector<std::string> lines = LinesOf(ReadWhole(kDocs / documentName));
  const std::regex marker(R"(<!-- screen of guide/([A-Za-z0-9-]+)\.keys -->)");
  const std::regex tableScript(R"(\(guide/([A-Za-z0-9-]+)\.keys\))");
  const std::regex quoted("`([^`]+)`");
  std::map<std::string, std::string> transcripts;
  auto transcriptOf = [&transcripts](const std::string& name) -> const std::string& {
    const auto found = transcripts.find(name);
    if (found != transcripts.end()) return found->second;
    const fs::path script = kScripts / (name + ".keys");
    EXPECT_TRUE(fs::exists(script)) << script;
    return transcripts[name] = TranscriptAfter(ProgramOfScript(script), KeysOf(script));
  };
  std::vector<std::string> quotedScripts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch match;
    if (std::regex_search(lines[i], match, marker)) {
      const std::string name = match[1];
      quotedScripts.push_back(name);
      EXPECT_TRUE(i + 1 < lines.size() && lines[i + 1].starts_with("```"))
          << documentName << ":" << i + 1 << ": the marker is not followed by a quoted screen";
      std::size_t quotedLines = 0;
      for (std::size_t j = i + 2; j < lines.size() && !lines[j].starts_with("```"); ++j) {
        if (lines[j].empty()) continue;
        ++quotedLines;
        EXPECT_TRUE(LineHolds(transcriptOf(name), lines[j]))
            << documentName << ":" << j + 1 << ": \"" << lines[j] << "\" is not on the screen of "
            << name << ".keys, which reads:\n"
            << transcriptOf(name);
      }
      EXPECT_GT(quotedLines, 0u) << documentName << ":" << i + 1;
    } else if (lines[i].starts_with("|") && std::regex_search(lines[i], match, tableScript)) {
      const std::string name = match[1];
      quotedScripts.push_back(name);
      std::size_t figures = 0;
      for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), quoted), end; it != end;
           ++it) {
        ++figures;
        EXPECT_TRUE(LineHolds(transcriptOf(name), (*it)[1]))
            << documentName << ":" << i + 1 << ": \"" << (*it)[1] << "\" is not on the screen of "
            << name << ".keys, which reads:\n"
            << transcriptOf(name);
      }
      EXPECT_GT(figures, 0u) << documentName << ":" << i + 1 << ": no figure of the program";
    }
  }
  return quotedScripts;
}

TEST(GuideText, WorkedExamplesQuoteWhatTheProgramLetters) {
  const std::vector<std::string> quoted = CheckQuotedScreens("guide.md");
  for (const RegistryLine& program : RegistryPrograms()) {
    EXPECT_TRUE(std::ranges::any_of(
        quoted, [&](const std::string& name) { return name.starts_with(program.name + "-"); }))
        << "the guide quotes no screen of " << program.name;
  }
}

TEST(GuideText, TextbookTableQuotesWhatTheProgramLetters) {
  EXPECT_FALSE(CheckQuotedScreens("lecturers.md").empty());
}

// ---- The sections ---------------------------------------------------------------------------

// The key that leaves `program` from its first menu: `q` of "(q) QUIT", `8` of "8. QUIT".
std::string QuitKeyOf(const std::string& program) {
  std::smatch match;
  const std::string menu = TranscriptAfter(program, " ");
  const std::regex quit(R"(\(?([a-z0-9])[).]\s+QUIT)");
  return std::regex_search(menu, match, quit) ? std::string(match[1]) : std::string();
}

// The highest number of the first number menu a student meets: the first menu when it is
// numbered, else the menu after its first letter.
int HighestMenuNumber(const std::string& program) {
  std::string menu = TranscriptAfter(program, " ");
  if (menu.find("(a)") != std::string::npos) menu = TranscriptAfter(program, " a{enter}");
  int highest = 0;
  const std::regex entry(R"((?:^|\n)\(?([1-9])[.)] )");
  for (std::sregex_iterator it(menu.begin(), menu.end(), entry), end; it != end; ++it) {
    highest = std::max(highest, std::stoi((*it)[1]));
  }
  return highest;
}

TEST(GuideText, EachProgramOfTheRegistryHasItsSection) {
  const std::string guide = ReadWhole(kDocs / "guide.md");
  const std::vector<RegistryLine> programs = RegistryPrograms();
  ASSERT_FALSE(programs.empty());
  for (const RegistryLine& program : programs) {
    SCOPED_TRACE(program.name);
    // The first heading that names the program is its own, and begins with its name.
    const std::regex naming("\\b" + program.name + "\\b", std::regex::icase);
    std::string firstNaming;
    for (const std::string& line : LinesOf(guide)) {
      if (line.starts_with("#") && std::regex_search(line, naming)) {
        firstNaming = line;
        break;
      }
    }
    EXPECT_TRUE(firstNaming.starts_with("## " + program.name + " ")) << firstNaming;
    const std::string section = SectionOf(guide, program.name);
    ASSERT_FALSE(section.empty());
    // What it teaches, in the registry's words, shared with the menu and the page's help.
    EXPECT_NE(section.find(program.menuLine), std::string::npos) << program.menuLine;

    // A picture of its own, which exists.
    std::smatch picture;
    const std::regex link("\\]\\(guide/(" + program.name + "-[A-Za-z0-9-]+\\.png)\\)");
    ASSERT_TRUE(std::regex_search(section, picture, link)) << "no picture";
    EXPECT_TRUE(fs::exists(kScripts / std::string(picture[1]))) << picture[1];

    // The keys: F1, F10 and the key that leaves the program.
    const std::string quitKey = QuitKeyOf(program.name);
    ASSERT_FALSE(quitKey.empty());
    EXPECT_NE(section.find("**To leave:** `" + quitKey + "`"), std::string::npos) << quitKey;
    EXPECT_NE(section.find("F10"), std::string::npos);
    EXPECT_NE(section.find("F1 "), std::string::npos);

    // The range of its number menu.
    const std::string range = "exactly `1` to `" + std::to_string(HighestMenuNumber(program.name));
    EXPECT_NE(section.find(range), std::string::npos) << range;
  }
}

// The program takes the point (temperature, composition) of its phase analysis of `letter`.
enum class Answer { taken, refused };

Answer TemperatureAnswer(const std::string& program, char letter, const std::string& t) {
  const std::string screen =
      TranscriptAfter(program, std::string(" ") + letter + "{enter}1{enter}" + t + "{enter}");
  return screen.find("Enter a composition of") != std::string::npos ? Answer::taken
                                                                    : Answer::refused;
}

Answer CompositionAnswer(const std::string& program, char letter, const std::string& t,
                         const std::string& c) {
  const std::string screen = TranscriptAfter(
      program, std::string(" ") + letter + "{enter}1{enter}" + t + "{enter}" + c + "{enter}");
  return screen.find("Enter a composition of") == std::string::npos &&
                 screen.find("valid composition") == std::string::npos
             ? Answer::taken
             : Answer::refused;
}

TEST(GuideText, DiagramRangesAreThoseTheProgramTakes) {
  const std::string guide = ReadWhole(kDocs / "guide.md");
  const std::regex menuEntry(R"(\(([a-z])\)\s+(\S+))");
  const std::regex row(
      R"(^\| \(([a-z])\) (\S+)[^|]*\| (\d+) to (\d+) °C \| 0 to (\d+) % [A-Za-z]+ \|$)");
  std::size_t diagramPrograms = 0;
  for (const RegistryLine& program : RegistryPrograms()) {
    const std::string menu = TranscriptAfter(program.name, " ");
    if (menu.find("(a)") == std::string::npos) continue;  // no diagram menu
    ++diagramPrograms;
    SCOPED_TRACE(program.name);
    std::map<char, std::string> offered;
    for (std::sregex_iterator it(menu.begin(), menu.end(), menuEntry), end; it != end; ++it) {
      if ((*it)[1] != "q") offered[std::string((*it)[1])[0]] = (*it)[2];
    }
    std::map<char, std::string> described;
    for (const std::string& line : LinesOf(SectionOf(guide, program.name))) {
      std::smatch match;
      if (!std::regex_match(line, match, row)) continue;
      const char letter = std::string(match[1])[0];
      described[letter] = match[2];
      const int lowest = std::stoi(match[3]);
      const int highest = std::stoi(match[4]);
      const int highestC = std::stoi(match[5]);
      SCOPED_TRACE(line);
      EXPECT_EQ(TemperatureAnswer(program.name, letter, std::to_string(lowest)), Answer::taken);
      EXPECT_EQ(TemperatureAnswer(program.name, letter, std::to_string(highest)), Answer::taken);
      EXPECT_EQ(TemperatureAnswer(program.name, letter, std::to_string(highest + 1)),
                Answer::refused);
      if (lowest > 0) {
        EXPECT_EQ(TemperatureAnswer(program.name, letter, std::to_string(lowest - 1)),
                  Answer::refused);
      }
      const std::string t = std::to_string(lowest);
      EXPECT_EQ(CompositionAnswer(program.name, letter, t, std::to_string(highestC)),
                Answer::taken);
      EXPECT_EQ(CompositionAnswer(program.name, letter, t, std::to_string(highestC) + ".1"),
                Answer::refused);
    }
    EXPECT_EQ(described, offered) << "the guide's table of diagrams is not the program's menu";
  }
  EXPECT_GT(diagramPrograms, 0u);
}

// The page's Help (web/help.js.in) says the same of each program as the guide: how to leave it.
TEST(GuideText, PageHelpLeavesEachProgramByItsQuitKey) {
  const std::string help = ReadWhole(kSource / "web" / "help.js.in");
  for (const RegistryLine& program : RegistryPrograms()) {
    SCOPED_TRACE(program.name);
    const std::regex entry("\\n    " + program.name + ": \\{[^}]*leave: \"([^\"]*)\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(help, match, entry)) << "no help for the program";
    const std::string quitKey = QuitKeyOf(program.name);
    EXPECT_TRUE(std::string(match[1]).starts_with("Type " + quitKey + " and Enter")) << match[1];
  }
}

}  // namespace
