// The programs' screens read by their parts: the diagram, the results table as lettered, the
// fraction charts with the data behind them, and the simulations' regions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "eutectic/classify_point.h"
#include "frame/reading/screen_parts.h"
#include "frame/reading/transcript.h"
#include "frame/screen/drawing_space.h"
#include "lindor/region_rules.h"
#include "replay/scripted_run.h"

namespace {

using replay::ScriptedRun;

// Empty lines are kept as empty strings, because Block and Headings find where a region ends and
// the next begins by them.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Splits at runs of white space, so the width of a gap in the transcript makes no difference and
// no empty word comes out.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The lines of the region `name`, after its heading, up to the empty line that ends it; empty
// when the transcript has no such region.
std::vector<std::string> Block(const std::string& transcript, const std::string& name) {
  const std::vector<std::string> lines = LinesOf(transcript);
  // The whole line has to equal the name and its colon. A region that is missing and one that is
  // there but empty both give an empty result, so tests that care about the difference look at
  // Headings too.
  const auto heading = std::find(lines.begin(), lines.end(), name + ":");
  if (heading == lines.end()) return {};
  return {heading + 1, std::find(heading + 1, lines.end(), std::string())};
}

// Takes a line ending in a colon as a heading only if it opens the transcript or follows an empty
// line. The prompt "Please enter a valid temperature:" also ends in a colon, but it stands right
// under "Question:" and so is not counted.
std::vector<std::string> Headings(const std::string& transcript) {
  std::vector<std::string> headings;
  const std::vector<std::string> lines = LinesOf(transcript);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool leadsBlock = i == 0 || lines[i - 1].empty();
    if (leadsBlock && !lines[i].empty() && lines[i].back() == ':') headings.push_back(lines[i]);
  }
  return headings;
}

bool IsWholeNumber(const std::string& word) {
  // The test for empty is needed because all_of is true of an empty range. Signs and points are
  // refused, so "12.5" is not a whole number.
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a view's diagram block says of its axes: the temperature labels' range and the
// composition axis's line.
struct Axes {
  // The limits start the wrong way round, so the first label replaces both. If no label is found
  // tMin stays above tMax, which the tests can check for.
  float tMin = 1e9f;
  float tMax = -1e9f;
  std::string axisLine;
  std::string leftSymbol;
  std::string rightSymbol;
};

// Tells the composition axis from the temperature labels by its words. A line such as "400 Cu 10
// 20 Ni" is the axis: "10" follows a word that is no number, so Cu is the left symbol, Ni the
// right one and 400 a temperature. On other lines the whole numbers count as temperatures.
Axes AxesOf(const std::vector<std::string>& diagram) {
  Axes axes;
  for (const std::string& line : diagram) {
    const std::vector<std::string> words = WordsOf(line);
    // The first composition label is "10" on an axis up to 100 and "1" on the short axis up to 5.
    const auto ten = std::find_if(words.begin(), words.end(),
                                  [](const std::string& w) { return w == "10" || w == "1"; });
    // The order of the tests matters: the word before the label may be looked at only once the
    // label is known not to be the first word.
    if (ten != words.end() && ten != words.begin() && !IsWholeNumber(*(ten - 1))) {
      axes.axisLine = line;
      axes.leftSymbol = *(ten - 1);
      axes.rightSymbol = words.back();
      // A number in front of the left symbol is a temperature label that shares the axis's line.
      // It can only lower tMin, since the axis runs along the bottom of the diagram.
      if (ten - 1 != words.begin() && IsWholeNumber(words.front())) {
        axes.tMin = std::min(axes.tMin, std::stof(words.front()));
      }
      // The other numbers on this line are compositions, and counting them as temperatures would
      // pull tMin down to 10 or less.
      continue;
    }
    for (const std::string& word : words) {
      if (!IsWholeNumber(word)) continue;
      axes.tMin = std::min(axes.tMin, std::stof(word));
      axes.tMax = std::max(axes.tMax, std::stof(word));
    }
  }
  return axes;
}

std::string Tenth(float v) {
  std::array<char, 32> text{};
  // The frame's own rounding comes first, so printf only writes out a value already brought to a
  // tenth.
  std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(frame::RoundTenth(v)));
  return text.data();
}

