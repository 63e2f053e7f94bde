// A window program's command line is answered before any window opens: --help and --version
// on stdout, anything else with one usage line on stderr.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "window/command_line.h"

namespace window {
namespace {

// The name here is what answers fall back on when the first argument gives none.
const CommandText kLindor{"lindor", "a summary line.", ""};

// An empty status means that the command line asked for nothing and the program should go on to
// run. Otherwise it is the exit status.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// The arguments are taken by value because argv needs writable pointers into strings that outlive
// the call. The closing null follows the C convention and is not counted in the argument count.
// Both captures start before the call and both are collected after it, since googletest allows
// only one capture of a stream at a time.
Answer AnswerFor(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::optional<int> status =
      AnswerCommandLine(static_cast<int>(arguments.size()), argv.data(), kLindor);
  std::string out = testing::internal::GetCapturedStdout();
  return {status, std::move(out), testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, NoArgumentsRunsTheProgramSilently) {
  const Answer answer = AnswerFor({"lindor"});
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out + answer.err, "");
}

// The name shown is the part of the first argument after its last slash. An empty argument and
// "dir/" leave nothing there, so "lindor" is used instead. Only the beginning of the output is
// compared, because help goes on with the list of options.
TEST(CommandLine, HelpAndVersionAnswerOnStdoutByTheNameStartedAs) {
  const std::string version =
      std::string(" (metallurgy coursework suite) ") + COURSEWORK_VERSION + "\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string startsWith;
  };
  for (const Case& c : std::vector<Case>{
           {{"lindor", "--help"},
            "usage: lindor [--help] [--version]\n\nlindor: a summary line.\n"},
           {{"./build/bin/lindor", "-h"}, "usage: lindor [--help] [--version]\n"},
           {{"/usr/bin/coursework", "--help"}, "usage: coursework [--help] [--version]\n"},
           {{"lindor", "--version"}, "lindor" + version},
           {{"/usr/bin/coursework", "--version"}, "coursework" + version},
           {{"", "--version"}, "lindor" + version},
           {{"dir/", "--version"}, "lindor" + version},
       }) {
    const Answer answer = AnswerFor(c.arguments);
    EXPECT_EQ(answer.status, 0) << c.arguments[0] << ' ' << c.arguments[1];
    EXPECT_TRUE(answer.out.starts_with(c.startsWith)) << answer.out;
    EXPECT_EQ(answer.err, "");
  }
  const Answer help = AnswerFor({"lindor", "--help"});
  for (const char* option : {"-h, --help", "--version", "F10", "F11"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

// Help and version count only when they stand alone: "--help extra" is refused because of 'extra',
// and "--version --help" because of '--help'. With several unknown arguments, as in "x y", the
// first is named.
TEST(CommandLine, AnythingElseIsOneUsageLineAndStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string named;
  };
  for (const Case& c : std::vector<Case>{
           {{"lindor", "--frobnicate"}, "'--frobnicate'"},
           {{"lindor", "x", "y"}, "'x'"},
           {{"lindor", "--help", "extra"}, "'extra'"},
           {{"lindor", "--version", "--help"}, "'--help'"},
           {{"lindor", "-help"}, "'-help'"},
       }) {
    const Answer answer = AnswerFor(c.arguments);
    EXPECT_EQ(answer.status, 2) << c.named;
    EXPECT_EQ(answer.out, "") << c.named;
    EXPECT_TRUE(answer.err.starts_with("lindor: unknown argument " + c.named)) << answer.err;
    // The error and the usage share a single line, so exactly one newline is expected.
    EXPECT_EQ(std::count(answer.err.begin(), answer.err.end(), '\n'), 1) << answer.err;
    EXPECT_NE(answer.err.find("usage: lindor [--help] [--version]"), std::string::npos);
  }
}

// The pointers lead into the caller's strings, so that vector must stay alive and unchanged while
// the result is in use. That is why it is taken by reference and not by value.
std::vector<char*> ArgvOf(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

// The local copy of the arguments lives until ReadStartOptions has returned, which keeps the
// pointers in argv valid.
StartOptions OptionsFor(std::vector<std::string> arguments) {
  std::vector<char*> argv = ArgvOf(arguments);
  return ReadStartOptions(static_cast<int>(arguments.size()), argv.data());
}

StartOptions Options(double speed, WindowState window = {}) { return {speed, window}; }

// Each command line goes through both functions: AnswerCommandLine must stay silent and let the
// program run, and ReadStartOptions must then give the values. The cases include the limits
// themselves, speeds 0.25 and 8 and sizes 160x100 and 16384x16384. Options may come in any order,
// and a position may be negative.
TEST(CommandLine, RunOptionsGiveTheSpeedAndTheWindowsState) {
  struct Case {
    std::vector<std::string> arguments;
    StartOptions expected;
  };
  for (const Case& c : std::vector<Case>{
           {{"lindor"}, Options(1)},
           {{"lindor", "--speed", "4"}, Options(4)},
           {{"lindor", "--speed", "0.25"}, Options(0.25)},
           {{"lindor", "--speed", "8"}, Options(8)},
           {{"lindor", "--full-screen"}, Options(1, {std::nullopt, std::nullopt, true})},
           {{"lindor", "--window-size", "1280x880", "--window-position", "-20,35"},
            Options(1, {WindowExtent{1280, 880}, WindowPosition{-20, 35}, false})},
           {{"lindor", "--window-size", "160x100", "--speed", "1.5", "--full-screen"},
            Options(1.5, {WindowExtent{160, 100}, std::nullopt, true})},
           {{"lindor", "--window-size", "16384x16384"},
            Options(1, {WindowExtent{16384, 16384}, std::nullopt, false})},
       }) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + ' ';
    const Answer answer = AnswerFor(c.arguments);
    EXPECT_EQ(answer.status, std::nullopt) << line;
    EXPECT_EQ(answer.out + answer.err, "") << line;
    EXPECT_EQ(OptionsFor(c.arguments), c.expected) << line;
  }
}

// Numbers just past the limits are refused, such as width 159, height 99 and width 16385. So are
// forms a lenient number parser would let through: "2x", "1e0", "+800x600" and a blank inside "1
// 0,4". A value must be an argument of its own, so "--speed=2" is unknown, and "--help" is no
// longer accepted after a run option.
TEST(CommandLine, AMalformedOrOutOfRangeOptionIsOneLineAndStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {{"lindor", "--speed"}, "lindor: --speed needs a value"},
           {{"lindor", "--speed", "9"}, "lindor: --speed needs a number from 0.25 to 8"},
           {{"lindor", "--speed", "0.2"}, "lindor: --speed needs a number from 0.25 to 8"},
           {{"lindor", "--speed", "2x"}, "lindor: --speed needs a number"},
           {{"lindor", "--speed", "-1"}, "lindor: --speed needs a number"},
           {{"lindor", "--speed", "1e0"}, "lindor: --speed needs a number"},
           {{"lindor", "--speed", ""}, "lindor: --speed needs a number"},
           {{"lindor", "--window-size", "159x100"}, "lindor: --window-size needs WIDTHxHEIGHT"},
           {{"lindor", "--window-size", "800x99"}, "lindor: --window-size needs WIDTHxHEIGHT"},
           {{"lindor", "--window-size", "16385x800"}, "lindor: --window-size needs"},
           {{"lindor", "--window-size", "800"}, "lindor: --window-size needs"},
           {{"lindor", "--window-size", "+800x600"}, "lindor: --window-size needs"},
           {{"lindor", "--window-size", "800x600x2"}, "lindor: --window-size needs"},
           {{"lindor", "--window-position", "10"}, "lindor: --window-position needs X,Y"},
           {{"lindor", "--window-position", "10,40000"}, "lindor: --window-position needs"},
           {{"lindor", "--window-position", "1 0,4"}, "lindor: --window-position needs"},
           {{"lindor", "--speed", "2", "--speed=2"}, "lindor: unknown argument '--speed=2'"},
           {{"lindor", "--speed", "2", "--help"}, "lindor: unknown argument '--help'"},
       }) {
    const Answer answer = AnswerFor(c.arguments);
    EXPECT_EQ(answer.status, 2) << c.says;
    EXPECT_EQ(answer.out, "") << c.says;
    EXPECT_TRUE(answer.err.starts_with(c.says)) << answer.err;
    EXPECT_EQ(std::count(answer.err.begin(), answer.err.end(), '\n'), 1) << answer.err;
  }
  const Answer help = AnswerFor({"lindor", "--help"});
  for (const char* option : {"--speed X", "--full-screen", "--window-size WxH",
                             "--window-position X,Y", "XDG_CONFIG_HOME"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

// Options are written out as arguments and read back, and must come out equal. Speed 0.3 has no
// exact binary form, so its text needs enough digits to give the same double again.
TEST(CarriedArguments, StartTheNextProgramWithTheSameOptions) {
  for (const StartOptions& options : {
           Options(1),
           Options(2),
           Options(0.3),
           Options(1, {WindowExtent{1001, 688}, WindowPosition{-5, 0}, false}),
           Options(7.75, {WindowExtent{640, 440}, std::nullopt, true}),
       }) {
    // The first entry stands for the program's name, which is not read as an option.
    std::vector<std::string> arguments{"next"};
    for (std::string& argument : CarriedArguments(options)) arguments.push_back(argument);
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(AnswerFor(arguments).status, std::nullopt);
    EXPECT_EQ(OptionsFor(arguments), options);
  }
  // Default values are left out, so a plain start carries no arguments at all.
  EXPECT_EQ(CarriedArguments(Options(1)), std::vector<std::string>{});
  EXPECT_EQ(CarriedArguments(Options(2)), (std::vector<std::string>{"--speed", "2"}));
  // A window larger or further off than the options take still starts the next program.
  const StartOptions huge = Options(1, {WindowExtent{20000, 50}, WindowPosition{-40000, 9}, false});
  std::vector<std::string> arguments{"next"};
  for (std::string& argument : CarriedArguments(huge)) arguments.push_back(argument);
  // Each value is brought to the nearest one the options accept: width 20000 to 16384, height 50
  // to 100 and x -40000 to -32767. The 9 is in range and stays. Without this the next program
  // would refuse its own command line.
  EXPECT_EQ(OptionsFor(arguments).window,
            (WindowState{WindowExtent{16384, 100}, WindowPosition{-32767, 9}, false}));
}

}  // namespace
}  // namespace window
