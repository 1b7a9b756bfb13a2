#include "text/angle_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {

namespace {
constexpr double CarryThreshold = 59.999995;
constexpr double ZeroThreshold = 0.000005;

void AssignNumberText(std::string& text, double value) {
  char buffer[NumberTextCapacity];
  text.assign(buffer, WriteNumberText(buffer, value));
}

// The position of the point in a text of WriteRoundedDecimals, which is
// followed by exactly that many decimals except in the exponent form.
std::size_t PointPosition(const char* text, std::size_t length, int decimals) {
  const auto udecimals = static_cast<std::size_t>(decimals);
  if (decimals > 0 && length > udecimals && text[length - udecimals - 1] == '.') {
    return length - udecimals - 1;
  }
  const std::string_view view(text, length);
  const auto point = view.find('.');
  return point == std::string_view::npos ? length : point;
}

// Whether a number text shows zero: nothing but zeros and the point.
bool AllZero(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
}

// A packed text, the sign and the six-digit padding fit in this.
constexpr std::size_t PackedAngleRoom = NumberTextCapacity + 8;

// The text of FormatPackedAngle, written in room; fills the parts.
std::string_view WritePackedAngle(char (&room)[PackedAngleRoom], double packed, int accuracy,
                                  DmsParts& parts) {
  const double magnitude = std::fabs(packed);
  const int decimals = accuracy >= 0 && accuracy <= 4 ? 5 - accuracy : 0;
  // Room for the sign and the zeros that make six digits before the point.
  char* t = room + 8;
  std::size_t length = WriteRoundedDecimals(t, magnitude, decimals);
  std::size_t point = PointPosition(t, length, decimals);
  // Seconds that rounding lifts to 60 become the next minute, and such a
  // minute of 60 the next degree: 45 20 60.0000 is no angle a reader expects.
  if (point >= 2 && t[point - 2] >= '6' &&
      std::fmod(magnitude, 100) < 60) {
    const double rounded = std::floor(magnitude * std::pow(10.0, decimals) + 0.5) /
                           std::pow(10.0, decimals);
    const bool minuteCarries = std::fmod(std::floor(magnitude / 100), 100) == 59;
    length = WriteRoundedDecimals(t, rounded + 40 + (minuteCarries ? 4000 : 0), decimals);
    point = PointPosition(t, length, decimals);
  }
  if (decimals == 0) t[length++] = '.';
  while (point < 6) {
    *--t = '0';
    ++length;
    ++point;
  }
  const std::string_view whole(t, length);
  std::string_view degrees = whole.substr(0, point - 4);
  while (degrees.size() > 1 && degrees.front() == '0') degrees.remove_prefix(1);
  // A value that rounds to zero has no sign.
  const bool negative = packed < 0 && !AllZero(whole);
  parts.Degrees.clear();
  if (negative) parts.Degrees.push_back('-');
  parts.Degrees.append(degrees.data(), degrees.size());
  parts.Minutes.assign(whole.substr(point - 4, 2));
  parts.Seconds.assign(whole.substr(point - 2));
  if (negative) {
    *--t = '-';
    ++length;
  }
  return std::string_view(t, length);
}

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
  AssignNumberText(parts.Degrees, v.Degrees);
  AssignNumberText(parts.Minutes, v.Minutes);
  AssignNumberText(parts.Seconds, v.Seconds);
  parts.TotalMinutes = v.TotalMinutes;
  parts.TotalSeconds = v.TotalSeconds;
  return packed;
}

void SplitAngleToParts(double radians, int accuracy, DmsParts& parts) {
  DmsValues v;
  const double packed = SplitAngleValues(radians, v);
  parts.TotalMinutes = v.TotalMinutes;
  parts.TotalSeconds = v.TotalSeconds;
  char room[PackedAngleRoom];
  WritePackedAngle(room, packed, accuracy, parts);
}

std::string FormatPackedAngle(double packed, int accuracy, DmsParts& parts) {
  char room[PackedAngleRoom];
  return std::string(WritePackedAngle(room, packed, accuracy, parts));
}

double AngleFromNotation(double value, int notation, DmsParts& parts) {
  const double sign = value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
  double u = std::fabs(value);
  double degrees = 0;
  if (notation == DecimalDegrees) {
    degrees = u;
  } else if (notation == DegreesDecimalMinutes) {
    const double d = std::floor(u / 100);
    degrees = d + (u - 100 * d) / 60;
  } else {
    if (notation == DottedDms) u *= 10000;
    const double d = std::floor(u / 10000);
    const double m = std::floor((u - 10000 * d) / 100);
    const double s = u - (10000 * d + 100 * m);
    degrees = d + m / 60 + s / 3600;
    AssignNumberText(parts.Degrees, d);
    AssignNumberText(parts.Minutes, m);
    AssignNumberText(parts.Seconds, s);
  }
  return degrees * sign * RadiansPerDegree;
}

std::string FormatLatLong(double radians, int notation, int accuracy, DmsParts& parts) {
  if (notation == DecimalDegrees) {
    const double degrees = radians * DegreesPerRadian;
    char text[NumberTextCapacity + 1];
    // Halves away from zero, and no sign on a value that rounds to zero.
    std::size_t length = WriteRoundedDecimals(text + 1, std::fabs(degrees), 7);
    const std::string_view digits(text + 1, length);
    if (degrees < 0 && !AllZero(digits)) {
      text[0] = '-';
      return std::string(text, length + 1);
    }
    return std::string(digits);
  }
  if (notation != PackedDms && notation != DottedDms && notation != SpacedDms) return {};
  SplitAngleToParts(radians, accuracy, parts);
  // Room for the packed text and the two separators.
  char text[NumberTextCapacity + 16];
  char* p = text;
  const auto put = [&p](std::string_view part) {
    std::memcpy(p, part.data(), part.size());
    p += part.size();
  };
  const std::string_view seconds = parts.Seconds;
  put(parts.Degrees);
  if (notation == PackedDms) {
    put(parts.Minutes);
    put(seconds);
  } else if (notation == DottedDms) {
    *p++ = '.';
    put(parts.Minutes);
    put(seconds.substr(0, 2));
    if (seconds.size() > 3) put(seconds.substr(3));
  } else {
    *p++ = ' ';
    put(parts.Minutes);
    *p++ = ' ';
    put(seconds);
  }
  return std::string(text, p);
}

}  // namespace ostrel
