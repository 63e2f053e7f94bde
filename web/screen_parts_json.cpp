/*
 * Builds the JSON by appending to one string, in a fixed order of keys. The helpers nest: rows are
 * written as lists and lists as strings, so every text value passes through the one escaping step,
 * while keys and punctuation are literals. Empty ranges come out as [] and a missing chart as
 * null, so the page finds the same keys each time.
 */
#include "web/screen_parts_json.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace web {
namespace {

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 as it is.
void AppendString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
      json += escaped.data();
    } else {
      // Bytes of 0x80 and up arrive here because the test above compares them as unsigned; as
      // negative chars they would count as control characters and break up UTF-8 sequences.
      json += c;
    }
  }
  json += '"';
}

template <typename Cells>
void AppendStrings(std::string& json, const Cells& cells) {
  json += '[';
  bool first = true;
  for (const auto& cell : cells) {
    if (!first) json += ',';
    first = false;
    AppendString(json, cell);
  }
  json += ']';
}

template <typename Rows>
void AppendRows(std::string& json, const Rows& rows) {
  json += '[';
  bool first = true;
  for (const auto& row : rows) {
    if (!first) json += ',';
    first = false;
    AppendStrings(json, row);
  }
  json += ']';
}

}  // namespace

std::string ScreenPartsJson(const frame::ScreenParts& parts) {
  std::vector<std::string_view> names;
  names.reserve(parts.regions.size());
  for (const frame::ReadingRegion& region : parts.regions) names.push_back(region.name);
  std::string json = "{\"regions\":";
  AppendStrings(json, names);
  json += ",\"resultsRegion\":";
  AppendString(json, parts.resultsRegion);
  json += ",\"results\":";
  AppendRows(json, frame::ResultsTableCells(parts));
  json += ",\"chartRegion\":";
  // Without a chart this is an empty string, while the `chart` key below is null.
  AppendString(json, parts.chart ? parts.chart->region : std::string_view());
  json += ",\"chart\":";
  if (parts.chart) {
    const frame::ChartTable table = frame::ChartTableOf(*parts.chart);
    json += "{\"header\":";
    AppendStrings(json, table.header);
    json += ",\"rows\":";
    AppendRows(json, table.rows);
    json += '}';
  } else {
    json += "null";
  }
  json += ",\"sentence\":";
  AppendString(json, frame::NewestResultSentence(parts));
  json += ",\"csv\":";
  AppendString(json, frame::DataCsv(parts));
  json += '}';
  return json;
}

}  // namespace web
