#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/screen/raster.h"

namespace frame {

// The key texts of the two keys a program can trap.
inline constexpr std::string_view kF1Key{"\0;", 2};
inline constexpr std::string_view kF10Key{"\0D", 2};

// Where the text cursor of an answer being typed stands: row and column of the text grid,
// from 1.
struct CellPosition {
  int row = 1;
  int column = 1;
};

// What a backend offers the screen services: it shows the picture, delivers keys and keeps
// time. Keys are texts: a printable character as itself, Enter "\r", Backspace "\b", Escape
// "\x1b", Tab "\t", other special keys as "\0" followed by one character (F1 "\0;" ... F10
// "\0D", F11 "\0\x85", F12 "\0\x86", up "\0H", down "\0P", left "\0K", right "\0M").
class Display {
 public:
  using KeySink = std::function<void(std::string key)>;

  virtual ~Display() = default;

  // Called at every step of the program, however small (a pixel, a line, a printed text).
  // The backend may show `picture` (it limits the rate itself) and hands any keys that have
  // arrived without being asked for to `arrive`, in the order they were typed.
  virtual void Step(const Raster& picture, const KeySink& arrive) = 0;

  // Called when the program looks for a key and none is waiting. Returns at most one key;
  // when `wait` is true the backend blocks until a key comes (showing `picture` first).
  // Either may end the run by throwing (window closed, script exhausted).
  virtual std::optional<std::string> NextKey(const Raster& picture, bool wait) = 0;

  // Called when the program pauses for `units` delay units; the program's clock advances by
  // that much. A window sleeps until the clock's deadline.
  virtual void Delay(std::int64_t units, const Raster& picture) = 0;

  // Called for a short pause of its own after an animation step that has no delay, so that
  // the growth is seen; a window sleeps a few milliseconds, a scripted run only counts it.
  virtual void PacedPause(const Raster& picture) = 0;

  // Called when the program starts and stops waiting for a typed answer: the window draws a
  // cursor over the picture at `cursor` (never into the picture); nullopt removes it.
  virtual void ShowAnswerCursor(std::optional<CellPosition> cursor) = 0;

  // Called when a program asks whether the suite's program `name` could be started now (the
  // menu asks before it hands over, so that a missing program can be said on its screen).
  virtual bool CanStartProgram(std::string_view /*name*/) { return true; }
};

}  // namespace frame
