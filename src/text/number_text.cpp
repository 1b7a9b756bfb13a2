#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ostrel {

namespace {

// The 15 significant digits of value and its decimal exponent, from the
// correctly rounded scientific form d.dddddddddddddde±x.
struct Digits {
  char digits[16];
  int count;     // significant digits kept, trailing zeros removed
  int exponent;  // value = 0.d1d2... x 10^(exponent + 1)
  bool negative;
};

Digits SignificantDigits(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                              std::chars_format::scientific, 14);
  const char* p = buffer;
  Digits d{};
  d.negative = *p == '-';
  if (d.negative) ++p;
  const char* e = std::find(p, static_cast<const char*>(result.ptr), 'e');
  for (; p < e; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  std::from_chars(e + 1 + (e[1] == '+'), result.ptr, d.exponent);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

}  // namespace

std::size_t WriteNumberText(char* out, double value) {
  if (value == 0) {
    out[0] = '0';
    return 1;
  }
  const Digits d = SignificantDigits(value);
  char* p = out;
  if (d.negative) *p++ = '-';
  if (d.exponent < 0) {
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
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                              std::chars_format::scientific, 14);
  double rounded = 0;
  std::from_chars(buffer, result.ptr, rounded);
  return rounded;
}

}  // namespace ostrel
