#pragma once

#include <cstdint>
#include <vector>

#include "frame/screen/raster.h"
#include "replay/picture_files.h"

struct GifFileType;

namespace replay {

// An animated GIF (GIF89a) of pictures of the screen, built in memory and looping for ever.
// Each frame stores only the rectangle that changed since the frame before; the zoom and the
// colours are those of the look, and the screen's pixel proportions are given as the GIF's
// pixel aspect ratio where it can express them.
class GifAnimation {
 public:
  explicit GifAnimation(PictureLook look = {});
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // Shows `picture` for `hundredths` of a second (a frame of GIF holds at most 655.35 s, so a
  // longer one is held by frames that change nothing). False once encoding has failed.
  bool AddFrame(const frame::Raster& picture, std::int64_t hundredths);

  // Ends the file; its bytes are then Bytes(). False if any of it could not be encoded.
  bool Finish();
  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  struct Rectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  static int Collect(GifFileType* gif, const unsigned char* data, int length);
  bool Start();
  Rectangle ChangedRectangle(const frame::Raster& picture) const;
  bool PutFrame(const frame::Raster& picture, Rectangle rectangle, int hundredths);

  PictureLook look_;
  GifFileType* gif_ = nullptr;
  bool ok_ = true;
  bool started_ = false;
  frame::Raster shown_;
  std::vector<unsigned char> bytes_;
};

}  // namespace replay
