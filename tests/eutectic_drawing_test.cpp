/*
 * Draws phase diagrams on a scripted screen and reads back pixels, lettering and scale. A view is
 * set up first, then the frame is drawn, then the diagram, all on one Eutectic object that can be
 * drawn on again; a reference to it then shows the latest scale. Expected places are literal
 * numbers or come from the temperature and composition conversions applied to that scale, rounded
 * to whole pixels. Two tests also call the boundary tracing directly, to see where curves end and
 * which pixels a one-point pass leaves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eutectic/catalogue.h"
#include "eutectic/diagram_drawing.h"
#include "eutectic/eutectic.h"
#include "eutectic/view_setup.h"
#include "frame/screen/drawing_space.h"
#include "replay/scripted_run.h"

namespace eutectic {
namespace {

// A screen with a diagram drawn as the program draws it for a view.
class DrawnDiagram {
 public:
  // Recording has to be on before anything is drawn, because the tests look the labels up in the
  // recorded list.
  DrawnDiagram() : eutectic_(run_.Screen()) { run_.Screen().RecordLettering(true); }

  Eutectic& Draw(char letter, std::string_view view) {
    SetUpView(eutectic_, std::string(1, letter), view);
    DrawDiagramFrame(eutectic_);
    DrawDiagram(eutectic_, letter);
    return eutectic_;
  }
  bool Lit(int x, int y) const { return run_.Screen().Picture().Pixel(x, y); }
  // Halves round up, so the plot edges 7.5 and 92.5 fall on rows 8 and 93, where the tests expect
  // the labels 1400 and 400 of view 1. Columns are rounded with it too.
  int PixelRow(float y) const { return static_cast<int>(std::floor(y + 0.5f)); }
  const std::vector<frame::LetteringEntry>& Lettering() const { return run_.Screen().Lettering(); }
  // Position and text must match exactly, and entries that record an erasure are passed over. A
  // label drawn and erased later still counts as lettered.
  bool Lettered(std::string_view text, int x, int y) const {
    for (const frame::LetteringEntry& entry : Lettering()) {
      if (entry.drawn && entry.text == text && entry.x == x && entry.y == y) return true;
    }
    return false;
  }
  Eutectic& eutectic() { return eutectic_; }

 private:
  // Declared before eutectic_, which is constructed from this run's screen: members are
  // initialised in the order of declaration.
  replay::ScriptedRun run_{""};
  Eutectic eutectic_;
};

TEST(EutecticDiagram, ViewsPlaceThePlotAndTheAxisLabels) {
  struct Case {
    const char* view;
    float left, right, top, bottom, labelShift, axisLabelY;
  };
  const Case cases[] = {{"1", 60, 310, 7.5f, 92.5f, 20, 198},
                        {"2", 80, 330, 7.5f, 92.5f, 0, 328},
                        {"3", 80, 330, 12.5f, 97.5f, 0, 208}};
  for (const Case& c : cases) {
    DrawnDiagram drawn;
    SetUpView(drawn.eutectic(), "b", c.view);
    const frame::ViewGeometry view = drawn.eutectic().view;
    EXPECT_EQ(view.plotLeft, c.left);
    EXPECT_EQ(view.plotRight, c.right);
    EXPECT_EQ(view.plotTop, c.top);
    EXPECT_EQ(view.plotBottom, c.bottom);
    EXPECT_EQ(view.labelShift, c.labelShift);
    EXPECT_EQ(view.axisLabelY, c.axisLabelY);
    // Ten grid steps fill the plot in both directions: 10 × 25 = 250 pixels across and 10 × 8.5 =
    // 85 down, the same in the three views.
    EXPECT_EQ(view.gridStepX, 25.0f);
    EXPECT_EQ(view.gridStepY, 8.5f);
  }
}

TEST(EutecticDiagram, FrameLetteringOfEachView) {
  DrawnDiagram view1;
  view1.Draw('b', "1");
  EXPECT_TRUE(view1.Lettered("o", 0, 38));
  EXPECT_TRUE(view1.Lettered("C", 8, 43));
  EXPECT_TRUE(view1.Lettered("Cu ", 60, 99));
  EXPECT_TRUE(view1.Lettered("10 20 30 ", 83, 99));
  EXPECT_TRUE(view1.Lettered("Weight ", 93, 111));
  EXPECT_TRUE(view1.Lettered("1400", 60, 8));   // on the top grid line
  EXPECT_TRUE(view1.Lettered(" 400", 60, 93));  // on the bottom one
  EXPECT_TRUE(view1.Lettered("∟", 172, 30));
  // View 3 lowers the diagram's lettering by 10 virtual units; its plot by 5 pixels.
  DrawnDiagram view3;
  view3.Draw('b', "3");
  EXPECT_TRUE(view3.Lettered("1400", 80, 13));
  EXPECT_TRUE(view3.Lettered("∟", 192, 35));
  EXPECT_TRUE(view3.Lettered("Cu ", 80, 104));
  EXPECT_TRUE(view3.Lettered("Weight ", 113, 116));
}

TEST(EutecticDiagram, AgGeLabelsSitOnTheirGridLines) {
  DrawnDiagram drawn;
  const Eutectic& eutectic = drawn.Draw('h', "1");
  // The plot's 85 pixels cover 400 to 1066.67 degrees here: 85 / 666.6666 = 0.1275. Labels 200
  // degrees apart are then 25.5 pixels apart, exactly three grid steps.
  EXPECT_EQ(eutectic.scale.pxPerDegree, 0.1275f);
  EXPECT_NEAR(frame::TemperatureToY(eutectic.scale, 1066.6666f), 7.5f, 0.0001f);
  const char* labels[] = {"1000", " 800", " 600", " 400"};
  const float temperatures[] = {1000.0f, 800.0f, 600.0f, 400.0f};
  for (int i = 0; i < 4; ++i) {
    const int row = drawn.PixelRow(frame::TemperatureToY(eutectic.scale, temperatures[i]));
    EXPECT_TRUE(drawn.Lettered(labels[i], 60, row)) << labels[i] << " at row " << row;
  }
}

TEST(EutecticDiagram, FiftyDegreeGridsDoubleTheDegreeScale) {
  DrawnDiagram drawn;
  // One object goes through all four letters. A factor left over from the letter before would show
  // up as 0.34 at the second one.
  for (char letter : {'a', 'c', 'e', 'g'}) {
    EXPECT_EQ(drawn.Draw(letter, "2").scale.pxPerDegree, 0.17f) << letter;
  }
  // Drawn again, the factor applies to a freshly framed scale.
  EXPECT_EQ(drawn.Draw('b', "2").scale.pxPerDegree, 0.085f);
  EXPECT_EQ(drawn.Draw('b', "2").scale.pxPerDegree, 0.085f);
}

TEST(EutecticDiagram, AgCuEutecticIsothermAndItsConstants) {
  DrawnDiagram drawn;
  const Eutectic& eutectic = drawn.Draw('b', "1");
  EXPECT_EQ(eutectic.eutecticTemperature, 780.0f);
  EXPECT_EQ(eutectic.eutecticComposition, 71.9f);
  // The lever rule at 71.9 % between the ends of the isotherm at 7.9 % and 91.2 %: 64 / 83.3 =
  // 0.7683.
  EXPECT_EQ(eutectic.eutecticBetaFraction, 0.7683074f);
  // At 780 degrees (pixel row 60) from 7.9 % (x 79.75) to 91.2 % (x 288).
  const int row = drawn.PixelRow(frame::TemperatureToY(eutectic.scale, 780.0f));
  EXPECT_EQ(row, 60);
  for (int x = 80; x <= 288; ++x) EXPECT_TRUE(drawn.Lit(x, row)) << x;
  // Column 100 lies between the vertical grid lines at 85 and 110, so a light pixel here would
  // mean that the isotherm is too thick.
  EXPECT_FALSE(drawn.Lit(100, row - 2));
  EXPECT_FALSE(drawn.Lit(100, row + 2));
}

// TraceBoundaries gives back one point for each boundary, the last one it reached. The heights can
// be compared exactly because both sides put the same temperature through the same conversion.
TEST(EutecticDiagram, BoundariesStopWhereTheirConditionsEnd) {
  DrawnDiagram drawn;
  Eutectic& eutectic = drawn.Draw('f', "1");
  const DiagramData& alSi = *DiagramOf('f').data;
  // Al-Si runs over odd temperatures from 577: its alpha boundaries end at 659, beta at 1421.
  std::vector<frame::Point> last = TraceBoundaries(eutectic, alSi.passes[1], nullptr);
  EXPECT_EQ(last[0].y, frame::TemperatureToY(eutectic.scale, 659.0f));
  EXPECT_EQ(last[1].y, frame::TemperatureToY(eutectic.scale, 659.0f));
  EXPECT_EQ(last[2].y, frame::TemperatureToY(eutectic.scale, 1421.0f));

  // Tracing uses the object's current scale, so the matching diagram is drawn before its data is
  // traced. The reference taken above still refers to the same object.
  drawn.Draw('b', "1");
  const DiagramData& agCu = *DiagramOf('b').data;
  last = TraceBoundaries(eutectic, agCu.passes[1], nullptr);
  EXPECT_EQ(last[1].y, frame::TemperatureToY(eutectic.scale, 962.0f));
  EXPECT_EQ(last[2].y, frame::TemperatureToY(eutectic.scale, 962.0f));
  // The alpha liquidus goes on in its upper part to 1085, where it meets the solidus.
  EXPECT_EQ(last[3].y, frame::TemperatureToY(eutectic.scale, 1085.0f));
  EXPECT_NEAR(last[3].x, last[0].x, 1.0f);

  drawn.Draw('g', "1");
  const DiagramData& cdZn = *DiagramOf('g').data;
  last = TraceBoundaries(eutectic, cdZn.passes[2], nullptr);
  EXPECT_EQ(last[0].y, frame::TemperatureToY(eutectic.scale, 321.0f));
}

TEST(EutecticDiagram, EveryPassStartsWithADotPerBoundary) {
  DrawnDiagram drawn;
  Eutectic& eutectic = drawn.eutectic();
  SetUpView(eutectic, "b", "1");
  // The scale is filled in by hand and no frame is drawn, which leaves the raster blank: every
  // light pixel counted below comes from the tracing.
  eutectic.scale = frame::DiagramScale{60.0f, 92.5f, 2.5f, 0.085f, 400.0f, 1400.0f, 0, 0, 0};
  constexpr TracedBoundary kTwo[] = {{{0.0f, 0.1f, -50.0f}}, {{0.0f, 0.0f, 90.0f}}};
  // The pass starts and ends at 1000 degrees, so each boundary has a single point. With the
  // highest power first, they are 0.1 × 1000 − 50 = 50 % and a constant 90 %, far enough apart for
  // two separate pixels.
  TraceBoundaries(eutectic, {1000.0f, 1000.0f, 1.0f, kTwo}, nullptr);
  int lit = 0;
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    for (int x = 0; x < frame::kRasterWidth; ++x) lit += drawn.Lit(x, y) ? 1 : 0;
  }
  EXPECT_EQ(lit, 2);
}

TEST(EutecticDiagram, ExtraBetaLinesOfAlSiAndAlGe) {
  DrawnDiagram drawn;
  const Eutectic& alSi = drawn.Draw('f', "2");
  // The vertical at 99.4 % from 500 to 1419 degrees.
  const int x = drawn.PixelRow(frame::CompositionToX(alSi.scale, 99.4f));
  for (float t = 500.0f; t <= 1419.0f; t += 10.0f) {
    EXPECT_TRUE(drawn.Lit(x, drawn.PixelRow(frame::TemperatureToY(alSi.scale, t)))) << t;
  }
  DrawnDiagram alGeDrawn;
  const Eutectic& alGe = alGeDrawn.Draw('j', "2");
  // 99.68 % falls at 80 + 249.2 = 329.2, column 329, one pixel left of the plot's edge at 330. The
  // edge line therefore can't stand in for a missing vertical.
  const int betaX = alGeDrawn.PixelRow(frame::CompositionToX(alGe.scale, 99.68f));
  for (float t = 300.0f; t <= 938.0f; t += 10.0f) {
    EXPECT_TRUE(alGeDrawn.Lit(betaX, alGeDrawn.PixelRow(frame::TemperatureToY(alGe.scale, t))))
        << t;
  }
}

}  // namespace
}  // namespace eutectic
