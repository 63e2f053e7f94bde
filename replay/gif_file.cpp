#include "replay/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace replay {
namespace {

constexpr int kLongestHundredths = 65535;  // the GIF's delay field has 16 bits

// The GIF's aspect byte n stands for a pixel (n + 15) / 64 as wide as high. A screen pixel is
// 2.2 times as high as wide, and the zoom makes each direction's share; 0 where it is out of
// the byte's range.
GifByteType AspectByteFor(Zoom zoom) {
  const double widthPerHeight = static_cast<double>(zoom.y) / (2.2 * zoom.x);
  const long byte = std::lround(widthPerHeight * 64.0 - 15.0);
  return byte >= 1 && byte <= 255 ? static_cast<GifByteType>(byte) : GifByteType{0};
}

// The colour map: index 0 is a dark pixel, index 1 a lit one.
std::array<GifColorType, 2> ColoursFor(Ink ink) {
  constexpr GifColorType kBlack{0, 0, 0};
  constexpr GifColorType kWhite{255, 255, 255};
  if (ink == Ink::blackOnWhite) return {kWhite, kBlack};
  return {kBlack, kWhite};
}

}  // namespace

GifAnimation::GifAnimation(PictureLook look) : look_(look) {
  int error = 0;
  gif_ = EGifOpen(this, &GifAnimation::Collect, &error);
  ok_ = gif_ != nullptr && look_.zoom.x >= 1 && look_.zoom.y >= 1;
}

GifAnimation::~GifAnimation() {
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

int GifAnimation::Collect(GifFileType* gif, const unsigned char* data, int length) {
  auto& bytes = static_cast<GifAnimation*>(gif->UserData)->bytes_;
  bytes.insert(bytes.end(), data, data + length);
  return length;
}

// The screen, its colours and the loop, before the first frame.
bool GifAnimation::Start() {
  started_ = true;
  std::array<GifColorType, 2> colours = ColoursFor(look_.ink);
  ColorMapObject* map = GifMakeMapObject(2, colours.data());
  if (map == nullptr) return false;
  EGifSetGifVersion(gif_, true);
  gif_->AspectByte = AspectByteFor(look_.zoom);
  const bool described =
      EGifPutScreenDesc(gif_, frame::kRasterWidth * look_.zoom.x,
                        frame::kRasterHeight * look_.zoom.y, 1, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!described) return false;
  // The application extension that makes browsers loop the animation; 0 repeats for ever.
  constexpr std::array<unsigned char, 3> kLoopForEver{1, 0, 0};
  return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif_, 3, kLoopForEver.data()) == GIF_OK &&
         EGifPutExtensionTrailer(gif_) == GIF_OK;
}

// The smallest rectangle that holds every pixel `picture` changes on the one shown; a single
// pixel where it changes none, for a frame that only holds the picture longer.
GifAnimation::Rectangle GifAnimation::ChangedRectangle(const frame::Raster& picture) const {
  const auto& now = picture.Bytes();
  const auto& before = shown_.Bytes();
  int top = frame::kRasterHeight;
  int bottom = -1;
  int left = frame::kRasterWidth;
  int right = -1;
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    const auto row = static_cast<std::size_t>(y) * frame::kRasterWidth;
    if (std::equal(now.begin() + row, now.begin() + row + frame::kRasterWidth,
                   before.begin() + row)) {
      continue;
    }
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < left; ++x) {
      if (now[row + x] != before[row + x]) left = x;
    }
    for (int x = frame::kRasterWidth - 1; x > right; --x) {
      if (now[row + x] != before[row + x]) right = x;
    }
  }
  if (bottom < 0) return Rectangle{0, 0, 1, 1};
  return Rectangle{left, top, right - left + 1, bottom - top + 1};
}

bool GifAnimation::PutFrame(const frame::Raster& picture, Rectangle rectangle, int hundredths) {
  const GraphicsControlBlock control{DISPOSE_DO_NOT, false, hundredths, NO_TRANSPARENT_COLOR};
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()),
                       extension.data()) != GIF_OK) {
    return false;
  }
  const Zoom zoom = look_.zoom;
  if (EGifPutImageDesc(gif_, rectangle.left * zoom.x, rectangle.top * zoom.y,
                       rectangle.width * zoom.x, rectangle.height * zoom.y, false,
                       nullptr) != GIF_OK) {
    return false;
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(rectangle.width * zoom.x));
  for (int y = rectangle.top; y < rectangle.top + rectangle.height; ++y) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const int x = rectangle.left + static_cast<int>(i) / zoom.x;
      line[i] = picture.Pixel(x, y) ? 1 : 0;
    }
    for (int copy = 0; copy < zoom.y; ++copy) {
      if (EGifPutLine(gif_, line.data(), static_cast<int>(line.size())) != GIF_OK) return false;
    }
  }
  return true;
}

bool GifAnimation::AddFrame(const frame::Raster& picture, std::int64_t hundredths) {
  if (!ok_) return false;
  const bool first = !started_;
  if (first && !Start()) return ok_ = false;
  // The first frame covers the whole screen: a viewer need not start from the background.
  Rectangle rectangle = first ? Rectangle{0, 0, frame::kRasterWidth, frame::kRasterHeight}
                              : ChangedRectangle(picture);
  std::int64_t left = std::max<std::int64_t>(hundredths, 0);
  do {
    const auto now = static_cast<int>(std::min<std::int64_t>(left, kLongestHundredths));
    if (!PutFrame(picture, rectangle, now)) return ok_ = false;
    shown_ = picture;
    left -= now;
    rectangle = Rectangle{0, 0, 1, 1};
  } while (left > 0);
  return true;
}

bool GifAnimation::Finish() {
  if (gif_ == nullptr) return false;
  if (ok_ && !started_) ok_ = Start();
  int error = 0;
  ok_ = EGifCloseFile(gif_, &error) == GIF_OK && ok_;
  gif_ = nullptr;
  return ok_;
}

}  // namespace replay
