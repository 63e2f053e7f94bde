/*
 * Builds the texts that describe the runner's command line: the usage line, the --help text and
 * the roff pieces of the manual page. Each builder walks kRunnerOptions in table order and returns
 * a fresh string, with no shared state, so calls may come in any order. RunnerHelp starts from
 * RunnerUsage, while the manual builders pass table text through RoffText before it meets a roff
 * macro.
 */
#include "replay/runner_options.h"

#include <algorithm>
#include <cstddef>

#include "frame/backend/command_text.h"
#include "suite/program_list.h"

namespace replay {
namespace {

// Where --help starts an option's meaning.
constexpr std::size_t kMeaningColumn = 21;

// The options and their values as the usage line and the synopsis show them.
std::string OptionNames(const RunnerOption& option) {
  std::string names;
  if (!option.shortName.empty()) names.append(option.shortName).append(", ");
  names.append(option.name);
  return names;
}

}  // namespace

std::string RunnerUsage(std::string_view name) {
  std::string usage = "usage: " + std::string(name) + " PROGRAM";
  for (const RunnerOption& option : kRunnerOptions) {
    // These two stand without a PROGRAM, so they stay out of the bracketed list; RunnerHelp and
    // the synopsis show them as a second form.
    if (option.name == "--help" || option.name == "--version") continue;
    usage.append(" [").append(option.name);
    if (!option.value.empty()) usage.append(" ").append(option.value);
    usage.append("]");
  }
  return usage;
}

std::string RunnerHelp(std::string_view name) {
  // 7 is the length of "usage: ", and the second form below is indented by as many blanks.
  std::string help = frame::WrappedText({}, RunnerUsage(name), 7);
  help.append("\n       ").append(name).append(" --help | --version\n\n");
  help += frame::WrappedText({},
                             "Runs one program of the metallurgy coursework suite with scripted "
                             "keys, without a window, and saves what the screen shows.",
                             0);
  help += "\n\n";
  help += frame::WrappedText("PROGRAM is ", suite::ProgramNamesOr("the suite's menu") + ".", 0) +
          "\n\n";
  for (const RunnerOption& option : kRunnerOptions) {
    std::string lead(2, ' ');
    lead.append(OptionNames(option));
    if (!option.value.empty()) lead.append(" ").append(option.value);
    // Pads to column 21, but leaves at least one blank after a longer lead: "  --pbm FILE" is 12
    // characters and gets nine blanks, while a lead of 21 would grow to 22.
    lead.resize(std::max(lead.size() + 1, kMeaningColumn), ' ');
    help += frame::WrappedText(lead, option.meaning, kMeaningColumn) + "\n";
  }
  help +=
      "\nThe run ends when the program waits for a key and none is left, when it starts another\n"
      "program, or at --max-units; " +
      std::string(name) +
      " then prints one line such as\n"
      "'ended: waiting; units: 0; paced: 0' and exits 0. Usage errors exit 2.\n";
  return help;
}

std::string RoffText(std::string_view text) {
  std::string roff;
  // \& prints nothing but keeps the dot or quote from being first on the line, where roff would
  // read a request. Just the first character of the text is tested, so the text should be a single
  // line.
  if (!text.empty() && (text.front() == '.' || text.front() == '\'')) roff += "\\&";
  for (const char c : text) {
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  return roff;
}

std::string RunnerManualSynopsis(std::string_view name) {
  std::string synopsis = ".B " + RoffText(name) + "\n.I PROGRAM\n";
  for (const RunnerOption& option : kRunnerOptions) {
    if (option.name == "--help" || option.name == "--version") continue;
    synopsis += ".RB [ " + RoffText(option.name);
    // With a value, the bold name ends its line and .IR sets the value in italics and the bracket
    // in roman; the line break becomes the blank between name and value.
    synopsis += option.value.empty() ? " ]\n" : "\n.IR " + RoffText(option.value) + " ]\n";
  }
  synopsis += ".br\n.B " + RoffText(name) + "\n.RB \\-\\-help \" | \" \\-\\-version\n";
  return synopsis;
}

std::string RunnerManualOptions() {
  std::string options;
  for (const RunnerOption& option : kRunnerOptions) {
    options += ".TP\n";
    if (!option.value.empty()) {
      // .BI joins its arguments without blanks, so the blank before the value sits inside the
      // quotes.
      options += ".BI " + RoffText(option.name) + " \" " + RoffText(option.value) + "\"\n";
    } else if (!option.shortName.empty()) {
      options += ".BR " + RoffText(option.shortName) + " \", \" " + RoffText(option.name) + "\n";
    } else {
      options += ".B " + RoffText(option.name) + "\n";
    }
    // The table's meanings have no final full stop; the manual page adds one, --help does not.
    options += RoffText(option.meaning) + ".\n";
  }
  return options;
}

}  // namespace replay
