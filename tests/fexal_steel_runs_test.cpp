// The six steel treatments played through the real program flow and held against a reference
// written out here from the description of the runs: the path on the transformation diagram,
// the arrow's moves and every label in order, and the total of delay units.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fexal/iron_carbon_diagrams.h"
#include "fexal/simulation_frame.h"
#include "fexal_test_support.h"

namespace {

using fexal_test::Pixel;
using frame::LetteringEntry;
using replay::ScriptedRun;

// The transformation diagram: 3.5 pixels a time unit from x 370, 0.085 pixels a degree up
// from y 92.5; the phase diagram shares the temperature scale.
float TimeX(float u) { return u * 3.5f + 370.0f; }
float DegreeY(float t) { return 92.5f - t * 0.085f; }

// These four turn a temperature into time units on the curve. Furnace(650) gives about 27.4 units,
// which TimeX places at x 466.
float Furnace(float t) { return (0.42684001f - 0.00044883299f * t) * t - 60.432598f; }
float Normalize(float t) { return (0.036343899f - 0.000099377197f * t) * t + 35.094299f; }
float QuenchLow(float t) { return (0.00183368f * t - 1.0538f) * t + 158.715f; }
float Martemp(float t) { return 38.278702f - 0.0516393f * t; }

// A run as its description reads: path points, arrow moves, labels and delays.
class ReferenceRun {
 public:
  // Each call adds one entry, with drawn false for an erasure. The tests compare the whole
  // sequence, so the calls must follow the order of the run.
  void Label(bool drawn, std::int64_t x, std::int64_t y, std::string text) {
    labels.push_back({drawn, x, y, std::move(text)});
  }
  // Words lettered in pieces from (x, y); every glyph of them advances 8 pixels.
  void Pieces(std::int64_t x, std::int64_t y, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
      Label(true, x, y, piece);
      x += 8 * static_cast<std::int64_t>(piece.size());
    }
  }
  // Letters the first arrow without an erasure before it, and remembers its height for the first
  // move. It doesn't touch the path.
  void Opening(std::int64_t titleX, std::int64_t titleY, const std::vector<std::string>& title,
               float startT) {
    Pieces(titleX, titleY, title);
    Label(true, 418, 150, "γ");
    arrowY_ = DegreeY(startT);
    Label(true, 310, Pixel(arrowY_), "←");
  }
  void Arrow(float t) {
    Label(false, 310, Pixel(arrowY_), "←");
    arrowY_ = DegreeY(t);
    Label(true, 310, Pixel(arrowY_), "←");
  }
  // Moves the path to time position x and temperature t. The first call sets a single pixel, later
  // ones draw a line from the stored position. Level moves pass false for the arrow, since its
  // height doesn't change and the run records no entries for it.
  void GoTo(float x, float t, bool arrow = true) {
    const float y = DegreeY(t);
    if (started_) {
      // Has to come before pathX and pathY are updated, because the line starts from them.
      Line(x, y);
    } else {
      path.SetPixel(Pixel(x), Pixel(y), true);
      started_ = true;
    }
    pathX = x;
    pathY = y;
    pathT = t;
    if (arrow) Arrow(t);
  }
  // Draws without moving: a caller that goes on from the new end has to set pathX itself.
  void Line(float x, float y) {
    path.DrawLine(Pixel(pathX), Pixel(pathY), Pixel(x), Pixel(y), true);
  }
  // Goes right one pixel for each step at constant temperature, charging the delay every time.
  void Hold(int count, std::int64_t delay) {
    for (int i = 0; i < count; ++i) {
      GoTo(pathX + 1.0f, pathT, false);
      units += delay;
    }
  }
  void MartensiteSteps(const std::function<void(float t)>& step) {
    // Six stages: 224, 208, 192, 176, 160 and 144. The next value, 128, is already under the
    // limit. No delay is counted here, as the pauses between stages don't enter the run's units.
    for (int t = 224; t >= 130; t -= 16) {
      // The label changes before the step at 192 is taken, so its two entries come ahead of that
      // step's arrow entries.
      if (t == 192) {
        Label(false, 418, 150, "γ");
        Label(true, 418, 150, "M");
      }
      step(static_cast<float>(t));
    }
  }
  // 113 steps of 5 degrees at 75 units each, 8475 in all.
  void QuenchTo240() {
    pathX = 370.0f;
    for (int t = 800; t >= 240; t -= 5) {
      // pathX is changed before GoTo reads it as the start of the line. Each piece is therefore
      // vertical at the new x, not slanted from the old one.
      if (t % 20 == 0) pathX += 1.0f;
      // Below 300 degrees x follows the curve. The 26 single pixels from 800 to 300 have brought
      // it to 396, and the curve gives about 396 at 295, so the two parts meet.
      if (t < 300) pathX = TimeX(QuenchLow(static_cast<float>(t)));
      GoTo(pathX, static_cast<float>(t));
      units += 75;
    }
  }

