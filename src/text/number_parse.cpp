#include <charconv>
#include <string>

#include "text/number_text.h"

namespace ostrel {

namespace {

// Collects the characters of a number for from_chars; numbers longer than
// the fixed room (hundreds of digits) spill into a string.
class NumberChars {
 public:
  void Push(char c) {
    if (spill_.empty() && size_ < sizeof fixed_) {
      fixed_[size_++] = c;
      return;
    }
    if (spill_.empty()) spill_.assign(fixed_, size_);
    spill_.push_back(c);
    ++size_;
  }
  std::size_t Size() const { return size_; }

  // The number made of the first length characters; false when it does not
  // fit in a double.
  bool Value(std::size_t length, double& value) const {
    const char* begin = spill_.empty() ? fixed_ : spill_.data();
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    return error == std::errc() && end == begin + length;
  }

 private:
  char fixed_[128];
  std::size_t size_ = 0;
  std::string spill_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponent(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number at the start of text when nothing in it needs the general rule
// (no blank inside it, no "+" sign, no D exponent): its length, or 0.
std::size_t PlainNumberLength(std::string_view text) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '-') ++i;
  bool digits = false;
  while (IsDigit(at(i))) ++i, digits = true;
  if (at(i) == '.') {
    ++i;
    while (IsDigit(at(i))) ++i, digits = true;
  }
  if (!digits) return 0;
  if (at(i) == 'e' || at(i) == 'E') {
    std::size_t e = i + 1;
    if (at(e) == '-' || at(e) == '+') ++e;
    if (!IsDigit(at(e))) return 0;
    while (IsDigit(at(e))) ++e;
    i = e;
  }
  // Blanks may join more characters to the number; only blanks to the end may follow.
  for (std::size_t k = i; k < text.size(); ++k) {
    const char c = text[k];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (text.find_first_not_of(" \t\n", k) != std::string_view::npos) return 0;
      break;
    }
    if (IsDigit(c) || c == '.' || IsExponent(c)) return 0;
    if (text.find('\0', k) != std::string_view::npos) return 0;
    break;
  }
  return i;
}

bool ParseLenientNumber(std::string_view text, double& value) {
  const auto start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  if (const std::size_t length = PlainNumberLength(text)) {
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, parsed);
    if (error != std::errc() || end != text.data() + length) return false;
    value = parsed;
    return true;
  }

  enum class Part { Sign, Whole, Fraction, ExponentSign, Exponent } part = Part::Sign;
  NumberChars chars;
  std::size_t valid = 0;  // length of the longest number read so far
  bool mantissaDigits = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (part == Part::Sign && (c == '-' || c == '+')) {
      if (c == '-') chars.Push(c);
      part = Part::Whole;
    } else if ((part == Part::Sign || part == Part::Whole) && c == '.') {
      chars.Push(c);
      part = Part::Fraction;
    } else if (part <= Part::Fraction && IsDigit(c)) {
      if (part == Part::Sign) part = Part::Whole;
      chars.Push(c);
      mantissaDigits = true;
      valid = chars.Size();
    } else if (part <= Part::Fraction && mantissaDigits && IsExponent(c)) {
      chars.Push('e');
      part = Part::ExponentSign;
    } else if (part == Part::ExponentSign && (c == '-' || c == '+')) {
      chars.Push(c);
      part = Part::Exponent;
    } else if (part >= Part::ExponentSign && IsDigit(c)) {
      chars.Push(c);
      part = Part::Exponent;
      valid = chars.Size();
    } else {
      // A NUL byte is no end of the text but a sign of a damaged or wide
      // file: the text is no number.
      if (text.find('\0') != std::string_view::npos) return false;
      break;
    }
  }
  // A number too large for a double is no number a file can mean.
  double parsed = 0;
  if (valid == 0 || !chars.Value(valid, parsed)) return false;
  value = parsed;
  return true;
}

bool ParseWholeLenient(std::string_view text, double& value) {
  const auto start = text.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  if (const std::size_t length = PlainNumberLength(text)) {
    if (text.find_first_not_of(" \t\n", length) != std::string_view::npos) return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, parsed);
    if (error != std::errc() || end != text.data() + length) return false;
    value = parsed;
    return true;
  }

  // The rule of ParseLenientNumber, where a character that cannot continue
  // the number ends the text's claim to be one.
  enum class Part { Sign, Whole, Fraction, ExponentSign, Exponent } part = Part::Sign;
  NumberChars chars;
  bool mantissaDigits = false;
  bool exponentDigits = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if (part == Part::Sign && (c == '-' || c == '+')) {
      if (c == '-') chars.Push(c);
      part = Part::Whole;
    } else if ((part == Part::Sign || part == Part::Whole) && c == '.') {
      chars.Push(c);
      part = Part::Fraction;
    } else if (part <= Part::Fraction && IsDigit(c)) {
      if (part == Part::Sign) part = Part::Whole;
      chars.Push(c);
      mantissaDigits = true;
    } else if (part <= Part::Fraction && mantissaDigits && IsExponent(c)) {
      chars.Push('e');
      part = Part::ExponentSign;
    } else if (part == Part::ExponentSign && (c == '-' || c == '+')) {
      chars.Push(c);
      part = Part::Exponent;
    } else if (part >= Part::ExponentSign && IsDigit(c)) {
      chars.Push(c);
      part = Part::Exponent;
      exponentDigits = true;
    } else {
      return false;
    }
  }
  if (!mantissaDigits || (part >= Part::ExponentSign && !exponentDigits)) return false;
  double parsed = 0;
  if (!chars.Value(chars.Size(), parsed)) return false;
  value = parsed;
  return true;
}

bool IsBlankField(std::string_view text) {
  return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

double ParseLenient(std::string_view text) {
  double value = 0;
  ParseLenientNumber(text, value);
  return value;
}

bool ParseStrict(std::string_view text, double& value) {
  text = TrimBlanks(text);
  NumberChars chars;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '-' || at(i) == '+') {
    if (at(i) == '-') chars.Push('-');
    ++i;
  }
  bool digits = false;
  // Thousands separators may stand anywhere after the first digit.
  while (IsDigit(at(i)) || (digits && at(i) == ',')) {
    if (at(i) != ',') chars.Push(at(i));
    digits = digits || IsDigit(at(i));
    ++i;
  }
  if (at(i) == '.') {
    chars.Push('.');
    ++i;
    while (IsDigit(at(i))) {
      chars.Push(at(i++));
      digits = true;
    }
  }
  if (!digits) return false;
  if (IsExponent(at(i))) {
    chars.Push('e');
    ++i;
    if (at(i) == '-' || at(i) == '+') chars.Push(at(i++));
    if (!IsDigit(at(i))) return false;
    while (IsDigit(at(i))) chars.Push(at(i++));
  }
  if (i != text.size()) return false;
  double parsed = 0;
  if (!chars.Value(chars.Size(), parsed)) return false;
  value = parsed;
  return true;
}

double getVal(std::string_view numStr) {
  if (numStr.find(',') == std::string_view::npos) return ParseLenient(numStr);
  double value = 0;
  return ParseStrict(numStr, value) ? value : 0;
}

std::string_view StripQuotesView(std::string_view text) {
  const auto open = text.find('"');
  if (open == std::string_view::npos) return TrimBlanks(text);
  const std::string_view inside = text.substr(open + 1);
  return inside.substr(0, inside.find('"'));
}

std::string StripQuotes(std::string_view text) { return std::string(StripQuotesView(text)); }

}  // namespace ostrel
