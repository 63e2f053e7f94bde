#include "frame/reading/transcript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "frame/lettering/glyph_layout.h"

namespace frame {
namespace {

// One character on the screen, from the lettering or the text grid.
struct Item {
  std::string_view text;
  std::int64_t x = 0;     // where it starts
  std::int64_t endX = 0;  // where the next character would start
  std::int64_t y = 0;     // its pen row
  PixelBox box;           // the pixels it can light; empty for a blank
  std::size_t run = 0;    // the label it belongs to: glyphs lettered one after the other
  std::int64_t runX = 0;  // where that label starts

  bool Blank() const { return box.Empty(); }
  std::int64_t MiddleX() const { return Blank() ? x : box.left + (box.right - box.left) / 2; }
  std::int64_t MiddleY() const { return Blank() ? y : box.top + (box.bottom - box.top) / 2; }
};

using Ids = std::vector<std::size_t>;

// A text cell reads like a stroke glyph whose pen row is 3 pixels below the cell's top, where
// a stroke glyph beside it has its middle line.
constexpr std::int64_t kCellPenRow = 3;

constexpr std::string_view kBlank = " ";
constexpr std::string_view kDegreeCelsius = "°C";
// The suite letters the liquid field of its diagrams with the corner mark, which stands there
// for the letter L.
constexpr std::string_view kCornerMark = "∟";
constexpr std::string_view kLiquid = "L";

bool IsArrow(std::string_view text) {
  return text == "←" || text == "→" || text == "↑" || text == "↓";
}

// The printable characters of the text grid, for items to view.
constexpr std::array<char, 128> kAscii = [] {
  std::array<char, 128> characters{};
  for (std::size_t i = 0; i < characters.size(); ++i) characters[i] = static_cast<char>(i);
  return characters;
}();

std::string_view AsciiText(char c) { return {&kAscii[static_cast<unsigned char>(c)], 1}; }

// The C that makes the o at `i` a degree sign: a C lettered just after it and at most a
// glyph's height lower (the sign is the o lettered raised before the C).
std::optional<std::size_t> DegreeSignsC(const std::vector<PlacedGlyph>& glyphs, std::size_t i) {
  const PlacedGlyph& o = glyphs[i];
  if (o.text != "o") return std::nullopt;
  for (std::size_t j = 0; j < glyphs.size(); ++j) {
    const PlacedGlyph& c = glyphs[j];
    const std::int64_t lower = c.y - o.y;
    if (c.text == "C" && lower > 0 && lower <= kGlyphHeight && c.x >= o.endX &&
        c.x - o.endX < kGlyphAdvance) {
      return j;
    }
  }
  return std::nullopt;
}

// The glyphs of the lettering. A run of two or more underscores is a rule, not text; a degree
// sign and its C read as one, on the C's row, so that the two never part.
void CollectLettering(const std::vector<PlacedGlyph>& glyphs, std::vector<Item>& items) {
  const auto joinedRule = [&](std::size_t a, std::size_t b) {
    return glyphs[a].text == "_" && glyphs[b].text == "_" && glyphs[a].y == glyphs[b].y &&
           glyphs[a].endX == glyphs[b].x;
  };
  std::vector<bool> read(glyphs.size(), false);
  std::vector<std::optional<std::size_t>> degreeC(glyphs.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    degreeC[i] = DegreeSignsC(glyphs, i);
    if (degreeC[i]) read[*degreeC[i]] = true;
  }
  // A label's glyphs follow one another in the record, each starting where the one before
  // left the pen; a label drawn in pieces from where the last piece ended reads as one.
  std::size_t run = 0;
  std::int64_t runX = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const bool continues =
        i > 0 && glyphs[i].x == glyphs[i - 1].endX && glyphs[i].y == glyphs[i - 1].endY;
    if (!continues) {
      ++run;
      runX = glyphs[i].x;
    }
    const bool inRule =
        (i > 0 && joinedRule(i - 1, i)) || (i + 1 < glyphs.size() && joinedRule(i, i + 1));
    if (read[i] || inRule) continue;
    const PlacedGlyph& glyph = glyphs[i];
    if (degreeC[i]) {
      const PlacedGlyph& c = glyphs[*degreeC[i]];
      items.push_back(
          Item{kDegreeCelsius, glyph.x, c.endX, c.y, glyph.ink.Joined(c.ink), run, runX});
      continue;
    }
    const std::string_view text = glyph.text == kCornerMark ? kLiquid : glyph.text;
    items.push_back(Item{text, glyph.x, glyph.endX, glyph.y,
                         glyph.text == kBlank ? PixelBox{} : glyph.ink, run, runX});
  }
}

// An arrow lettered under a phase's symbol points from it: it reads on the symbol's line, in
// the symbol's region. Returns, for each item, the item whose place it is read in.
std::vector<std::size_t> LiftArrowsToTheirLabels(std::vector<Item>& items,
                                                 std::size_t letteringItems) {
  std::vector<std::size_t> readAt(items.size());
  for (std::size_t i = 0; i < readAt.size(); ++i) readAt[i] = i;
  for (std::size_t a = 0; a < letteringItems; ++a) {
    if (!IsArrow(items[a].text)) continue;
    for (std::size_t s = 0; s < letteringItems; ++s) {
      const Item& symbol = items[s];
      const std::int64_t above = items[a].y - symbol.y;
      if (s == a || symbol.Blank() || IsArrow(symbol.text) || above <= kGlyphHeight ||
          above > 2 * kGlyphHeight || std::abs(symbol.x - items[a].x) >= kGlyphAdvance) {
        continue;
      }
      items[a].y = symbol.y;
      readAt[a] = s;
      break;
    }
  }
  return readAt;
}

// A text row from its first to its last character shown; blanks, covered cells, characters
// the text font does not print and rules of underscores read as blanks.
void CollectTextRow(const TextGrid& text, int row, std::vector<Item>& items, std::size_t& run) {
  std::array<char, kTextColumns> shown{};
  for (int column = 1; column <= kTextColumns; ++column) {
    const char c = text.Character(row, column);
    const bool printable = c > ' ' && c <= '~';
    shown[static_cast<std::size_t>(column - 1)] = printable && !text.Covered(row, column) ? c : ' ';
  }
  std::array<bool, kTextColumns> rule{};
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i] == '_' && shown[i + 1] == '_') rule[i] = rule[i + 1] = true;
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (rule[i]) shown[i] = ' ';
  }
  const auto first = std::find_if(shown.begin(), shown.end(), [](char c) { return c != ' '; });
  if (first == shown.end()) return;
  const auto last = std::find_if(shown.rbegin(), shown.rend(), [](char c) { return c != ' '; });
  const std::int64_t top = static_cast<std::int64_t>(row - 1) * kCellSize;
  for (auto cell = first; cell != last.base(); ++cell) {
    const std::int64_t left = (cell - shown.begin()) * kCellSize;
    const PixelBox box =
        *cell == ' ' ? PixelBox{} : PixelBox{left, top, left + kCellSize - 1, top + kCellSize - 1};
    items.push_back(
        Item{AsciiText(*cell), left, left + kCellSize, top + kCellPenRow, box, ++run, left});
  }
}

