// replay: runs one program of the suite with scripted keys on the headless backend and saves
// what the screen shows.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/command_text.h"
#include "frame/backend/echoed_text.h"
#include "frame/backend/key_notation.h"
#include "frame/backend/pacing_clock.h"
#include "frame/backend/real_time_display.h"
#include "frame/program/program_frame.h"
#include "frame/reading/transcript.h"
#include "frame/settings/run_speed.h"
#include "frame/settings/settings_file.h"
#include "replay/animation_timing.h"
#include "replay/gif_file.h"
#include "replay/picture_files.h"
#include "replay/runner_options.h"
#include "replay/scripted_run.h"
#include "replay/whole_file.h"
#include "suite/program_list.h"

namespace {

#ifndef COURSEWORK_VERSION
#define COURSEWORK_VERSION "unknown"
#endif

struct Options {
  std::string_view runner;  // the name the runner was started by, for its messages
  replay::ProgramBody program;
  std::string keys;
  std::size_t keyBytes = 0;  // of the keys as given, line ends included
  std::string pbm;
  std::string png;
  std::string gif;
  replay::PictureLook look;
  double speed = 1;
  std::string labels;
  std::string text;
  std::string transcript;
  std::string data;
  std::string frames;
  std::optional<std::int64_t> every;
  std::int64_t maxUnits = 100000000;
  std::optional<frame::CreditLines> credits;
};

// The options that take a value.
bool TakesValue(std::string_view option) {
  const replay::RunnerOption* known = replay::RunnerOptionNamed(option);
  return known != nullptr && !known->value.empty();
}

// A usage error: one line on stderr, exit status 2.
struct UsageError {
  std::string message;
};

// What a path or a value looks like quoted in a message: on one line, and not too long.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongestQuote = 200;
  std::string quoted(1, '\'');
  quoted += frame::EchoedText(text, kLongestQuote);
  quoted += '\'';
  return quoted;
}

// What the student typed on the command line, on one line in a message.
std::string Echoed(std::string_view text) { return frame::EchoedText(text, 200); }

std::int64_t ParseCount(std::string_view option, std::string_view value, std::int64_t least) {
  std::int64_t number = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (failure != std::errc() || end != value.data() + value.size() || number < least) {
    throw UsageError{std::string(option) + " needs a whole number of at least " +
                     std::to_string(least) + ", not " + Quoted(value)};
  }
  return number;
}

replay::Zoom ParseZoom(std::string_view value) {
  const std::size_t x = value.find('x');
  if (x == std::string_view::npos) throw UsageError{"--zoom needs XxY, for example 2x4"};
  constexpr std::int64_t kLargestZoom = 16;
  const std::int64_t zoomX = ParseCount("--zoom", value.substr(0, x), 1);
  const std::int64_t zoomY = ParseCount("--zoom", value.substr(x + 1), 1);
  if (zoomX > kLargestZoom || zoomY > kLargestZoom) throw UsageError{"--zoom is at most 16x16"};
  return {static_cast<int>(zoomX), static_cast<int>(zoomY)};
}

double ParseSpeedOption(std::string_view value) {
  const std::optional<double> speed = frame::ParseSpeed(value);
  if (!speed) {
    throw UsageError{"--speed needs " + std::string(frame::kSpeedRule) + ", not " + Quoted(value)};
  }
  return *speed;
}

// A settings file named on the command line is read as the window programs read theirs; one
// that cannot be used is a usage error, since the run would not show what was asked.
frame::CreditLines ReadSettingsOption(const std::string& path) {
  frame::SettingsReading settings = frame::ReadSettingsFile(path, frame::DeployedCredits());
  if (settings.problem) throw UsageError{"settings " + *settings.problem};
  return std::move(settings.lines);
}

// The most a run takes of keys, --keys and --keys-file together, line ends included: far more
// than a whole course of lessons types, and a bound on what a script can cost. A keys file is
// read only so far.
constexpr std::size_t kMostKeyBytes = std::size_t{16} << 20;
constexpr std::string_view kMostKeys = "at most 16 MiB of keys in all (--keys and --keys-file)";

// Takes `given` more bytes of keys into the count, or refuses them, naming `source`, when they
// would make more than kMostKeyBytes.
void CountKeyBytes(std::size_t given, Options& options, const std::string& source) {
  if (given > kMostKeyBytes - options.keyBytes) {
    throw UsageError{source + " is too long: " + std::string(kMostKeys)};
  }
  options.keyBytes += given;
}

