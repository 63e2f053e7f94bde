/*
 * Turns a pixel under the pointer into the keys a click there types. AnswerOfTargets tries the
 * plot first, then the choices, then the any-key answer, and the first that applies wins. Over a
 * plot, ValuesAtPixel inverts the scale, and the same two texts serve both the readout and the
 * keys, so a click types the values that are shown.
 */
#include "frame/services/pointer_targets.h"

#include <algorithm>
#include <cmath>

namespace frame {
namespace {

// Half up, as the screen rounds its coordinates; a value beyond any range stays far away.
std::int64_t RoundHalfUp(float value) {
  // 2.5 gives 3 and -2.5 gives -2. The limits come before the cast, because casting a float
  // outside the integer's range is undefined; the negated comparison also catches NaN, which ends
  // at the low limit.
  const float rounded = std::floor(value + 0.5f);
  if (!(rounded > -1.0e15f)) return static_cast<std::int64_t>(-1.0e15);
  if (!(rounded < 1.0e15f)) return static_cast<std::int64_t>(1.0e15);
  return static_cast<std::int64_t>(rounded);
}

// Bounds are rounded inwards, so a range from 0.5 to 99.5 accepts 1 to 99.
std::int64_t LowestWhole(float value) { return RoundHalfUp(std::ceil(value)); }
std::int64_t HighestWhole(float value) { return RoundHalfUp(std::floor(value)); }

// Within [lowest, highest]; a range without room (never a diagram's) gives its lowest.
std::int64_t KeepWithin(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
  // std::clamp requires lowest <= highest; this nesting is defined for any bounds.
  return std::max(lowest, std::min(value, highest));
}

// Where areas overlap, the earlier choice wins. The result points into `targets` and is valid only
// as long as its vector is unchanged.
const ChoiceTarget* ChoiceAt(const PointerTargets& targets, PicturePixel pixel) {
  for (const ChoiceTarget& choice : targets.choices) {
    if (choice.area.Contains(pixel.x, pixel.y)) return &choice;
  }
  return nullptr;
}

}  // namespace

PointedValues ValuesAtPixel(const PlotTarget& plot, PicturePixel pixel) {
  // With tMin 200, originY 180 and pxPerDegree 0.5, pixel row 100 gives 200 + 80 / 0.5 = 360
  // degrees.
  const float t = plot.tMin + (plot.originY - static_cast<float>(pixel.y)) / plot.pxPerDegree;
  const float c = (static_cast<float>(pixel.x) - plot.originX) / plot.pxPerPercent;
  PointedValues values;
  values.degrees = KeepWithin(RoundHalfUp(t), LowestWhole(plot.tMin), HighestWhole(plot.tMax));
  values.tenths =
      KeepWithin(RoundHalfUp(c * 10.0f), std::int64_t{0}, HighestWhole(plot.highestC * 10.0f));
  return values;
}

std::string DegreesText(std::int64_t degrees) { return std::to_string(degrees); }

std::string TenthsText(std::int64_t tenths) {
  // The sign is kept apart because -5 / 10 is 0 and would lose it: -5 gives "-0.5", 350 gives
  // "35.0".
  const std::string sign = tenths < 0 ? "-" : "";
  const std::int64_t size = tenths < 0 ? -tenths : tenths;
  return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

PointerAnswer AnswerOfTargets(const PointerTargets& targets, PicturePixel pixel,
                              std::size_t typedSoFar) {
  PointerAnswer answer;
  const std::string takeBack(typedSoFar, '\b');
  if (targets.plot && targets.plot->area.Contains(pixel.x, pixel.y)) {
    const PlotTarget& plot = *targets.plot;
    const PointedValues values = ValuesAtPixel(plot, pixel);
    const std::string degrees = DegreesText(values.degrees);
    const std::string tenths = TenthsText(values.tenths);
    answer.overPlot = true;
    // U+00B0, the degree sign, in UTF-8.
    answer.readout = degrees +
                     " \xC2\xB0"
                     "C, " +
                     tenths + " % " + plot.element;
    switch (plot.answer) {
      case PlotAnswer::temperatureThenComposition:
        answer.keys = takeBack + degrees + "\r" + tenths + "\r";
        break;
      case PlotAnswer::composition: answer.keys = takeBack + tenths + "\r"; break;
      case PlotAnswer::temperature: answer.keys = takeBack + degrees + "\r"; break;
    }
    return answer;
  }
  if (const ChoiceTarget* choice = ChoiceAt(targets, pixel)) {
    answer.keys = takeBack + choice->keys;
    return answer;
  }
  // Pixels outside the picture, such as a window's border, type nothing even at a wait for any
  // key.
  if (pixel.x >= 0 && pixel.x < kRasterWidth && pixel.y >= 0 && pixel.y < kRasterHeight)
    answer.keys = targets.anyKey;
  return answer;
}

}  // namespace frame
