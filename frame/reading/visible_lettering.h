#pragma once

#include <cstdint>
#include <vector>

#include "frame/lettering/glyph_layout.h"
#include "frame/lettering/label.h"
#include "frame/screen/text_grid.h"

namespace frame {

// The glyphs of the stroke lettering that are still to be seen on the screen: a glyph stays
// until the screen is cleared, a drawing covers its middle (a block or the same label drawn in
// the background colour, a filled box), a text cell is printed over it or it scrolls away.
// The screen services keep it beside the picture at every drawing, whatever the backend, so
// that the screen can be read as text at any time.
class VisibleLettering {
 public:
  void Clear() { glyphs_.clear(); }

  // A label drawn in the foreground from the pen: its glyphs join what is shown, each one in
  // place of the same glyph drawn at the same pen before.
  void Add(const std::vector<PlacedGlyph>& glyphs, const TextGrid& text);
  // A drawing in the background colour (or a filled box) over `area`.
  void Cover(const PixelBox& area, const TextGrid& text);

  // The glyphs still shown, in the order they were drawn, where they stand now.
  std::vector<PlacedGlyph> Shown(const TextGrid& text) const;

 private:
  struct Entry {
    PlacedGlyph glyph;               // where it was drawn
    std::uint64_t printsBefore = 0;  // the text grid's stamps when it was drawn
    std::uint32_t scrollsBefore = 0;
  };

  // How far the text grid's scrolling has moved the glyph up since it was drawn.
  static std::int64_t Rise(const Entry& entry, const TextGrid& text);
  static bool StillShown(const Entry& entry, const TextGrid& text);
  void DropHidden(const TextGrid& text);

  std::vector<Entry> glyphs_;
};

}  // namespace frame
