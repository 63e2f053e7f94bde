#pragma once

#include <string>
#include <string_view>

namespace frame {

// The screen the programs are laid out for, in pixels.
inline constexpr float screenWidth = 640.0f;
inline constexpr float screenHeight = 200.0f;
inline constexpr int graphicsMode = static_cast<int>(screenHeight / 100.0f);

// The virtual drawing space is 640 wide and 400 high; these map it onto the screen.
inline float ScaleX(float x) { return screenWidth * x / 640.0f; }
inline float ScaleY(float y) { return screenHeight * y / 400.0f; }

// The virtual height that moves a virtual y by exactly `pixels` pixels.
inline float PixelStep(float pixels) { return 400.0f * pixels / screenHeight; }

// v rounded to a whole number, halves upwards, in double precision.
float RoundWhole(double v);

// v rounded to one decimal place, in double precision with a rounding constant a hair above
// one half.
float RoundTenth(double v);

// A number as the programs letter it: a sign position (blank or minus), then the magnitude
// correctly rounded to at most 7 significant digits, with no trailing zeros in the fraction
// and no zero before the point. Magnitudes from 10^7 up, or below 0.0001, take an exponent.
std::string NumberText(float v);

// Repairs the texts that an imprecise number conversion gives for a few tenths.
std::string FixTenthText(std::string_view text);

// Checks a typed number that has one blank put in front of it: a lower-case l is read as the
// digit 1 and an upper-case O as 0 (repaired in the text); any other character but digits and
// points is an entry error. Returns the entry-error flag: 1 for an error, else 0.
int CheckTypedNumber(std::string& text);

// The value of a checked typed number: its digits up to a second decimal point, in double
// precision; an empty text is 0.
double TypedValue(std::string_view text);

// The angle, in radians, whose cosine is v.
float ArcCos(float v);

}  // namespace frame
