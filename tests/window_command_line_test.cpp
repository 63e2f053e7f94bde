// A window program's command line is answered before any window opens: --help and --version
// on stdout, anything else with one usage line on stderr.

#include "window/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace window {
namespace {

constexpr CommandText kLindor{"lindor", "lindor: a summary line."};

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer AnswerFor(std::vector<std::string> arguments) {
  std::vector<char*> argv;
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

TEST(CommandLine, HelpAndVersionAnswerOnStdoutByTheNameStartedAs) {
  const std::string version = std::string(" (metallurgy coursework suite) ") + COURSEWORK_VERSION + "\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string startsWith;
  };
  for (const Case& c : std::vector<Case>{
           {{"lindor", "--help"}, "usage: lindor [--help] [--version]\n\nlindor: a summary line.\n"},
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
    EXPECT_EQ(std::count(answer.err.begin(), answer.err.end(), '\n'), 1) << answer.err;
    EXPECT_NE(answer.err.find("usage: lindor [--help] [--version]"), std::string::npos);
  }
}

}  // namespace
}  // namespace window
