#pragma once

// The phase boundaries of the nine eutectic diagrams, as polynomial fits of composition (weight
// percent of the right-hand element) against temperature. The drawing and the classification
// of points use the same coefficients, except where a diagram says otherwise.

namespace eutectic {

// C(T) = c2 T^2 + c1 T + c0, evaluated in single precision as (c2 T + c1) T + c0.
struct Boundary {
  float c2;
  float c1;
  float c0;
};

inline float CompositionAt(const Boundary& boundary, float t) {
  return (boundary.c2 * t + boundary.c1) * t + boundary.c0;
}

inline constexpr Boundary Constant(float c0) { return {0.0f, 0.0f, c0}; }

// clang-format off

// A-B general (a) and Bi-Sn (c).
namespace general {
//                                       c2            c1             c0
inline constexpr Boundary alphaSolvus  {0.0005233f,   0.0646f,       0.1231f};
inline constexpr Boundary betaSolvus   {0.0f,        -0.011f,       99.82f};
inline constexpr Boundary betaLiquidus {0.0f,         0.3014f,      18.15f};
inline constexpr Boundary betaSolidus  {0.000192f,   -0.0662f,     103.84f};
inline constexpr Boundary alphaLiquidus{-0.00107f,   -0.2367f,     113.0f};
inline constexpr Boundary alphaSolidus {0.0f,        -0.2062f,      47.49f};
}  // namespace general

// Ag-Cu (b): the axis measures silver; alpha is the copper-rich solid.
namespace agcu {
inline constexpr Boundary alphaSolvus       {1.7336E-05f,   -0.00205995f,  -0.890391f};
inline constexpr Boundary betaSolvus        {-5.82566E-05f,  0.0481485f,   89.0728f};
inline constexpr Boundary alphaSolidus      {-0.000117733f,  0.194584f,   -72.3543f};
inline constexpr Boundary betaSolidus       {0.0f,           0.0480488f,   53.6595f};
inline constexpr Boundary betaLiquidus      {-0.000362624f,  0.781194f,  -315.987f};
inline constexpr Boundary alphaLiquidus     {0.0f,          -0.26168f,    276.201f};
inline constexpr Boundary alphaLiquidusUpper{0.000564267f,  -1.34829f,    798.583f};
}  // namespace agcu

// Pb-Sb (d).
namespace pbsb {
inline constexpr Boundary betaSolvus   {0.0f,          -0.0187762f,     100.473f};
inline constexpr Boundary alphaSolvus  {0.000128732f,  -0.024192f,        1.5118f};
inline constexpr Boundary alphaLiquidus{0.0f,          -0.146878f,       48.0873f};
inline constexpr Boundary alphaSolidus {0.0f,          -0.0441165f,      14.7551f};
inline constexpr Boundary betaLiquidus {0.000412281f,  -0.133848f,       19.6115f};
inline constexpr Boundary betaSolidus  {1.25705E-05f,  -0.0001503786f,   94.9801f};
}  // namespace pbsb

// Pb-Sn (e).
namespace pbsn {
inline constexpr Boundary alphaSolvus  {0.000736596f,  -0.041687f,    2.51351f};
inline constexpr Boundary betaSolvus   {0.0f,          -0.013622f,  100.035f};
inline constexpr Boundary betaLiquidus {0.0f,           0.752402f,  -74.8309f};
inline constexpr Boundary betaSolidus  {0.0f,           0.0525335f,  87.7312f};
inline constexpr Boundary alphaLiquidus{0.0f,          -0.430785f,  141.735f};
inline constexpr Boundary alphaSolidus {-0.000463196f,  0.108747f,   14.4331f};
}  // namespace pbsn

// Al-Si (f). Beta is nearly pure silicon: the drawing shows it as one vertical line, the
// classification as the compositions 99.83 above the eutectic and 99.8 below it.
namespace alsi {
inline constexpr Boundary alphaSolvus  {0.0f,           0.00504476f, -1.28594f};
inline constexpr Boundary alphaLiquidus{0.0f,          -0.153406f,  101.421f};
inline constexpr Boundary alphaSolidus {0.0f,          -0.0201449f,  13.3212f};
inline constexpr Boundary betaLiquidus {6.623171E-05f, -0.0308928f,   9.34814f};
inline constexpr Boundary betaSolidus = Constant(99.83f);
inline constexpr Boundary betaSolvus = Constant(99.8f);
}  // namespace alsi

// Cd-Zn (g).
namespace cdzn {
inline constexpr Boundary betaSolvus        {0.0f,          -0.012043f,   101.233f};
inline constexpr Boundary alphaSolvus       {0.0f,           0.010258f,    -0.179637f};
inline constexpr Boundary betaSolidus       {0.0001779f,    -0.110025f,   114.822f};
inline constexpr Boundary betaLiquidus      {0.00555875f,   -2.75959f,    358.183f};
inline constexpr Boundary betaLiquidusUpper {-0.00292893f,   2.70757f,   -521.52f};
inline constexpr Boundary alphaLiquidus     {0.00333414f,   -2.26263f,    382.992f};
inline constexpr Boundary alphaSolidus      {0.0f,          -0.0439289f,   14.0237f};
}  // namespace cdzn

// Ag-Ge (h). Beta is pure germanium on the right edge: no beta boundary is drawn, and the
// classification takes it as 99.9.
namespace agge {
inline constexpr Boundary alphaSolvus       {0.0f,           0.0144281f,  -2.93312f};
inline constexpr Boundary alphaSolidus      {0.0f,          -0.0215047f,  20.5298f};
inline constexpr Boundary alphaLiquidus     {0.0f,          -0.0601276f,  57.8457f};
inline constexpr Boundary alphaLiquidusUpper{-8.527861E-05f, 0.0911747f,  -8.51894f};
inline constexpr Boundary betaLiquidus      {0.000911051f,  -1.16803f,   392.919f};
inline constexpr Boundary betaSide = Constant(99.9f);
}  // namespace agge

// Al-Ge (j). The drawing shows the beta side as the constant 99.68; the classification uses
// a fitted beta solidus and solvus instead.
namespace alge {
inline constexpr Boundary alphaLiquidus{-0.000430653f,  0.252205f,    22.952f};
inline constexpr Boundary alphaSolidus {0.0f,          -0.0257984f,   17.1247f};
inline constexpr Boundary betaLiquidus {4.25444E-05f,   0.031857f,    32.0825f};
inline constexpr Boundary alphaSolvus  {2.17572E-05f,   0.015768f,    -4.6645f};
inline constexpr Boundary betaSideDrawn = Constant(99.68f);
inline constexpr Boundary betaSolidus  {3.4354E-06f,   -0.00409995f, 100.807f};
inline constexpr Boundary betaSolvus   {0.0f,          -0.00253726f, 100.745f};
}  // namespace alge

// clang-format on

}  // namespace eutectic
