#include "text/angle_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "text/constants.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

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

// The text of FormatPackedAngle and its pieces, all within the room they
// were written in. Degrees has no sign and no leading zeros; Whole has the sign.
struct PackedAngleText {
  std::string_view Whole;
  std::string_view Degrees;
  std::string_view Minutes;
  std::string_view Seconds;
  bool Negative = false;
};

PackedAngleText WritePackedAngle(char (&room)[PackedAngleRoom], double packed, int accuracy) {
  const double magnitude = std::fabs(packed);
  const int decimals = accuracy >= 0 && accuracy <= 4 ? 5 - accuracy : 0;
  // Room for the sign and the zeros that make six digits before the point.
  char* t = room + 8;
  std::size_t length = WriteRoundedDecimals(t, magnitude, decimals);
  std::size_t point = PointPosition(t, length, decimals);
  // Seconds that rounding lifts to 60 become the next minute, and such a
  // minute of 60 the next degree: 45 20 60.0000 is no angle a reader expects.
  if (point >= 2 && t[point - 2] >= '6' && std::fmod(magnitude, 100) < 60) {
    const double rounded =
        std::floor(magnitude * std::pow(10.0, decimals) + 0.5) / std::pow(10.0, decimals);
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
  PackedAngleText text;
  const std::string_view whole(t, length);
  text.Degrees = whole.substr(0, point - 4);
  while (text.Degrees.size() > 1 && text.Degrees.front() == '0') text.Degrees.remove_prefix(1);
  text.Minutes = whole.substr(point - 4, 2);
  text.Seconds = whole.substr(point - 2);
  // A value that rounds to zero has no sign.
  text.Negative = packed < 0 && !AllZero(whole);
  if (text.Negative) {
    *--t = '-';
    ++length;
  }
  text.Whole = std::string_view(t, length);
  return text;
}

void AssignParts(const PackedAngleText& text, DmsParts& parts) {
  parts.Degrees.clear();
  if (text.Negative) parts.Degrees.push_back('-');
  parts.Degrees.append(text.Degrees.data(), text.Degrees.size());
  parts.Minutes.assign(text.Minutes);
  parts.Seconds.assign(text.Seconds);
}

}  // namespace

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
  AssignParts(WritePackedAngle(room, packed, accuracy), parts);
}

std::string FormatPackedAngle(double packed, int accuracy, DmsParts& parts) {
  char room[PackedAngleRoom];
  const PackedAngleText text = WritePackedAngle(room, packed, accuracy);
  AssignParts(text, parts);
  return std::string(text.Whole);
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

std::size_t WriteLatLong(char* out, double radians, int notation, int accuracy) {
  if (notation == DecimalDegrees) {
    const double degrees = radians * DegreesPerRadian;
    // Halves away from zero, and no sign on a value that rounds to zero.
    const std::size_t length = WriteRoundedDecimals(out + 1, std::fabs(degrees), 7);
    if (degrees < 0 && !AllZero(std::string_view(out + 1, length))) {
      out[0] = '-';
      return length + 1;
    }
    std::memmove(out, out + 1, length);
    return length;
  }
  if (notation != PackedDms && notation != DottedDms && notation != SpacedDms) return 0;
  DmsValues values;
  const double packed = SplitAngleValues(radians, values);
  char room[PackedAngleRoom];
  const PackedAngleText text = WritePackedAngle(room, packed, accuracy);
  char* p = out;
  const auto put = [&p](std::string_view part) {
    std::memcpy(p, part.data(), part.size());
    p += part.size();
  };
  if (text.Negative) *p++ = '-';
  put(text.Degrees);
  if (notation == PackedDms) {
    put(text.Minutes);
    put(text.Seconds);
  } else if (notation == DottedDms) {
    *p++ = '.';
    put(text.Minutes);
    put(text.Seconds.substr(0, 2));
    if (text.Seconds.size() > 3) put(text.Seconds.substr(3));
  } else {
    *p++ = ' ';
    put(text.Minutes);
    *p++ = ' ';
    put(text.Seconds);
  }
  return static_cast<std::size_t>(p - out);
}

std::string FormatLatLong(double radians, int notation, int accuracy) {
  char text[LatLongTextCapacity];
  return std::string(text, WriteLatLong(text, radians, notation, accuracy));
}

}  // namespace ostrel
