/*
 * Reads and builds fixed-column text: it cuts columns out of a line, pads point numbers, aligns
 * decimal points, and places fields at set columns through ColumnLine, which counts the characters
 * written since the last line end.
 */
#include "formats/fixed_columns.h"

namespace ostrel {

std::string Columns(std::string_view line, std::size_t first, std::size_t last) {
  // Columns("AB", 2, 4) starts as three blanks, then copies "B" over the first, giving "B  ".
  std::string text(last - first + 1, ' ');
  if (first <= line.size()) {
    const std::string_view present = line.substr(first - 1, text.size());
    text.replace(0, present.size(), present);
  }
  return text;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string FourColumnNumber(std::string_view number) {
  std::string text = "000";
  text += number;
  return text.substr(text.size() > 4 ? text.size() - 4 : 0);
}

void AlignPoint(std::string& text, std::size_t position) {
  const std::size_t point = text.find('.');
  const std::size_t at = point == std::string::npos ? text.size() : point;
  // Text "12.5" with position 5 has its point at index 2, so 5 - 1 - 2 = 2 blanks go in front and
  // the point lands in column 5.
  if (at + 1 < position) text.insert(0, position - 1 - at, ' ');
}

void ColumnLine::At(std::size_t column, std::string_view text) {
  const std::size_t start = column > 0 ? column - 1 : 0;
  if (used_ > start) End();
  for (; used_ < start; ++used_) target_.Put(' ');
  target_.Write(text);
  used_ += text.size();
}

void ColumnLine::End() {
  target_.EndLine();
  used_ = 0;
}

}  // namespace ostrel