// ---- Blocks ---------------------------------------------------------------------------------

struct Span {
  std::int64_t from;
  std::int64_t to;
};

// At most this many lit pixels across a row or down a column of the picture: a line or two
// crossing, not a plot.
constexpr std::int64_t kCrossingPixels = 3;

// Splits the items at each cut: the part before the first cut, between cuts, after the last.
template <typename Position>
std::vector<Ids> SplitAt(const std::vector<Item>& items, const Ids& ids,
                         const std::vector<std::int64_t>& cuts, Position position) {
  std::vector<Ids> parts(cuts.size() + 1);
  for (std::size_t id : ids) {
    const std::int64_t at = position(items[id]);
    const auto part = std::upper_bound(cuts.begin(), cuts.end(), at) - cuts.begin();
    parts[static_cast<std::size_t>(part)].push_back(id);
  }
  std::erase_if(parts, [](const Ids& part) { return part.empty(); });
  return parts;
}

// Some row of the picture from `from` to `to` is open across the whole width: no plot or
// picture runs through there, at most a line or two crosses it.
bool PictureOpensRow(const Raster& picture, std::int64_t from, std::int64_t to) {
  from = std::max<std::int64_t>(from, 0);
  to = std::min<std::int64_t>(to, kRasterHeight - 1);
  for (std::int64_t y = from; y <= to; ++y) {
    std::int64_t lit = 0;
    for (int x = 0; x < kRasterWidth && lit <= kCrossingPixels; ++x) {
      if (picture.Pixel(x, static_cast<int>(y))) ++lit;
    }
    if (lit <= kCrossingPixels) return true;
  }
  return false;
}