  float pathX = 0.0f;
  float pathY = 0.0f;
  float pathT = 0.0f;
  frame::Raster path;
  std::vector<LetteringEntry> labels;
  // Only delays that the run reports as units. Growth and martensite stages pause as well, but add
  // nothing here.
  std::int64_t units = 0;

 private:
  // False until the first point, when there is no earlier position to draw a line from.
  bool started_ = false;
  float arrowY_ = 0.0f;
};

ReferenceRun PearliteReference(bool furnace) {
  ReferenceRun run;
  const auto cooling = furnace ? Furnace : Normalize;
  // The furnace title starts one pixel left and one down.
  if (furnace) {
    run.Opening(79, 151, {"furnace ", "anneal ", "of 1080 ", "steel"}, 775.0f);
  } else {
    run.Opening(80, 150, {"normalize ", "anneal ", "of 1080 ", "steel"}, 800.0f);
  }
  const int first = furnace ? 775 : 800;
  const int last = furnace ? 685 : 655;
  int t = first;
  // t is used after the loop and has then gone one step past the last value: 682 for the furnace
  // after 31 points, 653 for normalizing after 49.
  for (; t >= last; t -= 3) {
    run.GoTo(TimeX(cooling(static_cast<float>(t))), static_cast<float>(t));
    run.units += furnace ? 700 : 500;
  }
  float pathT = static_cast<float>(t);
  for (int s = 1; s <= 35; ++s) {
    if (s == 4) run.Label(false, 418, 150, "γ");
    // Seven of the 35 growth steps move the path, 5 degrees each. The growth thus ends at 682 − 35
    // = 647 for the furnace and 653 − 35 = 618 for normalizing.
    if (s % 5 == 0) {
      pathT -= 5.0f;
      run.GoTo(TimeX(cooling(pathT)), pathT);
    }
  }
  run.Label(true, 380, 150, furnace ? "coarse" : "fine");
  run.Label(true, 380, 160, "pearlite");
  run.Label(true, 394, 175, "α+C");
  // Starts at its own temperature, not where the growth ended, and the first GoTo joins the two.
  // The 26 steps of 1000 units bring the furnace run to 21700 + 26000 = 47700.
  for (int step = furnace ? 650 : 600; step >= (furnace ? 600 : 550); step -= 2) {
    run.GoTo(TimeX(cooling(static_cast<float>(step))), static_cast<float>(step));
    run.units += 1000;
  }
  return run;
}

ReferenceRun MartemperReference() {
  ReferenceRun run;
  run.Opening(80, 150, {"martempering ", "of 1080 ", "steel"}, 800.0f);
  run.QuenchTo240();
  run.Hold(50, 100);
  run.MartensiteSteps([&](float t) { run.GoTo(TimeX(Martemp(t)), t); });
  // The stages stop at 144 and this cooling goes on from 130 in eight steps of 350 units: 8475 +
  // 5000 + 2800 = 16275 for the whole run.
  for (int t = 130; t >= 95; t -= 5) {
    run.GoTo(TimeX(Martemp(static_cast<float>(t))), static_cast<float>(t));
    run.units += 350;
  }
  return run;
}

