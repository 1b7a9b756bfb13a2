#pragma once

#include <string>
#include <string_view>

#include "formats/line_writer.h"

namespace ostrel {

// SQL*Loader control files that carry their own data after BEGINDATA.

// The opening lines up to "BEGINDATA" (without its line end): the table, the
// field rule and the column list. Fields end at a comma and may be enclosed
// in double quotes, so a value holding the delimiter stays in its column.
void WriteLoaderOpening(LineWriter& file, std::string_view table, std::string_view columns);

// One data record: the values joined by commas, each in the loader's safe
// form. A value holding a comma, a double quote or a line break is enclosed
// in double quotes with its quotes doubled; every other value as it is.
class LoaderRecord {
 public:
  void Add(std::string_view value);
  // Starts the record on a new line of the file (the opening ends without one).
  void WriteTo(LineWriter& file) const;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace ostrel
