// write_manual TEMPLATE OUTPUT: a manual page of the suite from its template, each line that
// holds only a @NAME@ token replaced by what the suite's list and the runner's option table
// say, so that the pages name the programs and the options the build has.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "replay/runner_options.h"
#include "suite/program_list.h"

namespace {

std::string Roff(std::string_view text) { return replay::RoffText(text); }

// The programs and what each is, as the DESCRIPTION of coursework(1) lists them.
std::string ProgramList() {
  std::string list;
  for (const suite::ProgramListing& program : suite::kPrograms) {
    list += ".TP\n.B " + Roff(program.name) + "\n" + Roff(program.about) + ".\n";
  }
  return list;
}

std::vector<std::string_view> ProgramNames() {
  std::vector<std::string_view> names;
  names.reserve(suite::kPrograms.size());
  for (const suite::ProgramListing& program : suite::kPrograms) names.push_back(program.name);
  return names;
}

// The menu's digits and each program's key that leaves it, as KEYS of coursework(1) lists them.
std::string ProgramKeys() {
  const std::vector<std::string_view> names = ProgramNames();
  std::string keys = ".TP\n";
  keys += names.size() == 1 ? ".B 1\n" : ".BR 1 \" to \" " + std::to_string(names.size()) + "\n";
  keys += "start " + Roff(suite::ChoiceInWords(names)) + " (from the menu).\n";
  // One entry a key, naming the programs it leaves, in the order of the list.
  std::vector<std::string_view> quitKeys;
  std::map<std::string_view, std::vector<std::string_view>> leaving;
  for (const suite::ProgramListing& program : suite::kPrograms) {
    if (!leaving.contains(program.quitKey)) quitKeys.push_back(program.quitKey);
    leaving[program.quitKey].push_back(program.name);
  }
  for (const std::string_view key : quitKeys) {
    keys += ".TP\n.B " + Roff(key) + "\nleave " + Roff(suite::ChoiceInWords(leaving[key])) +
            " for the menu (at its main menu).\n";
  }
  return keys;
}

// "lindor, eutectic, ... or the suite's menu", the runner's PROGRAM.
std::string RunnerPrograms() {
  std::string programs = ".IR PROGRAM \" is \"\n";
  for (const std::string_view name : ProgramNames()) programs += ".BR " + Roff(name) + " ,\n";
  programs += "or the suite's\n.BR menu .\n";
  return programs;
}

// The runner's options by name, for the pages that only point to them.
std::string RunnerOptionNames() {
  std::vector<std::string_view> names;
  names.reserve(replay::kRunnerOptions.size());
  for (const replay::RunnerOption& option : replay::kRunnerOptions) names.push_back(option.name);
  return Roff(suite::ChoiceInWords(names)) + ".\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_manual TEMPLATE OUTPUT\n";
    return 2;
  }
  const std::map<std::string, std::string> parts{
      {"@PROGRAM_LIST@", ProgramList()},
      {"@PROGRAM_KEYS@", ProgramKeys()},
      {"@RUNNER_SYNOPSIS@", replay::RunnerManualSynopsis("coursework-replay")},
      {"@RUNNER_PROGRAMS@", RunnerPrograms()},
      {"@RUNNER_OPTIONS@", replay::RunnerManualOptions()},
      {"@RUNNER_OPTION_NAMES@", RunnerOptionNames()},
  };
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "write_manual: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string page;
  for (std::string line; std::getline(in, line);) {
    const auto part = parts.find(line);
    page += part != parts.end() ? part->second : line + '\n';
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::cerr << "write_manual: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