// Bands at least a glyph high with no text across the whole width, which the picture leaves
// open, part the screen: the lettering of a diagram is crossed by its plot, a prompt below it
// is not.
std::vector<Ids> CutAcross(const std::vector<Item>& items, const Ids& ids, const Raster& picture) {
  std::vector<Span> spans;
  for (std::size_t id : ids) {
    if (!items[id].Blank()) spans.push_back({items[id].box.top, items[id].box.bottom});
  }
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<std::int64_t> cuts;
  std::optional<std::int64_t> reach;
  for (const Span& span : spans) {
    if (reach && span.from - *reach - 1 >= kGlyphHeight &&
        PictureOpensRow(picture, *reach + 1, span.from - 1)) {
      cuts.push_back(span.from);
    }
    reach = reach ? std::max(*reach, span.to) : span.to;
  }
  if (cuts.empty()) return {ids};
  return SplitAt(items, ids, cuts, [](const Item& item) { return item.MiddleY(); });
}

// How far from a column gap the characters are that say whether the rows on its two sides
// line up: the nearest column of text on either side.
constexpr std::int64_t kBesideGap = 4 * kGlyphAdvance;

// The distinct pen rows of the characters that are not blanks and reach within `kBesideGap`
// of the columns `gap`.
std::vector<std::int64_t> PenRowsBeside(const std::vector<Item>& items, const Ids& ids,
                                        const Span& gap) {
  std::vector<std::int64_t> rows;
  for (std::size_t id : ids) {
    const PixelBox& box = items[id].box;
    if (items[id].Blank() || box.right < gap.from - kBesideGap || box.left > gap.to + kBesideGap) {
      continue;
    }
    rows.push_back(items[id].y);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// The columns of one table share their rows; a diagram and the panel beside it do not: at
// least three in four rows of the side with fewer rows recur on the other side.
bool RowsLineUp(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
  const std::vector<std::int64_t>& fewer = a.size() <= b.size() ? a : b;
  const std::vector<std::int64_t>& more = a.size() <= b.size() ? b : a;
  std::size_t shared = 0;
  for (std::int64_t row : fewer) {
    if (std::binary_search(more.begin(), more.end(), row)) ++shared;
  }
  return 4 * shared >= 3 * fewer.size();
}

// A line of text runs across: a character on each side, their pen rows less than a glyph's
// height apart and they less than two advances (a blank between words, not the space between
// columns).
bool LineRunsAcross(const std::vector<Item>& items, const Ids& left, const Ids& right) {
  for (std::size_t a : left) {
    if (items[a].Blank()) continue;
    for (std::size_t b : right) {
      if (items[b].Blank() || std::abs(items[a].y - items[b].y) >= kGlyphHeight) continue;
      if (items[b].x - items[a].endX < 2 * kGlyphAdvance) return true;
    }
  }
  return false;
}

// The picture leaves a glyph's advance of columns between `from` and `to` open from `top` to
// `bottom`: no plot or picture runs through there, at most a line or two crosses.
bool PictureOpensColumns(const Raster& picture, std::int64_t from, std::int64_t to,
                         std::int64_t top, std::int64_t bottom) {
  from = std::max<std::int64_t>(from, 0);
  to = std::min<std::int64_t>(to, kRasterWidth - 1);
  top = std::max<std::int64_t>(top, 0);
  bottom = std::min<std::int64_t>(bottom, kRasterHeight - 1);
  std::int64_t open = 0;
  for (std::int64_t x = from; x <= to; ++x) {
    std::int64_t lit = 0;
    for (std::int64_t y = top; y <= bottom && lit <= kCrossingPixels; ++y) {
      if (picture.Pixel(static_cast<int>(x), static_cast<int>(y))) ++lit;
    }
    open = lit <= kCrossingPixels ? open + 1 : 0;
    if (open >= kGlyphAdvance) return true;
  }
  return false;
}

// The last empty column at least a glyph's advance wide that the picture leaves open, that no
// line of text runs across and whose two sides' rows do not line up parts a band into the
// diagram and the panel beside it; the lettering of the diagram's own axes, further left,
// stays with the diagram.
std::vector<Ids> CutDown(const std::vector<Item>& items, const Ids& ids, const Raster& picture) {
  std::vector<Span> spans;
  PixelBox all;
  for (std::size_t id : ids) {
    if (items[id].Blank()) continue;
    spans.push_back({items[id].box.left, items[id].box.right});
    all = all.Joined(items[id].box);
  }
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<Span> gaps;
  std::optional<std::int64_t> reach;
  for (const Span& span : spans) {
    if (reach && span.from - *reach - 1 >= kGlyphAdvance)
      gaps.push_back({*reach + 1, span.from - 1});
    reach = reach ? std::max(*reach, span.to) : span.to;
  }
  for (auto gap = gaps.rbegin(); gap != gaps.rend(); ++gap) {
    if (!PictureOpensColumns(picture, gap->from, gap->to, all.top, all.bottom)) continue;
    std::vector<Ids> sides =
        SplitAt(items, ids, {gap->to + 1}, [](const Item& item) { return item.MiddleX(); });
    if (sides.size() == 2 && !LineRunsAcross(items, sides[0], sides[1]) &&
        !RowsLineUp(PenRowsBeside(items, sides[0], *gap), PenRowsBeside(items, sides[1], *gap))) {
      return sides;
    }
  }
  return {ids};
}

// ---- Lines ----------------------------------------------------------------------------------

std::string ReadLine(const std::vector<Item>& items, const Ids& line) {
  std::string text;
  bool blank = false;
  std::optional<std::int64_t> end;
  std::size_t run = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Item& item = items[line[i]];
    // A label lettered over another reads after it, each whole.
    if (end && (item.x - *end >= kGlyphAdvance || (item.run != run && item.x < *end))) {
      blank = true;
    }
    end = item.endX;
    run = item.run;
    if (item.Blank()) {
      blank = true;
      continue;
    }
    if (blank && !text.empty()) text += ' ';
    blank = false;
    text += item.text;
  }
  return text;
}

// The lines of a block, top to bottom: each takes the topmost character left and those whose
// pen rows lie less than a glyph's height below it, left to right.
std::vector<std::string> ReadBlock(const std::vector<Item>& items, Ids ids) {
  std::stable_sort(ids.begin(), ids.end(),
                   [&](std::size_t a, std::size_t b) { return items[a].y < items[b].y; });
  std::vector<std::string> lines;
  for (auto first = ids.begin(); first != ids.end();) {
    const std::int64_t top = items[*first].y;
    const auto last = std::find_if(
        first, ids.end(), [&](std::size_t id) { return items[id].y >= top + kGlyphHeight; });
    Ids line(first, last);
    // Left to right, a label's glyphs together: two labels that overlap read one after the
    // other.
    std::stable_sort(line.begin(), line.end(), [&](std::size_t a, std::size_t b) {
      return std::tie(items[a].runX, items[a].run, items[a].x) <
             std::tie(items[b].runX, items[b].run, items[b].x);
    });
    std::string text = ReadLine(items, line);
    if (!text.empty()) lines.push_back(std::move(text));
    first = last;
  }
  return lines;
}

// ---- Regions --------------------------------------------------------------------------------

bool IsLetterOrDigit(std::string_view text) {
  return text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0])) != 0;
}

