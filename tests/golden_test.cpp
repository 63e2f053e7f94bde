// Regression pictures: screens that were looked at beside their descriptions and kept. A
// mismatch writes NAME-ACTUAL.png beside the reference so that the difference can be seen.
// (The title screens are left out: their credit lines are settings of the deployment.)

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "replay/picture_files.h"
#include "replay/scripted_run.h"

namespace {

// GOLDEN_DIRECTORY is set by the build. References are read from this directory and mismatched
// pictures are written to it, so a failing run needs write access there.
const std::filesystem::path kGoldenDirectory = GOLDEN_DIRECTORY;

// The reference as one byte a pixel (1 lit), or empty if it cannot be read.
std::vector<std::uint8_t> ReadReference(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> gray(PNG_IMAGE_SIZE(image));
  const bool sized = image.width == frame::kRasterWidth && image.height == frame::kRasterHeight;
  if (!png_image_finish_read(&image, nullptr, gray.data(), 0, nullptr) || !sized) return {};
  std::vector<std::uint8_t> lit;
  lit.reserve(gray.size());
  for (png_byte value : gray) lit.push_back(value > 127 ? 1 : 0);
  return lit;
}

// The name serves twice, as the stem of the reference file and, without its dashes, as the test's
// name.
struct GoldenCase {
  const char* name;
  const char* program;
  const char* keys;
};

// Each case is named by its reference picture, in the test's name and in a failure's message.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenScreen : public testing::TestWithParam<GoldenCase> {};

// Plays the keys and compares the picture left when the run stops. A missing or unreadable
// reference comes back empty and so counts as a mismatch, which also writes the picture of a newly
// added case for inspection.
TEST_P(GoldenScreen, MatchesItsReference) {
  const GoldenCase& c = GetParam();
  replay::ScriptedRun run(c.keys);
  run.Run(c.program);
  const frame::Raster& picture = run.Screen().Picture();
  const std::filesystem::path reference = kGoldenDirectory / (std::string(c.name) + ".png");
  const std::vector<std::uint8_t> expected = ReadReference(reference);
  const std::vector<std::uint8_t> actual(picture.Bytes().begin(), picture.Bytes().end());
  if (expected != actual) {
    const std::filesystem::path written = kGoldenDirectory / (std::string(c.name) + "-ACTUAL.png");
    replay::WritePng(written.string(), picture);
    FAIL() << "screen differs from " << reference << "; see " << written;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GoldenScreen,
    testing::Values(
        GoldenCase{"lindor-fe-c-analysis", "lindor",
                   " e{enter}1{enter}800{enter}.2{enter}1000{enter}.5{enter}"},
        GoldenCase{"lindor-cu-ni-composition-chart", "lindor", " b{enter}2{enter}1250{enter}"},
        GoldenCase{"lindor-fe-c-temperature-chart", "lindor", " e{enter}3{enter}.4{enter}"},
        GoldenCase{"eutectic-ag-cu-analysis", "eutectic",
                   " b{enter}1{enter}780{enter}50{enter}900{enter}30{enter}"
                   "700{enter}40{enter}"},
        GoldenCase{"eutectic-ag-cu-composition-chart", "eutectic", " b{enter}2{enter}700{enter}"},
        GoldenCase{"eutectic-ag-cu-temperature-chart", "eutectic", " b{enter}3{enter}40{enter}"},
        // The finished animations, microstructure and legends included.
        GoldenCase{"solidify-isomorphous", "solidify", " 1{enter}"},
        GoldenCase{"solidify-non-eutectic", "solidify", " 2{enter}"},
        GoldenCase{"solidify-eutectic", "solidify", " 3{enter}"},
        GoldenCase{"solidify-hypereutectic", "solidify", " 4{enter}"},
        // The seven fexal simulations at their end prompts.
        GoldenCase{"fexal-precipitation-hardening", "fexal", " 1{enter}"},
        GoldenCase{"fexal-furnace-anneal", "fexal", " 2{enter}"},
        GoldenCase{"fexal-normalize", "fexal", " 3{enter}"},
        GoldenCase{"fexal-quench-and-temper", "fexal", " 4{enter}"},
        GoldenCase{"fexal-martempering", "fexal", " 5{enter}"},
        GoldenCase{"fexal-austempering", "fexal", " 6{enter}"},
        GoldenCase{"fexal-spheroidizing", "fexal", " 7{enter}"}));

}  // namespace
