#include "formats/format_spec.h"

#include <limits>

#include "text/number_text.h"

namespace ostrel {

std::vector<int> FieldKinds(std::string_view fieldList) {
  std::vector<int> kinds;
  do {
    const double kind = ParseLenient(fieldList);
    // A number no kind has is kept as a kind that reads and writes nothing.
    const bool known = kind >= 0 && kind <= std::numeric_limits<int>::max();
    kinds.push_back(known ? static_cast<int>(kind) : -1);
    const auto tilde = fieldList.find('~');
    fieldList = tilde == std::string_view::npos ? std::string_view() : fieldList.substr(tilde + 1);
  } while (!fieldList.empty());
  return kinds;
}

}  // namespace ostrel
