#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formats/line_writer.h"

namespace ostrel {

// Fixed-column lines. Columns are counted from 1.

// The characters of columns first..last of a line; columns past the line's
// end read as blanks, so a line cut short (an editor dropping trailing
// blanks) reads like the full line. Always last - first + 1 characters.
std::string Columns(std::string_view line, std::size_t first, std::size_t last);

// True when the text holds nothing but blanks (or nothing).
bool IsBlank(std::string_view text);

// A point number as the fixed-column formats write it: the last four
// characters of "000" followed by the number ("7" becomes "0007").
std::string FourColumnNumber(std::string_view number);

// Puts blanks in front of a number text until its point is at the given
// position (counted from 1); a text whose point lies further on is unchanged.
void AlignPoint(std::string& text, std::size_t position);

// Builds lines field by field: each field starts at its column and the gap
// before it is filled with blanks. A field placed at a column that the line
// has already passed ends the line there and starts at its column on a new
// line, so no field is ever written over another.
class ColumnLine {
 public:
  explicit ColumnLine(LineWriter& target) : target_(target) {}

  void At(std::size_t column, std::string_view text);
  // Ends the line (CR LF).
  void End();

 private:
  LineWriter& target_;
  std::size_t used_ = 0;  // characters written on the current line
};

}  // namespace ostrel
