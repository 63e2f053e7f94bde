#pragma once

// Reads back an animated GIF as a viewer shows it, for the tests of the runner's animations.

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace replay {

struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int hundredths = 0;
  int disposal = 0;
  // The whole screen after this frame, one byte a pixel: its grey, 0 black to 255 white.
  std::vector<unsigned char> screen;
};

struct ReadGif {
  std::string signature;
  int width = 0;
  int height = 0;
  int aspectByte = 0;
  bool loops = false;
  std::vector<GifFrame> frames;
};

namespace gif_reading {

struct Source {
  const std::vector<unsigned char>* bytes;
  std::size_t offset = 0;
};

inline int ReadBytes(GifFileType* gif, GifByteType* into, int length) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t left = source->bytes->size() - source->offset;
  const std::size_t count = std::min(left, static_cast<std::size_t>(length));
  std::memcpy(into, source->bytes->data() + source->offset, count);
  source->offset += count;
  return static_cast<int>(count);
}

inline bool IsLoopExtension(const ExtensionBlock* blocks, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
        std::memcmp(blocks[i].Bytes, "NETSCAPE2.0", 11) == 0) {
      // Sub-block 1 with a repeat count of 0: for ever.
      const ExtensionBlock& count = blocks[i + 1];
      return count.ByteCount == 3 && count.Bytes[0] == 1 && count.Bytes[1] == 0 &&
             count.Bytes[2] == 0;
    }
  }
  return false;
}

}  // namespace gif_reading

// Decodes every frame and lays each over the screen before it, as a viewer does; an empty
// result (no frames, no signature) when the bytes are no GIF.
inline ReadGif ReadGifBytes(const std::vector<unsigned char>& bytes) {
  ReadGif result;
  if (bytes.size() < 13) return result;
  result.signature.assign(bytes.begin(), bytes.begin() + 6);
  result.aspectByte = bytes[12];
  gif_reading::Source source{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, gif_reading::ReadBytes, &error);
  if (gif == nullptr) return result;
  if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr) {
    DGifCloseFile(gif, &error);
    return ReadGif{};
  }
  result.width = gif->SWidth;
  result.height = gif->SHeight;
  std::vector<unsigned char> screen(static_cast<std::size_t>(result.width * result.height), 0);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    if (gif_reading::IsLoopExtension(image.ExtensionBlocks, image.ExtensionBlockCount)) {
      result.loops = true;
    }
    GifFrame frame;
    frame.left = image.ImageDesc.Left;
    frame.top = image.ImageDesc.Top;
    frame.width = image.ImageDesc.Width;
    frame.height = image.ImageDesc.Height;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
      frame.hundredths = control.DelayTime;
      frame.disposal = control.DisposalMode;
    }
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const int index = image.RasterBits[y * frame.width + x];
        const GifColorType colour = map->Colors[index % map->ColorCount];
        const std::size_t at =
            static_cast<std::size_t>((frame.top + y) * result.width + frame.left + x);
        if (at < screen.size()) screen[at] = colour.Red;
      }
    }
    frame.screen = screen;
    result.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &error);
  return result;
}

inline ReadGif ReadGifFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  return ReadGifBytes(bytes);
}

}  // namespace replay
