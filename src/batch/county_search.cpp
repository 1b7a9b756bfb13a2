#include "batch/county_search.h"

#include <algorithm>
#include <charconv>

#include "engine/projection_list.h"

namespace ostrel {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(char a, char b) { return Upper(a) == Upper(b); }

}  // namespace

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase);
  return found == text.end() && !part.empty() ? std::string_view::npos
                                              : static_cast<std::size_t>(found - text.begin());
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return FindIgnoringCase(text, part) != std::string_view::npos;
}

std::string_view CountyTag(std::string_view rowText) {
  const auto first = rowText.find('-');
  if (first == std::string_view::npos) return {};
  const std::string_view piece = rowText.substr(first);
  const auto last = piece.find('-', 2);
  if (last == std::string_view::npos) return {};
  return piece.substr(0, last + 1);
}

int TagNumber(std::string_view tag) {
  const auto digits = tag.find_first_of("0123456789");
  if (digits == std::string_view::npos) return 0;
  int number = 0;
  std::from_chars(tag.data() + digits, tag.data() + tag.size(), number);
  return number;
}

std::vector<std::string> CountyWords(std::string_view countyName, std::string_view zoneWords) {
  std::vector<std::string> words;
  for (std::string_view text : {countyName, zoneWords}) {
    while (!text.empty() && words.size() < MaxCountyWords) {
      const auto blank = text.find(' ');
      const std::string_view word = text.substr(0, blank);
      if (!word.empty()) words.emplace_back(word);
      text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
  }
  return words;
}

CountyRowSearch::CountyRowSearch() {
  for (int row = FirstCountyZoneRow; row <= LastCountyZoneRow; ++row)
    texts_.push_back(ProjectionListItem(ProjectionList::Source, row));
}

const std::string& CountyRowSearch::Text(int row) const {
  return texts_[static_cast<std::size_t>(row - FirstCountyZoneRow)];
}

int CountyRowSearch::FindCounty(std::string_view zoneWord, std::string_view countyName) const {
  const std::string county = std::string(countyName) + " County";
  for (int row = FirstCountyZoneRow; row <= LastCountyZoneRow; ++row) {
    if (ContainsIgnoringCase(Text(row), zoneWord) && ContainsIgnoringCase(Text(row), county))
      return row;
  }
  return -1;
}

int CountyRowSearch::FindAllWords(std::span<const std::string> words) const {
  for (int row = FirstCountyZoneRow; row <= LastCountyZoneRow; ++row) {
    const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return ContainsIgnoringCase(Text(row), word);
    });
    if (all) return row;
  }
  return -1;
}

int CountyRowSearch::FindTag(std::string_view tag) const {
  for (int row = FirstCountyZoneRow; row <= LastCountyZoneRow; ++row) {
    if (Text(row).find(tag) != std::string::npos) return row;
  }
  return -1;
}

std::string_view CountyRowSearch::Tag(int row) const {
  if (row < FirstCountyZoneRow || row > LastCountyZoneRow) return {};
  return CountyTag(Text(row));
}

}  // namespace ostrel
