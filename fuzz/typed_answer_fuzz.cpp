// Typed answers read from any keys: the answer holds only printable characters and no more
// than the longest answer, the text cursor stays on the grid, and an answer that fits on its
// row is shown there after its prompt exactly as returned, whatever was typed and rubbed out
// on the way. F1 and F10 are trapped as the programs trap them (F1 pauses for a key, F10
// leaves), each with or without a key text that types into the answer.
//   input: flags, prompt, cursor positions, then one key a byte (see KeyOf)
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/backend/headless_display.h"
#include "frame/screen/text_grid.h"
#include "frame/services/screen_services.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::size_t kLongestAnswer = 255;
constexpr int kLowestCheckedRow = 20;  // from here an answer of any length never scrolls

// The special keys a backend delivers, "\0" and a code: F1 to F12, then the arrows.
constexpr std::array<char, 16> kSpecialCodes{59, 60, 61,     62,     63,  64,  65,  66,
                                             67, 68, '\x85', '\x86', 'H', 'P', 'K', 'M'};

// The bytes 0xF0 to 0xFF are the special keys; every other byte is the key of that character
// (Enter \r, Backspace \b, Escape, Tab and the rest as they come).
std::string KeyOf(std::uint8_t byte) {
  if (byte >= 0xF0) return std::string{'\0', kSpecialCodes[byte - 0xF0]};
  return std::string(1, static_cast<char>(byte));
}

// Key texts a trapped key may type into an answer before its handler runs.
constexpr std::array<std::string_view, 4> kKeyTexts{"", " \r", "\r", "q"};

std::string PaddedLine(const frame::TextGrid& text, int row) {
  std::string line = text.Line(row);
  line.resize(frame::kTextColumns, ' ');
  return line;
}

struct Position {
  int row;
  int column;
};

void CheckAnswer(const frame::ScreenServices& screen, const std::string& answer,
                 const std::string& shownPrompt, Position start, const std::string& lineBefore) {
  fuzz::Require(answer.size() <= kLongestAnswer, "an answer is never longer than the longest");
  for (char c : answer) fuzz::Require(c >= ' ' && c <= '~', "an answer holds printable characters");
  const frame::TextGrid& text = screen.Text();
  fuzz::Require(text.Row() >= 1 && text.Row() <= frame::kTextRows && text.Column() >= 1 &&
                    text.Column() <= frame::kTextColumns + 1,
                "the cursor stays on the grid");
  const std::size_t first = static_cast<std::size_t>(start.column - 1);
  if (start.row > kLowestCheckedRow ||
      first + shownPrompt.size() + answer.size() > static_cast<std::size_t>(frame::kTextColumns)) {
    return;
  }
  const std::string line = PaddedLine(text, start.row);
  fuzz::Require(line.compare(0, first, lineBefore, 0, first) == 0,
                "the row before the prompt is untouched");
  fuzz::Require(line.compare(first, shownPrompt.size(), shownPrompt) == 0, "the prompt is shown");
  fuzz::Require(line.compare(first + shownPrompt.size(), answer.size(), answer) == 0,
                "the answer is shown as returned");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool questionMark = input.ConsumeBool();
  const bool stayOnRow = input.ConsumeBool();
  const std::string_view f1Text = input.PickValueInArray(kKeyTexts);
  const std::string_view f10Text = input.PickValueInArray(kKeyTexts);
  std::string prompt = input.ConsumeRandomLengthString(60);
  for (char& c : prompt) c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
  std::vector<Position> positions(input.ConsumeIntegralInRange<std::size_t>(1, 4));
  for (Position& position : positions) {
    position.row = input.ConsumeIntegralInRange(1, frame::kTextRows);
    position.column = input.ConsumeIntegralInRange(1, frame::kTextColumns);
  }
  std::vector<frame::ScriptedKey> keys;
  for (std::uint8_t byte : input.ConsumeRemainingBytes<std::uint8_t>())
    keys.push_back({KeyOf(byte), {}});

  frame::HeadlessDisplay display(keys);
  frame::ScreenServices screen(display);
  screen.TrapKey(frame::TrappedKey::f1, [&screen] { screen.WaitKey(); });
  screen.TrapKey(frame::TrappedKey::f10, [&screen] { screen.RunProgram("menu"); });
  screen.SetKeyText(frame::TrappedKey::f1, std::string(f1Text));
  screen.SetKeyText(frame::TrappedKey::f10, std::string(f10Text));
  const std::string shownPrompt = questionMark ? prompt + "? " : prompt;
  try {
    for (std::size_t round = 0;; ++round) {
      const Position start = positions[round % positions.size()];
      screen.MoveCursor(start.row, start.column);
      const std::string lineBefore = PaddedLine(screen.Text(), start.row);
      const std::string answer = screen.ReadAnswer(prompt, questionMark, stayOnRow);
      CheckAnswer(screen, answer, shownPrompt, start, lineBefore);
    }
  } catch (const frame::RunEnded&) {
    // The keys ran out.
  } catch (const frame::ProgramSwitch&) {
    // F10 left.
  }
  return 0;
}