// The rows the table letters for the results the screen keeps.
std::vector<std::string> ExpectedTable(const frame::ScreenParts& parts, const Axes& axes) {
  // Rebuilds the table from the rows the screen keeps, for comparison with the lettered text. With
  // the symbols Cu and Ni, a point's first row at 1250 with composition 35 and amount 60 becomes
  // "1250.0 Liquid 65.0Cu-35.0Ni 60.0%".
  std::vector<std::string> rows{"Temp Phase Composition Amount"};
  // Points are numbered from 1, so 0 makes the first row count as a new point and show its
  // temperature.
  int point = 0;
  for (const frame::ResultRow& row : parts.results) {
    std::string line;
    // A second row of the same point starts with the phase, since the temperature is lettered once
    // a point.
    if (row.point != point) line = Tenth(row.temperature) + ' ';
    point = row.point;
    line += row.phase + ' ' + Tenth(100.0f - row.composition) + axes.leftSymbol + '-' +
            Tenth(row.composition) + axes.rightSymbol + ' ' + Tenth(row.amount) + '%';
    rows.push_back(line);
  }
  return rows;
}

struct Diagram {
  const char* program;
  char letter;
};

// The tests run through this list in full, so a diagram added here is covered by each loop over
// it. The eutectic letters go from h straight to j.
constexpr std::array<Diagram, 17> kDiagrams{{
    {"lindor", 'a'},
    {"lindor", 'b'},
    {"lindor", 'c'},
    {"lindor", 'd'},
    {"lindor", 'e'},
    {"lindor", 'f'},
    {"lindor", 'g'},
    {"lindor", 'h'},
    {"eutectic", 'a'},
    {"eutectic", 'b'},
    {"eutectic", 'c'},
    {"eutectic", 'd'},
    {"eutectic", 'e'},
    {"eutectic", 'f'},
    {"eutectic", 'g'},
    {"eutectic", 'h'},
    {"eutectic", 'j'},
}};

// The space passes the title screen, then the diagram's letter and the view's digit are each
// entered. For lindor's a and view 1 the script is " a{enter}1{enter}", which leaves the program
// at the view's first question.
std::string ViewKeys(const Diagram& diagram, char view) {
  return std::string(" ") + diagram.letter + "{enter}" + view + "{enter}";
}

float HighestComposition(const Diagram& diagram) {
  // Lindor's diagram e has a composition axis that ends at 5, so fractions of the axis must be
  // scaled by this and not by 100.
  return std::string(diagram.program) == "lindor" && diagram.letter == 'e' ? 5.0f : 100.0f;
}

// Points spread over the diagram, as fractions of its temperature range and composition axis.
struct Fraction {
  float t;
  float c;
};

std::string PointKeys(const Axes& axes, float highestC, const std::vector<Fraction>& points) {
  std::string keys;
  for (const Fraction& f : points) {
    // Rounded to what is typed below: whole degrees and tenths of a percent. On a diagram from
    // 1000 to 1500 with an axis up to 100, the fractions 0.5 and 0.45 type
    // "1250{enter}45.0{enter}".
    const float t = std::round(axes.tMin + f.t * (axes.tMax - axes.tMin));
    const float c = std::round(f.c * highestC * 10.0f) / 10.0f;
    std::array<char, 64> typed{};
    std::snprintf(typed.data(), typed.size(), "%.0f{enter}%.1f{enter}", static_cast<double>(t),
                  static_cast<double>(c));
    keys += typed.data();
  }
  return keys;
}

