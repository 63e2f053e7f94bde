#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/lettering/glyph_layout.h"

namespace frame {

// A part of the screen as a student names it ("Diagram", "Results", "Chart", ...): its name
// and the rectangle of the picture it covers. A screen's regions stand in reading order; what
// lies in two of them belongs to the smaller, so that a chart drawn inside the diagram's column
// is read as the chart. Names are ASCII letters, spaces and hyphens, and live as long as the
// program (they come from the layouts' tables).
struct ReadingRegion {
  std::string_view name;
  PixelBox area;
  // Lettering that stands one glyph a line (a chart's upright title): read as one line, first.
  PixelBox uprightTitle{};
};

// One row of a results table: the point's temperature as typed and rounded, the phase's name as
// lettered, the amount of the element the composition axis measures in the phase and the
// amount of the phase, both as computed.
struct ResultRow {
  int point = 0;  // the typed point the row belongs to, from 1
  float temperature = 0.0f;
  std::string phase;
  float composition = 0.0f;
  float amount = 0.0f;
};

// The amount of one phase at a point of a fraction chart, in percent.
struct PhaseAmount {
  std::string phase;
  float amount = 0.0f;
};

// One point a fraction chart computes: its composition or temperature and the amounts of the
// phases present by the lever rule (one phase alone is 100 % of it).
struct ChartPoint {
  float x = 0.0f;
  std::vector<PhaseAmount> amounts;
};

// The data behind a fraction chart: the region it is read in, the name of its axis ("% Ni",
// "°C"), the axis values of its grid lines and its points in the order computed.
struct ChartData {
  std::string_view region;
  std::string axis;
  std::vector<float> gridLines;
  std::vector<ChartPoint> points;
};

// What the screen's layout says of its parts beside the picture: the reading regions, and the
// numbers behind its results table and its chart. A fresh screen has none.
struct ScreenParts {
  std::vector<ReadingRegion> regions;
  std::string_view resultsRegion;
  std::string element;  // the symbol of the element the results' compositions measure
  std::vector<ResultRow> results;
  std::optional<ChartData> chart;

  bool Empty() const { return regions.empty() && results.empty() && !chart; }
};

// The chart's amounts at its grid lines, for reading: a header naming the axis and the phases,
// then a row a grid line, the axis value and each phase's amount at the computed point nearest
// to it (0 for a phase absent there), to a tenth. As cells for a table, or as lines of text;
// none before the chart computes its first point.
struct ChartTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};
ChartTable ChartTableOf(const ChartData& chart);
std::vector<std::string> ChartTableLines(const ChartData& chart);

// The results table's rows as cells: the temperature on a point's first row (blank on the
// others), the phase, its composition ("29.5 % Ni") and its amount ("57.6 %"), as lettered.
std::vector<std::array<std::string, 4>> ResultsTableCells(const ScreenParts& parts);

// The data as CSV (RFC 4180, UTF-8, lines ended by CR LF): a header row `region,series,x,y`,
// then the chart's rows in order of x, one per phase present at a point, and four rows a
// results row (`temperature`, `phase`, `composition`, `amount`, x the row's number). Numbers
// are written with three decimals and `.` as the decimal point.
std::string DataCsv(const ScreenParts& parts);

// The newest point of the results table said in one line: "1250 °C: Liquid, 29.5 % Ni,
// 57.6 %; Alpha, 42.5 % Ni, 42.4 %." Empty without results.
std::string NewestResultSentence(const ScreenParts& parts);

}  // namespace frame
