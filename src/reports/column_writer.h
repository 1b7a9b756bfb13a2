#pragma once

#include <cstddef>
#include <string_view>

#include "formats/line_writer.h"

namespace ostrel {

// Writes lines item by item at stated columns, counted from 1. Blanks fill
// the line up to an item's column; when the line has already passed that
// column, the line is ended and the item starts at that column of a new one.
// The position counts every character written since the last line end, a
// form feed included. The report file writes a dozen items a point, so the
// calls are inline.
class ColumnWriter {
 public:
  explicit ColumnWriter(LineWriter& out) : out_(out) {}

  // Moves to a column by the rule above.
  void At(int column) {
    const std::size_t target = column < 1 ? 1 : static_cast<std::size_t>(column);
    if (position_ > target) EndLine();
    WriteBlanks(target - position_);
  }
  // Writes text where the line stands.
  void Write(std::string_view text) {
    out_.Write(text);
    position_ += text.size();
  }
  // Writes text right-aligned in width characters: blanks on its left when
  // it is shorter; a longer text is written whole.
  void WriteRight(std::string_view text, std::size_t width) {
    if (text.size() < width) WriteBlanks(width - text.size());
    Write(text);
  }
  void EndLine() {
    out_.EndLine();
    position_ = 1;
  }
  // A form feed, without a line end.
  void FormFeed();

 private:
  // Blanks are written in runs of up to this many.
  static constexpr std::string_view Blanks =
      "                                                                ";

  void WriteBlanks(std::size_t count) {
    position_ += count;
    while (count > Blanks.size()) {
      out_.Write(Blanks);
      count -= Blanks.size();
    }
    out_.Write(Blanks.substr(0, count));
  }

  LineWriter& out_;
  std::size_t position_ = 1;  // column of the next character
};

}  // namespace ostrel
