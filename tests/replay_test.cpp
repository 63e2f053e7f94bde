#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/program_frame.h"
#include "replay/key_script.h"
#include "replay/picture_files.h"
#include "replay/scripted_run.h"

namespace replay {
namespace {

// A file of this test's own: CTest runs the tests side by side, each in its own process.
std::string Temporary(const std::string& name) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return (std::filesystem::temp_directory_path() /
          ("replay-test-" + std::to_string(getpid()) + "-" + test + "-" + name))
      .string();
}

TEST(KeyScript, ReadsCharactersNamesAndTimes) {
  const KeyScript script = ParseKeyScript("a{enter}{F10}{lbrace}}{at 250}{f1}b");
  ASSERT_TRUE(script.error.empty()) << script.error;
  const std::vector<frame::ScriptedKey> expected{
      {"a", {}}, {"\r", {}}, {std::string("\0D", 2), {}}, {"{", {}}, {"}", {}},
      {std::string("\0;", 2), 250}, {"b", {}}};
  EXPECT_EQ(script.keys, expected);
}

TEST(KeyScript, RejectsWhatItCannotRead) {
  for (const char* bad : {"{f13}", "{enter", "{at x}a", "{at 5}", "{at -1}a", "{}"}) {
    EXPECT_FALSE(ParseKeyScript(bad).error.empty()) << bad;
  }
}

TEST(ScriptedRunTest, EndsAndCountsTheClock) {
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
  ASSERT_EQ(contents.size(), header.size() + 80u * 200u);
  EXPECT_EQ(contents.substr(0, header.size()), header);
  EXPECT_EQ(static_cast<unsigned char>(contents[header.size()]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(contents[header.size() + 80 + 1]), 0x40);
  std::filesystem::remove(path);
}

TEST(PictureFiles, PngIsZoomedAndKeepsThePixelProportions) {
  frame::Raster picture;
  picture.SetPixel(1, 0, true);
  const std::string path = Temporary("picture.png");
  ASSERT_TRUE(WritePng(path, picture, Zoom{2, 4}));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 1280u);
  EXPECT_EQ(image.height, 800u);
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(pixels[0], 0);      // background is black
  EXPECT_EQ(pixels[2], 255);    // the lit pixel is white, two wide
  EXPECT_EQ(pixels[3], 255);
  EXPECT_EQ(pixels[3 * 1280 + 3], 255);  // and four high
  EXPECT_EQ(pixels[4 * 1280 + 3], 0);

  // pHYs: 2.2 times as high as wide at zoom 1, so 22 : 20 at zoom 2x4.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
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
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  std::filesystem::remove(path);
}

// The runner as teachers use it: its summary line and exit codes.
class ReplayCommand : public testing::Test {
 protected:
  static int Run(const std::string& arguments, std::string* output = nullptr) {
    const std::string captured = Temporary("replay-output.txt");
    const int status =
        std::system((std::string(REPLAY_PATH) + " " + arguments + " >" + captured + " 2>&1").c_str());
    std::ifstream file(captured);
    if (output != nullptr) output->assign(std::istreambuf_iterator<char>(file), {});
    std::filesystem::remove(captured);
    return WEXITSTATUS(status);
  }
};

TEST_F(ReplayCommand, PrintsOneSummaryLine) {
  std::string output;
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
  EXPECT_EQ(Run("menu --keys x4", &output), 0);
  EXPECT_EQ(output, "ended: start solidify; units: 0; paced: 0\n");
  EXPECT_EQ(Run("menu --keys {esc}", &output), 0);
  EXPECT_EQ(output, "ended: exit; units: 0; paced: 0\n");
  EXPECT_EQ(Run("menu", &output), 0);
  EXPECT_EQ(output, "ended: waiting; units: 0; paced: 0\n");
}

TEST_F(ReplayCommand, HelpListsEveryOptionAndVersionIsTheSuites) {
  for (const char* asked : {"--help", "-h", "lindor --help", "lindor --keys x -h"}) {
    std::string output;
    EXPECT_EQ(Run(asked, &output), 0) << asked;
    EXPECT_TRUE(output.starts_with("usage: replay PROGRAM")) << asked;
    for (const char* option : {"--keys ", "--keys-file ", "--pbm ", "--png ", "--zoom ",
                               "--labels ", "--text ", "--transcript ", "--frames ", "--every ",
                               "--max-units ",
                               "--help ", "--version ", "menu"}) {
      EXPECT_NE(output.find(option), std::string::npos) << asked << ": " << option;
    }
  }
  std::string output;
  EXPECT_EQ(Run("--version", &output), 0);
  EXPECT_EQ(output, std::string("replay (metallurgy coursework suite) ") + COURSEWORK_VERSION + "\n");
}

TEST_F(ReplayCommand, UsageErrorsExit2WithOneLine) {
  for (const char* arguments :
       {"", "nosuch", "lindor --keys {bogus}", "lindor --keys-file /nonexistent/keys",
        "lindor --zoom 0x3", "lindor --every", "lindor --frobnicate 1", "lindor --max-units -4"}) {
    std::string output;
    EXPECT_EQ(Run(arguments, &output), 2) << arguments;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << arguments << ": " << output;
  }
}

TEST_F(ReplayCommand, WritesTheTextGridAsExactly25Lines) {
  const std::string path = Temporary("title.txt");
  ASSERT_EQ(Run("eutectic --text " + path), 0);
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[13], std::string(22, ' ') + "*          TORVANEX          *");
  EXPECT_EQ(lines[24], "");
  std::filesystem::remove(path);
}

TEST_F(ReplayCommand, WritesTheTranscriptOfTheFinalScreen) {
  const std::string path = Temporary("analysis.txt");
  ASSERT_EQ(Run("lindor --keys ' e{enter}1{enter}800{enter}.2{enter}' --transcript " + path), 0);
  std::ifstream file(path, std::ios::binary);
  const std::string transcript(std::istreambuf_iterator<char>(file), {});
  EXPECT_NE(transcript.find("\nTemp Phase Composition Amount\n800.0 Alpha 100.0Fe-0.0C 33.4%\n"
                            "Gamma 99.7Fe-0.3C 66.6%\n"),
            std::string::npos)
      << transcript;
  EXPECT_TRUE(transcript.ends_with("\nEnter a temperature:\n(<e> to exit)\n")) << transcript;
  EXPECT_EQ(transcript.find(" \n"), std::string::npos);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace replay
