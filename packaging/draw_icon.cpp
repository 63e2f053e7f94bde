// draw_icon: draws the suite's icon (the title screens' line picture) as a PNG of any size or
// as an SVG, for the desktop's icon theme and the web page's icons.
//   draw_icon --png SIZE FILE    an RGBA PNG of SIZE x SIZE pixels (16 to 1024)
//   draw_icon --svg FILE         the scalable drawing
//   draw_icon --cpp FILE         C++ source of the windows' icon (packaging/window_icon.h)

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "packaging/suite_icon.h"
#include "packaging/window_icon.h"

namespace {

constexpr std::string_view kUsage = "usage: draw_icon --png SIZE FILE | --svg FILE | --cpp FILE";

int WriteSvg(const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << icon::IconSvg();
  if (!file.flush()) {
    std::cerr << "draw_icon: cannot write '" << path << "'\n";
    return 1;
  }
  return 0;
}

int WriteWindowIconSource(const std::string& path) {
  const std::vector<std::uint8_t> pixels = icon::DrawIcon(icon::kWindowIconSize);
  std::ofstream file(path, std::ios::binary);
  file << "// Written by draw_icon --cpp when the suite is built; not to be edited.\n"
          "#include \"packaging/window_icon.h\"\n\n"
          "namespace icon {\n\n"
          "const std::array<std::uint8_t, kWindowIconBytes> kWindowIconPixels{{\n";
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    file << static_cast<unsigned>(pixels[i]) << (i % 16 == 15 ? ",\n" : ",");
  }
  file << "}};\n\n}  // namespace icon\n";
  if (!file.flush()) {
    std::cerr << "draw_icon: cannot write '" << path << "'\n";
    return 1;
  }
  return 0;
}

int WritePng(std::string_view sizeText, const std::string& path) {
  int size = 0;
  const auto [end, failure] =
      std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (failure != std::errc() || end != sizeText.data() + sizeText.size() ||
      size < icon::kSmallestSize || size > icon::kLargestSize) {
    std::cerr << "draw_icon: SIZE is a whole number from " << icon::kSmallestSize << " to "
              << icon::kLargestSize << ", not '" << sizeText << "'\n";
    return 2;
  }
  if (!icon::WriteIconPng(path, size, icon::DrawIcon(size))) {
    std::cerr << "draw_icon: cannot write '" << path << "'\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--png" && argc == 4) return WritePng(argv[2], argv[3]);
  if (mode == "--svg" && argc == 3) return WriteSvg(argv[2]);
  if (mode == "--cpp" && argc == 3) return WriteWindowIconSource(argv[2]);
  if (mode == "--help" || mode == "-h") {
    std::cout << kUsage << '\n';
    return 0;
  }
  std::cerr << kUsage << '\n';
  return 2;
}
