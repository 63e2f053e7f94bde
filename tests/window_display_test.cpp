// The real window, on SDL's offscreen driver: what it shows, read back from its surface, and
// keys pushed into SDL's event queue as the window system would deliver them.

#include "window/window_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/screen_services.h"
#include "window/program_launch.h"
#include "window/program_lookup.h"

namespace window {
namespace {

using namespace std::literals;
using namespace frame;  // the screen services the window serves

TEST(WindowTitleFor, NamesTheSuiteAndTheProgram) {
  EXPECT_EQ(WindowTitleFor("menu"), "Metallurgy Coursework");
  EXPECT_EQ(WindowTitleFor("lindor"), "lindor - Metallurgy Coursework");
  EXPECT_EQ(WindowTitleFor("solidify"), "solidify - Metallurgy Coursework");
}

TEST(WindowClass, IsTheOneTheDesktopEntryNames) {
  std::ifstream entry(DESKTOP_ENTRY);
  ASSERT_TRUE(entry) << DESKTOP_ENTRY;
  std::vector<std::string> classes;
  for (std::string line; std::getline(entry, line);) {
    if (line.starts_with("StartupWMClass=")) classes.push_back(line.substr(15));
  }
  EXPECT_EQ(classes, std::vector<std::string>{kWindowClass});
}

TEST(KeyTextFor, GivesTheTextsOfTheSpecialKeys) {
  const struct {
    SDL_Keycode code;
    std::optional<std::string_view> text;
    // clang-format off
  } cases[] = {
      {SDLK_RETURN, "\r"sv},     {SDLK_KP_ENTER, "\r"sv},  {SDLK_BACKSPACE, "\b"sv},
      {SDLK_ESCAPE, "\x1b"sv},   {SDLK_TAB, "\t"sv},       {SDLK_F1, "\0;"sv},
      {SDLK_F2, "\0<"sv},        {SDLK_F9, "\0C"sv},       {SDLK_F10, "\0D"sv},
      {SDLK_F12, "\0\x86"sv},    {SDLK_UP, "\0H"sv},       {SDLK_DOWN, "\0P"sv},
      {SDLK_LEFT, "\0K"sv},      {SDLK_RIGHT, "\0M"sv},    {SDLK_F11, std::nullopt},
      {SDLK_a, std::nullopt},    {SDLK_LSHIFT, std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    const std::optional<std::string> text = KeyTextFor(c.code);
    ASSERT_EQ(text.has_value(), c.text.has_value());
    if (text) {
      EXPECT_EQ(*text, *c.text);
    }
  }
}

// --- the window itself ---

void PushText(std::string_view text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  text.copy(event.text.text, sizeof event.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  event.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushWindowClose(SDL_Window* window) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  event.window.windowID = SDL_GetWindowID(window);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

bool Bright(std::uint32_t argb) { return ((argb >> 8) & 0xFFu) >= 0x80u; }

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << ", " << box.top << ") - (" << box.right << ", " << box.bottom
             << ")";
}

Box BrightBounds(const WindowFrame& frame) {
  Box box{frame.width, frame.height, -1, -1};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!Bright(frame.At(x, y))) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

int LitPixelsInCell(const Raster& picture, int row, int column) {
  int lit = 0;
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      lit += picture.Pixel((column - 1) * kCellSize + x, (row - 1) * kCellSize + y) ? 1 : 0;
    }
  }
  return lit;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The offscreen driver needs no X server; it has to be chosen before SDL starts. Its
    // OpenGL surfaces keep the size the window opened at, so the tests draw in software.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    display_.emplace("lindor");
    services_.emplace(*display_);
  }
  void TearDown() override {
    services_.reset();
    display_.reset();
  }

  SDL_Window* Window() { return display_->NativeWindow(); }

  // A fresh window and program, for the next case of a table.
  void Reopen() {
    TearDown();
    SetUp();
  }

