/*
 * Checks the headless runner at two levels. The first tests call the library in-process: key
 * scripts are parsed, small lambdas play the program against a scripted screen, and picture files
 * are written and read back. The rest start the built runner through a shell and judge it by its
 * exit code, its printed output and the files it leaves. Those pictures are decoded to one byte a
 * pixel, so that PBM, PNG and GIF can be compared directly. Files made on the way carry the
 * process id and the test's name, and each test deletes its own at the end.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/backend/key_notation.h"
#include "frame/backend/pacing_clock.h"
#include "frame/backend/real_time_display.h"
#include "frame/program/program_frame.h"
#include "gif_reading.h"
#include "replay/picture_files.h"
#include "replay/runner_options.h"
#include "replay/scripted_run.h"
#include "suite/program_list.h"

namespace replay {
namespace {

using frame::KeyScript;
using frame::ParseKeyScript;

// A file of this test's own: CTest runs the tests side by side, each in its own process.
std::string Temporary(const std::string& name) {
  // current_test_info() is null outside a running test, so this can be called only while a test
  // runs. Within one test the same name gives the same path again, so two files needed at the same
  // time must have different names.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return (std::filesystem::temp_directory_path() /
          ("replay-test-" + std::to_string(getpid()) + "-" + test + "-" + name))
      .string();
}

TEST(KeyScript, ReadsCharactersNamesAndTimes) {
  // A time belongs to the next key alone: {at 250} marks {f1} with 250 and leaves b without a
  // time. A closing brace with no opening one is an ordinary character, while an opening one has
  // to be written {lbrace}. The function keys are a zero byte and a second character, so the
  // expected strings give their length; without it they would end at the zero and be empty.
  const KeyScript script = ParseKeyScript("a{enter}{F10}{lbrace}}{at 250}{f1}b");
  ASSERT_TRUE(script.error.empty()) << script.error;
  // clang-format off
  const std::vector<frame::ScriptedKey> expected{
      {"a", {}}, {"\r", {}}, {std::string("\0D", 2), {}}, {"{", {}}, {"}", {}},
      {std::string("\0;", 2), 250}, {"b", {}}};
  EXPECT_EQ(script.keys, expected);
  // clang-format on
}

TEST(KeyScript, RejectsWhatItCannotRead) {
  // Among these, {at 5} is well formed but has no key after it to carry the time, and {} is a name
  // of no characters.
  for (const char* bad : {"{f13}", "{enter", "{at x}a", "{at 5}", "{at -1}a", "{}"}) {
    EXPECT_FALSE(ParseKeyScript(bad).error.empty()) << bad;
  }
}

// A reason quotes the script as typed, escaped and cut short, so that it stays one line.
TEST(KeyScript, ReasonsEchoTheScriptOnOneShortLine) {
  struct Case {
    std::string keys;
    std::string reason;
  };
  // Far longer than a quote may be. Both ways of cutting show 24 characters of the script: 24 n's
  // when the name inside the braces is quoted, and the brace with 23 n's when the brace is
  // unclosed and the quote starts at it.
  const std::string longName(5000, 'n');
  for (const Case& c : std::vector<Case>{
           {"x{ab\ncd}", "unknown key name {ab\\ncd}"},
           {"{F13}", "unknown key name {F13}"},
           {"{\x1b[A}", "unknown key name {\\x1b[A}"},
           {"{" + longName + "}", "unknown key name {" + std::string(24, 'n') + "...}"},
           {"{at 5\r}a", "bad time in {at 5\\r}"},
           {"a{ent\ner", "unclosed brace in keys: {ent\\ner"},
           {"{" + longName, "unclosed brace in keys: {" + std::string(23, 'n') + "..."},
           {std::string("{\0}", 3), "unknown key name {\\x00}"},
       }) {
    // The whole reason is compared, so a raw line end or control character left in it fails as
    // surely as a wrong word. The case with a zero byte passes its length of 3, or the script
    // would stop after the brace.
    EXPECT_EQ(ParseKeyScript(c.keys).error, c.reason);
  }
}

TEST(ScriptedRunTest, EndsAndCountsTheClock) {
  // With an empty script the WaitKey below can never be answered, and that ends the run as waiting
  // instead of blocking the test. Delay units and paced pauses are counted apart: the two pauses
  // add nothing to the 40 units.
  ScriptedRun run("");
  const RunResult result = run.Run([](frame::ScreenServices& screen) {
    screen.Delay(40);
    screen.PacedPause();
    screen.PacedPause();
    screen.WaitKey();
  });
  EXPECT_EQ(SummaryLine(result), "ended: waiting; units: 40; paced: 2");
}

TEST(ScriptedRunTest, TimedKeyArrivesAtTheFirstStepAtOrAfterItsTime) {
  ScriptedRun run("{at 100}{f10}");
  std::int64_t stepsBeforeExit = 0;
  const RunResult result = run.Run([&](frame::ScreenServices& screen) {
    screen.SetKeyText(frame::TrappedKey::f10, " \r");
    screen.TrapKey(frame::TrappedKey::f10, [&screen] { frame::ExitToMenu(screen); });
    // The loop has no exit of its own; the trap's ExitToMenu takes control out of the Delay in
    // which the key arrives. The clock reads 30, 60 and 90, all short of 100, then 120. The fifth
    // Delay therefore never returns, and neither its 30 units nor its increment is counted.
    for (;;) {
      screen.Delay(30);
      ++stepsBeforeExit;
    }
  });
  EXPECT_EQ(result.ending, RunResult::Ending::menu);
  EXPECT_EQ(result.units, 120);
  // Four delays bring the clock to 120; the key arrives at the step that starts the fifth.
  EXPECT_EQ(stepsBeforeExit, 4);
}

TEST(ScriptedRunTest, StopsAtTheTimeLimitAndWritesFrames) {
  int frames = 0;
  // The run may reach the limit but not pass it: ten delays bring the clock to 1000 and the
  // program goes on, and the eleventh brings it to 1100, where it is stopped. Three whole periods
  // of 300 fit into that, hence three frames.
  ScriptedRun run("", frame::HeadlessOptions{1000, 300, [&](const frame::Raster&) { ++frames; }});
  const RunResult result = run.Run([](frame::ScreenServices& screen) {
    for (;;) screen.Delay(100);
  });
  EXPECT_EQ(result.ending, RunResult::Ending::timeLimit);
  EXPECT_EQ(result.units, 1100);
  EXPECT_EQ(frames, 3);
}

TEST(PictureFiles, PbmHoldsTheLitPixelsAsOneBits) {
  frame::Raster picture;
  picture.SetPixel(0, 0, true);
  picture.SetPixel(9, 1, true);
  const std::string path = Temporary("picture.pbm");
  ASSERT_TRUE(WritePbm(path, picture));
  std::ifstream file(path, std::ios::binary);
  const std::string contents((std::istreambuf_iterator<char>(file)), {});
  const std::string header = "P4\n640 200\n";
  // A PBM row packs eight pixels to a byte, so 640 pixels take 80 bytes. Checking the size first
  // keeps the indexing below within the contents.
  ASSERT_EQ(contents.size(), header.size() + 80u * 200u);
  EXPECT_EQ(contents.substr(0, header.size()), header);
  // The leftmost pixel is the highest bit, so pixel (0, 0) gives 0x80. Pixel (9, 1) lies in the
  // second row, 80 bytes on, in that row's second byte, as the second bit from the left: 0x40.
  EXPECT_EQ(static_cast<unsigned char>(contents[header.size()]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(contents[header.size() + 80 + 1]), 0x40);
  std::filesystem::remove(path);
}

TEST(PictureFiles, PngIsZoomedAndKeepsThePixelProportions) {
  frame::Raster picture;
  picture.SetPixel(1, 0, true);
  const std::string path = Temporary("picture.png");
  // The zoom is across by down: 640 x 2 is 1280 and 200 x 4 is 800. The lit pixel (1, 0) becomes
  // columns 2 and 3 of rows 0 to 3, so row 4 is black again.
  ASSERT_TRUE(WritePng(path, picture, Zoom{2, 4}));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 1280u);
  EXPECT_EQ(image.height, 800u);
  // Asking for grey makes libpng convert whatever the file holds to one byte a pixel, so that the
  // pixel at x, y is found at y * 1280 + x. It must be set before the buffer is sized, since
  // PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(pixels[0], 0);    // background is black
  EXPECT_EQ(pixels[2], 255);  // the lit pixel is white, two wide
  EXPECT_EQ(pixels[3], 255);
  EXPECT_EQ(pixels[3 * 1280 + 3], 255);  // and four high
  EXPECT_EQ(pixels[4 * 1280 + 3], 0);

  // pHYs: 2.2 times as high as wide at zoom 1, so 22 : 20 at zoom 2x4.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The simplified interface used above does not report pHYs, so the file is opened a second time
  // with the full one. The chunk counts pixels per unit of length, so the larger count across
  // means a pixel narrower than it is high.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_read_info(png, info);
  png_uint_32 perUnitX = 0;
  png_uint_32 perUnitY = 0;
  int unit = 0;
  ASSERT_TRUE(png_get_pHYs(png, info, &perUnitX, &perUnitY, &unit));
  EXPECT_EQ(perUnitX, 22u);
  EXPECT_EQ(perUnitY, 20u);
  // libpng does not close a file handed to it by png_init_io, so the stream is closed separately
  // once the reader is gone.
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  std::filesystem::remove(path);
}

// The runner as teachers use it: its summary line and exit codes.
class ReplayCommand : public testing::Test {
 protected:
  // The arguments go to the shell as they stand, so a caller must quote spaces, line ends and
  // empty values itself. Standard error is joined to standard output, so a test comparing the
  // whole output also proves that nothing else was printed. The text replaces what the string
  // held, which lets one string serve many calls.
  static int Run(const std::string& arguments, std::string* output = nullptr) {
    const std::string captured = Temporary("replay-output.txt");
    const int status = std::system(
        (std::string(REPLAY_PATH) + " " + arguments + " >" + captured + " 2>&1").c_str());
    std::ifstream file(captured);
    if (output != nullptr) output->assign(std::istreambuf_iterator<char>(file), {});
    std::filesystem::remove(captured);
    return WEXITSTATUS(status);
  }
};

TEST_F(ReplayCommand, PrintsOneSummaryLine) {
  std::string output;
  // The runs end in different ways: by typed keys, by F10, and by a script that has no key left
  // when the program wants one. Only the last counts as waiting; all of them exit with 0.
  EXPECT_EQ(Run("lindor --keys 'xq{enter}'", &output), 0);
  EXPECT_EQ(output, "ended: menu; units: 0; paced: 0\n");
  EXPECT_EQ(Run("fexal --keys {f10}", &output), 0);
  EXPECT_EQ(output, "ended: menu; units: 0; paced: 0\n");
  EXPECT_EQ(Run("solidify", &output), 0);
  EXPECT_EQ(output, "ended: waiting; units: 0; paced: 0\n");
}

TEST_F(ReplayCommand, RunsTheMenuToTheProgramItStartsOrToTheExit) {
  std::string output;
  EXPECT_EQ(Run("menu --keys 1", &output), 0);
  EXPECT_EQ(output, "ended: start lindor; units: 0; paced: 0\n");
  // The x means nothing to the menu and is passed over, so the 4 after it still chooses.
  EXPECT_EQ(Run("menu --keys x4", &output), 0);
  EXPECT_EQ(output, "ended: start solidify; units: 0; paced: 0\n");
  EXPECT_EQ(Run("menu --keys {esc}", &output), 0);
  EXPECT_EQ(output, "ended: exit; units: 0; paced: 0\n");
  EXPECT_EQ(Run("menu", &output), 0);
  EXPECT_EQ(output, "ended: waiting; units: 0; paced: 0\n");
}

TEST_F(ReplayCommand, HelpListsEveryOptionAndVersionIsTheSuites) {
  // A request for help wins wherever it stands on the line, even after a program and other
  // options, and the program is then not run.
  for (const char* asked :
       {"--help", "-h", "lindor --help", "lindor --keys x -h", "lindor --black-on-white -h"}) {
    std::string output;
    EXPECT_EQ(Run(asked, &output), 0) << asked;
    EXPECT_TRUE(output.starts_with("usage: replay PROGRAM")) << asked;
    for (const char* option :
         {"--keys ", "--keys-file ", "--pbm ", "--png ", "--zoom ", "--labels ", "--text ",
          "--transcript ", "--data ", "--frames ", "--every ", "--max-units ", "--gif ", "--speed ",
          "--black-on-white ", "--help ", "--version ", "menu"}) {
      // The space after each name matters: without it --keys would be found inside --keys-file,
      // and its own entry could go missing unnoticed.
      EXPECT_NE(output.find(option), std::string::npos) << asked << ": " << option;
    }
  }
  std::string output;
  EXPECT_EQ(Run("--version", &output), 0);
  EXPECT_EQ(output,
            std::string("replay (metallurgy coursework suite) ") + COURSEWORK_VERSION + "\n");
}

// Installed, the runner is the command coursework-replay, a link to the build's replay: its
// --version, usage and messages say the name it was started by.
TEST_F(ReplayCommand, NamesItselfAsStarted) {
  const std::string directory = Temporary("bin");
  std::filesystem::create_directories(directory);
  const std::string link = directory + "/coursework-replay";
  // The folder may already be there, but create_symlink throws if the link exists, so one left by
  // an earlier run is removed first.
  std::filesystem::remove(link);
  std::filesystem::create_symlink(REPLAY_PATH, link);
  struct Case {
    std::string arguments;
    int status;
    std::string startsWith;
  };
  for (const Case& c : std::vector<Case>{
           {"--version", 0, "coursework-replay (metallurgy coursework suite) "},
           {"--help", 0, "usage: coursework-replay PROGRAM "},
           {"", 2, "coursework-replay: usage: coursework-replay PROGRAM "},
           {"lindor --bogus", 2, "coursework-replay: unknown option '--bogus'\n"},
       }) {
    const std::string captured = Temporary("named-output.txt");
    const int status = std::system((link + " " + c.arguments + " >" + captured + " 2>&1").c_str());
    std::ifstream file(captured);
    const std::string output{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
    EXPECT_TRUE(output.starts_with(c.startsWith)) << output;
    // Looks at every mention of replay in the output, not just the first, and requires the 11
    // characters of "coursework-" before it. The test of at >= 11 comes first because the
    // subtraction would wrap round for a mention nearer the start.
    for (auto at = output.find("replay"); at != std::string::npos;
         at = output.find("replay", at + 1)) {
      EXPECT_TRUE(at >= 11 && output.compare(at - 11, 11, "coursework-") == 0) << output;
    }
    std::filesystem::remove(captured);
  }
  std::filesystem::remove_all(directory);
}

// The developers' notes' table of the runner's options names the options of --help, each with its
// value.
TEST_F(ReplayCommand, TheDevelopersNotesListTheOptionsOfHelp) {
  std::ifstream readme(std::string(GOLDEN_DIRECTORY) + "/../../docs/developers.md");
  ASSERT_TRUE(readme) << "docs/developers.md beside tests/";
  std::vector<std::string> listed;
  bool inRunnerSection = false;
  for (std::string line; std::getline(readme, line);) {
    // Each heading switches the section on or off, so rows are taken only between the runner's
    // heading and the next heading of any level. A row counts only if its first cell opens with a
    // quoted option, which leaves out the table's head and rule.
    if (line.starts_with("#")) inRunnerSection = line == "## The headless runner";
    if (!inRunnerSection || !line.starts_with("| `-")) continue;
    // "| `-h`, `--help` | ..." and "| `--keys TEXT` | ...": every option in the first column.
    const std::string column = line.substr(2, line.find(" |", 2) - 2);
    // Steps from one opening backquote to the next by way of the closing one. In "`-h`, `--help`"
    // the first pair is at 0 and 3 and gives -h; the search from 4 finds the next at 6 and gives
    // --help.
    for (std::size_t at = column.find('`'); at != std::string::npos;
         at = column.find('`', column.find('`', at + 1) + 1)) {
      listed.push_back(column.substr(at + 1, column.find('`', at + 1) - at - 1));
    }
  }
  std::vector<std::string> helped;
  for (const RunnerOption& option : kRunnerOptions) {
    if (!option.shortName.empty()) helped.emplace_back(option.shortName);
    // Built as the notes write it: the name, then a space and the value if the option takes one,
    // as in --keys TEXT. A short name is an entry of its own.
    std::string named(option.name);
    if (!option.value.empty()) named.append(" ").append(option.value);
    helped.push_back(named);
  }
  std::string help;
  ASSERT_EQ(Run("--help", &help), 0);
  for (const std::string& option : helped) {
    EXPECT_TRUE(help.find(" " + option + " ") != std::string::npos ||
                help.find(" " + option + ", ") != std::string::npos)
        << option;
  }
  // Both lists are sorted because the order of the table is free. They remain vectors, so an
  // option listed twice on one side still makes them differ.
  std::sort(listed.begin(), listed.end());
  std::sort(helped.begin(), helped.end());
  EXPECT_EQ(listed, helped);
}

TEST_F(ReplayCommand, UsageErrorsExit2WithOneLine) {
  // Besides plain mistakes, the list has arguments that hold real line ends, which must not split
  // the message, and /dev/zero, a file that never ends and so must be refused without being read
  // through. The check for "internal failure" tells a foreseen refusal from a general one.
  for (const char* arguments : {"",
                                "nosuch",
                                "lindor --keys {bogus}",
                                "lindor --keys-file /nonexistent/keys",
                                "lindor --zoom 0x3",
                                "lindor --every",
                                "lindor --frobnicate 1",
                                "lindor --max-units -4",
                                "lindor --keys-file /",
                                "lindor --speed 0.2",
                                "lindor --speed 8.5",
                                "lindor --speed fast",
                                "lindor --speed 1e0",
                                "lindor --speed .5",
                                "lindor --speed ''",
                                "lindor --speed -1",
                                "lindor --gif",
                                "lindor --keys-file /dev/zero",
                                "lindor --keys '{ab\ncd}'",
                                "lindor --keys '{at 1\n}x'",
                                "lindor --keys 'x{\n'",
                                "lindor --keys-file '/no\nsuch'"}) {
    std::string output;
    EXPECT_EQ(Run(arguments, &output), 2) << arguments;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << arguments << ": " << output;
    EXPECT_EQ(output.find("internal failure"), std::string::npos) << arguments << ": " << output;
  }
  std::string output;
  EXPECT_EQ(Run("lindor --keys-file /tmp", &output), 2);
  EXPECT_EQ(output, "replay: --keys-file '/tmp' is a folder, not a file of keys\n");
  // The ends of the range are themselves allowed: 0.25 and 8 pass here, while 0.2 and 8.5 are
  // refused above.
  for (const char* speed : {"0.25", "8", "1.5", "4"}) {
    EXPECT_EQ(Run(std::string("lindor --speed ") + speed), 0) << speed;
  }
}

// What a message quotes of the user's text is escaped, so that the message is one line.
TEST_F(ReplayCommand, MessagesEchoKeysAndPathsEscaped) {
  struct Case {
    std::string arguments;
    std::string message;
  };
  // The single quotes are for the shell, which hands on the line end or tab between them
  // unchanged. The expected text has a backslash and a letter in its place. A value such as 1,
  // line end, 2 must be refused whole, not read as 1.
  for (const Case& c : std::vector<Case>{
           {"lindor --keys '{ab\ncd}'", "replay: unknown key name {ab\\ncd}\n"},
           {"lindor --keys-file '/no\tsuch\n'", "replay: cannot read keys file '/no\\tsuch\\n'\n"},
           {"'lin\ndor'",
            "replay: unknown program 'lin\\ndor' (" + suite::ProgramNamesOr("menu") + ")\n"},
           {"lindor --every '1\n2'",
            "replay: --every needs a whole number of at least 1, not "
            "'1\\n2'\n"},
           {"lindor '--fro\nb' 1", "replay: unknown option '--fro\\nb'\n"},
           {"lindor --bogus", "replay: unknown option '--bogus'\n"},
           {"--keys x lindor", "replay: PROGRAM (" + suite::ProgramNamesOr("menu") +
                                   ") comes first, before '--keys'\n"},
           {"'-\nx'", "replay: PROGRAM (" + suite::ProgramNamesOr("menu") +
                          ") comes first, before '-\\nx'\n"},
           {"lindor extra", "replay: unexpected argument 'extra'\n"},
           {"lindor --png", "replay: option --png needs a value\n"},
       }) {
    std::string output;
    EXPECT_EQ(Run(c.arguments, &output), 2) << c.arguments;
    EXPECT_EQ(output, c.message);
  }
}

// The keys of a run, --keys and --keys-file together and line ends included, are at most
// 16 MiB; a longer script is refused in one line before the rest of it is read.
TEST_F(ReplayCommand, TakesAtMost16MiBOfKeys) {
  // 16 x 1,048,576, or 16,777,216 bytes. One file holds exactly this many and the other a single
  // byte more, so the limit is checked from both sides.
  constexpr std::size_t kMost = std::size_t{16} << 20;
  const std::string atMost = Temporary("at-most.keys");
  const std::string over = Temporary("over.keys");
  // Line ends only: the script is empty, however long the file, and the run ends at once.
  std::ofstream(atMost, std::ios::binary) << std::string(kMost, '\n');
  std::ofstream(over, std::ios::binary) << std::string(kMost + 1, '\n');
  struct Case {
    std::string arguments;
    int status;
    std::string output;
  };
  const std::string tooLong =
      " is too long: at most 16 MiB of keys in all (--keys and --keys-file)\n";
  // The sum counts, not the single source: --keys x adds one byte to a file that just fits and the
  // run is refused, while an empty --keys adds none. The message names whichever source passed the
  // limit, so swapping the two options moves the blame from the file to --keys.
  for (const Case& c : std::vector<Case>{
           {"--keys-file " + atMost, 0, "ended: waiting; units: 0; paced: 0\n"},
           {"--keys-file " + over, 2, "replay: keys file '" + over + "'" + tooLong},
           {"--keys '' --keys-file " + atMost, 0, "ended: waiting; units: 0; paced: 0\n"},
           {"--keys x --keys-file " + atMost, 2, "replay: keys file '" + atMost + "'" + tooLong},
           {"--keys-file " + atMost + " --keys x", 2, "replay: --keys" + tooLong},
           {"--keys-file /dev/zero", 2, "replay: keys file '/dev/zero'" + tooLong},
       }) {
    std::string output;
    EXPECT_EQ(Run("menu " + c.arguments, &output), c.status) << c.arguments;
    EXPECT_EQ(output, c.output) << c.arguments;
  }
  std::filesystem::remove(atMost);
  std::filesystem::remove(over);
}

TEST_F(ReplayCommand, WritesTheTextGridAsExactly25Lines) {
  const std::string path = Temporary("title.txt");
  ASSERT_EQ(Run("eutectic --text " + path), 0);
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // getline gives no line for what follows the last line end, so 25 lines with an empty last one
  // mean that the blank bottom row was written too, with its own line end. Rows count from 0 here:
  // lines[13] is the fourteenth.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[13], std::string(22, ' ') + "*          TORVANEX          *");
  EXPECT_EQ(lines[24], "");
  std::filesystem::remove(path);
}

// Binary mode keeps line ends and zero bytes as they are. A file that cannot be opened gives an
// empty string, so it is the caller's comparison that fails.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Only a settings file named on its command line changes what the runner shows.
TEST_F(ReplayCommand, SettingsFileGivesTheTitleLinesAndAMalformedOneIsAUsageError) {
  const std::string settings = Temporary("settings");
  const std::string text = Temporary("title.txt");
  std::ofstream(settings) << "# the lab's own\npresenter = The Materials Lab\nauthors = Pat Doe\n";
  // The first line of the settings, starting with #, is accepted and passed over. The title lines
  // are searched for with a line end on both sides, so their indent counts and nothing may follow
  // the text.
  ASSERT_EQ(Run("solidify --settings " + settings + " --text " + text), 0);
  const std::string grid = ReadWhole(text);
  EXPECT_NE(grid.find("\n" + std::string(17, ' ') + "The Materials Lab\n"), std::string::npos);
  EXPECT_NE(grid.find("\n" + std::string(19, ' ') + "Pat Doe\n"), std::string::npos);
  EXPECT_NE(grid.find("College of Engineering"), std::string::npos);  // not given: built in

  std::ofstream(settings) << "authors: Pat Doe\n";
  std::string output;
  EXPECT_EQ(Run("solidify --settings " + settings, &output), 2);
  EXPECT_EQ(output, "replay: settings '" + settings + "' line 1: no 'key = value'\n");
  EXPECT_EQ(Run("solidify --settings " + Temporary("none"), &output), 2);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_EQ(Run("--help", &output), 0);
  EXPECT_NE(output.find("--settings FILE"), std::string::npos);
  std::filesystem::remove(settings);
  std::filesystem::remove(text);
}

// A PBM of the runner as one byte a pixel, 255 lit, as a GIF of the default colours shows it.
std::vector<unsigned char> LitPixelsOfPbm(const std::string& path) {
  const std::string contents = ReadWhole(path);
  const std::string header = "P4\n640 200\n";
  std::vector<unsigned char> pixels;
  // A file of the wrong size gives no pixels at all, so that a comparison with a full screen of
  // 128,000 fails instead of matching shifted data.
  if (contents.size() != header.size() + 80u * 200u) return pixels;
  for (std::size_t i = header.size(); i < contents.size(); ++i) {
    // From the highest bit down, since that is the leftmost pixel: a byte of 0x40 gives 0, 255 and
    // then six zeros.
    for (int bit = 7; bit >= 0; --bit) {
      pixels.push_back(((static_cast<unsigned char>(contents[i]) >> bit) & 1) != 0 ? 255 : 0);
    }
  }
  return pixels;
}

// The rectangle of the pixels that differ between two screens of `width`.
std::vector<int> ChangedRectangle(const std::vector<unsigned char>& before,
                                  const std::vector<unsigned char>& after, int width) {
  // The starting values lie outside the screen, so the first difference replaces all four, and a
  // right edge still at -1 means none was found. Differences at (3, 5) and (7, 6) give {3, 5, 5,
  // 2}: left, top, width, height. The screens must be of equal length.
  int left = width, top = 1 << 20, right = -1, bottom = -1;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    const int x = static_cast<int>(i) % width;
    const int y = static_cast<int>(i) / width;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Two numbers instead of four tell the caller that only the size is fixed and the position is
  // not.
  if (right < 0) return {1, 1};  // nothing changed: one pixel anywhere, to hold the picture
  return {left, top, right - left + 1, bottom - top + 1};
}

struct EndLine {
  // -1 cannot be a real count, so it marks a figure that the output did not have.
  std::int64_t units = -1;
  std::int64_t paced = -1;
};

EndLine EndLineOf(const std::string& output) {
  EndLine end;
  const std::size_t units = output.find("units: ");
  const std::size_t paced = output.find("paced: ");
  // Both labels are 7 characters long with their space. stoll stops at the first character that is
  // no digit, so the semicolon after the units does no harm.
  if (units != std::string::npos) end.units = std::stoll(output.substr(units + 7));
  if (paced != std::string::npos) end.paced = std::stoll(output.substr(paced + 7));
  return end;
}

TEST_F(ReplayCommand, GifPlaysTheRunAtTheWindowsPaceAndEndsOnTheFinalScreen) {
  const std::string keys = "solidify --keys ' 3{enter}'";
  const std::string pbm = Temporary("final.pbm");
  const std::string menuPbm = Temporary("menu.pbm");
  // The space takes the program past its title, and the run then ends with the menu as its final
  // screen. That picture is kept to compare with the first frame of the GIF.
  ASSERT_EQ(Run("solidify --keys ' ' --pbm " + menuPbm), 0);
  struct Speed {
    const char* option;
    double factor;
  };
  for (const Speed speed : {Speed{"", 1}, Speed{" --speed 4", 4}, Speed{" --speed 0.5", 0.5}}) {
    const std::string gifPath = Temporary("run.gif");
    std::string output;
    ASSERT_EQ(Run(keys + speed.option + " --gif " + gifPath + " --pbm " + pbm, &output), 0);
    const EndLine end = EndLineOf(output);
    // The speed changes only the delays stored in the GIF, so the counts are the same at all three
    // speeds.
    EXPECT_EQ(output, "ended: waiting; units: 75000; paced: 675\n") << speed.option;
    const ReadGif gif = ReadGifFile(gifPath);
    ASSERT_EQ(gif.signature, "GIF89a");
    EXPECT_TRUE(gif.loops);
    ASSERT_GT(gif.frames.size(), 100u) << speed.option;

    // The delays but the last add up to the window's time: its delay units and paced pauses.
    const double windowHundredths =
        static_cast<double>(end.units * frame::DelayUnitMicros() +
                            end.paced * frame::PacingClock::kPacedPauseMicros) /
        10000.0 / speed.factor;
    // A GIF delay is a whole number of hundredths of a second, so a single frame is rounded.
    // Allowing only one hundredth over the whole sum means that the rounding must not add up from
    // frame to frame. Each delay must still be at least 2.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i + 1 < gif.frames.size(); ++i) {
      sum += gif.frames[i].hundredths;
      EXPECT_GE(gif.frames[i].hundredths, 2) << speed.option << " frame " << i;
    }
    EXPECT_NEAR(static_cast<double>(sum), windowHundredths, 1.0) << speed.option;
    // The final screen stands for 5 seconds at every speed, which is why it is kept out of the
    // sum.
    EXPECT_EQ(gif.frames.back().hundredths, 500) << speed.option;

    // Each frame holds only what changed; the last is the final screen, pixel for pixel.
    std::vector<unsigned char> before(gif.frames[0].screen.size(), 0);
    // Starts at 1 because a frame is judged against the one before it. Where nothing changed, only
    // the stored size is compared, as the single pixel may lie anywhere.
    for (std::size_t i = 1; i < gif.frames.size(); ++i) {
      const GifFrame& frame = gif.frames[i];
      const std::vector<int> changed =
          ChangedRectangle(gif.frames[i - 1].screen, frame.screen, gif.width);
      const std::vector<int> stored =
          changed.size() == 2 ? std::vector<int>{frame.width, frame.height}
                              : std::vector<int>{frame.left, frame.top, frame.width, frame.height};
      EXPECT_EQ(stored, changed) << speed.option << " frame " << i;
    }
    EXPECT_EQ(gif.frames.back().screen, LitPixelsOfPbm(pbm)) << speed.option;
    // The title and the menu wait for a key, so they last no time and are never a frame.
    EXPECT_NE(gif.frames.front().screen, LitPixelsOfPbm(menuPbm));
    std::filesystem::remove(gifPath);
  }
  std::filesystem::remove(pbm);
  std::filesystem::remove(menuPbm);
}

TEST_F(ReplayCommand, GifIsZoomedAndAtMostOneFrameForEachStretchOfEvery) {
  const std::string pbm = Temporary("final.pbm");
  const std::string gifPath = Temporary("zoomed.gif");
  ASSERT_EQ(
      Run("solidify --keys ' 3{enter}' --zoom 2x3 --every 5000 --gif " + gifPath + " --pbm " + pbm),
      0);
  const ReadGif gif = ReadGifFile(gifPath);
  EXPECT_EQ(gif.width, 1280);
  EXPECT_EQ(gif.height, 600);
  // 75000 units and 675 paced pauses of program time: at most one frame for each 5000.
  EXPECT_LE(gif.frames.size(), (75000u + 675u) / 5000u + 2u);
  ASSERT_FALSE(gif.frames.empty());
  const std::vector<unsigned char> final = LitPixelsOfPbm(pbm);
  std::vector<unsigned char> zoomed;
  // Enlarges the unzoomed PBM by repeating pixels, 2 across and 3 down. Position x = 5, y = 7
  // comes from column 2 of row 2, index 2 * 640 + 2 = 1282.
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 1280; ++x)
      zoomed.push_back(final[static_cast<std::size_t>(y / 3 * 640 + x / 2)]);
  }
  EXPECT_EQ(gif.frames.back().screen, zoomed);
  std::filesystem::remove(gifPath);
  std::filesystem::remove(pbm);
}

// Grey pixels of a PNG, and its pHYs counts.
struct PngRead {
  // Stays empty if the file cannot be read, so a caller should check the size before it compares
  // two of these.
  std::vector<png_byte> pixels;
  png_uint_32 perUnitX = 0;
  png_uint_32 perUnitY = 0;
};

PngRead ReadPng(const std::string& path) {
  PngRead read;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return read;
  image.format = PNG_FORMAT_GRAY;
  read.pixels.resize(PNG_IMAGE_SIZE(image));
  // Returns a fresh result, not the one begun, because its buffer already has its full size and
  // would pass for a picture.
  if (!png_image_finish_read(&image, nullptr, read.pixels.data(), 0, nullptr)) return {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_read_info(png, info);
  int unit = 0;
  png_get_pHYs(png, info, &read.perUnitX, &read.perUnitY, &unit);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return read;
}

std::vector<unsigned char> Inverted(std::vector<unsigned char> pixels) {
  // 0 and 255 change places, and a grey in between would be mirrored as well, so the comparison is
  // exact for any value.
  for (unsigned char& pixel : pixels) pixel = static_cast<unsigned char>(255 - pixel);
  return pixels;
}

TEST_F(ReplayCommand, BlackOnWhiteIsTheExactInverseInEveryPicture) {
  const std::string run = "solidify --keys ' 3{enter}' --zoom 2x4 --every 30000";
  struct Pictures {
    std::string png;
    std::string gif;
    std::string frames;
  };
  const Pictures screen{Temporary("screen.png"), Temporary("screen.gif"), Temporary("screen")};
  const Pictures paper{Temporary("paper.png"), Temporary("paper.gif"), Temporary("paper")};
  for (const auto& [pictures, option] :
       {std::pair{screen, ""}, std::pair{paper, " --black-on-white"}}) {
    ASSERT_EQ(Run(run + option + " --png " + pictures.png + " --gif " + pictures.gif +
                  " --frames " + pictures.frames),
              0);
  }
  const PngRead screenPng = ReadPng(screen.png);
  const PngRead paperPng = ReadPng(paper.png);
  // Without this size check two failed reads would compare as equal, since the inverse of no
  // pixels is no pixels.
  ASSERT_EQ(screenPng.pixels.size(), 1280u * 800u);
  EXPECT_EQ(paperPng.pixels, Inverted(screenPng.pixels));
  EXPECT_EQ(std::pair(paperPng.perUnitX, paperPng.perUnitY), std::pair(22u, 20u));

  const ReadGif screenGif = ReadGifFile(screen.gif);
  const ReadGif paperGif = ReadGifFile(paper.gif);
  // The frames are compared in pairs, so the counts must agree first. They should: the colours
  // have no part in when a frame is taken or how long it lasts.
  ASSERT_EQ(paperGif.frames.size(), screenGif.frames.size());
  ASSERT_FALSE(screenGif.frames.empty());
  for (std::size_t i = 0; i < screenGif.frames.size(); ++i) {
    EXPECT_EQ(paperGif.frames[i].screen, Inverted(screenGif.frames[i].screen)) << "frame " << i;
  }
  EXPECT_EQ(paperGif.aspectByte, screenGif.aspectByte);

  const std::string frame = "/frame-00002.png";
  // One numbered frame stands for the folder. A run of 75,000 units passes 30,000 twice, so it
  // lasts long enough for a second one.
  const PngRead screenFrame = ReadPng(screen.frames + frame);
  ASSERT_EQ(screenFrame.pixels.size(), 1280u * 800u);
  EXPECT_EQ(ReadPng(paper.frames + frame).pixels, Inverted(screenFrame.pixels));
  for (const Pictures& pictures : {screen, paper}) {
    std::filesystem::remove(pictures.png);
    std::filesystem::remove(pictures.gif);
    std::filesystem::remove_all(pictures.frames);
  }
}

TEST_F(ReplayCommand, WritesTheTranscriptOfTheFinalScreen) {
  const std::string path = Temporary("analysis.txt");
  ASSERT_EQ(Run("lindor --keys ' e{enter}1{enter}800{enter}.2{enter}' --transcript " + path), 0);
  std::ifstream file(path, std::ios::binary);
  const std::string transcript(std::istreambuf_iterator<char>(file), {});
  // The table rounds to a tenth, so a carbon content of 0.014 appears as 0.0 and one of 0.294 as
  // 0.3, each with the iron that makes up 100.
  EXPECT_NE(transcript.find("\nTemp Phase Composition Amount\n800.0 Alpha 100.0Fe-0.0C 33.4%\n"
                            "Gamma 99.7Fe-0.3C 66.6%\n"),
            std::string::npos)
      << transcript;
  EXPECT_TRUE(transcript.ends_with("\nEnter a temperature:\n(<e> to exit)\n")) << transcript;
  // No line may end in a space, although the screen it is taken from is a grid of fixed width.
  EXPECT_EQ(transcript.find(" \n"), std::string::npos);
  std::filesystem::remove(path);
}

TEST_F(ReplayCommand, WritesTheDataOfTheFinalScreenAsCsv) {
  const auto read = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string path = Temporary("data.csv");
  // The same keys as for the transcript, so the two outputs can be checked against each other. The
  // figures also agree with the .2 typed in: 0.33434 x 0.014 + 0.66566 x 0.294 is about 0.200.
  // Each value has a row of its own, and x numbers the line of the table it belongs to.
  ASSERT_EQ(Run("lindor --keys ' e{enter}1{enter}800{enter}.2{enter}' --data " + path), 0);
  // The numbers as computed, which the table letters to a tenth.
  EXPECT_EQ(read(path),
            "region,series,x,y\r\n"
            "Results,temperature,1,800.000\r\nResults,phase,1,Alpha\r\n"
            "Results,composition,1,0.014\r\nResults,amount,1,33.434\r\n"
            "Results,temperature,2,800.000\r\nResults,phase,2,Gamma\r\n"
            "Results,composition,2,0.294\r\nResults,amount,2,66.566\r\n")
      << read(path);
  // A screen without data: the header alone, in place of what the file held.
  ASSERT_EQ(Run("lindor --data " + path), 0);
  EXPECT_EQ(read(path), "region,series,x,y\r\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace replay