TEST(ScreenReading, ReadsTheResultsTableApartFromTheDiagramOnEveryDiagram) {
  const std::vector<std::vector<Fraction>> pointSets{
      {{0.5f, 0.45f}},
      {{0.22f, 0.31f}, {0.63f, 0.72f}, {0.87f, 0.14f}},
      {{0.05f, 0.93f}, {0.4f, 0.05f}, {0.3f, 0.58f}},
  };
  for (const Diagram& diagram : kDiagrams) {
    // A run without points shows the diagram before any result row is lettered, and its axes are
    // the measure for the runs with points below.
    ScriptedRun bare(ViewKeys(diagram, '1'));
    bare.Run(diagram.program);
    const Axes axes = AxesOf(Block(frame::Transcript(bare.Screen()), "Diagram"));
    // Stops here if no temperature labels were read, because the points to type are worked out
    // from this range.
    ASSERT_LT(axes.tMin, axes.tMax) << diagram.program << ' ' << diagram.letter;
    for (const std::vector<Fraction>& points : pointSets) {
      ScriptedRun run(ViewKeys(diagram, '1') +
                      PointKeys(axes, HighestComposition(diagram), points));
      run.Run(diagram.program);
      const std::string transcript = frame::Transcript(run.Screen());
      const std::string where = std::string(diagram.program) + ' ' + diagram.letter + '\n';
      const frame::ScreenParts& parts = run.Screen().Parts();
      // A point in a two-phase field adds two rows, so there may be more rows than points.
      ASSERT_GE(parts.results.size(), points.size()) << where << transcript;
      // The last row carries the number of the last point, which shows that none of the typed
      // points was refused.
      EXPECT_EQ(parts.results.back().point, static_cast<int>(points.size())) << where;
      EXPECT_EQ(Block(transcript, "Results"), ExpectedTable(parts, axes)) << where << transcript;
      const std::vector<std::string> diagramBlock = Block(transcript, "Diagram");
      // The axes are read again with the table on the screen. A piece of a result row taken into
      // the diagram block could change the axis line or the temperature range.
      const Axes read = AxesOf(diagramBlock);
      EXPECT_EQ(read.axisLine, axes.axisLine) << where << transcript;
      EXPECT_EQ(read.tMin, axes.tMin) << where << transcript;
      EXPECT_EQ(read.tMax, axes.tMax) << where << transcript;
      // The corner mark drawn for the liquid field has to be read as the letter L, never as the
      // sign itself.
      EXPECT_EQ(transcript.find("∟"), std::string::npos) << where << transcript;
      EXPECT_EQ(Headings(transcript),
                (std::vector<std::string>{"Diagram:", "Results:", "Question:"}))
          << where;
    }
  }
}

// A refused answer is asked for again on the question's line, lettered from further left than
// the question itself: the request is read whole under the question, none of it in the diagram.
TEST(ScreenReading, ReadsTheRequestForAValidAnswerWholeUnderTheQuestion) {
  // One refused answer: the view it is typed in, the keys, and the lines the question's block must
  // then hold, without its heading.
  struct Refusal {
    char view;
    std::string_view keys;
    std::vector<std::string> question;
  };
  // clang-format off
  const std::array<Refusal, 4> refusals{{
      {'1', "5000{enter}",        {"Please enter a valid temperature:", "(<e> to exit)"}},
      {'1', "x{enter}",           {"Entry error.Please retype:", "(<e> to exit)"}},
      {'2', "9999{enter}",        {"Enter a valid temprature:"}},
      {'3', "500{enter}",         {"Enter a valid composition:"}},
  }};
  // clang-format on
  for (const Diagram& diagram : kDiagrams) {
    for (const Refusal& refusal : refusals) {
      ScriptedRun run(ViewKeys(diagram, refusal.view) + std::string(refusal.keys));
      run.Run(diagram.program);
      const std::string transcript = frame::Transcript(run.Screen());
      const std::string where = std::string(diagram.program) + ' ' + diagram.letter + " view " +
                                refusal.view + '\n' + transcript;
      EXPECT_EQ(Block(transcript, "Question"), refusal.question) << where;
      // The letters looked for begin both "Enter" and "Entry", so a stray start of those requests
      // in the diagram shows up here.
      for (const std::string& line : Block(transcript, "Diagram")) {
        EXPECT_EQ(line.find("Ent"), std::string::npos) << where;
      }
    }
  }
}

