// Whatever a student types, the programs neither crash nor hang: random key scripts played into
// each program must end, waiting for a key, leaving for the menu or at the time limit.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "replay/scripted_run.h"
#include "suite/program_list.h"

namespace {

std::vector<frame::ScriptedKey> RandomKeys(std::mt19937& random, std::size_t count) {
  static const std::array<std::string, 12> kSpecial{"\r",
                                                    "\r",
                                                    "\r",
                                                    "\b",
                                                    "\x1b",
                                                    "\t",
                                                    std::string("\0;", 2),
                                                    std::string("\0H", 2),
                                                    std::string("\0P", 2),
                                                    std::string("\0\x85", 2),
                                                    std::string(1, '\0'),
                                                    "\xc3\xa9"};
  // Mostly the characters answers are made of, so that the scripts get deep into the views.
  static const std::string kCommon = "abcdefgh12345678900..eE O l-+ ";
  std::vector<frame::ScriptedKey> keys;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned pick = random() % 10;
    if (pick < 6) {
      keys.push_back({std::string(1, kCommon[random() % kCommon.size()]), {}});
    } else if (pick < 8) {
      keys.push_back({kSpecial[random() % kSpecial.size()], {}});
    } else {
      keys.push_back({std::string(1, static_cast<char>(random() % 256)), {}});
    }
  }
  return keys;
}

TEST(Robustness, RandomKeysNeverCrashAProgram) {
  std::mt19937 random(20261222);
  for (const suite::ProgramListing& listed : suite::kPrograms) {
    const std::string_view program = listed.name;
    for (int script = 0; script < 150; ++script) {
      // Neither F10 nor q, which would end the run early.
      std::vector<frame::ScriptedKey> keys = RandomKeys(random, 400);
      std::erase_if(keys, [](const frame::ScriptedKey& key) {
        return key.key == std::string("\0D", 2) || key.key == "q" || key.key == "Q";
      });
      keys.insert(keys.begin(), {" ", {}});  // past the title screen
      replay::ScriptedRun run(keys, frame::HeadlessOptions{1000000, 100, nullptr});
      const replay::RunResult result = run.Run(program);
      EXPECT_TRUE(result.ending == replay::RunResult::Ending::waiting ||
                  result.ending == replay::RunResult::Ending::menu ||
                  result.ending == replay::RunResult::Ending::timeLimit);
    }
  }
}

}  // namespace