// Adds keys given on the command line.
void AddKeys(const std::string& keys, Options& options) {
  CountKeyBytes(keys.size(), options, "--keys");
  options.keys += keys;
}

// Adds the keys of the file at `path` to the options' keys, leaving out its line ends.
void ReadKeysFile(const std::string& path, Options& options) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw UsageError{"--keys-file " + Quoted(path) + " is a folder, not a file of keys"};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError{"cannot read keys file " + Quoted(path)};
  const std::string source = "keys file " + Quoted(path);
  std::vector<char> chunk(std::size_t{64} << 10);
  for (;;) {
    file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto count = static_cast<std::size_t>(file.gcount());
    if (count == 0) break;
    CountKeyBytes(count, options, source);
    for (const char c : std::string_view(chunk.data(), count)) {
      if (c != '\n' && c != '\r') options.keys += c;
    }
  }
  if (file.bad()) throw UsageError{"cannot read keys file " + Quoted(path)};
}

Options ParseOptions(int argc, char** argv, std::string_view name) {
  if (argc < 2) throw UsageError{replay::RunnerUsage(name)};
  Options options;
  options.runner = name;
  const std::optional<replay::ProgramBody> program = replay::ProgramBodyNamed(argv[1]);
  if (!program) {
    const std::string names = suite::ProgramNamesOr("menu");
    // An option where the program should stand is not a program's name that went wrong.
    if (std::string_view(argv[1]).starts_with('-')) {
      throw UsageError{"PROGRAM (" + names + ") comes first, before " + Quoted(argv[1])};
    }
    throw UsageError{"unknown program " + Quoted(argv[1]) + " (" + names + ")"};
  }
  options.program = *program;
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--black-on-white") {
      options.look.ink = replay::Ink::blackOnWhite;
      continue;
    }
    if (!TakesValue(option)) {
      throw UsageError{(option.starts_with('-') ? "unknown option " : "unexpected argument ") +
                       Quoted(option)};
    }
    if (i + 1 >= argc) throw UsageError{"option " + Echoed(option) + " needs a value"};
    const std::string value = argv[++i];
    if (option == "--keys") AddKeys(value, options);
    else if (option == "--keys-file") ReadKeysFile(value, options);
    else if (option == "--pbm") options.pbm = value;
    else if (option == "--png") options.png = value;
    else if (option == "--gif") options.gif = value;
    else if (option == "--zoom") options.look.zoom = ParseZoom(value);
    else if (option == "--speed") options.speed = ParseSpeedOption(value);
    else if (option == "--labels") options.labels = value;
    else if (option == "--text") options.text = value;
    else if (option == "--transcript") options.transcript = value;
    else if (option == "--data") options.data = value;
    else if (option == "--frames") options.frames = value;
    else if (option == "--every") options.every = ParseCount(option, value, 1);
    else if (option == "--max-units") options.maxUnits = ParseCount(option, value, 0);
    else if (option == "--settings") options.credits = ReadSettingsOption(value);
    else throw UsageError{"unknown option " + Echoed(option)};
  }
  return options;
}

// --help, -h or --version where the program or an option is named, if one is; these are
// answered before anything else is read.
std::string_view InformationAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h" || argument == "--version") return argument;
    if (i > 1 && TakesValue(argument)) ++i;  // its value
  }
  return {};
}

// Writes one output file whole, or says in one line on stderr why it could not.
bool WriteOutput(std::string_view runner, const std::string& path, const replay::FileFiller& fill) {
  const std::optional<std::string> failure = replay::WriteWholeFile(path, fill);
  if (failure) std::cerr << runner << ": cannot write " << Quoted(path) << ": " << *failure << '\n';
  return !failure;
}

bool WriteText(std::string_view runner, const std::string& path, const std::string& contents) {
  return WriteOutput(runner, path, [&](std::FILE* file) {
    return std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  });
}

std::string TextGridLines(const frame::TextGrid& grid) {
  std::string lines;
  for (int row = 1; row <= frame::kTextRows; ++row) lines += grid.Line(row) + "\n";
  return lines;
}

std::string LetteringLines(const std::vector<frame::LetteringEntry>& entries) {
  std::ostringstream lines;
  for (const frame::LetteringEntry& entry : entries) {
    lines << (entry.drawn ? '+' : '-') << ' ' << entry.x << ' ' << entry.y << ' ' << entry.text
          << '\n';
  }
  return lines.str();
}

// The animation of a run as it goes: the frame timeline feeds the GIF.
struct GifRecording {
  replay::GifAnimation gif;
  replay::FrameTimeline timeline;