  // Lets the window take in what has happened to it (a new size) and show the picture, as it
  // always does when the program waits for a key.
  void Show() {
    PushText("~");
    ASSERT_EQ(display_->NextKey(services_->Picture(), true), "~");
  }

  void Resize(int width, int height) {
    SDL_SetWindowSize(Window(), width, height);
    Show();
  }

  std::optional<WindowDisplay> display_;
  std::optional<ScreenServices> services_;
};

TEST_F(WindowTest, OpensTitledWithTheProgramAtThePicturesProportions) {
  EXPECT_STREQ(SDL_GetWindowTitle(Window()), "lindor - Metallurgy Coursework");
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  const WindowSize natural = NaturalWindowSize(usable.w, usable.h);
  int width = 0, height = 0;
  SDL_GetWindowSize(Window(), &width, &height);
  EXPECT_EQ(width, natural.width);
  EXPECT_EQ(height, natural.height);
  // A pixel 2.2 times as high as wide: 640 x 200 pixels fill 640 : 440.
  EXPECT_EQ(width * 440, height * 640);
}

TEST_F(WindowTest, ShowsTheWholePictureLetterboxedInAnyWindowSize) {
  services_->DrawLine(0, 0, 639, 199, kForeground, BoxStyle::filled);
  const struct {
    int width, height;
    Box picture;
  } cases[] = {
      {640, 440, {0, 0, 639, 439}},
      {1280, 880, {0, 0, 1279, 879}},
      {1000, 440, {180, 0, 819, 439}},
      {640, 600, {0, 80, 639, 519}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Resize(c.width, c.height);
    const WindowFrame frame = display_->CaptureFrame();
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    EXPECT_EQ(BrightBounds(frame), c.picture);
    // The bars are black, not the remains of an earlier frame.
    for (int y = 0; y < frame.height; y += 7) {
      for (int x = 0; x < frame.width; x += 7) {
        const bool inside = x >= c.picture.left && x <= c.picture.right && y >= c.picture.top &&
                            y <= c.picture.bottom;
        if (!inside) {
          ASSERT_EQ(frame.At(x, y) & 0xFFFFFFu, 0u) << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(WindowTest, ColumnsStayCrispAndTextRowsEquallyHigh) {
  // Every other pixel column lit, and every other text row.
  for (int x = 0; x < kRasterWidth; x += 2) {
    const auto column = static_cast<float>(x);
    services_->DrawLine(column, 0, column, 199, kForeground);
  }
  for (int row = 1; row < kTextRows; row += 2) {
    const auto top = static_cast<float>(row * 8);
    services_->DrawLine(0, top, 639, top + 7, kBackground, BoxStyle::filled);
  }
  for (const int zoom : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "window " << 640 * zoom << " x " << 440 * zoom);
    Resize(640 * zoom, 440 * zoom);
    const WindowFrame frame = display_->CaptureFrame();
    const int middleOfFirstRow = 4 * 440 * zoom / 200;
    for (int x = 0; x < frame.width; ++x) {
      ASSERT_EQ(Bright(frame.At(x, middleOfFirstRow)), (x / zoom) % 2 == 0) << "column " << x;
    }
    // Down one lit column: the heights of the lit text rows.
    std::vector<int> heights;
    int run = 0;
    for (int y = 0; y < frame.height; ++y) {
      if (Bright(frame.At(0, y))) {
        ++run;
      } else if (run > 0) {
        heights.push_back(run);
        run = 0;
      }
    }
    if (run > 0) heights.push_back(run);
    ASSERT_EQ(heights.size(), 13u);
    const auto [shortest, tallest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*tallest - *shortest, 1);
    EXPECT_NEAR(*shortest, 8 * 2.2 * zoom, 1.0);
  }
}

TEST_F(WindowTest, DrawsTheAnswerCursorOverThePictureNeverIntoIt) {
  Resize(640, 440);
  const Raster before = services_->Picture();
  // Row 3, column 5: the cell's two bottom pixel rows, 22 and 23, at 2.2 window pixels each.
  const int x = 4 * 8 + 3;
  const int y = 51;
  display_->ShowAnswerCursor(CellPosition{3, 5});
  Show();
  EXPECT_TRUE(Bright(display_->CaptureFrame().At(x, y)));
  EXPECT_FALSE(Bright(display_->CaptureFrame().At(x, 40)));
  EXPECT_TRUE(services_->Picture() == before);
  display_->ShowAnswerCursor(std::nullopt);
  Show();
  EXPECT_FALSE(Bright(display_->CaptureFrame().At(x, y)));
}

// The picture scaled as the window shows it, worked out here the plain way: the picture (with
// the cursor's two pixel rows lit) magnified by the layout's whole numbers, then stretched to
// its place by SDL's own linear scaling, in black bars.
WindowFrame ScaledPicture(const Raster& picture, std::optional<CellPosition> cursor, int width,
                          int height) {
  const PictureLayout layout = LayOutPicture(width, height);
  SDL_Surface* zoomed = SDL_CreateRGBSurfaceWithFormat(
      0, kRasterWidth * layout.zoomX, kRasterHeight * layout.zoomY, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  const auto cursorAt = [&](int x, int y) {
    return cursor && (x / kCellSize) + 1 == cursor->column && (y / kCellSize) + 1 == cursor->row &&
           y % kCellSize >= kCursorFirstRow;
  };
  for (int y = 0; y < zoomed->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(zoomed->pixels) +
                                                 y * zoomed->pitch);
    for (int x = 0; x < zoomed->w; ++x) {
      const int px = x / layout.zoomX;
      const int py = y / layout.zoomY;
      row[x] = picture.Pixel(px, py) || cursorAt(px, py) ? 0xFFFFFFFFu : 0xFF000000u;
    }
  }
  SDL_FillRect(whole, nullptr, 0xFF000000u);
  SDL_Rect place{layout.x, layout.y, layout.width, layout.height};
  EXPECT_EQ(SDL_SoftStretchLinear(zoomed, nullptr, whole, &place), 0) << SDL_GetError();
  WindowFrame frame{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, whole->pixels, whole->pitch,
                    SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), width * 4);
  SDL_FreeSurface(zoomed);
  SDL_FreeSurface(whole);
  return frame;
}

// The largest difference of grey between two pictures of the same size.
int LargestGreyDifference(const WindowFrame& shown, const WindowFrame& expected) {
  int largest = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    const int a = static_cast<int>((shown.pixels[i] >> 8) & 0xFFu);
    const int b = static_cast<int>((expected.pixels[i] >> 8) & 0xFFu);
    largest = std::max(largest, std::abs(a - b));
  }
  return largest;
}

// The window sends only what changed from frame to frame: after an animation (a box and a
// line moved over lettering, the answer cursor moved), a resize and full screen, no pixel
// may still show an earlier frame.
TEST_F(WindowTest, ShowsThePictureAsScaledAfterAnimationsResizesAndFullScreen) {
  std::optional<CellPosition> cursor;
  int step = 0;
  const auto animate = [&] {
    for (int i = 0; i < 40; ++i, ++step) {
      const float x = static_cast<float>((step * 13) % 600);
      services_->DrawLine(x, 20, x + 30, 60, kForeground, BoxStyle::filled);
      services_->DrawLine(639 - x, 199, x, 100, kForeground);
      if (i % 3 == 0) services_->DrawLine(0, 0, 639, 199, kBackground, BoxStyle::filled);
      services_->PrintText(step % 2 == 0 ? "Cooling 12.5 K/s" : "Held", true);
      cursor = CellPosition{1 + step % 25, 1 + (step * 7) % 80};
      display_->ShowAnswerCursor(cursor);
      services_->Delay(3);
    }
    Show();
  };
  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"640 x 440", [&] { Resize(640, 440); }},
      {"an animation", animate},
      {"1003 x 617", [&] { Resize(1003, 617); }},
      {"another animation", animate},
      {"1488 x 1023", [&] { Resize(1488, 1023); }},
      {"a third animation", animate},
      {"full screen",
       [&] {
         PushKey(SDLK_F11);
         Show();
       }},
      {"an animation in full screen", animate},
      {"back from full screen",
       [&] {
         PushKey(SDLK_F11);
         Show();
       }},
      {"a last animation", animate},
      {"the cursor taken away",
       [&] {
         cursor.reset();
         display_->ShowAnswerCursor(cursor);
         Show();
       }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    const WindowFrame shown = display_->CaptureFrame();
    const WindowFrame expected =
        ScaledPicture(services_->Picture(), cursor, shown.width, shown.height);
    // The smoothing may differ from SDL's by a few levels of grey on edges, never more.
    EXPECT_LE(LargestGreyDifference(shown, expected), 8);
  }
}

// Types each key only when the program waits for one, as a student at the keyboard does, so
// that the window has shown what the keys before it echoed.
class TypingAtEachWait final : public Display {
 public:
  TypingAtEachWait(WindowDisplay& window, std::vector<std::function<void()>> presses)
      : window_(window), presses_(std::move(presses)) {}
  void Step(const Raster& picture, const KeySink& arrive) override {
    window_.Step(picture, arrive);
  }
  std::optional<std::string> NextKey(const Raster& picture, bool wait) override {
    if (wait && next_ < presses_.size()) presses_[next_++]();
    return window_.NextKey(picture, wait);
  }
  void Delay(std::int64_t units, const Raster& picture) override { window_.Delay(units, picture); }
  void PacedPause(const Raster& picture) override { window_.PacedPause(picture); }
  void ShowAnswerCursor(std::optional<CellPosition> cursor) override {
    window_.ShowAnswerCursor(cursor);
  }

 private:
  WindowDisplay& window_;
  std::vector<std::function<void()>> presses_;
  std::size_t next_ = 0;
};

TEST_F(WindowTest, TypedKeysReachTheAnswerWithEchoAndBackspace) {
  TypingAtEachWait typist(*display_, {
                                         [] { PushText("a"); },
                                         [] { PushText("b"); },
                                         [] { PushKey(SDLK_BACKSPACE); },
                                         // not ASCII, which the programs do not read:
                                         [] { PushText("c\xc3\xa9"); },
                                         [] { PushKey(SDLK_RETURN); },
                                     });
  ScreenServices services(typist);
  EXPECT_EQ(services.ReadAnswer("Name", true, false), "ac");
  EXPECT_EQ(services.Text().Line(1), "Name? ac");
  EXPECT_GT(LitPixelsInCell(services.Picture(), 1, 7), 0);
  EXPECT_GT(LitPixelsInCell(services.Picture(), 1, 8), 0);
  EXPECT_EQ(LitPixelsInCell(services.Picture(), 1, 9), 0);
  // The frame the window last presented, while it waited for Enter, shows the "c" in column
  // 8 and nothing where the "b" was erased.
  const WindowFrame frame = display_->CaptureFrame();
  const PictureLayout layout = LayOutPicture(frame.width, frame.height);
  const auto litInCell = [&](int column) {
    int lit = 0;
    for (int y = layout.y; y < layout.y + layout.height / kTextRows; ++y) {
      for (int x = layout.x + (column - 1) * layout.width / kTextColumns;
           x < layout.x + column * layout.width / kTextColumns; ++x) {
        lit += Bright(frame.At(x, y)) ? 1 : 0;
      }
    }
    return lit;
  };
  EXPECT_GT(litInCell(7), 0);
  EXPECT_GT(litInCell(8), 0);
  EXPECT_EQ(litInCell(9), 0);
}

TEST_F(WindowTest, SpecialKeysArriveAsTheirTextsAndF11IsTheWindows) {
  PushKey(SDLK_F11);
  PushKey(SDLK_F12);
  PushKey(SDLK_RETURN, KMOD_LALT);
  PushKey(SDLK_KP_ENTER);
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_LEFT);
  PushKey(SDLK_F1);  // untrapped, it is an ordinary key
  PushKey(SDLK_LSHIFT);
  PushText("Z");
  const std::string_view expected[] = {"\0\x86"sv, "\r"sv, "\x1b"sv, "\0K"sv, "\0;"sv, "Z"sv};
  for (const std::string_view key : expected) {
    EXPECT_EQ(services_->WaitKey(), key);
  }
  // F11 went full screen and Alt+Enter came back.
  EXPECT_EQ(SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN, 0u);
  PushKey(SDLK_F11);
  EXPECT_EQ(services_->PollKey(), "");
  EXPECT_NE(SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

enum class Wait { answer, key, delay };

// Presses `keys` and waits in the way given; an answer has a character typed before them.
void WaitFor(ScreenServices& services, Wait wait, const std::function<void()>& keys) {
  if (wait == Wait::answer) PushText("1");
  keys();
  switch (wait) {
    case Wait::answer: services.ReadAnswer("", true, false); break;
    case Wait::key: services.WaitKey(); break;
    // A long pause must not hold F10 back: the pause ends and the next step leaves. (Two
    // minutes: should it be held back, CTest's time limit ends the test first.)
    case Wait::delay:
      services.Delay(120000);
      services.PollKey();
      break;
  }
}

TEST_F(WindowTest, F10LeavesForTheMenuFromEveryKindOfWait) {
  for (const Wait wait : {Wait::answer, Wait::key, Wait::delay}) {
    SCOPED_TRACE(static_cast<int>(wait));
    services_->TrapKey(TrappedKey::f10, [this] { services_->RunProgram("menu"); });
    services_->SetKeyText(TrappedKey::f10, " \r");
    std::optional<std::string> started;
    try {
      WaitFor(*services_, wait, [] {
        PushKey(SDLK_F10);
        PushText("2");
      });
    } catch (const ProgramSwitch& programSwitch) {
      started = programSwitch.program;
    }
    EXPECT_EQ(started, "menu");
    Reopen();
  }
}

TEST_F(WindowTest, F1PausesAndTheKeyThatResumesIsDiscarded) {
  services_->TrapKey(TrappedKey::f1, [this] { services_->WaitKey(); });
  PushKey(SDLK_F1);
  PushText("q");
  PushText("z");
  EXPECT_EQ(services_->WaitKey(), "z");

  PushText("a");
  PushKey(SDLK_F1);
  PushKey(SDLK_RETURN);  // resumes; it does not end the answer
  PushText("b");
  PushKey(SDLK_RETURN);
  EXPECT_EQ(services_->ReadAnswer("", false, false), "ab");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramAtOnce) {
  for (const Wait wait : {Wait::answer, Wait::key, Wait::delay}) {
    for (const bool closeButton : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(wait) << (closeButton ? " close button" : " quit"));
      const auto close = [&] {
        if (closeButton) {
          PushWindowClose(Window());
        } else {
          PushQuit();
        }
      };
      EXPECT_THROW(WaitFor(*services_, wait, close), WindowClosed);
      Reopen();
    }
  }
}

// --- what the next window takes over ---

TEST(WindowState, TheNextWindowOpensAsTheLastOneWasLeft) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  StartOptions start;
  start.window.size = WindowExtent{800, 550};
  start.window.position = WindowPosition{30, 40};
  WindowState left;
  {
    WindowDisplay display("lindor", start);
    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(display.NativeWindow(), &width, &height);
    SDL_GetWindowPosition(display.NativeWindow(), &x, &y);
    EXPECT_EQ((WindowExtent{width, height}), *start.window.size);
    EXPECT_EQ((WindowPosition{x, y}), *start.window.position);
    EXPECT_EQ(display.State(), start.window);
    // Moved and made larger by the student, then full screen: the size and place out of full
    // screen go on with it.
    SDL_SetWindowSize(display.NativeWindow(), 960, 660);
    SDL_SetWindowPosition(display.NativeWindow(), 50, 60);
    ScreenServices services(display);
    PushKey(SDLK_F11);
    EXPECT_EQ(services.PollKey(), "");
    left = display.State();
    EXPECT_EQ(left, (WindowState{WindowExtent{960, 660}, WindowPosition{50, 60}, true}));
  }
  start.window = left;
  WindowDisplay display("menu", start);
  EXPECT_STREQ(SDL_GetWindowTitle(display.NativeWindow()), "Metallurgy Coursework");
  EXPECT_NE(SDL_GetWindowFlags(display.NativeWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
  EXPECT_EQ(display.State(), left);
  ScreenServices services(display);
  PushKey(SDLK_F11);
  EXPECT_EQ(services.PollKey(), "");
  int width = 0, height = 0;
  SDL_GetWindowSize(display.NativeWindow(), &width, &height);
  EXPECT_EQ((WindowExtent{width, height}), *left.size);
  EXPECT_FALSE(display.State().fullScreen);
}

// --- the launcher ---

std::vector<char*> Arguments(std::string& program) { return {program.data(), nullptr}; }

TEST(LaunchProgram, EndsWithStatusZeroWhenTheWindowIsClosed) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string program = "lindor";
  std::vector<char*> argv = Arguments(program);
  bool ran = false;
  const int status = LaunchProgram(1, argv.data(), "lindor", [&](ScreenServices& services) {
    ran = true;
    PushQuit();
    services.WaitKey();
    ADD_FAILURE() << "the program went on after its window was closed";
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(status, 0);
}

TEST(LaunchProgram, SaysInOneLineWhenTheNextProgramCannotStart) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string program = "lindor";
  std::vector<char*> argv = Arguments(program);
  testing::internal::CaptureStderr();
  const int status = LaunchProgram(1, argv.data(), "lindor", [](ScreenServices& services) {
    services.RunProgram("no-such-program-in-the-suite");
  });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(said, "lindor: cannot start no-such-program-in-the-suite: No such file or directory\n");
}

TEST(LaunchProgram, WithoutADisplayPointsToTheHeadlessRunner) {
  setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
  std::string program = "eutectic";
  std::vector<char*> argv = Arguments(program);
  bool ran = false;
  testing::internal::CaptureStderr();
  const int status =
      LaunchProgram(1, argv.data(), "eutectic", [&](ScreenServices&) { ran = true; });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.starts_with("eutectic: no display")) << said;
  // The runner as it stands beside this executable, said so that it can be typed as it is.
  const std::string use = "use ";
  const std::string instead = " eutectic --png FILE instead\n";
  const auto from = said.find(use);
  ASSERT_NE(from, std::string::npos) << said;
  ASSERT_TRUE(said.ends_with(instead)) << said;
  const std::string runner =
      said.substr(from + use.size(), said.size() - instead.size() - from - use.size());
  EXPECT_TRUE(runner.ends_with("bin/replay")) << said;
  EXPECT_TRUE(IsExecutableFile(runner)) << said;
}

// The runner named in that line can be typed as it stands in the directory the student is in:
// a bare `replay` would be looked up on PATH by the shell, not taken from here.
TEST(LaunchProgram, WithoutADisplayNamesTheRunnerAsItCanBeTypedHere) {
  setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
  const std::string own = OwnDirectory();
  ASSERT_FALSE(own.empty());
  const std::filesystem::path before = std::filesystem::current_path();
  struct Case {
    std::string directory;
    std::string runner;
  };
  const std::vector<Case> cases{
      {own, "./replay"},
      {own + "/..", "bin/replay"},
      {"/", own.substr(1) + "/replay"},
  };
  for (const Case& c : cases) {
    std::filesystem::current_path(c.directory);
    std::string program = "lindor";
    std::vector<char*> argv = Arguments(program);
    testing::internal::CaptureStderr();
    LaunchProgram(1, argv.data(), "lindor", [](ScreenServices&) {});
    const std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(before);
    EXPECT_TRUE(said.ends_with("; use " + c.runner + " lindor --png FILE instead\n"))
        << "from " << c.directory << ": " << said;
  }
}

}  // namespace
}  // namespace window