ReferenceRun TemperingReference(bool spheroidizing) {
  ReferenceRun run;
  const int tempering = spheroidizing ? 700 : 400;
  const int hold = spheroidizing ? 65 : 75;
  if (spheroidizing) {
    run.Opening(80, 140, {"spheroidizing ", "of 1080 ", "steel"}, 800.0f);
  } else {
    run.Opening(80, 140, {"quench ", "and ", "temper ", "of 1080 ", "steel"}, 800.0f);
  }
  run.pathX = 370.0f;
  // This quench adds no units, unlike the one in QuenchTo240. x moves before GoTo, so the pieces
  // are vertical here as well.
  for (int t = 800; t >= 225; t -= 5) {
    if (t % 15 == 0) run.pathX += 1.0f;
    run.GoTo(run.pathX, static_cast<float>(t));
  }
  run.MartensiteSteps([&](float t) { run.GoTo(run.pathX + 1.0f, t); });
  for (int t = 130; t >= 90; t -= 5) {
    if (t % 15 == 0) run.pathX += 1.0f;
    run.GoTo(run.pathX, static_cast<float>(t));
    run.units += 75;
  }
  run.Hold(hold, 400);
  // The reheating starts at 90 degrees, the temperature held before, so its first piece has no
  // height. Up to 400 there are 63 steps, up to 700 there are 123.
  for (int t = 90; t <= tempering; t += 5) {
    if (t % 25 == 0) run.pathX += 1.0f;
    // Straight up from the last height, at the new x.
    run.path.DrawLine(Pixel(run.pathX), Pixel(run.pathY), Pixel(run.pathX),
                      Pixel(DegreeY(static_cast<float>(t))), true);
    run.pathY = DegreeY(static_cast<float>(t));
    run.pathT = static_cast<float>(t);
    run.Arrow(static_cast<float>(t));
    run.units += 75;
  }
  run.Hold(10, 75);
  int spheroidSize = 0;
  for (int s = 1; s <= 35; ++s) {
    // Every second growth step moves one pixel to the right at constant temperature, 17 pixels in
    // all.
    if (s % 2 == 0) run.GoTo(run.pathX + 1.0f, run.pathT, false);
    if (spheroidizing && s == 17) {
      run.Label(false, 418, 150, "M");
      run.Label(true, 418, 150, "α");
    }
    if (!spheroidizing && s == 30) {
      run.Label(false, 418, 150, "M");
      run.Label(true, 345, 148, "tempered");
      run.Label(true, 345, 164, "martensite");
    }
    if (spheroidizing && s > 20) {
      // Steps 23, 26, 29, 32 and 35 enlarge the spheroids, and each adds a level stretch of 2
      // pixels on top of the single-pixel moves.
      if ((s - 20) % 3 == 0) {
        ++spheroidSize;
        run.Line(run.pathX + 2.0f, run.pathY);
        run.pathX += 2.0f;
      }
      // The label is lettered again once for each unit of size: not at all at steps 21 and 22,
      // once at step 23, five times at step 35. The repeats count as entries in the record.
      for (int i = 1; i <= spheroidSize; ++i) run.Label(true, 570, 130, "C");
    }
  }
  run.Hold(5, 75);
  for (int t = tempering; t >= 225; t -= 5) {
    if (t % 25 == 0) run.pathX += 1.0f;
    run.GoTo(run.pathX, static_cast<float>(t));
    run.units += 75;
  }
  return run;
}

ReferenceRun AustemperReference() {
  ReferenceRun run;
  run.Opening(80, 150, {"austempering ", "of 1080 ", "steel"}, 800.0f);
  run.QuenchTo240();
  run.Hold(70, 100);
  for (int s = 1; s <= 35; ++s) {
    if (s == 4) run.Label(false, 418, 150, "γ");
    // 35 steps of 1.8 pixels carry the path 63 pixels to the right at 240 degrees.
    run.GoTo(run.pathX + 1.8f, run.pathT, false);
  }
  run.Label(true, 375, 150, "bainite");
  run.Label(true, 400, 166, "α+C");
  run.Hold(10, 100);
  return run;
}

// The frame and the diagrams every steel run starts with, without a path.
frame::Raster StaticSteelScreen() {
  // One choice serves all six treatments, which relies on the steel runs sharing the same frame
  // and diagrams.
  fexal_test::FexalScreen screen("2");
  fexal::DrawSimulationFrame(screen.fexal());
  fexal::DrawIronCarbonDiagrams(screen.fexal());
  return screen.Picture();
}

// The labels of the frame and the iron-carbon diagrams, lettered before anything of the run.
constexpr std::size_t kStaticLabels = 24;

