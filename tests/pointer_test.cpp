// A click on the picture types what the wait under way answers there: the point of a diagram
// at its temperature and composition questions, a menu's choice, a space at the waits for any
// key. Played with {point X,Y} in the runner's key notation, a click must leave the screen as
// the typed keys do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/backend/key_notation.h"
#include "frame/backend/picture_layout.h"
#include "frame/services/pointer_targets.h"
#include "replay/scripted_run.h"

namespace {

using frame::PicturePixel;
using frame::PlotTarget;
using replay::ScriptedRun;

std::string PointAt(PicturePixel pixel) {
  return "{point " + std::to_string(pixel.x) + "," + std::to_string(pixel.y) + "}";
}

// The screen after a script, as the tests compare it.
struct Screen {
  frame::Raster picture;
  std::vector<std::string> text;
  std::vector<frame::LetteringEntry> lettering;
  std::string ending;
};

Screen Play(std::string_view program, std::string_view keys) {
  ScriptedRun run(keys);
  const replay::RunResult result = run.Run(program);
  Screen screen{run.Screen().Picture(), {}, run.Screen().Lettering(), replay::SummaryLine(result)};
  for (int row = 1; row <= frame::kTextRows; ++row)
    screen.text.push_back(run.Screen().Text().Line(row));
  return screen;
}

void ExpectSameScreen(const Screen& pointed, const Screen& typed, const std::string& what) {
  EXPECT_TRUE(pointed.picture == typed.picture) << what;
  EXPECT_EQ(pointed.text, typed.text) << what;
  EXPECT_EQ(pointed.lettering, typed.lettering) << what;
  EXPECT_EQ(pointed.ending, typed.ending) << what;
}

// The targets published at the wait a script ends at: a last click, which types nothing, takes
// them while the program waits (once the run is over its waits have unwound).
frame::PointerTargets TargetsAfter(std::string_view program, std::string_view keys) {
  ScriptedRun run(std::string(keys) + "{point 0,0}");
  frame::PointerTargets targets;
  run.Backend().AnswerPointerWith([&](PicturePixel) {
    targets = run.Screen().PublishedPointerTargets();
    return frame::PointerAnswer{};
  });
  run.Run(program);
  return targets;
}

// What the pointer answers at `pixel` at the wait a script ends at.
frame::PointerAnswer AnswerAfter(std::string_view program, std::string_view keys,
                                 PicturePixel pixel) {
  ScriptedRun run(std::string(keys) + "{point 0,0}");
  frame::PointerAnswer answer;
  run.Backend().AnswerPointerWith([&](PicturePixel) {
    answer = run.Screen().AnswerPointer(pixel);
    return frame::PointerAnswer{};
  });
  run.Run(program);
  return answer;
}

// Pixels of a plot to click: its four corners and a few inside it that no table names, spread
// by a small fixed sequence.
std::vector<PicturePixel> PixelsOf(const frame::PixelBox& area, unsigned seed) {
  const auto x = [&](std::int64_t v) { return static_cast<int>(v); };
  std::vector<PicturePixel> pixels{{x(area.left), x(area.top)},
                                   {x(area.right), x(area.top)},
                                   {x(area.left), x(area.bottom)},
                                   {x(area.right), x(area.bottom)}};
  unsigned state = seed * 2654435761u + 12345u;
  for (int i = 0; i < 3; ++i) {
    state = state * 1103515245u + 12345u;
    const auto width = static_cast<unsigned>(area.right - area.left + 1);
    const auto height = static_cast<unsigned>(area.bottom - area.top + 1);
    pixels.push_back({x(area.left + (state >> 8) % width), x(area.top + (state >> 20) % height)});
  }
  return pixels;
}

// The typed values lie within half a pixel's worth of the pixel's place on the axes (or within
// the rounding to a tenth where a tenth of a percent is more than a pixel, as on Fe-C's axis).
void ExpectValuesAtPlace(const PlotTarget& plot, PicturePixel pixel, const std::string& what) {
  const frame::PointedValues values = frame::ValuesAtPixel(plot, pixel);
  const double t = plot.tMin + (static_cast<double>(plot.originY) - static_cast<double>(pixel.y)) /
                                   static_cast<double>(plot.pxPerDegree);
  const double c = (static_cast<double>(pixel.x) - static_cast<double>(plot.originX)) /
                   static_cast<double>(plot.pxPerPercent);
  const double halfDegreePixel = 0.5 / plot.pxPerDegree;
  const double halfPercentPixel = 0.5 / plot.pxPerPercent;
  EXPECT_LE(std::fabs(static_cast<double>(values.degrees) - t), halfDegreePixel + 1e-3) << what;
  EXPECT_LE(std::fabs(static_cast<double>(values.tenths) / 10.0 - c),
            std::max(halfPercentPixel, 0.05) + 1e-4)
      << what;
  EXPECT_GE(values.degrees, plot.tMin) << what;
  EXPECT_LE(values.degrees, plot.tMax) << what;
  EXPECT_GE(values.tenths, 0) << what;
  EXPECT_LE(values.tenths, std::llround(plot.highestC * 10.0f)) << what;
}

// Whether the lettering of a run holds the number `typed` lettered as an answer (as the program
// letters it: "1200" may stand as "1200.0").
bool Lettered(const Screen& screen, const std::string& typed) {
  const double value = std::stod(typed);
  return std::any_of(screen.lettering.begin(), screen.lettering.end(),
                     [&](const frame::LetteringEntry& entry) {
                       const std::size_t first = entry.text.find_first_not_of(' ');
                       if (!entry.drawn || first == std::string::npos) return false;
                       const std::string number = entry.text.substr(first);
                       if (number.find_first_not_of("0123456789.") != std::string::npos)
                         return false;
                       return std::fabs(std::stod(number) - value) < 1e-9;
                     });
}

struct DiagramCase {
  std::string_view program;
  char letter;
};

// clang-format off
constexpr DiagramCase kDiagrams[] = {
    {"lindor", 'a'}, {"lindor", 'b'}, {"lindor", 'c'}, {"lindor", 'd'}, {"lindor", 'e'},
    {"lindor", 'f'}, {"lindor", 'g'}, {"lindor", 'h'},
    {"eutectic", 'a'}, {"eutectic", 'b'}, {"eutectic", 'c'}, {"eutectic", 'd'},
    {"eutectic", 'e'}, {"eutectic", 'f'}, {"eutectic", 'g'}, {"eutectic", 'h'},
    {"eutectic", 'j'},
};
// clang-format on

std::string ViewKeys(const DiagramCase& diagram, char view) {
  return std::string(" ") + diagram.letter + "{enter}" + view + "{enter}";
}

TEST(PointerOnDiagrams, AClickInThePhaseAnalysisTypesThePointOfItsPixel) {
  unsigned seed = 1;
  for (const DiagramCase& diagram : kDiagrams) {
    const std::string start = ViewKeys(diagram, '1');
    const frame::PointerTargets targets = TargetsAfter(diagram.program, start);
    const std::string name = std::string(diagram.program) + " " + diagram.letter;
    ASSERT_TRUE(targets.plot.has_value()) << name;
    const PlotTarget& plot = *targets.plot;
    EXPECT_FALSE(plot.area.Empty()) << name;
    for (const PicturePixel pixel : PixelsOf(plot.area, seed++)) {
      const std::string what = name + " at " + PointAt(pixel);
      ExpectValuesAtPlace(plot, pixel, what);
      const frame::PointedValues values = frame::ValuesAtPixel(plot, pixel);
      const std::string degrees = frame::DegreesText(values.degrees);
      const std::string tenths = frame::TenthsText(values.tenths);
      const Screen pointed = Play(diagram.program, start + PointAt(pixel));
      ExpectSameScreen(
          pointed, Play(diagram.program, start + degrees + "{enter}" + tenths + "{enter}"), what);
      EXPECT_TRUE(Lettered(pointed, degrees)) << what;
      EXPECT_TRUE(Lettered(pointed, tenths)) << what;
    }
  }
}

TEST(PointerOnDiagrams, AClickAtAFractionChartsQuestionTypesItsOneValue) {
  unsigned seed = 100;
  for (const DiagramCase& diagram : kDiagrams) {
    for (const char view : {'2', '3'}) {
      const std::string start = ViewKeys(diagram, view);
      const frame::PointerTargets targets = TargetsAfter(diagram.program, start);
      const std::string name =
          std::string(diagram.program) + " " + diagram.letter + " view " + view;
      ASSERT_TRUE(targets.plot.has_value()) << name;
      const PicturePixel pixel = PixelsOf(targets.plot->area, seed++).back();
      const frame::PointedValues values = frame::ValuesAtPixel(*targets.plot, pixel);
      const std::string typed =
          view == '2' ? frame::DegreesText(values.degrees) : frame::TenthsText(values.tenths);
      ExpectValuesAtPlace(*targets.plot, pixel, name);
      ExpectSameScreen(Play(diagram.program, start + PointAt(pixel)),
                       Play(diagram.program, start + typed + "{enter}"), name + " " + typed);
    }
  }
}

TEST(PointerOnDiagrams, AClickAfterATypedTemperatureTypesTheCompositionAlone) {
  // Asked for the composition after a typed temperature, a click types the composition alone.
  const std::string start = " b{enter}1{enter}1250{enter}";
  ExpectSameScreen(Play("lindor", start + "{point 147,40}"), Play("lindor", start + "34.8{enter}"),
                   "composition");
  // What was typed of an answer before the click is taken back.
  ExpectSameScreen(Play("lindor", " b{enter}1{enter}12{point 150,50}"),
                   Play("lindor", " b{enter}1{enter}1200{enter}36.0{enter}"), "typed before");
  // Off the plot a click types nothing: the program still waits for the temperature.
  ExpectSameScreen(Play("lindor", " b{enter}1{enter}{point 500,100}{point 59,50}{point 150,120}"),
                   Play("lindor", " b{enter}1{enter}"), "off the plot");
}

TEST(PointerOnDiagrams, TheReadoutNamesTheValuesUnderThePointer) {
  const frame::PointerAnswer over = AnswerAfter("lindor", " b{enter}1{enter}", {150, 50});
  EXPECT_TRUE(over.overPlot);
  EXPECT_EQ(over.readout,
            "1200 \xC2\xB0"
            "C, 36.0 % Ni");
  EXPECT_EQ(over.keys, "1200\r36.0\r");
  const frame::PointerAnswer beside = AnswerAfter("lindor", " b{enter}1{enter}", {400, 50});
  EXPECT_FALSE(beside.overPlot);
  EXPECT_EQ(beside.readout, "");
  EXPECT_EQ(beside.keys, "");
  // Asked for the composition, the readout still gives both values; the click types one.
  const frame::PointerAnswer composition =
      AnswerAfter("eutectic", " b{enter}1{enter}1000{enter}", {150, 50});
  EXPECT_TRUE(composition.overPlot);
  EXPECT_EQ(composition.keys.find('\r'), composition.keys.size() - 1) << composition.keys;
}

TEST(PointerValues, RoundHalfUpAndStayWithinTheRanges) {
  PlotTarget plot;
  plot.originX = 60.0f;
  plot.originY = 92.5f;
  plot.pxPerPercent = 2.5f;
  plot.pxPerDegree = 0.085f;
  plot.tMin = 400.0f;
  plot.tMax = 1066.6666f;
  plot.highestC = 5.0f;
  struct Case {
    PicturePixel pixel;
    frame::PointedValues values;
  };
  // clang-format off
  const Case cases[] = {
      {{60, 92},  {406, 0}},    // 5.88 degrees above the lowest
      {{60, 93},  {400, 0}},    // below the lowest temperature: the lowest
      {{61, 92},  {406, 4}},    // 0.4 %
      {{62, 92},  {406, 8}},    // 0.8 %
      {{50, 0},   {1066, 0}},   // left of 0 % and above the highest: 0 % and the highest whole
      {{600, 50}, {900, 50}},   // 216 % is beyond 5 %; 42.5 pixels are exactly 500 degrees
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(frame::ValuesAtPixel(plot, c.pixel), c.values) << c.pixel.x << "," << c.pixel.y;
  }
  // Exactly half a tenth rounds up: 0.25 % is 0.3 %.
  plot.pxPerPercent = 4.0f;
  EXPECT_EQ(frame::ValuesAtPixel(plot, {61, 92}).tenths, 3);
  EXPECT_EQ(frame::TenthsText(3), "0.3");
  EXPECT_EQ(frame::TenthsText(1000), "100.0");
  EXPECT_EQ(frame::DegreesText(1250), "1250");
}

// The place of a text on the text grid as the pixel in the middle of its first cell.
PicturePixel PixelOfText(const Screen& screen, std::string_view text, std::size_t offset = 0) {
  for (std::size_t row = 0; row < screen.text.size(); ++row) {
    const std::size_t column = screen.text[row].find(text);
    if (column != std::string::npos) {
      return {static_cast<int>((column + offset) * 8 + 4), static_cast<int>(row * 8 + 4)};
    }
  }
  ADD_FAILURE() << "no " << text << " on the screen";
  return {0, 0};
}

TEST(PointerOnMenus, AClickOnAChoiceTypesItAsTheMenuReadsIt) {
  const Screen diagrams = Play("lindor", " ");
  // Each row of lindor's diagram menu holds two choices, each from its letter to its text's end.
  ExpectSameScreen(Play("lindor", " " + PointAt(PixelOfText(diagrams, "(b)  Cu-Ni"))),
                   Play("lindor", " b{enter}"), "Cu-Ni's letter");
  ExpectSameScreen(Play("lindor", " " + PointAt(PixelOfText(diagrams, "Cu-Ni", 4))),
                   Play("lindor", " b{enter}"), "Cu-Ni's text");
  ExpectSameScreen(Play("lindor", " " + PointAt(PixelOfText(diagrams, "(f)  Ag-Pt", 9))),
                   Play("lindor", " f{enter}"), "Ag-Pt, beside it");
  // Between the two a click chooses nothing.
  ExpectSameScreen(Play("lindor", " " + PointAt(PixelOfText(diagrams, "Cu-Ni", 7))),
                   Play("lindor", " "), "between");
  ExpectSameScreen(Play("lindor", " " + PointAt(PixelOfText(diagrams, "(q)  QUIT", 6))),
                   Play("lindor", " q{enter}"), "quit");

  const Screen eutecticMenu = Play("eutectic", " ");
  ExpectSameScreen(Play("eutectic", " " + PointAt(PixelOfText(eutecticMenu, "(j)"))),
                   Play("eutectic", " j{enter}"), "eutectic's j");

  // The view menu's lines, each its number and text.
  const Screen views = Play("lindor", " b{enter}");
  for (const char view : {'1', '2', '3'}) {
    const std::string line = std::string(1, view) + ".  ";
    ExpectSameScreen(Play("lindor", " b{enter}" + PointAt(PixelOfText(views, line, 6))),
                     Play("lindor", std::string(" b{enter}") + view + "{enter}"), "view " + line);
  }
  // fexal's and solidify's number menus read their lines in the same way.
  const Screen fexal = Play("fexal", " ");
  EXPECT_EQ(Play("fexal", " " + PointAt(PixelOfText(fexal, "1.  "))).ending,
            Play("fexal", " 1{enter}").ending);
  const Screen solidify = Play("solidify", " ");
  ExpectSameScreen(Play("solidify", " " + PointAt(PixelOfText(solidify, "1.  ", 5))),
                   Play("solidify", " 1{enter}"), "solidify's 1");
}

TEST(PointerOnMenus, AClickOnAProgramsLineOfTheSuitesMenuStartsIt) {
  const Screen menu = Play("menu", "");
  for (const std::string_view program : {"lindor", "eutectic", "fexal", "solidify"}) {
    // On the program's name, and on the end of its line.
    EXPECT_EQ(Play("menu", PointAt(PixelOfText(menu, program))).ending,
              "ended: start " + std::string(program) + "; units: 0; paced: 0");
  }
  const PicturePixel lineEnd{8 * 70, PixelOfText(menu, "lindor").y};
  EXPECT_EQ(Play("menu", PointAt(lineEnd)).ending, "ended: start lindor; units: 0; paced: 0");
  EXPECT_EQ(Play("menu", PointAt(PixelOfText(menu, "leave the suite"))).ending,
            "ended: exit; units: 0; paced: 0");
  // Elsewhere on the menu a click does nothing.
  ExpectSameScreen(Play("menu", "{point 300,10}"), Play("menu", ""), "menu's title");
}

TEST(PointerAtAnyKey, AClickTypesASpace) {
  for (const std::string_view program : {"lindor", "eutectic", "fexal", "solidify"}) {
    ExpectSameScreen(Play(program, "{point 320,100}"), Play(program, " "), std::string(program));
  }
  // At the end of a view a click goes again, as a space does.
  const std::string view = " b{enter}2{enter}1000{enter}";
  ExpectSameScreen(Play("lindor", view + "{point 20,190}"), Play("lindor", view + " "), "view end");
  // F1's pause in an animation goes on at a click.
  ExpectSameScreen(Play("fexal", " 1{enter}{at 500}{f1}{point 1,1}"),
                   Play("fexal", " 1{enter}{at 500}{f1} "), "F1's pause");
}

TEST(PointerNotation, PointsArePixelsOfThePicture) {
  const frame::KeyScript script =
      frame::ParseKeyScript("a{point 0,0}{POINT 639,199}{at 7}{point 3,4}");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.keys.Size(), 4u);
  EXPECT_EQ(script.keys.Point(0), std::nullopt);
  EXPECT_EQ(script.keys.Point(1), (PicturePixel{0, 0}));
  EXPECT_EQ(script.keys.Point(2), (PicturePixel{639, 199}));
  EXPECT_EQ(script.keys.Point(3), (PicturePixel{3, 4}));
  EXPECT_EQ(script.keys.At(3), 7);
  EXPECT_EQ(script.keys[2], (frame::ScriptedKey{"", std::nullopt, PicturePixel{639, 199}}));
  for (const std::string_view bad : {"{point 640,0}", "{point 0,200}", "{point -1,5}", "{point 5}",
                                     "{point a,b}", "{point 1,2,3}", "{point }", "{point 1, 2}"}) {
    EXPECT_NE(frame::ParseKeyScript(bad).error.find("bad point"), std::string::npos) << bad;
  }
  // A list of keys with a click keeps it.
  const frame::ScriptedKeys keys(
      std::vector<frame::ScriptedKey>{{"x", std::nullopt}, {"", 5, PicturePixel{10, 20}}});
  EXPECT_EQ(keys.Point(1), (PicturePixel{10, 20}));
  EXPECT_EQ(keys.At(1), 5);
}

}  // namespace

