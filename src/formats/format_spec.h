#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// One delimited layout.
struct FormatSpec {
  std::string Name;
  char Delimiter = ',';     // one character; a tab and a line feed are allowed
  std::string FieldList;    // the field kinds in the "~" notation, e.g. " 0~ 1~ 2~"
  std::string Header;       // the header line as stored, ending with the delimiter
  int LatLongNotation = 0;  // output notation of latitude and longitude (0..3)
  bool IncludeHeader = false;

  bool operator==(const FormatSpec&) const = default;
};

// The kinds of a field list in order: each is the leading number of what is
// left of the list, and everything up to the next "~" is then dropped. An
// empty list holds kind 0 alone.
std::vector<int> FieldKinds(std::string_view fieldList);

}  // namespace ostrel