// One treatment: the key that chooses it, its delay total and the function that builds its
// reference. A function and not a finished object, so that each test gets a fresh one.
struct RunCase {
  const char* name;
  const char* choice;
  std::int64_t units;
  ReferenceRun (*reference)();
};

// GoogleTest finds this overload and shows the name in its messages in place of the raw bytes of
// the struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const RunCase kRuns[] = {
    {"FurnaceAnneal", "2", 47700, [] { return PearliteReference(true); }},
    {"Normalize", "3", 50500, [] { return PearliteReference(false); }},
    {"QuenchAndTemper", "4", 39225, [] { return TemperingReference(false); }},
    {"Martemper", "5", 16275, MartemperReference},
    {"Austemper", "6", 16475, AustemperReference},
    {"Spheroidize", "7", 44225, [] { return TemperingReference(true); }},
};

// Each TEST_P of this class is run once for every entry of kRuns.
class SteelRun : public testing::TestWithParam<RunCase> {
 protected:
  // Plays the run after `before` (keys at the menu) with `during` (keys during the run) and
  // holds everything against the reference.
  void PlayAndCompare(const std::string& before, const std::string& during) {
    const RunCase& c = GetParam();
    const ReferenceRun reference = c.reference();
    // Holds the reference's own sum against the literal first, so that a slip in the reference
    // isn't taken for one in the program.
    EXPECT_EQ(reference.units, c.units);

    replay::ScriptedRun run(" " + before + c.choice + "{enter}" + during);
    const replay::RunResult result = run.Run("fexal");
    EXPECT_EQ(result.ending, replay::RunResult::Ending::waiting);
    EXPECT_EQ(result.units, c.units);

    const std::vector<LetteringEntry>& lettering = run.Screen().Lettering();
    // One more than the labels, for the prompt read below. Without the check the slice could run
    // past the end of the record.
    ASSERT_GE(lettering.size(), kStaticLabels + reference.labels.size() + 1);
    const std::vector<LetteringEntry> runLabels(
        lettering.begin() + kStaticLabels,
        lettering.begin() + static_cast<std::ptrdiff_t>(kStaticLabels + reference.labels.size()));
    EXPECT_EQ(runLabels, reference.labels);
    EXPECT_EQ(lettering[kStaticLabels + reference.labels.size()].text, "Press ");

    // On the transformation diagram, the picture is the diagram and the path, nothing else.
    const frame::Raster diagram = StaticSteelScreen();
    const frame::Raster& picture = run.Screen().Picture();
    int differences = 0;
    int pathPixels = 0;
    // These rows and columns hold the transformation diagram alone: the arrow moves at x 310 and
    // the microstructure window lies lower down.
    for (int y = 0; y < 100; ++y) {
      for (int x = 366; x < 600; ++x) {
        pathPixels += reference.path.Pixel(x, y) ? 1 : 0;
        const bool expected = diagram.Pixel(x, y) || reference.path.Pixel(x, y);
        if (picture.Pixel(x, y) != expected && ++differences <= 5) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << picture.Pixel(x, y);
        }
      }
    }
    EXPECT_EQ(differences, 0);
    // An empty reference path would make the comparison say little, so it must have left a fair
    // number of pixels.
    EXPECT_GT(pathPixels, 50);
  }
};

TEST_P(SteelRun, FollowsItsDescription) { PlayAndCompare("", ""); }

TEST_P(SteelRun, FollowsItsDescriptionAfterWrongMenuAnswers) {
  // Four answers the menu refuses: a letter, an empty line, a digit after a space and a 9.
  PlayAndCompare("x{enter}{enter} 2{enter}9{enter}", "");
}

TEST_P(SteelRun, FollowsItsDescriptionWithAPauseInTheMiddle) {
  // The key that ends the pause is not passed on: the run still ends at its prompt.
  PlayAndCompare("", "{at 12000}{f1}z");
}

INSTANTIATE_TEST_SUITE_P(Fexal, SteelRun, testing::ValuesIn(kRuns));