namespace frame {
namespace {

TEST(PointerLayout, APointOfTheDrawableFindsThePixelItShows) {
  for (const auto& [width, height] :
       {std::pair{640, 440}, std::pair{1000, 700}, std::pair{1920, 1080}, std::pair{390, 300},
        std::pair{161, 100}}) {
    const PictureLayout layout = LayOutPicture(width, height);
    for (const PicturePixel pixel : {PicturePixel{0, 0}, PicturePixel{639, 199},
                                     PicturePixel{150, 50}, PicturePixel{320, 100}}) {
      const double x = layout.x + (pixel.x + 0.5) * layout.width / kRasterWidth;
      const double y = layout.y + (pixel.y + 0.5) * layout.height / kRasterHeight;
      EXPECT_EQ(PicturePixelAt(layout, x, y), pixel) << width << "x" << height;
    }
    // Beside the picture (its letterbox) there is no pixel.
    EXPECT_EQ(PicturePixelAt(layout, layout.x - 0.5, layout.y + 1.0), std::nullopt);
    EXPECT_EQ(PicturePixelAt(layout, layout.x + 1.0, layout.y + layout.height + 0.5), std::nullopt);
    EXPECT_EQ(PicturePixelAt(layout, layout.x + layout.width, layout.y + 1.0), std::nullopt);
  }
  EXPECT_EQ(PicturePixelAt(LayOutPicture(0, 0), 0.0, 0.0), std::nullopt);
}

}  // namespace
}  // namespace frame
