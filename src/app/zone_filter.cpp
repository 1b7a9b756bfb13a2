/*
 * Lowers each row's text once at construction. Every Match then splits the typed text into lowered
 * words and keeps, per row, whether all of those words occur in it; FirstMatch reads that flag
 * vector.
 */
#include "app/zone_filter.h"

#include <algorithm>

namespace ostrel {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // Only ASCII capitals are lowered, and TABs become blanks, so row text and typed words compare
  // alike.
  for (char& c : lowered) c = c == '\t' ? ' ' : Lower(c);
  return lowered;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while ((start = text.find_first_not_of(" \t", start)) != std::string_view::npos) {
    // find_first_of gives npos after the last word, and min turns that into the text's end.
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(Lowered(text.substr(start, end - start)));
    start = end;
  }
  return words;
}

}  // namespace

ZoneFilter::ZoneFilter(const std::vector<std::string>& rows) : matches_(rows.size(), true) {
  lowered_.reserve(rows.size());
  for (const std::string& row : rows) lowered_.push_back(Lowered(row));
}

const std::vector<bool>& ZoneFilter::Match(std::string_view text) {
  const std::vector<std::string> words = Words(text);
  for (std::size_t row = 0; row < lowered_.size(); ++row) {
    // Words match anywhere in the row, as substrings, so "utm 15" matches a row reading "UTM Zone
    // 15 NAD83"; with no words all_of is true and every row matches.
    matches_[row] = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return lowered_[row].find(word) != std::string::npos;
    });
  }
  return matches_;
}

int ZoneFilter::FirstMatch() const {
  const auto first = std::find(matches_.begin(), matches_.end(), true);
  // Before any Match every flag is true, so this is 0 for a non-empty list.
  return first == matches_.end() ? -1 : int(first - matches_.begin());
}

}  // namespace ostrel