TEST(SteelRuns, StaticLabelsOfTheFrameAndTheDiagram) {
  replay::ScriptedRun run(" 5{enter}");
  run.Run("fexal");
  const std::vector<LetteringEntry>& lettering = run.Screen().Lettering();
  ASSERT_GE(lettering.size(), kStaticLabels);
  // clang-format off
  const std::vector<LetteringEntry> expected{
      {true, 2, 38, "o"},          {true, 10, 43, "C"},
      {true, 80, 99, "Fe "},       {true, 104, 99, ".511.5 "},
      {true, 327, 99, "C"},        {true, 113, 111, "Weight "},
      {true, 169, 111, "Percentage "}, {true, 257, 111, "Carbon"},
      {true, 409, 8, "Time-Temperature"},
      {true, 399, 20, "Transformation "}, {true, 519, 20, "Curve"},
      {true, 453, 100, "Time  (log) →"}, {true, 60, 34, "α→"},
      {true, 242, 77, "α+C"},      {true, 165, 19, "γ"},
      {true, 268, 23, "γ+C"},      {true, 80, 8, "1000"},
      {true, 80, 25, " 800"},      {true, 80, 42, " 600"},
      {true, 80, 59, " 400"},      {true, 80, 76, " 200"},
      {true, 80, 93, "   0"},      {true, 350, 68, "Ms"},
      {true, 350, 86, "Mf"},
  };
  // clang-format on
  EXPECT_EQ(std::vector<LetteringEntry>(lettering.begin(), lettering.begin() + kStaticLabels),
            expected);
}

TEST(SteelRuns, TheLastCoolingJoinsTheGrowthByAStraightLine) {
  // Normalize: from 618 degrees (19.6 units, pixel (439, 40)) down to 600 (21.1 units,
  // (444, 42)); only that line crosses pixels (441, 41) and (442, 41).
  ScriptedRun normalize(" 3{enter}");
  normalize.Run("fexal");
  EXPECT_TRUE(normalize.Screen().Picture().Pixel(441, 41));
  EXPECT_TRUE(normalize.Screen().Picture().Pixel(442, 41));
  // Furnace anneal: the path rises from 647 degrees (468, 38) to 650 (466, 37).
  ScriptedRun furnace(" 2{enter}");
  furnace.Run("fexal");
  EXPECT_TRUE(furnace.Screen().Picture().Pixel(468, 38));
  EXPECT_TRUE(furnace.Screen().Picture().Pixel(466, 37));
}

TEST(FexalRuns, F10LeavesInTheMiddleOfARun) {
  for (const char* choice : {"1", "2", "5", "7"}) {
    replay::ScriptedRun run(std::string(" ") + choice + "{enter}{at 9000}{f10}");
    const replay::RunResult result = run.Run("fexal");
    EXPECT_EQ(result.ending, replay::RunResult::Ending::menu) << choice;
    EXPECT_EQ(result.nextProgram, "menu");
    // Program time is the sum of counted units and paced pauses. The key comes at 9000, and the
    // run has to stop before another 1000 have passed.
    EXPECT_GE(result.units + result.paced, 9000);
    EXPECT_LT(result.units + result.paced, 10000);
  }
}

TEST(SteelRuns, AStormOfKeysDuringARunNeverCrashesOrHangsIt) {
  // A fixed seed gives the same keys on every execution, so a failure can be repeated.
  std::mt19937 random(20261224);
  for (const char* choice : {"2", "4", "6", "7"}) {
    std::vector<frame::ScriptedKey> keys{{" ", {}}, {choice, {}}, {"\r", {}}};
    std::int64_t time = 0;
    for (int i = 0; i < 300; ++i) {
      // Gaps of 0 to 299 keep the times in ascending order and let several keys fall on the same
      // moment.
      time += static_cast<std::int64_t>(random() % 300);
      std::string key(1, static_cast<char>(32 + random() % 95));
      // At a closing prompt q would leave for the menu program and end the storm early; enter goes
      // back to the choices.
      if (key == "q" || key == "Q") key = "\r";
      // The length is given because the key begins with a zero byte; without it the string would
      // come out empty.
      if (random() % 20 == 0) key = std::string("\0;", 2);  // F1
      keys.push_back({key, time});
    }
    replay::ScriptedRun run(keys, frame::HeadlessOptions{2000000, 100, nullptr});
    const replay::RunResult result = run.Run("fexal");
    // A storm may end in different ways. What is ruled out is running into the time limit, the
    // sign of a run that hangs.
    EXPECT_NE(result.ending, replay::RunResult::Ending::timeLimit) << choice;
  }
}

}  // namespace
