#pragma once

#include <string>
#include <string_view>

namespace frame {

// One glyph of the stroke font: its stroke commands (which are also its identity) and the
// character it shows in the lettering record (empty for a pure pen move).
struct Glyph {
  std::string_view strokes;
  std::string_view text;
};

// A label: stroke commands to draw from the pen, and beside them the plain text of the glyphs
// they are made of. Pen moves add strokes but no text.
struct Label {
  std::string strokes;
  std::string text;

  Label() = default;
  Label(const Glyph& glyph)
      : strokes(glyph.strokes), text(glyph.text) {}  // NOLINT: a glyph is a label
  Label(std::string strokes_, std::string text_)
      : strokes(std::move(strokes_)), text(std::move(text_)) {}

  Label& operator+=(const Label& other) {
    strokes += other.strokes;
    text += other.text;
    return *this;
  }
  friend Label operator+(Label left, const Label& right) { return left += right; }
  friend bool operator==(const Label&, const Label&) = default;
};

// A pen move written into a label, such as "BR24": strokes without text.
inline Label Move(std::string_view commands) { return Label(std::string(commands), {}); }

}  // namespace frame