// A title lettered one glyph a line, read top to bottom as one line: a blank parts a word from
// a sign ("Amount %").
std::string ReadUprightTitle(const std::vector<Item>& items, Ids ids) {
  std::stable_sort(ids.begin(), ids.end(),
                   [&](std::size_t a, std::size_t b) { return items[a].y < items[b].y; });
  std::string text;
  std::optional<bool> wordBefore;
  for (std::size_t id : ids) {
    if (items[id].Blank()) continue;
    const bool word = IsLetterOrDigit(items[id].text);
    if (wordBefore && *wordBefore != word) text += ' ';
    wordBefore = word;
    text += items[id].text;
  }
  return text;
}

// The smallest of the regions that holds the point, if any.
std::optional<std::size_t> RegionAt(const std::vector<ReadingRegion>& regions, std::int64_t x,
                                    std::int64_t y) {
  std::optional<std::size_t> found;
  const auto size = [](const PixelBox& box) {
    return (box.right - box.left + 1) * (box.bottom - box.top + 1);
  };
  for (std::size_t r = 0; r < regions.size(); ++r) {
    if (!regions[r].area.Contains(x, y)) continue;
    if (!found || size(regions[r].area) < size(regions[*found].area)) found = r;
  }
  return found;
}

void AppendBlock(std::string& transcript, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  if (!transcript.empty()) transcript += '\n';
  for (const std::string& line : lines) transcript += line + '\n';
}

}  // namespace

