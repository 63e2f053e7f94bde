#include "frame/reading/visible_lettering.h"

#include <algorithm>

namespace frame {
namespace {

// Past this many glyphs those that text or scrolling have hidden are let go, so that a long
// session that prints over lettering keeps a small record.
constexpr std::size_t kTidyingSize = 4096;

}  // namespace

std::int64_t VisibleLettering::Rise(const Entry& entry, const TextGrid& text) {
  return static_cast<std::int64_t>(text.Scrolls() - entry.scrollsBefore) * kCellSize;
}

bool VisibleLettering::StillShown(const Entry& entry, const TextGrid& text) {
  const PixelBox cell = entry.glyph.Cell();
  const std::int64_t middleY = cell.MiddleY() - Rise(entry, text);
  if (middleY < 0) return false;  // scrolled off the top
  const std::int64_t row = middleY / kCellSize + 1;
  // Left of the screen is left of the first column: no text printed there covers it.
  const std::int64_t column = cell.MiddleX() < 0 ? 0 : cell.MiddleX() / kCellSize + 1;
  if (row > kTextRows || column < 1 || column > kTextColumns) return true;
  return text.PrintedAt(static_cast<int>(row), static_cast<int>(column)) <= entry.printsBefore;
}

void VisibleLettering::DropHidden(const TextGrid& text) {
  std::erase_if(glyphs_, [&](const Entry& entry) { return !StillShown(entry, text); });
}

void VisibleLettering::Add(const std::vector<PlacedGlyph>& glyphs, const TextGrid& text) {
  for (const PlacedGlyph& glyph : glyphs) {
    std::erase_if(glyphs_, [&](const Entry& entry) {
      return entry.glyph.x == glyph.x && entry.glyph.y - Rise(entry, text) == glyph.y &&
             entry.glyph.text == glyph.text;
    });
    glyphs_.push_back(Entry{glyph, text.Prints(), text.Scrolls()});
  }
  if (glyphs_.size() > kTidyingSize) DropHidden(text);
}

void VisibleLettering::Cover(const PixelBox& area, const TextGrid& text) {
  std::erase_if(glyphs_, [&](const Entry& entry) {
    const PixelBox cell = entry.glyph.Cell();
    return area.Contains(cell.MiddleX(), cell.MiddleY() - Rise(entry, text));
  });
}

std::vector<PlacedGlyph> VisibleLettering::Shown(const TextGrid& text) const {
  std::vector<PlacedGlyph> shown;
  shown.reserve(glyphs_.size());
  for (const Entry& entry : glyphs_) {
    if (!StillShown(entry, text)) continue;
    PlacedGlyph glyph = entry.glyph;
    const std::int64_t up = Rise(entry, text);
    glyph.y -= up;
    glyph.endY -= up;
    if (!glyph.ink.Empty()) {
      glyph.ink.top -= up;
      glyph.ink.bottom -= up;
    }
    shown.push_back(std::move(glyph));
  }
  return shown;
}

}  // namespace frame
