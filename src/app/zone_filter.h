#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The filter box above a coordinate-system list: which rows match what the
// user typed. The list keeps all its rows and their numbers; the window only
// hides the rows that do not match, so choosing a row selects the same row
// (and the command line's row numbers) as without the filter.
class ZoneFilter {
 public:
  explicit ZoneFilter(const std::vector<std::string>& rows);

  // A row matches when its text holds every word of `text` (words are cut at
  // blanks), letter case aside; an empty text matches every row. Returns one
  // flag per row.
  const std::vector<bool>& Match(std::string_view text);

  // The first matching row of the last Match, or -1 when none matches.
  int FirstMatch() const;

 private:
  std::vector<std::string> lowered_;  // each row's text in lower case, TABs as blanks
  std::vector<bool> matches_;
};

}  // namespace ostrel