// The line that ends a view runs across the bottom of the screen, under the question and the
// table alike: it is read whole after the regions, in every view, and none of it in the table.
TEST(ScreenReading, ReadsTheLineThatEndsAViewWholeAfterTheRegions) {
  constexpr std::string_view kViewEnd = "Press any key to continue or <q> to quit . . .";
  for (const Diagram& diagram : kDiagrams) {
    for (const char view : {'1', '2', '3'}) {
      const std::string where =
          std::string(diagram.program) + ' ' + diagram.letter + " view " + view + '\n';
      // A point and the way out in the phase analysis; a value in the fraction charts.
      const std::string answers = view == '1' ? "{point 150,50}e{enter}" : "{point 150,50}";
      ScriptedRun run(ViewKeys(diagram, view) + answers);
      run.Run(diagram.program);
      const std::string transcript = frame::Transcript(run.Screen());
      const std::vector<std::string> lines = LinesOf(transcript);
      // Stops on an empty transcript, because back() on an empty vector is undefined.
      ASSERT_FALSE(lines.empty()) << where;
      EXPECT_EQ(lines.back(), kViewEnd) << where << transcript;
      ASSERT_GE(lines.size(), 2u) << where;
      // The empty line before it shows that the closing line is a block of its own and not the
      // last line of a region.
      EXPECT_EQ(lines[lines.size() - 2], "") << where << transcript;
      // View 1 alone has a results table; the other two draw charts.
      if (view == '1') {
        EXPECT_EQ(Block(transcript, "Results"),
                  ExpectedTable(run.Screen().Parts(), AxesOf(Block(transcript, "Diagram"))))
            << where << transcript;
      }
    }
  }
}

// ---- The fraction charts --------------------------------------------------------------------

struct CsvRow {
  std::string region;
  std::string series;
  float x;
  // Kept as text because a results row may hold a phase name here, where a chart row holds an
  // amount.
  std::string y;
};

// Reads the CSV back and checks its form on the way: the exact header, no empty row, and a
// carriage return at the end of each line, which getline leaves in place. Quotes are not undone,
// so the names in the data must hold no comma.
std::vector<CsvRow> ParseCsv(const std::string& csv) {
  std::vector<CsvRow> rows;
  std::istringstream stream(csv);
  std::string line;
  std::getline(stream, line);
  EXPECT_EQ(line, "region,series,x,y\r");
  while (std::getline(stream, line)) {
    EXPECT_FALSE(line.empty()) << "an empty row";
    if (line.empty()) continue;
    EXPECT_EQ(line.back(), '\r');
    line.pop_back();
    std::array<std::string, 4> fields;
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // The first three fields end at the next comma, and the last one takes the rest of the line.
      const std::size_t comma = i + 1 < fields.size() ? line.find(',', at) : line.size();
      fields[i] = line.substr(at, comma - at);
      at = comma + 1;
    }
    rows.push_back({fields[0], fields[1], std::stof(fields[2]), fields[3]});
  }
  return rows;
}