std::string Transcript(const TextGrid& text, const VisibleLettering& lettering,
                       const Raster& picture) {
  return Transcript(text, lettering, picture, ScreenParts{});
}

std::string Transcript(const TextGrid& text, const VisibleLettering& lettering,
                       const Raster& picture, const ScreenParts& parts) {
  const std::vector<PlacedGlyph> glyphs = lettering.Shown(text);
  std::vector<Item> items;
  items.reserve(glyphs.size() + 2 * kTextColumns);
  CollectLettering(glyphs, items);
  const std::size_t letteringItems = items.size();
  std::size_t run = items.empty() ? 0 : items.back().run;
  for (int row = 1; row <= kTextRows; ++row) CollectTextRow(text, row, items, run);

  // Each region takes what stands in it (an arrow goes with its symbol); the rest is read after
  // the regions, by the screen's geometry alone.
  const std::vector<ReadingRegion>& regions = parts.regions;
  std::vector<Ids> inRegion(regions.size());
  std::vector<Ids> inTitle(regions.size());
  Ids elsewhere;
  const std::vector<std::size_t> readAt = LiftArrowsToTheirLabels(items, letteringItems);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[readAt[i]];
    const std::int64_t x = item.MiddleX();
    const std::int64_t y = item.MiddleY();
    const auto title = std::find_if(
        regions.begin(), regions.end(),
        [&](const ReadingRegion& region) { return region.uprightTitle.Contains(x, y); });
    if (title != regions.end()) {
      inTitle[static_cast<std::size_t>(title - regions.begin())].push_back(i);
    } else if (const std::optional<std::size_t> region = RegionAt(regions, x, y)) {
      inRegion[*region].push_back(i);
    } else {
      elsewhere.push_back(i);
    }
  }

  std::string transcript;
  for (std::size_t r = 0; r < regions.size(); ++r) {
    std::vector<std::string> lines{std::string(regions[r].name) + ':'};
    if (!inTitle[r].empty()) lines.push_back(ReadUprightTitle(items, inTitle[r]));
    for (std::string& line : ReadBlock(items, inRegion[r])) lines.push_back(std::move(line));
    if (parts.chart && parts.chart->region == regions[r].name) {
      for (std::string& line : ChartTableLines(*parts.chart)) lines.push_back(std::move(line));
    }
    AppendBlock(transcript, lines);
  }

  for (const Ids& band : CutAcross(items, elsewhere, picture)) {
    for (const Ids& side : CutDown(items, band, picture)) {
      AppendBlock(transcript, ReadBlock(items, side));
    }
  }
  return transcript;
}

}  // namespace frame
