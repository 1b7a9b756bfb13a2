#include "reports/column_writer.h"

namespace ostrel {

namespace {
constexpr char FormFeedCharacter = '\f';
// Blanks are written in runs of up to this many.
constexpr std::string_view Blanks = "                                                                ";
}  // namespace

void ColumnWriter::WriteBlanks(std::size_t count) {
  position_ += count;
  while (count > Blanks.size()) {
    out_.Write(Blanks);
    count -= Blanks.size();
  }
  out_.Write(Blanks.substr(0, count));
}

void ColumnWriter::At(int column) {
  const std::size_t target = column < 1 ? 1 : static_cast<std::size_t>(column);
  if (position_ > target) EndLine();
  WriteBlanks(target - position_);
}

void ColumnWriter::Write(std::string_view text) {
  out_.Write(text);
  position_ += text.size();
}

void ColumnWriter::WriteRight(std::string_view text, std::size_t width) {
  if (text.size() < width) WriteBlanks(width - text.size());
  Write(text);
}

void ColumnWriter::EndLine() {
  out_.EndLine();
  position_ = 1;
}

void ColumnWriter::FormFeed() {
  out_.Put(FormFeedCharacter);
  ++position_;
}

}  // namespace ostrel
