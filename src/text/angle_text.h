#pragma once

#include <cstddef>
#include <string>

#include "text/number_text.h"

namespace ostrel {

// The numbers of an angle split into degrees, minutes and seconds.
struct DmsValues {
  double Degrees = 0;
  double Minutes = 0;
  double Seconds = 0;
  double TotalMinutes = 0;  // Degrees * 60 + Minutes
  double TotalSeconds = 0;  // Degrees * 3600 + Minutes * 60 + Seconds
};

// The working texts of the last splitting or formatting call, which writers
// read right after it. Each caller owns its own instance.
struct DmsParts {
  std::string Degrees;
  std::string Minutes;
  std::string Seconds;
  double TotalMinutes = 0;
  double TotalSeconds = 0;
};

// Splits an angle in radians into whole degrees, whole minutes and seconds
// (seconds kept to 15 significant digits), carrying 59.999995 seconds or
// minutes into the next unit and clearing values below 0.000005. Returns the
// packed value (D * 10000 + M * 100 + S) with the angle's sign. Allocates
// nothing: the engine's hot paths use this form.
double SplitAngleValues(double radians, DmsValues& values);

// The same, filling the texts of DmsParts with the number texts of D, M, S.
double SplitAngle(double radians, DmsParts& parts);

}  // namespace ostrel

namespace ostrel {

// Latitude-longitude notations (input 0..4, output 0..3).
enum LatLongNotation : int {
  PackedDms = 0,      // DDMMSS.ss
  DottedDms = 1,      // DD.MMSSss
  SpacedDms = 2,      // DD MM SS.ss
  DecimalDegrees = 3, // DD.ddddddd
  DegreesDecimalMinutes = 4  // DDMM.mmm (input only)
};

// Formats a packed DDMMSS value with the seconds decimals of the accuracy row,
// at least six digits before the point; fills Degrees, Minutes and Seconds.
std::string FormatPackedAngle(double packed, int accuracy, DmsParts& parts);

// Fills parts as FormatPackedAngle(SplitAngle(radians, parts), accuracy,
// parts) does, without making SplitAngle's texts, which FormatPackedAngle
// replaces at once.
void SplitAngleToParts(double radians, int accuracy, DmsParts& parts);

// Reads a latitude or longitude written in a notation; returns radians. For
// the packed notations fills Degrees, Minutes and Seconds with D, M, S.
double AngleFromNotation(double value, int notation, DmsParts& parts);

// Room for the text of WriteLatLong.
inline constexpr std::size_t LatLongTextCapacity = NumberTextCapacity + 16;

// An angle in radians written in an output notation at the accuracy row;
// nothing for a notation that is not an output notation.
std::string FormatLatLong(double radians, int notation, int accuracy);
// The same text written to out (LatLongTextCapacity bytes); returns its length.
std::size_t WriteLatLong(char* out, double radians, int notation, int accuracy);

}  // namespace ostrel
