#pragma once

#include <cstddef>
#include <string_view>

#include "formats/line_writer.h"

namespace ostrel {

// Writes lines item by item at stated columns, counted from 1. Blanks fill
// the line up to an item's column; when the line has already passed that
// column, the line is ended and the item starts at that column of a new one.
// The position counts every character written since the last line end, a
// form feed included.
class ColumnWriter {
 public:
  explicit ColumnWriter(LineWriter& out) : out_(out) {}

  // Moves to a column by the rule above.
  void At(int column);
  // Writes text where the line stands.
  void Write(std::string_view text);
  // Writes text right-aligned in width characters: blanks on its left when
  // it is shorter; a longer text is written whole.
  void WriteRight(std::string_view text, std::size_t width);
  void EndLine();
  // A form feed, without a line end.
  void FormFeed();

 private:
  void WriteBlanks(std::size_t count);

  LineWriter& out_;
  std::size_t position_ = 1;  // column of the next character
};

}  // namespace ostrel
