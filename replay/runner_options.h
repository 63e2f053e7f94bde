#pragma once

#include <array>
#include <string>
#include <string_view>

namespace replay {

// One option of the runner's command line: its name, the name of its value (none for an
// option given alone), what it does, in one paragraph, and a short name that does the same. The
// runner's usage line, its --help and the options of its manual page are all printed from this one
// table.
struct RunnerOption {
  std::string_view name;
  std::string_view value;
  std::string_view meaning;
  std::string_view shortName = {};
};

// clang-format off
inline constexpr std::array<RunnerOption, 18> kRunnerOptions{{
    {"--keys", "TEXT", "the keys to type: each character is a key, except {enter}, {backspace}, "
                       "{esc}, {tab}, {f1} to {f12}, {up}, {down}, {left}, {right} and {lbrace}; "
                       "{at N} makes the next key arrive at program time N; {point X,Y} types what a "
                       "click on that pixel of the picture (0-639, 0-199) would type then "
                       "(default: no keys)"},
    {"--keys-file", "FILE", "the same, read from a file; line ends in it are ignored; --keys and "
                            "--keys-file give at most 16 MiB of keys in all"},
    {"--pbm", "FILE", "the final screen as a 640 x 200 PBM (P4); 1 is a lit pixel"},
    {"--png", "FILE", "the final screen as a PNG, white on black, with the pixel's true "
                      "proportions in its pHYs chunk"},
    {"--gif", "FILE", "the run as an animated GIF that plays at the window's pace: each picture "
                      "held as long as the window holds it, the final screen 5 seconds"},
    {"--zoom", "XxY", "integer zoom of the PNG, --frames and GIF pictures, for example 2x4 "
                      "(default 1x1, at most 16x16)"},
    {"--black-on-white", "", "the PNG, --frames and GIF pictures dark on white, for printing"},
    {"--speed", "X", "the GIF plays X times as fast, X from 0.25 to 8 (default 1)"},
    {"--labels", "FILE", "every label drawn, in order: '+ X Y TEXT' drawn, '- X Y TEXT' erased"},
    {"--text", "FILE", "the text grid: 25 lines of what was last printed in each row"},
    {"--transcript", "FILE", "the screen as read: its text and lettering line by line (UTF-8)"},
    {"--data", "FILE", "the numbers behind the screen's results table and chart as CSV "
                       "(region,series,x,y); only the header row without them"},
    {"--frames", "DIR", "also DIR/frame-00001.png, ... every --every units of program time"},
    {"--every", "UNITS", "spacing of --frames (default 100); for --gif, at most one frame for "
                         "each UNITS of program time (default: every change)"},
    {"--max-units", "N", "stop when the program clock passes N units (default 100000000)"},
    {"--settings", "FILE", "the title screens' lines from this settings file, as a deployment "
                           "leaves it for the window programs (default: the lines built in); "
                           "one that cannot be used is a usage error"},
    {"--help", "", "print the usage and every option, and exit", "-h"},
    {"--version", "", "print the suite's version, and exit"},
}};
// clang-format on

// The option called `name`, or none.
constexpr const RunnerOption* RunnerOptionNamed(std::string_view name) {
  for (const RunnerOption& option : kRunnerOptions) {
    if (option.name == name || (!option.shortName.empty() && option.shortName == name)) {
      return &option;
    }
  }
  return nullptr;
}

// "usage: NAME PROGRAM [--keys TEXT] ...": the runner's usage line, by the name it was
// started as.
std::string RunnerUsage(std::string_view name);

// What --help prints: the usage, what the runner does, the programs and every option.
std::string RunnerHelp(std::string_view name);

// `text` as roff prints it: a backslash as \e, a minus as \-, a line that would start with a
// dot or a quote kept as text.
std::string RoffText(std::string_view text);

// The manual page's synopsis and options, in roff.
std::string RunnerManualSynopsis(std::string_view name);
std::string RunnerManualOptions();

}  // namespace replay
