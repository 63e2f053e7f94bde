#include "replay/picture_files.h"

#include <png.h>

#include <vector>

#include "replay/whole_file.h"

namespace replay {
namespace {

// One row of the picture packed eight pixels to a byte, the leftmost in the high bit; a 1 bit
// is a lit pixel, or a dark one when `inverted`.
std::vector<unsigned char> PackedRow(const frame::Raster& picture, int y, int zoomX,
                                     bool inverted = false) {
  const int width = frame::kRasterWidth * zoomX;
  std::vector<unsigned char> row(static_cast<std::size_t>((width + 7) / 8), 0);
  for (int x = 0; x < width; ++x) {
    if (picture.Pixel(x / zoomX, y) != inverted) {
      row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80u >> (x % 8));
    }
  }
  return row;
}

// libpng's own handlers would print a line of their own before the runner's; a failed write is
// reported once, by the caller.
[[noreturn]] void StopAtPngError(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}
void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng reports errors by longjmp, so this part holds no objects with destructors.
bool EncodePng(std::FILE* file, const unsigned char* packed, std::size_t rowBytes,
               png_uint_32 width, int zoomX, int zoomY) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopAtPngError, IgnorePngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  const auto height = static_cast<png_uint_32>(frame::kRasterHeight * zoomY);
  png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A screen pixel is 2.2 times as high as wide: 11 pixels per unit across, 5 down, and the
  // zoom changes each direction's count.
  png_set_pHYs(png, info, static_cast<png_uint_32>(11 * zoomX), static_cast<png_uint_32>(5 * zoomY),
               PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    for (int copy = 0; copy < zoomY; ++copy) {
      png_write_row(png, packed + static_cast<std::size_t>(y) * rowBytes);
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePbm(std::FILE* file, const frame::Raster& picture) {
  if (std::fprintf(file, "P4\n%d %d\n", frame::kRasterWidth, frame::kRasterHeight) < 0) {
    return false;
  }
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    const std::vector<unsigned char> row = PackedRow(picture, y, 1);
    if (std::fwrite(row.data(), 1, row.size(), file) != row.size()) return false;
  }
  return true;
}

bool WritePbm(const std::string& path, const frame::Raster& picture) {
  return !WriteWholeFile(path, [&](std::FILE* file) { return WritePbm(file, picture); });
}

bool WritePng(std::FILE* file, const frame::Raster& picture, PictureLook look) {
  const Zoom zoom = look.zoom;
  if (zoom.x < 1 || zoom.y < 1) return false;
  // A 1 bit is white in a grey PNG of one bit a pixel.
  const bool inverted = look.ink == Ink::blackOnWhite;
  std::vector<unsigned char> packed;
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    const std::vector<unsigned char> row = PackedRow(picture, y, zoom.x, inverted);
    packed.insert(packed.end(), row.begin(), row.end());
  }
  const std::size_t rowBytes = packed.size() / frame::kRasterHeight;
  const auto width = static_cast<png_uint_32>(frame::kRasterWidth * zoom.x);
  return EncodePng(file, packed.data(), rowBytes, width, zoom.x, zoom.y);
}

bool WritePng(const std::string& path, const frame::Raster& picture, Zoom zoom) {
  return !WriteWholeFile(path, [&](std::FILE* file) {
    return WritePng(file, picture, PictureLook{zoom, Ink::whiteOnBlack});
  });
}

}  // namespace replay
