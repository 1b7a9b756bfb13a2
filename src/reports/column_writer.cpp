#include "reports/column_writer.h"

namespace ostrel {

namespace {
constexpr char FormFeedCharacter = '\f';
}  // namespace

void ColumnWriter::At(int column) {
  const std::size_t target = column < 1 ? 1 : static_cast<std::size_t>(column);
  if (position_ > target) EndLine();
  for (; position_ < target; ++position_) out_.Put(' ');
}

void ColumnWriter::Write(std::string_view text) {
  out_.Write(text);
  position_ += text.size();
}

void ColumnWriter::WriteRight(std::string_view text, std::size_t width) {
  for (std::size_t blanks = text.size(); blanks < width; ++blanks) {
    out_.Put(' ');
    ++position_;
  }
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