// The amounts of each phase by the lever rule, worked out from the tie line's ends the region
// rules give: phase 2's share is the distance from phase 1's end over the tie line's length.
std::map<std::string, float> LeverAmounts(const Diagram& diagram, float t, float c) {
  // Both programs' rules are asked for the phases at the point and the ends of the tie line. One
  // phase alone gets 100 and skips the division, as it has no tie line.
  std::map<std::string, float> amounts;
  if (std::string(diagram.program) == "lindor") {
    lindor::RegionResult region;
    lindor::FindRegion(diagram.letter, t, c, region);
    const std::string one = lindor::PhaseName(region.phase1).text;
    if (region.phase2 == lindor::Phase::none) {
      amounts[one] = 100.0f;
    } else {
      // With ends at 30 and 60 and the point at 40, the share is (30 - 40) / (30 - 60) = 1/3, so
      // phase 1 gets 66.7 and phase 2 gets 33.3. Computed in double so that rounding here stays
      // far below the test's tolerance.
      const double share = (static_cast<double>(region.leftComposition) - c) /
                           (static_cast<double>(region.leftComposition) - region.rightComposition);
      amounts[one] = static_cast<float>(100.0 * (1.0 - share));
      amounts[lindor::PhaseName(region.phase2).text] = static_cast<float>(100.0 * share);
    }
  } else {
    const eutectic::PhaseState state = eutectic::ClassifyPoint(diagram.letter, t, c);
    const std::string one = eutectic::PhaseName(state.phase1).text;
    if (state.phase2 == eutectic::Phase::none) {
      amounts[one] = 100.0f;
    } else {
      // The signs cancel, so it does not matter which bound is larger: with bound1 60, bound2 30
      // and the point at 40, phase 2 gets 20/30, or 66.7.
      const double share = (static_cast<double>(state.bound1) - c) /
                           (static_cast<double>(state.bound1) - state.bound2);
      amounts[one] = static_cast<float>(100.0 * (1.0 - share));
      amounts[eutectic::PhaseName(state.phase2).text] = static_cast<float>(100.0 * share);
    }
  }
  return amounts;
}