  explicit GifRecording(const Options& options)
      : gif(options.look),
        timeline(
            replay::AnimationPace{frame::DelayUnitMicros(), frame::PacingClock::kPacedPauseMicros,
                                  options.speed, options.every.value_or(0)},
            [this](const frame::Raster& picture, std::int64_t hundredths) {
              gif.AddFrame(picture, hundredths);
            }) {}
};

bool WriteGif(std::string_view runner, const std::string& path, GifRecording& recording,
              const frame::Raster& last) {
  recording.timeline.Finish(last);
  if (!recording.gif.Finish()) {
    std::cerr << runner << ": cannot write " << Quoted(path)
              << ": the animation could not be encoded\n";
    return false;
  }
  const std::vector<unsigned char>& bytes = recording.gif.Bytes();
  return WriteOutput(runner, path, [&](std::FILE* file) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  });
}

// Writes what was asked for; false (with one line on stderr for each file) when a file cannot
// be written.
bool WriteOutputs(const Options& options, replay::ScriptedRun& run, GifRecording* recording) {
  const frame::ScreenServices& screen = run.Screen();
  const frame::Raster& picture = screen.Picture();
  bool ok = true;
  if (!options.pbm.empty()) {
    ok &= WriteOutput(options.runner, options.pbm,
                      [&](std::FILE* file) { return replay::WritePbm(file, picture); });
  }
  if (!options.png.empty()) {
    ok &= WriteOutput(options.runner, options.png, [&](std::FILE* file) {
      return replay::WritePng(file, picture, options.look);
    });
  }
  if (recording != nullptr) ok &= WriteGif(options.runner, options.gif, *recording, picture);
  if (!options.text.empty())
    ok &= WriteText(options.runner, options.text, TextGridLines(screen.Text()));
  if (!options.labels.empty())
    ok &= WriteText(options.runner, options.labels, LetteringLines(screen.Lettering()));
  if (!options.transcript.empty())
    ok &= WriteText(options.runner, options.transcript, frame::Transcript(screen));
  if (!options.data.empty()) ok &= WriteText(options.runner, options.data, frame::DataCsv(screen));
  return ok;
}

int Replay(Options options) {
  frame::KeyScript script = frame::ParseKeyScript(options.keys);
  if (!script.error.empty()) throw UsageError{script.error};
  std::string().swap(options.keys);  // the keys are held once, parsed, for the run

  frame::HeadlessOptions headless;
  headless.maxUnits = options.maxUnits;
  headless.frameEvery = options.every.value_or(100);
  int frameNumber = 0;
  bool framesOk = true;
  if (!options.frames.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.frames, error);
    headless.frame = [&](const frame::Raster& picture) {
      if (!framesOk) return;
      std::array<char, 32> name{};
      std::snprintf(name.data(), name.size(), "frame-%05d.png", ++frameNumber);
      const std::string path = (std::filesystem::path(options.frames) / name.data()).string();
      framesOk = WriteOutput(options.runner, path, [&](std::FILE* file) {
        return replay::WritePng(file, picture, options.look);
      });
    };
  }
  replay::ScriptedRun run(std::move(script.keys), std::move(headless));
  run.Screen().RecordLettering(!options.labels.empty());
  if (options.credits) run.Screen().UseCredits(options.credits->View());
  std::optional<GifRecording> recording;
  if (!options.gif.empty()) {
    recording.emplace(options);
    run.Backend().WatchPauses([&timeline = recording->timeline](
                                  const frame::Raster& picture, std::int64_t units,
                                  std::int64_t paced) { timeline.Pause(picture, units, paced); });
  }
  const replay::RunResult result = run.Run(options.program);
  const bool written = WriteOutputs(options, run, recording ? &*recording : nullptr);
  std::cout << replay::SummaryLine(result) << '\n';
  return written && framesOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = frame::CommandName(argc, argv, "replay");
  const std::string_view asked = InformationAsked(argc, argv);
  if (asked == "--help" || asked == "-h") {
    std::cout << replay::RunnerHelp(name);
    return 0;
  }
  if (asked == "--version") {
    std::cout << name << " (metallurgy coursework suite) " << COURSEWORK_VERSION << '\n';
    return 0;
  }
  try {
    return Replay(ParseOptions(argc, argv, name));
  } catch (const UsageError& error) {
    std::cerr << name << ": " << error.message << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << name << ": internal failure: " << error.what() << '\n';
    return 1;
  }
}
