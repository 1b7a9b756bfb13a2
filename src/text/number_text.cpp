#include "text/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "text/fifteen_digits.h"

namespace ostrel {

namespace {

using namespace fifteen_digits;

// The 15 significant digits of value and its decimal exponent.
struct Digits {
  char digits[16];
  int count;     // significant digits kept, trailing zeros removed
  int exponent;  // value = 0.d1d2... x 10^(exponent + 1)
  bool negative;
};

Digits SignificantDigits(double value) {
  Digits d{};
  d.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (InScaledRange(magnitude)) {
    Scaled s = ScaleTo15Digits(magnitude);
    if (s.n == Beyond15Digits) {
      s.n = Lowest15Digits;
      --s.k;
    }
    std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<std::int64_t>(s.n));
    d.count = 15;
    d.exponent = 14 - s.k;
  } else {
    char buffer[32];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const char* p = buffer + (d.negative ? 1 : 0);
    const char* e = std::find(p, static_cast<const char*>(result.ptr), 'e');
    for (; p < e; ++p) {
      if (*p != '.') d.digits[d.count++] = *p;
    }
    std::from_chars(e + 1 + (e[1] == '+'), result.ptr, d.exponent);
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Decimal exponents from which the text of a number takes the exponent form.
constexpr int PlainExponentLimit = 21;

constexpr double PowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Below this a whole number has at most 15 digits, so the text of n / 10^k is
// n's digits with the point set k places from the right (every decimal of at
// most 15 significant digits survives the trip through a double).
constexpr double ExactWholeLimit = 1e15;

// The digits of a whole number |n| < 10^15, at least decimals + 1 of them,
// with the point set before the last decimals (none for 0).
std::size_t WriteWhole(char* out, double n, int decimals) {
  long long whole = static_cast<long long>(n);
  char* p = out;
  if (whole < 0) {
    *p++ = '-';
    whole = -whole;
  }
  // The digits go straight to their place; the point is then let in.
  const int count = static_cast<int>(std::to_chars(p, p + 24, whole).ptr - p);
  if (count > decimals) {
    if (decimals == 0) return static_cast<std::size_t>(p + count - out);
    const int before = count - decimals;
    for (int i = count; i > before; --i) p[i] = p[i - 1];
    p[before] = '.';
    return static_cast<std::size_t>(p + count + 1 - out);
  }
  // Below 1: "0", the point, then zeros up to the digits.
  const int shift = decimals + 2 - count;
  for (int i = count - 1; i >= 0; --i) p[i + shift] = p[i];
  p[0] = '0';
  p[1] = '.';
  for (int i = 2; i < shift; ++i) p[i] = '0';
  return static_cast<std::size_t>(p + decimals + 2 - out);
}

}  // namespace

std::size_t WriteRoundedDecimals(char* out, double value, int decimals) {
  const double scale = PowersOfTen[decimals];
  const double n = std::floor(value * scale + 0.5);
  if (std::fabs(n) < ExactWholeLimit) return WriteWhole(out, n, decimals);
  std::size_t length = WriteNumberText(out, n / scale);
  if (decimals == 0) return length;
  const char* point = static_cast<const char*>(std::memchr(out, '.', length));
  int have = 0;
  if (point == nullptr) {
    out[length++] = '.';
  } else {
    have = static_cast<int>(out + length - point - 1);
  }
  for (; have < decimals; ++have) out[length++] = '0';
  return length;
}

std::size_t WriteToAccuracy(char* out, double value, int accuracy) {
  switch (accuracy) {
    case 0: return WriteRoundedDecimals(out, value, 3);
    case 1: return WriteRoundedDecimals(out, value, 2);
    case 2: return WriteRoundedDecimals(out, value, 1);
    case 3: return WriteRoundedDecimals(out, value, 0);
    default: break;
  }
  const double unit = accuracy == 4 ? 10 : 100;
  const double n = unit * std::floor(value / unit + 0.5);
  if (std::fabs(n) < ExactWholeLimit) return WriteWhole(out, n, 0);
  return WriteNumberText(out, n);
}

bool FitsToAccuracy(double value, int accuracy) {
  if (!std::isfinite(value)) return false;
  double rounded = 0;
  if (accuracy >= 0 && accuracy <= 3) {
    const double scale = PowersOfTen[3 - accuracy];
    const double n = std::floor(value * scale + 0.5);
    if (std::fabs(n) < ExactWholeLimit) return true;
    rounded = n / scale;
  } else {
    const double unit = accuracy == 4 ? 10 : 100;
    rounded = unit * std::floor(value / unit + 0.5);
  }
  // The number text takes the exponent form from 10^21 (after its rounding to
  // 15 significant digits) on.
  return std::isfinite(rounded) && std::fabs(RoundToNumberText(rounded)) < 1e21;
}

std::string FormatToAccuracy(double value, int accuracy) {
  char buffer[NumberTextCapacity];
  return std::string(buffer, WriteToAccuracy(buffer, value, accuracy));
}

std::size_t WriteNumberText(char* out, double value) {
  if (value == 0 || !std::isfinite(value)) {
    out[0] = '0';
    return 1;
  }
  const Digits d = SignificantDigits(value);
  char* p = out;
  if (d.negative) *p++ = '-';
  if (d.exponent <= -PlainExponentLimit || d.exponent >= PlainExponentLimit) {
    // Far outside any survey value: the short exponent form keeps the text
    // within NumberTextCapacity.
    *p++ = d.digits[0];
    if (d.count > 1) {
      *p++ = '.';
      std::memcpy(p, d.digits + 1, d.count - 1);
      p += d.count - 1;
    }
    *p++ = 'E';
    *p++ = d.exponent < 0 ? '-' : '+';
    p = std::to_chars(p, p + 8, d.exponent < 0 ? -d.exponent : d.exponent).ptr;
  } else if (d.exponent < 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > d.exponent; --i) *p++ = '0';
    std::memcpy(p, d.digits, d.count);
    p += d.count;
  } else {
    const int whole = d.exponent + 1;
    for (int i = 0; i < whole; ++i) *p++ = i < d.count ? d.digits[i] : '0';
    if (d.count > whole) {
      *p++ = '.';
      std::memcpy(p, d.digits + whole, d.count - whole);
      p += d.count - whole;
    }
  }
  return static_cast<std::size_t>(p - out);
}

std::string NumberText(double value) {
  char buffer[NumberTextCapacity];
  return std::string(buffer, WriteNumberText(buffer, value));
}

double RoundToNumberText(double value) {
  const double magnitude = std::fabs(value);
  if (InScaledRange(magnitude)) {
    const double rounded = RoundMagnitude(magnitude);
    return value < 0 ? -rounded : rounded;
  }
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  double rounded = 0;
  std::from_chars(buffer, result.ptr, rounded);
  return rounded;
}

}  // namespace ostrel