TEST(ScreenReading, ReadsBothFractionChartsWithTheirAmounts) {
  // Two diagrams from each program, among them lindor's e with its short axis, which has a sweep
  // step of its own.
  const std::array<Diagram, 4> charted{
      {{"lindor", 'b'}, {"lindor", 'e'}, {"eutectic", 'b'}, {"eutectic", 'e'}}};
  for (const Diagram& diagram : charted) {
    ScriptedRun bare(ViewKeys(diagram, '1'));
    bare.Run(diagram.program);
    const Axes axes = AxesOf(Block(frame::Transcript(bare.Screen()), "Diagram"));
    const float highestC = HighestComposition(diagram);
    for (const char view : {'2', '3'}) {
      // View 2 asks for a temperature and charts the amounts over composition; view 3 asks for a
      // composition and charts them over temperature.
      const bool byComposition = view == '2';
      // Rounded before typing, so that the value the checks use later is the value the program was
      // given. For a range of 1000 to 1500 the temperature asked is 1125; on an axis up to 100 the
      // composition is 37.
      const float asked = byComposition ? std::round((axes.tMin + axes.tMax) * 0.45f)
                                        : std::round(highestC * 0.37f * 10.0f) / 10.0f;
      std::array<char, 32> typed{};
      std::snprintf(typed.data(), typed.size(), "%g{enter}", static_cast<double>(asked));
      ScriptedRun run(ViewKeys(diagram, view) + typed.data());
      run.Run(diagram.program);
      const std::string where =
          std::string(diagram.program) + ' ' + diagram.letter + " view " + view + '\n';
      const std::string transcript = frame::Transcript(run.Screen());
      const std::vector<std::string> chart = Block(transcript, "Chart");
      EXPECT_NE(std::find(chart.begin(), chart.end(), "Amount %"), chart.end())
          << where << transcript;

      // A table line a grid line after the header that names the axis.
      const std::string axisName = byComposition ? "% " + axes.rightSymbol : "°C";
      const auto header = std::find_if(chart.begin(), chart.end(), [&](const std::string& line) {
        return line.rfind(axisName + ' ', 0) == 0;
      });
      ASSERT_NE(header, chart.end()) << where << transcript;
      const std::vector<std::string> headerWords = WordsOf(*header);
      // "% Ni" splits into two words and "°C" is one, so two or one are skipped to reach the phase
      // names.
      const std::vector<std::string> phases(headerWords.begin() + (byComposition ? 2 : 1),
                                            headerWords.end());
      // The header and eleven grid lines, with nothing else after them in the chart's block.
      ASSERT_EQ(chart.end() - header, 12) << where << transcript;
      for (auto line = header + 1; line != chart.end(); ++line) {
        const std::vector<std::string> words = WordsOf(*line);
        ASSERT_EQ(words.size(), phases.size() + 1) << where << *line;
        float sum = 0.0f;
        for (std::size_t i = 1; i < words.size(); ++i) sum += std::stof(words[i]);
        // Each amount is rounded to a tenth and may be off by 0.05, which adds up to 0.15 over
        // three columns.
        EXPECT_NEAR(sum, 100.0f, 0.15f) << where << *line;
      }

      // The CSV: every point the chart computes, its amounts adding up to 100.
      const std::vector<CsvRow> rows = ParseCsv(frame::DataCsv(run.Screen()));
      // Grouped by x. The rows of one point carry the same printed x, so they parse to the same
      // float and meet under one key.
      std::map<float, std::map<std::string, float>> points;
      for (const CsvRow& row : rows) {
        EXPECT_EQ(row.region, "Chart") << where;
        EXPECT_EQ(points[row.x].count(row.series), 0u) << where << row.x << ' ' << row.series;
        points[row.x][row.series] = std::stof(row.y);
      }
      // Checked on the rows as written, because the map sorts its keys and would hide a wrong
      // order.
      EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const CsvRow& a, const CsvRow& b) {
        return a.x < b.x;
      })) << where;
      for (const auto& [x, amounts] : points) {
        float sum = 0.0f;
        for (const auto& [phase, amount] : amounts) sum += amount;
        EXPECT_NEAR(sum, 100.0f, 0.15f) << where << "at " << x;
      }
      if (byComposition) {
        // Every step of the sweep along the composition axis.
        const bool lindor = std::string(diagram.program) == "lindor";
        // Lindor steps a percent (a tenth on Fe-C's five), eutectic two.
        const float step = lindor ? highestC / 100.0f * (highestC < 100.0f ? 2.0f : 1.0f) : 2.0f;
        // One more than the number of steps, as both ends have a point: 101 for a step of 1 up to
        // 100, and 51 for 0.1 up to 5 or 2 up to 100. Rounding guards against a float quotient
        // just under a whole number.
        const int steps = static_cast<int>(std::lround(highestC / step)) + 1;
        EXPECT_EQ(static_cast<int>(points.size()), steps) << where;
        for (int i = 0; i < steps; i += 7) {
          const float x = static_cast<float>(i) * step;
          const auto found = std::find_if(points.begin(), points.end(), [&](const auto& point) {
            // The CSV has three decimals and the steps are floats, so x is matched within a
            // quarter step, which is too little to reach a neighbour.
            return std::fabs(point.first - x) < step * 0.25f;
          });
          EXPECT_NE(found, points.end()) << where << "no point at " << x;
        }
      } else {
        // From the top of the diagram down to its bottom in the sweep's steps.
        const float step = std::string(diagram.program) == "lindor" ? 5.0f : 2.0f;
        // At least one point a step: a range of 1000 to 1500 in steps of 5 needs 100 or more.
        EXPECT_GE(static_cast<float>(points.size()), (axes.tMax - axes.tMin) / step) << where;
        // The map's last key is the highest temperature, which must be the top label exactly.
        EXPECT_EQ(points.rbegin()->first, axes.tMax) << where;
      }
      // Chosen points against the lever rule worked out here.
      int chosen = 0;
      for (const auto& [x, amounts] : points) {
        // Checks each ninth point, which spreads the comparison over the whole sweep.
        if (++chosen % 9 != 0) continue;
        // The swept value is x and the other is the one typed, so the two change places between
        // the views.
        const float t = byComposition ? asked : x;
        const float c = byComposition ? x : asked;
        const std::map<std::string, float> expected = LeverAmounts(diagram, t, c);
        // The same number of phases is required, so a phase written with an amount of 0 where the
        // rule gives one phase alone would fail.
        ASSERT_EQ(amounts.size(), expected.size()) << where << "at " << x;
        for (const auto& [phase, amount] : expected) {
          ASSERT_EQ(amounts.count(phase), 1u) << where << phase << " at " << x;
          EXPECT_NEAR(amounts.at(phase), amount, 0.05f) << where << phase << " at " << x;
        }
      }
    }
  }
}

