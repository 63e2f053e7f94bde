/*
 * Turns the numbers behind a screen's chart and results table into text: a table of chart amounts
 * at the grid lines, table cells, CSV rows and one spoken-style sentence. Each public function
 * reads its const argument and builds a fresh value, so there is no shared state and no required
 * order of calls. Chart values and CSV numbers go through `Fixed`, which does its own rounding and
 * point, while results shown to the student go through the lettering helpers so that they match
 * the picture.
 */
#include "frame/reading/screen_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/lettering/stroke_font.h"
#include "frame/screen/drawing_space.h"

namespace frame {
namespace {

// `v` with `decimals` decimals and `.` as the point, whatever the locale.
std::string Fixed(float v, int decimals) {
  if (v == 0.0f) v = 0.0f;  // minus zero reads as zero
  std::array<char, 64> buffer{};
  // The largest float has 39 digits before the point, so with a sign, the point and three decimals
  // it still fits the 64 characters.
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, static_cast<double>(v));
  std::string text = buffer.data();
  // The format asks for no digit grouping, so a comma here can only be the locale's decimal point.
  std::replace(text.begin(), text.end(), ',', '.');
  // A tiny negative amount rounds to zero; it reads without a sign.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

// An axis value as a student reads it: a whole number without decimals, else to a tenth.
std::string AxisValue(float v) {
  // Rounding comes before the whole-number test, so 29.96 becomes 30 and reads "30", not "30.0";
  // 12.34 reads "12.3".
  const float tenth = std::round(v * 10.0f) / 10.0f;
  if (tenth == std::round(tenth)) return Fixed(tenth, 0);
  return Fixed(tenth, 1);
}

// A field of a CSV row, quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled: `a"b` becomes `"a""b"`.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void AddCsvRow(std::string& csv, std::string_view region, std::string_view series,
               std::string_view x, std::string_view y) {
  csv += CsvField(region);
  csv += ',';
  csv += CsvField(series);
  csv += ',';
  csv += CsvField(x);
  csv += ',';
  csv += CsvField(y);
  csv += "\r\n";
}

// The phases of the chart in the order they first appear.
std::vector<std::string> ChartPhases(const ChartData& chart) {
  std::vector<std::string> phases;
  for (const ChartPoint& point : chart.points) {
    for (const PhaseAmount& amount : point.amounts) {
      if (std::find(phases.begin(), phases.end(), amount.phase) == phases.end()) {
        phases.push_back(amount.phase);
      }
    }
  }
  return phases;
}

// A whole number as the programs letter it, without the sign's blank.
std::string WholeAsLettered(float v) {
  std::string text = NumberText(v);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// A number of the results table as it is lettered there, to a tenth.
std::string TenthAsLettered(float v) {
  return NumberLabel(FixTenthText(NumberText(RoundTenth(v)))).text;
}

}  // namespace

ChartTable ChartTableOf(const ChartData& chart) {
  ChartTable table;
  // A chart not yet drawn has no amounts to read.
  if (chart.points.empty()) return table;
  // Phases are gathered over all points, not just those near a grid line, so every row gets as
  // many cells as the header.
  const std::vector<std::string> phases = ChartPhases(chart);
  table.header.push_back(chart.axis);
  table.header.insert(table.header.end(), phases.begin(), phases.end());
  for (float grid : chart.gridLines) {
    // On a tie the point computed first wins: for a grid line at 50 with points at 40 and then 60,
    // the one at 40 is read. The early return above guarantees that there is a point to
    // dereference.
    const auto nearest = std::min_element(chart.points.begin(), chart.points.end(),
                                          [grid](const ChartPoint& a, const ChartPoint& b) {
                                            return std::fabs(a.x - grid) < std::fabs(b.x - grid);
                                          });
    std::vector<std::string> row{AxisValue(grid)};
    for (const std::string& phase : phases) {
      float amount = 0.0f;
      for (const PhaseAmount& present : nearest->amounts) {
        if (present.phase == phase) amount = present.amount;
      }
      row.push_back(Fixed(amount, 1));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<std::string> ChartTableLines(const ChartData& chart) {
  const ChartTable table = ChartTableOf(chart);
  std::vector<std::string> lines;
  if (table.header.empty()) return lines;
  const auto join = [](const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : " ") + cell;
    return line;
  };
  lines.push_back(join(table.header));
  for (const std::vector<std::string>& row : table.rows) lines.push_back(join(row));
  return lines;
}

std::vector<std::array<std::string, 4>> ResultsTableCells(const ScreenParts& parts) {
  std::vector<std::array<std::string, 4>> cells;
  int point = 0;
  for (const ResultRow& row : parts.results) {
    // Only the row before is compared, so the rows of one point must stand together: points 1, 1,
    // 2 show a temperature on the first and third rows. Starting from 0 makes the first row show
    // its own, as points count from 1.
    const std::string temperature = row.point != point ? WholeAsLettered(row.temperature) : "";
    point = row.point;
    cells.push_back({temperature, row.phase,
                     TenthAsLettered(row.composition) + " % " + parts.element,
                     TenthAsLettered(row.amount) + " %"});
  }
  return cells;
}

std::string DataCsv(const ScreenParts& parts) {
  std::string csv = "region,series,x,y\r\n";
  if (parts.chart) {
    // Sorting pointers leaves the caller's chart in computed order and avoids copying the amounts;
    // points with equal x keep their computed order.
    std::vector<const ChartPoint*> points;
    points.reserve(parts.chart->points.size());
    for (const ChartPoint& point : parts.chart->points) points.push_back(&point);
    std::stable_sort(points.begin(), points.end(),
                     [](const ChartPoint* a, const ChartPoint* b) { return a->x < b->x; });
    for (const ChartPoint* point : points) {
      const std::string x = Fixed(point->x, 3);
      for (const PhaseAmount& amount : point->amounts) {
        AddCsvRow(csv, parts.chart->region, amount.phase, x, Fixed(amount.amount, 3));
      }
    }
  }
  int number = 0;
  for (const ResultRow& row : parts.results) {
    // The number counts table rows, not typed points, and ties together the four CSV rows written
    // for one results row.
    const std::string x = std::to_string(++number);
    AddCsvRow(csv, parts.resultsRegion, "temperature", x, Fixed(row.temperature, 3));
    AddCsvRow(csv, parts.resultsRegion, "phase", x, row.phase);
    AddCsvRow(csv, parts.resultsRegion, "composition", x, Fixed(row.composition, 3));
    AddCsvRow(csv, parts.resultsRegion, "amount", x, Fixed(row.amount, 3));
  }
  return csv;
}

std::string NewestResultSentence(const ScreenParts& parts) {
  if (parts.results.empty()) return {};
  const int point = parts.results.back().point;
  // The search always succeeds, since the last row itself matches. The loop below then runs to the
  // end of the table, which relies on the newest point's rows being contiguous there.
  const auto first = std::find_if(parts.results.begin(), parts.results.end(),
                                  [point](const ResultRow& row) { return row.point == point; });
  std::string sentence = WholeAsLettered(first->temperature) + " °C: ";
  for (auto row = first; row != parts.results.end(); ++row) {
    if (row != first) sentence += "; ";
    sentence += row->phase + ", " + TenthAsLettered(row->composition) + " % " + parts.element +
                ", " + TenthAsLettered(row->amount) + " %";
  }
  return sentence + '.';
}

}  // namespace frame
