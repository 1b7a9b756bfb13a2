#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The county zone rows of the source projection list, the only rows the
// whole-file jobs search for a record's county.
inline constexpr int FirstCountyZoneRow = 5;
inline constexpr int LastCountyZoneRow = 102;

// The whole-file jobs allow a county name and its zone words eight words in all.
inline constexpr std::size_t MaxCountyWords = 8;

// The tag of a source list text: from its first "-" up to the next "-" found
// from the third character of that piece on, both hyphens kept ("-4N-",
// "-16L-", "-1-"). Empty when the text holds no such piece.
std::string_view CountyTag(std::string_view rowText);

// The county number of a tag ("-16L-" gives 16); 0 when it holds none.
int TagNumber(std::string_view tag);

// The words of a county name and then of its zone words, split at blanks,
// empty pieces dropped, the first MaxCountyWords of them.
std::vector<std::string> CountyWords(std::string_view countyName, std::string_view zoneWords);

// Where `part` first stands in `text`, letter case ignored; npos when it
// does not (an empty part stands at 0).
std::size_t FindIgnoringCase(std::string_view text, std::string_view part);

// True when `text` holds `part`, letter case ignored (an empty part is in
// every text).
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// The county zone rows' source list texts, read once per job, and the
// searches the whole-file jobs make over them. Every search returns the first
// matching row in list order, or -1.
class CountyRowSearch {
 public:
  CountyRowSearch();

  // The row whose text holds `zoneWord` (an empty word matches every row) and
  // countyName + " County", letter case ignored.
  int FindCounty(std::string_view zoneWord, std::string_view countyName) const;

  // The row whose text holds every one of `words`, letter case ignored.
  int FindAllWords(std::span<const std::string> words) const;

  // The row whose text holds `tag` with its exact letter case.
  int FindTag(std::string_view tag) const;

  // The tag of a county zone row.
  std::string_view Tag(int row) const;

 private:
  const std::string& Text(int row) const;

  std::vector<std::string> texts_;  // rows FirstCountyZoneRow..LastCountyZoneRow
};

}  // namespace ostrel
