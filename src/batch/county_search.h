#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zone_definition.h"

namespace ostrel {

// The county text of a record that lies outside the state (exact comparison).
inline constexpr std::string_view OutOfStateCounty = "OUT OF STATE";

// At most this many words take part in a word search.
inline constexpr std::size_t CountyWordLimit = 8;

// The words of the given texts in order, split at blanks, empty pieces
// dropped, at most CountyWordLimit of them.
std::vector<std::string> CountyWordList(std::initializer_list<std::string_view> texts);

// The county tag within a source list text: from its first "-" up to the next
// "-" found from the third character of that piece on, both included
// ("-4N-", "-16L-", "-1-"); empty when the text has none.
std::string_view CountyZoneTag(std::string_view sourceListText);

// The county zone rows of the catalogue as the whole-file jobs search them:
// the source projection list texts and the zone definitions, read once per
// job. Every search walks the rows in list order and answers the first match,
// or -1.
class CountyZoneRows {
 public:
  CountyZoneRows();

  int FirstRow() const { return first_; }
  int LastRow() const { return first_ + static_cast<int>(zones_.size()) - 1; }
  bool Contains(int row) const { return row >= FirstRow() && row <= LastRow(); }

  // The NAD83 state plane row a county zone refers to: North for "N",
  // Central for "C", South for anything else.
  int StatePlaneRow(char statePlaneZone) const;

  // The zone of a county zone row.
  const ZoneDefinition& Zone(int row) const {
    return zones_[static_cast<std::size_t>(row - first_)];
  }
  const std::string& SourceListText(int row) const {
    return texts_[static_cast<std::size_t>(row - first_)];
  }

  // First row whose zone Name holds every word, letter case ignored (no words:
  // the first row).
  int FindByWordsInName(const std::vector<std::string>& words) const;
  // First row whose source list text holds every word, letter case ignored.
  int FindByWordsInListText(const std::vector<std::string>& words) const;
  // First row whose source list text holds the zone word (an empty word
  // matches every row) and county + " County", letter case ignored.
  int FindByCountyName(std::string_view zoneWord, std::string_view county) const;
  // First row whose source list text holds the tag, letter case counting.
  int FindByTag(std::string_view tag) const;

 private:
  int first_ = 0;
  int northRow_ = -1;
  int centralRow_ = -1;
  int southRow_ = -1;
  std::vector<ZoneDefinition> zones_;
  std::vector<std::string> texts_;
};

// The zone of any catalogue row but the user-defined one.
ZoneDefinition CatalogueZone(int row);

}  // namespace ostrel
