#include "text/angle_text.h"

#include <cmath>

#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {

namespace {
constexpr double CarryThreshold = 59.999995;
constexpr double ZeroThreshold = 0.000005;
}  // namespace

double SplitAngleValues(double radians, DmsValues& v) {
  const double sign = radians < 0 ? -1.0 : 1.0;
  const double d = std::fabs(radians * DegreesPerRadian);
  double degrees = std::floor(d);
  double minutes = std::floor((d - degrees) * 60);
  // The seconds pass through their number text, so they keep 15 significant digits.
  double seconds = RoundToNumberText(((d - degrees) * 60 - minutes) * 60);
  if (seconds >= CarryThreshold) {
    seconds -= 60;
    minutes += 1;
  }
  if (minutes >= CarryThreshold) {
    minutes -= 60;
    degrees += 1;
  }
  if (minutes < ZeroThreshold) minutes = 0;
  if (seconds < ZeroThreshold) seconds = 0;
  v.Degrees = degrees;
  v.Minutes = minutes;
  v.Seconds = seconds;
  v.TotalMinutes = degrees * 60 + minutes;
  v.TotalSeconds = degrees * 3600 + minutes * 60 + seconds;
  return (degrees * 10000 + minutes * 100 + seconds) * sign;
}

double SplitAngle(double radians, DmsParts& parts) {
  DmsValues v;
  const double packed = SplitAngleValues(radians, v);
  parts.Degrees = NumberText(v.Degrees);
  parts.Minutes = NumberText(v.Minutes);
  parts.Seconds = NumberText(v.Seconds);
  parts.TotalMinutes = v.TotalMinutes;
  parts.TotalSeconds = v.TotalSeconds;
  return packed;
}

}  // namespace ostrel