TEST(ScreenReading, WritesTheResultsRowsAsData) {
  // The point at 1250 and 35 lies in a two-phase field and gives two table rows; the one at 1300
  // and 20 is liquid alone and gives one. Three rows at four CSV rows each make 12.
  ScriptedRun run(" b{enter}1{enter}1250{enter}35{enter}1300{enter}20{enter}");
  run.Run("lindor");
  const std::vector<CsvRow> rows = ParseCsv(frame::DataCsv(run.Screen()));
  ASSERT_EQ(rows.size(), 12u);
  const std::array<const char*, 4> series{"temperature", "phase", "composition", "amount"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].region, "Results");
    // The four series repeat in a fixed order: row 5 has 5 % 4 = 1, the phase, and belongs to
    // table row 5 / 4 + 1 = 2.
    EXPECT_EQ(rows[i].series, series[i % 4]);
    const std::size_t rowOfTable = i / 4 + 1;  // four CSV rows a row of the table
    EXPECT_EQ(rows[i].x, static_cast<float>(rowOfTable));
  }
  EXPECT_EQ(rows[0].y, "1250.000");
  EXPECT_EQ(rows[1].y, "Liquid");
  EXPECT_EQ(rows[4].y, "1250.000");  // the point's temperature on each of its rows
  EXPECT_EQ(rows[5].y, "Alpha");
  EXPECT_EQ(rows[9].y, "Liquid");
  // Rows 3 and 7 are the amounts of the first point's two phases, which must share out the whole.
  EXPECT_NEAR(std::stof(rows[3].y) + std::stof(rows[7].y), 100.0f, 0.01f);
  // The sentence speaks of the second point alone, although the first one's rows are still in the
  // table.
  EXPECT_EQ(frame::NewestResultSentence(run.Screen().Parts()),
            "1300 °C: Liquid, 20.0 % Ni, 100.0 %.");
}

// ---- The simulations ------------------------------------------------------------------------

TEST(ScreenReading, ReadsEverySimulationByItsRegionsInOneOrder) {
  // A program, the number of its menu choices counted from 1, and the headings that each of those
  // choices must show in this order.
  struct Case {
    const char* program;
    int choices;
    std::vector<std::string> headings;
  };
  const std::array<Case, 2> cases{{
      {"fexal", 7, {"Diagram:", "Time-temperature diagram:", "Caption:", "Microstructure:"}},
      {"solidify", 4, {"Diagram:", "Cooling curve:", "Caption:", "Microstructure:"}},
  }};
  for (const Case& c : cases) {
    for (int choice = 1; choice <= c.choices; ++choice) {
      std::string keys = " ";
      keys += std::to_string(choice);
      keys += "{enter}";
      // No key follows the choice, so nothing in the script breaks off the simulation before its
      // screen is read.
      ScriptedRun run(keys);
      run.Run(c.program);
      const std::string transcript = frame::Transcript(run.Screen());
      const std::string where = std::string(c.program) + ' ' + std::to_string(choice) + '\n';
      EXPECT_EQ(Headings(transcript), c.headings) << where << transcript;
      EXPECT_FALSE(Block(transcript, "Microstructure").empty()) << where << transcript;
      // The caption is the run's name and the keys, nothing lettered beside it.
      const std::vector<std::string> caption = Block(transcript, "Caption");
      // Stops unless there are exactly two lines, because the checks below index both.
      ASSERT_EQ(caption.size(), 2u) << where << transcript;
      EXPECT_EQ(caption[1], "press f1 to pause, another key to continue") << where;
      for (const std::string& legend : Block(transcript, "Microstructure")) {
        // A legend lettered at the caption's height could be joined to the run's name, so the pair
        // is looked for with and without a space between.
        EXPECT_EQ(transcript.find(caption[0] + legend), std::string::npos) << where;
        EXPECT_EQ(transcript.find(caption[0] + ' ' + legend), std::string::npos) << where;
      }
    }
  }
}

}  // namespace
