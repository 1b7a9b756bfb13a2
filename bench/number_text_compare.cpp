// Compares the number text functions of the program with the reference
// forms below (the straightforward ones they replaced, kept here only) on
// tens of millions of values: random magnitudes, seconds of arc, values on
// the rounding boundaries, exact halves at the 15th digit, and powers of ten.
// Any difference is printed and makes the exit status 1.
//   number_text_compare [millions of values per family]   (default 10)
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include "text/angle_text.h"
#include "text/constants.h"
#include "text/number_text.h"

namespace reference {

// Rounding through the correctly rounded scientific text with 14 decimals.
double RoundToNumberText(double value) {
  // Fourteen decimals in scientific form are 15 significant digits, rounded once by to_chars: 1/3
  // reads back as 0.333333333333333.
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  double rounded = 0;
  std::from_chars(buffer, result.ptr, rounded);
  return rounded;
}

// Significant digits without the point, their count, the decimal exponent of the first digit, and
// the sign.
struct Digits {
  char digits[16];
  int count;
  int exponent;
  bool negative;
};

Digits SignificantDigits(double value) {
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const char* p = buffer;
  Digits d{};
  d.negative = *p == '-';
  if (d.negative) ++p;
  const char* e = std::find(p, static_cast<const char*>(result.ptr), 'e');
  for (; p < e; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  // from_chars for integers takes no leading '+', so it is stepped over; trailing zeros are then
  // trimmed to one digit at least, so 1.50000000000000e+00 keeps 15.
  std::from_chars(e + 1 + (e[1] == '+'), result.ptr, d.exponent);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

std::size_t WriteNumberText(char* out, double value) {
  constexpr int PlainExponentLimit = 21;
  // Zero of either sign, infinities and NaN are all written as 0.
  if (value == 0 || !std::isfinite(value)) {
    out[0] = '0';
    return 1;
  }
  const Digits d = SignificantDigits(value);
  char* p = out;
  if (d.negative) *p++ = '-';
  // Exponents of 21 and up, or -21 and down, take the E form: 1.5e21 is written 1.5E+21.
  if (d.exponent <= -PlainExponentLimit || d.exponent >= PlainExponentLimit) {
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
    // The point is followed by one zero fewer than the exponent's magnitude: 1.234e-3 gives
    // 0.001234.
    for (int i = -1; i > d.exponent; --i) *p++ = '0';
    std::memcpy(p, d.digits, d.count);
    p += d.count;
  } else {
    // Exponent plus one digits precede the point, padded with zeros when the digits run out: 1.5e3
    // is written 1500.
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

constexpr double PowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Below 1e15 the rounded, scaled value is a whole number that long long holds exactly.
constexpr double ExactWholeLimit = 1e15;

// The point goes decimals places from the right, with zeros added on the left to keep one whole
// digit: n = 5 with 3 decimals gives 0.005.
std::size_t WriteWhole(char* out, double n, int decimals) {
  long long whole = static_cast<long long>(n);
  char* p = out;
  if (whole < 0) {
    *p++ = '-';
    whole = -whole;
  }
  char digits[24];
  const int count =
      static_cast<int>(std::to_chars(digits, digits + sizeof digits, whole).ptr - digits);
  const int shown = count > decimals ? count : decimals + 1;
  for (int i = 0; i < shown; ++i) {
    if (i == shown - decimals) *p++ = '.';
    const int k = i - (shown - count);
    *p++ = k < 0 ? '0' : digits[k];
  }
  return static_cast<std::size_t>(p - out);
}

std::size_t WriteRoundedDecimals(char* out, double value, int decimals) {
  const double scale = PowersOfTen[decimals];
  // Halves round toward positive infinity: 0.0625 with 3 decimals scales to 62.5, becomes 63 and
  // is written 0.063, while -62.5 would become -62.
  const double n = std::floor(value * scale + 0.5);
  if (std::fabs(n) < ExactWholeLimit) return WriteWhole(out, n, decimals);
  // Larger values use the 15-digit text, then a point and zeros until decimals places follow it.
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
  // Accuracy 4 rounds to tens and any other value to hundreds: 1234.5 at accuracy 4 is 10 times
  // floor(123.95), that is 1230.
  const double unit = accuracy == 4 ? 10 : 100;
  const double n = unit * std::floor(value / unit + 0.5);
  if (std::fabs(n) < ExactWholeLimit) return WriteWhole(out, n, 0);
  return WriteNumberText(out, n);
}

}  // namespace reference

namespace {

// Totals across all families; every difference is counted though only the first 20 are printed.
long differences = 0;
long compared = 0;

void Report(const char* what, double value, std::string_view expected, std::string_view got) {
  if (++differences <= 20) {
    // %.17g gives enough digits to identify the double, and %a its exact binary value.
    std::printf("%s differs for %.17g (%a): reference %.*s, program %.*s\n", what, value, value,
                static_cast<int>(expected.size()), expected.data(), static_cast<int>(got.size()),
                got.data());
  }
}

void Compare(double value) {
  ++compared;
  const double expected = reference::RoundToNumberText(value);
  const double got = ostrel::RoundToNumberText(value);
  // Bit patterns are compared, so 0 and -0 count as different, while any two NaNs count as equal.
  if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(got) &&
      !(std::isnan(expected) && std::isnan(got))) {
    char a[32];
    char b[32];
    Report("RoundToNumberText", value,
           std::string_view(a, std::to_chars(a, a + sizeof a, expected).ptr - a),
           std::string_view(b, std::to_chars(b, b + sizeof b, got).ptr - b));
  }
  char a[ostrel::NumberTextCapacity];
  char b[ostrel::NumberTextCapacity];
  const std::string_view textExpected(a, reference::WriteNumberText(a, value));
  const std::string_view textGot(b, ostrel::WriteNumberText(b, value));
  if (textExpected != textGot) Report("WriteNumberText", value, textExpected, textGot);
}

// The fixed-decimal texts of linear values and packed angles.
void CompareDecimals(double value) {
  ++compared;
  char a[ostrel::NumberTextCapacity];
  char b[ostrel::NumberTextCapacity];
  // Decimals 0 to 9 cover every entry of PowersOfTen; accuracies 0 to 5 then reach the tens and
  // hundreds cases too.
  for (int decimals = 0; decimals <= 9; ++decimals) {
    const std::string_view expected(a, reference::WriteRoundedDecimals(a, value, decimals));
    const std::string_view got(b, ostrel::WriteRoundedDecimals(b, value, decimals));
    if (expected != got) Report("WriteRoundedDecimals", value, expected, got);
  }
  for (int accuracy = 0; accuracy <= 5; ++accuracy) {
    const std::string_view expected(a, reference::WriteToAccuracy(a, value, accuracy));
    const std::string_view got(b, ostrel::WriteToAccuracy(b, value, accuracy));
    if (expected != got) Report("WriteToAccuracy", value, expected, got);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The argument counts millions, 10 by default; a non-numeric argument gives 0, leaving only the
  // powers of ten and the special values.
  const long perFamily = (argc > 1 ? std::atol(argv[1]) : 10) * 1000000L;
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0.0, 1.0);

  // Values of every magnitude a survey value or an intermediate can take, and beyond.
  for (long i = 0; i < perFamily; ++i) {
    // unit + 0.5 lies in [0.5, 1.5) and the exponent in -70 to 69, so magnitudes run from 2^-71 to
    // under 1.5 x 2^69; odd indices are negated.
    const double value = std::ldexp(unit(random) + 0.5, static_cast<int>(random() % 140) - 70);
    Compare(i % 2 ? value : -value);
  }
  // Seconds of arc as the angle splitting computes them from radians.
  for (long i = 0; i < perFamily; ++i) {
    // 1.6 radians is about 91.7 degrees; taking off whole degrees and minutes leaves seconds from
    // 0 to under 60.
    const double d = std::fabs((unit(random) * 3.2 - 1.6) * ostrel::DegreesPerRadian);
    const double degrees = std::floor(d);
    const double minutes = std::floor((d - degrees) * 60);
    Compare(((d - degrees) * 60 - minutes) * 60);
  }
  // Exact halves at the 15th significant digit: m / 2^(k+1) with m odd, so
  // that value x 10^k = m x 5^k / 2 ends in .5; and their neighbours.
  for (long i = 0; i < perFamily; ++i) {
    const int k = static_cast<int>(random() % 22);
    const double low = 2e14 / std::pow(5.0, k);
    const double high = 2e15 / std::pow(5.0, k);
    double m = std::floor(low + unit(random) * (high - low));
    // m is made odd, and at least 1 for large k: at k = 21, 5^21 is about 4.77e14, so low is about
    // 0.42.
    if (std::fmod(m, 2) == 0) m += 1;
    if (m < 1) m = 1;
    const double value = std::ldexp(m, -(k + 1));
    Compare(value);
    Compare(std::nextafter(value, 0.0));
    Compare(std::nextafter(value, 1e300));
  }
  // Decimal texts of 16 and 17 digits ending in 5 (the nearest doubles sit
  // just beside a half), and powers of ten with their neighbours.
  for (long i = 0; i < perFamily; ++i) {
    char text[40];
    const int exponent = static_cast<int>(random() % 30) - 12;
    // digits is cut to a multiple of 10 plus 5; with exponent 0, 1234567890123455e-15 is about
    // 1.23.
    const auto digits = static_cast<unsigned long long>(1e15 + unit(random) * 9e15) / 10 * 10 + 5;
    const int length = std::snprintf(text, sizeof text, "%llue%d", digits, exponent - 15);
    double value = 0;
    std::from_chars(text, text + length, value);
    Compare(value);
  }
  for (int e = -12; e <= 17; ++e) {
    const double value = std::pow(10.0, e);
    // A thousand doubles on each side of every power of ten from 1e-12 to 1e17, the power itself
    // being compared twice.
    for (double v = value, n = 0; n < 1000; ++n, v = std::nextafter(v, 0.0)) Compare(v);
    for (double v = value, n = 0; n < 1000; ++n, v = std::nextafter(v, 1e300)) Compare(v);
  }
  // Linear values and packed angles, with halves of the last decimal kept.
  for (long i = 0; i < perFamily / 4; ++i) {
    const double magnitude = std::ldexp(unit(random) + 0.5, static_cast<int>(random() % 70) - 20);
    CompareDecimals(i % 2 ? magnitude : -magnitude);
    // Multiples of 1/2000 put the 5 of a half in the fourth decimal, where 3 decimals round; the
    // next line gives negative wholes and halves.
    CompareDecimals(std::floor(magnitude * 2000) / 2000);
    CompareDecimals(-std::floor(magnitude * 2) / 2);
  }
  for (const double special :
       {0.0, -0.0, 1e-300, 5e-324, 1.7e308, double{HUGE_VAL}, -double{HUGE_VAL}, double{NAN}}) {
    Compare(special);
    CompareDecimals(special);
  }

  std::printf("%ld values compared, %ld differences\n", compared, differences);
  return differences == 0 ? 0 : 1;
}
