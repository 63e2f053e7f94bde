/*
 * Checks how pauses become timed frames, and how those frames are stored as a GIF. The timeline
 * tests feed numbered pictures with pauses to FrameTimeline and compare the frames its callback
 * receives. The GIF tests build an animation in memory, read its bytes back and compare sizes,
 * delays and the screens a viewer would end up showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gif_reading.h"
#include "replay/animation_timing.h"
#include "replay/gif_file.h"

namespace replay {
namespace {

// Pictures told apart by one lit pixel at x = id.
frame::Raster PictureNumbered(int id) {
  // The id is the x of the lit pixel in the top row, so it has to lie within the raster's width;
  // NumberOf reads it back.
  frame::Raster picture;
  picture.SetPixel(id, 0, true);
  return picture;
}

// Finds the first lit pixel of the top row; a picture with that row dark gives -1.
int NumberOf(const frame::Raster& picture) {
  for (int x = 0; x < frame::kRasterWidth; ++x) {
    if (picture.Pixel(x, 0)) return x;
  }
  return -1;
}

// `units` are delay units whose length the pace sets; `paced` counts pauses that take the window's
// own pause length instead.
struct Pause {
  int picture;
  std::int64_t units;
  std::int64_t paced = 0;
};

struct Shown {
  int picture;
  std::int64_t hundredths;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a mismatch as {picture,
// hundredths} instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "{" << shown.picture << ", " << shown.hundredths << "}";
}

struct TimelineCase {
  const char* what;
  AnimationPace pace;
  std::vector<Pause> pauses;
  std::vector<Shown> frames;  // before the final screen
};

// Differs from the picture ids in the cases, so the final screen can't be mistaken for a paused
// picture.
constexpr int kFinal = 99;

TEST(FrameTimeline, HoldsEachPictureAsLongAsTheWindowDoes) {
  // Microseconds a delay unit, microseconds a paced pause, speed, and the stretch in units for
  // sampling (0: none). Here 10 units make one hundredth, and five paced pauses make 5 * 4 ms = 2
  // hundredths.
  const AnimationPace atOneMs{1000, 4000, 1, 0};
  // clang-format off
  const std::vector<TimelineCase> cases{
      {"no pause: only the final screen", atOneMs, {}, {}},
      {"a picture paused on twice is one frame", atOneMs, {{1, 10}, {1, 20}, {2, 30}},
       {{1, 3}, {2, 3}}},
      {"halves carried on: 2.5 2.5 2.5 2.5 hundredths", atOneMs,
       {{1, 25}, {2, 25}, {3, 25}, {4, 25}}, {{1, 3}, {2, 2}, {3, 3}, {4, 2}}},
      {"a picture too short for a frame gives way to the next", atOneMs,
       {{1, 5}, {2, 5}, {3, 30}, {4, 20}}, {{3, 4}, {4, 2}}},
      {"a screen shown no time makes no frame", atOneMs, {{1, 0}, {2, 50}, {3, 0}, {4, 20}},
       {{2, 5}, {4, 2}}},
      {"a paced pause lasts the window's pause", atOneMs,
       {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1},
        {2, 0, 1}, {2, 0, 1}},
       {{1, 2}, {2, 2}}},
      {"a last moment too short is added to the frame before", atOneMs, {{1, 50}, {2, 10}},
       {{1, 6}}},
      {"a delay unit of the build's own length", {250, 4000, 1, 0}, {{1, 100}, {2, 200}},
       {{1, 3}, {2, 5}}},
      {"speed 4 plays four times as fast", {1000, 4000, 4, 0}, {{1, 400}, {2, 400}, {3, 80}},
       {{1, 10}, {2, 10}, {3, 2}}},
      {"speed 0.5 plays half as fast", {1000, 4000, 0.5, 0}, {{1, 400}, {2, 20}},
       {{1, 80}, {2, 4}}},
      {"every 100 units: the picture at the end of each stretch", {1000, 4000, 1, 100},
       {{1, 30}, {2, 30}, {3, 30}, {4, 30}, {5, 30}}, {{4, 12}, {5, 3}}},
  };
  // clang-format on
  for (const TimelineCase& c : cases) {
    std::vector<Shown> frames;
    // The timeline hands over a picture once its length is settled, which may be after later
    // pauses. With halves carried on, the running ends 2.5, 5, 7.5 and 10 round to 3, 5, 8 and 10,
    // hence frames of 3, 2, 3 and 2.
    FrameTimeline timeline(c.pace, [&](const frame::Raster& picture, std::int64_t hundredths) {
      frames.push_back({NumberOf(picture), hundredths});
    });
    for (const Pause& pause : c.pauses) {
      // In the sampled case the pauses end at 30, 60, 90, 120 and 150 units. The 100-unit mark
      // falls within picture 4, so that picture stands for the first 120 units, and picture 5 for
      // the last 30.
      timeline.Pause(PictureNumbered(pause.picture), pause.units, pause.paced);
    }
    timeline.Finish(PictureNumbered(kFinal));
    std::vector<Shown> expected = c.frames;
    // The final screen has a fixed hold, whatever the pace or speed.
    expected.push_back({kFinal, FrameTimeline::kFinalHoldHundredths});
    EXPECT_EQ(frames, expected) << c.what;
  }
}

// One byte a pixel, 255 lit, as a viewer of the default colours shows `picture`.
std::vector<unsigned char> ScreenOf(const frame::Raster& picture, int zoomX = 1, int zoomY = 1,
                                    bool inverted = false) {
  std::vector<unsigned char> screen;
  for (int y = 0; y < frame::kRasterHeight * zoomY; ++y) {
    for (int x = 0; x < frame::kRasterWidth * zoomX; ++x) {
      // Integer division repeats a source pixel zoomX times across and zoomY times down; the
      // comparison with `inverted` swaps lit and dark.
      const bool white = picture.Pixel(x / zoomX, y / zoomY) != inverted;
      screen.push_back(white ? 255 : 0);
    }
  }
  return screen;
}

TEST(GifAnimation, StoresOnlyWhatChangedAndLoopsForEver) {
  frame::Raster first;
  first.DrawLine(10, 10, 20, 10, true);
  // The two changes lie at opposite corners of a rectangle, x 12 to 30 and y 10 to 40, and one
  // lights a pixel while the other clears one. The second frame has to cover both, so it is 19 by
  // 31 pixels.
  frame::Raster second = first;
  second.SetPixel(30, 40, true);
  second.SetPixel(12, 10, false);
  GifAnimation animation;
  ASSERT_TRUE(animation.AddFrame(first, 7));
  ASSERT_TRUE(animation.AddFrame(second, 3));
  // The same picture again has no changed rectangle, yet its time must be kept: it becomes a frame
  // of a single pixel.
  ASSERT_TRUE(animation.AddFrame(second, 500));
  ASSERT_TRUE(animation.Finish());
  const ReadGif gif = ReadGifBytes(animation.Bytes());
  EXPECT_EQ(gif.signature, "GIF89a");
  EXPECT_EQ(gif.width, 640);
  EXPECT_EQ(gif.height, 200);
  EXPECT_TRUE(gif.loops);
  // (n + 15) / 64 as wide as high: 1 / 2.2 gives 14.
  EXPECT_EQ(gif.aspectByte, 14);
  ASSERT_EQ(gif.frames.size(), 3u);
  const GifFrame& whole = gif.frames[0];
  EXPECT_EQ(std::vector<int>({whole.left, whole.top, whole.width, whole.height, whole.hundredths}),
            std::vector<int>({0, 0, 640, 200, 7}));
  const GifFrame& changed = gif.frames[1];
  EXPECT_EQ(std::vector<int>(
                {changed.left, changed.top, changed.width, changed.height, changed.hundredths}),
            std::vector<int>({12, 10, 30 - 12 + 1, 40 - 10 + 1, 3}));
  const GifFrame& held = gif.frames[2];
  EXPECT_EQ(std::vector<int>({held.width * held.height, held.hundredths}),
            std::vector<int>({1, 500}));
  // Later frames hold only a part of the screen, so a viewer must leave the earlier ones standing
  // beneath them.
  for (const GifFrame& frame : gif.frames) EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT);
  EXPECT_EQ(gif.frames[0].screen, ScreenOf(first));
  EXPECT_EQ(gif.frames[1].screen, ScreenOf(second));
  EXPECT_EQ(gif.frames[2].screen, ScreenOf(second));
}

TEST(GifAnimation, HoldsALongPictureByFramesThatChangeNothing) {
  GifAnimation animation;
  // A GIF delay is a 16-bit number, at most 65535 hundredths, so 131080 is split into 65535 +
  // 65535 + 10.
  ASSERT_TRUE(animation.AddFrame(PictureNumbered(5), 65535 * 2 + 10));
  ASSERT_TRUE(animation.Finish());
  const ReadGif gif = ReadGifBytes(animation.Bytes());
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.frames[0].hundredths, 65535);
  EXPECT_EQ(gif.frames[1].hundredths, 65535);
  EXPECT_EQ(gif.frames[2].hundredths, 10);
  EXPECT_EQ(gif.frames[2].screen, ScreenOf(PictureNumbered(5)));
}

TEST(GifAnimation, ZoomAndInkApply) {
  frame::Raster picture;
  picture.DrawBox(3, 4, 9, 7, true, true);
  for (const Ink ink : {Ink::whiteOnBlack, Ink::blackOnWhite}) {
    // Zooming 2 across and 4 down turns 640 by 200 into 1280 by 800, and the pixel aspect has to
    // change along with it.
    GifAnimation animation(PictureLook{Zoom{2, 4}, ink});
    ASSERT_TRUE(animation.AddFrame(picture, 10));
    ASSERT_TRUE(animation.Finish());
    const ReadGif gif = ReadGifBytes(animation.Bytes());
    EXPECT_EQ(gif.width, 1280);
    EXPECT_EQ(gif.height, 800);
    // 4 / (2.2 * 2) = 0.909 as wide as high.
    EXPECT_EQ(gif.aspectByte, 43);
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_EQ(gif.frames[0].screen, ScreenOf(picture, 2, 4, ink == Ink::blackOnWhite));
  }
}

}  // namespace
}  // namespace replay
