// Beta precipitating in the solid alpha grains below the solvus: dark particles at the
// junctions of the grain boundaries, and boundaries that thicken as beta forms along them.

#include "solidify/precipitation.h"

#include <array>

#include "frame/screen/drawing_space.h"
#include "solidify/cooling.h"
#include "solidify/grain_growth.h"

namespace solidify {
namespace {

using frame::ScaleX;
using frame::ScaleY;

struct Corner {
  float x;
  float y;
};

using Triangle = std::array<Corner, 3>;

// The four particles at particle stage n, corners moving along the boundaries that meet at
// their junctions: A at (478, 293), B at (461, 313), C at (509, 267), D at (516, 317).
std::array<Triangle, 4> Particles(float n) {
  // clang-format off
  return {{
      {{{478.0f + n, 293.0f},
        {478.0f - n, 293.0f - n},
        {727.05f - 0.85f * (293.0f + n), 293.0f + n}}},
      {{{478.0f - n - 28.0f, 313.0f},
        {727.05f - 0.85f * (313.0f - n), 313.0f - n},
        {0.441176f * (313.0f + n) + 322.9121f, 313.0f + n}}},
      {{{0.772727f * (267.0f - n) + 302.6814f, 267.0f - n},
        {704.1157f - 0.730769f * (267.0f + n), 267.0f + n},
        {478.0f + n + 31.0f, 267.0f}}},
      {{{1.083333f * (317.0f - n) + 172.5834f, 317.0f - n},
        {1593.8f - 3.4f * (317.0f - n), 317.0f - n},
        {604.0553f - 0.277778f * (317.0f + n), 317.0f + n}}},
  }};
  // clang-format on
}

// The grain boundaries shifted by the boundary stage w, so that drawn at w = 0, 1 and 2 they
// thicken.
// clang-format off
constexpr std::array<SlidingLine, 13> kThickenedBoundaries{{
    //  x1    per w    y1    per w      x2    per w    y2    per w
    {451.0f,  0.0f, 265.0f, -1.0f,   478.0f,  1.0f, 293.0f,  0.0f},
    {478.0f,  1.0f, 293.0f,  0.0f,   461.0f,  1.0f, 313.0f,  0.0f},
    {461.0f,  1.0f, 313.0f, -1.0f,   451.0f,  0.0f, 313.0f, -1.0f},
    {461.0f,  1.0f, 313.0f,  1.0f,   470.0f,  1.0f, 334.0f,  0.0f},
    {478.0f,  0.0f, 293.0f, -1.0f,   490.0f,  0.0f, 293.0f, -1.0f},
    {490.0f,  1.0f, 293.0f,  0.0f,   509.0f,  1.0f, 267.0f,  0.0f},
    {509.0f,  0.0f, 267.0f,  1.0f,   524.0f,  0.0f, 267.0f,  1.0f},
    {524.0f, -1.0f, 267.0f,  0.0f,   531.0f, -1.0f, 251.0f,  0.0f},
    {509.0f,  1.0f, 267.0f,  0.0f,   497.0f,  1.0f, 251.0f,  0.0f},
    {524.0f, -1.0f, 267.0f,  0.0f,   549.0f,  0.0f, 281.0f,  1.0f},
    {490.0f,  1.0f, 293.0f,  0.0f,   516.0f,  1.0f, 317.0f,  0.0f},
    {516.0f,  1.0f, 317.0f,  0.0f,   511.0f,  1.0f, 334.0f,  0.0f},
    {516.0f,  1.0f, 317.0f,  0.0f,   549.0f,  0.0f, 307.0f,  1.0f},
}};
// clang-format on

void DrawSide(Solidify& solidify, const Corner& from, const Corner& to) {
  solidify.screen.DrawLine(ScaleX(from.x), ScaleY(from.y), ScaleX(to.x), ScaleY(to.y),
                           frame::kBackground);
}

// Each particle as its three sides; the outlines of earlier stages stay, so the nested
// triangles read as dark particles.
void DrawParticles(Solidify& solidify, float n) {
  for (const Triangle& triangle : Particles(n)) {
    DrawSide(solidify, triangle[0], triangle[1]);
    DrawSide(solidify, triangle[0], triangle[2]);
    DrawSide(solidify, triangle[1], triangle[2]);
  }
}

bool IsParticleStage(float t) { return t == 90.0f || t == 67.5f || t == 45.0f || t == 22.5f; }

bool IsBoundaryStage(float t) { return t == 90.0f || t == 45.0f || t == 0.0f; }

}  // namespace

void PrecipitateBeta(Solidify& solidify) {
  frame::ScreenServices& screen = solidify.screen;
  float n = 0.0f;
  for (float t = 90.0f; t >= 0.0f; t -= 0.5f) {
    if (IsParticleStage(t)) {
      // Two points of the cooling curve, each one advance ahead of its pen.
      for (int point = 0; point < 2; ++point) {
        screen.PlotPoint(ScaleX(solidify.curveX + solidify.curveAdvance),
                         TemperatureY(solidify, solidify.curveT), frame::kForeground);
        solidify.curveT -= solidify.curveDrop;
        solidify.curveX += solidify.curveAdvance;
      }
      DrawParticles(solidify, n);
      screen.Delay(75);
      n = n + 1.0f;
    }
    if (t < solidify.curveT) CurvePoint(solidify);
    if (IsBoundaryStage(t)) DrawSlidingLines(solidify, kThickenedBoundaries, (90.0f - t) / 45.0f);
    const float y = TemperatureY(solidify, t);
    if (NearestIsMultiple(t, 15.0f)) MoveTemperatureArrow(solidify, y);
    if (NearestIsMultiple(t, 50.0f)) MarkAlloyLine(solidify, y);
    screen.Delay(75);
  }
}

}  // namespace solidify
