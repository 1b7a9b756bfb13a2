/*
 * Form feed output; it advances the column count like any character.
 */
#include "reports/column_writer.h"

namespace ostrel {

namespace {
constexpr char FormFeedCharacter = '\f';
}  // namespace

void ColumnWriter::FormFeed() {
  out_.Put(FormFeedCharacter);
  ++position_;
}

}  // namespace ostrel
