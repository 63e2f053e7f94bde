/*
 * Draws phase diagrams straight through the drawing functions, without playing the program, and
 * checks the view geometry, the lit pixels, the scale and the invariant table. DrawnDiagram owns
 * the screen and the Lindor state that draws on it; Draw sets up the view, then the frame, then
 * the diagram. That state outlives a drawing, which the carry-over test relies on, while the
 * TracePass tests replace the scale by hand to get round numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/screen/drawing_space.h"
#include "lindor/diagram_frame.h"
#include "lindor/lindor.h"
#include "lindor/view_setup.h"
#include "replay/scripted_run.h"

namespace lindor {
namespace {

// A screen with a diagram drawn as the program draws it for a view.
class DrawnDiagram {
 public:
  DrawnDiagram() : lindor_(run_.Screen()) {}

  // The letter must not be empty, as its first character picks the diagram. Calling this again
  // draws with the same Lindor, so whatever a diagram does not rewrite stays from the one before.
  Lindor& Draw(std::string_view letter, std::string_view view) {
    SetUpView(lindor_, letter, view);
    DrawDiagramFrame(lindor_);
    DrawDiagram(lindor_, letter[0]);
    return lindor_;
  }
  bool Lit(int x, int y) const { return run_.Screen().Picture().Pixel(x, y); }
  Lindor& lindor() { return lindor_; }

 private:
  // Declared before lindor_ because members are built in this order and lindor_ is constructed
  // from this run's screen. The run is never started; it only supplies the screen.
  replay::ScriptedRun run_{""};
  Lindor lindor_;
};

TEST(LindorDiagram, ViewsPlaceThePlotAndTheAxisLabels) {
  struct Case {
    const char* view;
    float left, right, top, bottom, axisLabelY;
  };
  const Case cases[] = {{"1", 60, 310, 7.5f, 92.5f, 198},
                        {"2", 80, 330, 7.5f, 92.5f, 328},
                        {"3", 80, 330, 12.5f, 97.5f, 208}};
  for (const Case& c : cases) {
    DrawnDiagram drawn;
    SetUpView(drawn.lindor(), "b", c.view);
    const frame::ViewGeometry view = drawn.lindor().view;
    EXPECT_EQ(view.plotLeft, c.left);
    EXPECT_EQ(view.plotRight, c.right);
    EXPECT_EQ(view.plotTop, c.top);
    EXPECT_EQ(view.plotBottom, c.bottom);
    EXPECT_EQ(view.axisLabelY, c.axisLabelY);
    // Ten steps span the plot in each view: 10 * 25 = 250 across and 10 * 8.5 = 85 down.
    EXPECT_EQ(view.gridStepX, 25.0f);
    EXPECT_EQ(view.gridStepY, 8.5f);
  }
}

TEST(LindorDiagram, GridOfView1SpansItsPlot) {
  DrawnDiagram drawn;
  drawn.Draw("b", "1");
  for (int x = 60; x <= 310; ++x) {
    EXPECT_TRUE(drawn.Lit(x, 8) && drawn.Lit(x, 93)) << x;  // rows 7.5 and 92.5
  }
  for (int y = 8; y <= 93; ++y) EXPECT_TRUE(drawn.Lit(60, y) && drawn.Lit(310, y)) << y;
  EXPECT_FALSE(drawn.Lit(200, 7));
  EXPECT_FALSE(drawn.Lit(311, 50));
}

TEST(LindorDiagram, FeCSpansFivePercentWithItsEutectoidIsotherm) {
  DrawnDiagram drawn;
  const Lindor& lindor = drawn.Draw("e", "1");
  // 250 pixels for 5 % make 50 a percent, so 0.02 % lies one pixel right of the plot's left edge
  // at 60.
  EXPECT_EQ(frame::CompositionToX(lindor.scale, 5.0f), 310.0f);
  EXPECT_EQ(frame::CompositionToX(lindor.scale, 0.02f), 61.0f);
  // The 727 isotherm on pixel row 82 (81.7), from x 61 to 310.
  for (int x = 61; x <= 310; ++x) EXPECT_TRUE(drawn.Lit(x, 82)) << x;
  // The 1148 isotherm ends at the right edge.
  const int y1148 =
      static_cast<int>(std::floor(frame::TemperatureToY(lindor.scale, 1148.0f) + 0.5f));
  EXPECT_TRUE(drawn.Lit(310, y1148));
}

TEST(LindorDiagram, GeneralSolidusJoinsItsTwoPiecesAt451) {
  DrawnDiagram drawn;
  drawn.Draw("a", "1");
  // 450 degrees: 74.73 % at x 246.8; 451 degrees: 75.0 % at x 247.5; both on row 54.
  EXPECT_TRUE(drawn.Lit(247, 54));
  EXPECT_TRUE(drawn.Lit(248, 54));
}

TEST(LindorDiagram, FirstSegmentOfAPassIsASinglePoint) {
  DrawnDiagram drawn;
  Lindor& lindor = drawn.lindor();
  SetUpView(lindor, "b", "1");
  // 1000 degrees at 0.085 pixels each fill the plot's 85 rows, and 100 % at 2.5 its 250 columns.
  lindor.scale = frame::DiagramScale{60.0f, 92.5f, 2.5f, 0.085f, 700.0f, 1700.0f, 0, 0, 0};
  constexpr Curve kSloped[] = {{[](float t) { return t - 1000.0f; }}};
  // Start and end are equal, so the pass takes one step, at 50 %. The frame is not drawn, which
  // lets the count below cover the whole raster: a segment drawn from some earlier point would
  // light more than one pixel.
  TracePass(lindor, {1050.0f, 1050.0f, 1.0f, kSloped});
  int lit = 0;
  for (int y = 0; y < frame::kRasterHeight; ++y) {
    for (int x = 0; x < frame::kRasterWidth; ++x) lit += drawn.Lit(x, y) ? 1 : 0;
  }
  EXPECT_EQ(lit, 1);
}

TEST(LindorDiagram, PassInStepsOf3EndsAtTheLastStepWithinItsRange) {
  DrawnDiagram drawn;
  Lindor& lindor = drawn.lindor();
  SetUpView(lindor, "g", "1");
  lindor.scale = frame::DiagramScale{60.0f, 92.5f, 2.5f, 0.085f, 200.0f, 1200.0f, 0, 0, 0};
  constexpr Curve kConstant[] = {{[](float) { return 10.0f; }}};
  const std::vector<frame::Point> last = TracePass(lindor, {631.0f, 1065.0f, 3.0f, kConstant});
  // 631 + 144 * 3 = 1063; the next step, 1066, would pass 1065, so the end of the range itself is
  // not traced.
  EXPECT_EQ(last[0].y, frame::TemperatureToY(lindor.scale, 1063.0f));
}

TEST(LindorDiagram, InvariantRowsCarryOverFromDiagramToDiagram) {
  DrawnDiagram drawn;
  drawn.Draw("e", "1");
  Lindor& lindor = drawn.Draw("g", "1");
  // Au-Sb writes rows 1 and 2; row 3 is still Fe-C's eutectoid.
  EXPECT_EQ(InvariantRowAt(lindor, 1).invComposition, 25.0f);
  EXPECT_EQ(InvariantRowAt(lindor, 3).invComposition, 0.77f);
  EXPECT_EQ(InvariantRowAt(lindor, 3).invTemperature, 727.0f);
  // Equal to (0.77 - 0.02) / (5 - 0.02), the eutectoid's place between 0.02 % and the end of the
  // axis.
  EXPECT_EQ(InvariantRowAt(lindor, 3).invFraction, 0.1506024f);

  drawn.Draw("h", "1");
  drawn.Draw("g", "2");
  // Au-Sb leaves row 3 alone, so the zero comes from diagram h, drawn just before it.
  EXPECT_EQ(InvariantRowAt(lindor, 3).invComposition, 0.0f);

  // An isomorphous diagram marks row 1 as unused and leaves the rest.
  drawn.Draw("b", "1");
  EXPECT_EQ(InvariantRowAt(lindor, 1).invComposition, -1.0f);
  EXPECT_EQ(InvariantRowAt(lindor, 1).invTemperature, -1.0f);
  EXPECT_EQ(InvariantRowAt(lindor, 1).invFraction, 0.4505495f);
}

TEST(LindorDiagram, ScaleAdjustmentsOfAgPtAndView3) {
  DrawnDiagram drawn;
  const Lindor& lindor = drawn.Draw("f", "3");
  // Half the 0.085 of a 1000 degree axis: the 85 pixel plot covers 2000 degrees here, which puts
  // 2400 at the plot's top, 12.5.
  EXPECT_EQ(lindor.scale.pxPerDegree, 0.0425f);
  EXPECT_FLOAT_EQ(frame::TemperatureToY(lindor.scale, 2400.0f), 12.5f);
  EXPECT_EQ(lindor.scale.tempLabelShift, 10.0f);
  EXPECT_EQ(lindor.scale.tempLabelY, 15.0f + 6 * 34.0f);
}

}  // namespace
}  // namespace lindor
