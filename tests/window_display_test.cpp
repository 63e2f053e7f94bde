// The real window, on SDL's offscreen driver: what it shows, read back from the renderer, and
// keys pushed into SDL's event queue as the window system would deliver them.

#include "window/window_display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/screen_services.h"
#include "window/program_launch.h"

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
  EXPECT_NE(said.find("build/bin/replay eutectic --png FILE"), std::string::npos) << said;
}

}  // namespace
}  // namespace window
