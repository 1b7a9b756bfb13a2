/*
 * Collects the catalogue's county zone rows once, together with the three NAD83 state plane rows
 * they point to, and searches them. The constructor walks the catalogue from row 0. Rows without a
 * county number are checked for NAD83 Lambert zones and their North, Central or South rows are
 * remembered. The unbroken run of county rows that follows is copied with its source list texts.
 * Every search scans that copy from FirstRow to LastRow and returns the first hit, or -1.
 * CatalogueZone reads any row through a provider whose only answer sets Back.
 */
#include "batch/county_search.h"

#include "engine/county_list.h"
#include "engine/projection_list.h"
#include "engine/zone_catalogue.h"
#include "text/letter_case.h"

namespace ostrel {

namespace {

// The catalogue rows the jobs look up all have their constants in the
// catalogue; only the user-defined row would ask, and it is never searched.
class NoUserDefinedZone : public UserDefinedZoneProvider {
 public:
  UserDefinedZoneAnswer AskUserDefinedZone() override {
    UserDefinedZoneAnswer answer;
    answer.Back = true;
    return answer;
  }
};

// Each word is tested on its own, so words may match in any order or overlap; an empty list holds
// for every text.
bool HoldsEveryWord(std::string_view text, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (!ContainsIgnoringCase(text, word)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> CountyWordList(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> words;
  for (std::string_view text : texts) {
    std::size_t at = 0;
    // The limit counts words over all texts together, so once it is reached the later texts add
    // nothing.
    while (at < text.size() && words.size() < CountyWordLimit) {
      // The min turns npos into the text's end, so the last piece is kept. For "Lake  County" the
      // words are "Lake" and "County"; the empty piece between the two blanks fails blank > at.
      const std::size_t blank = std::min(text.find(' ', at), text.size());
      if (blank > at) words.emplace_back(text.substr(at, blank - at));
      at = blank + 1;
    }
  }
  return words;
}

std::string_view CountyZoneTag(std::string_view sourceListText) {
  const std::size_t start = sourceListText.find('-');
  if (start == std::string_view::npos) return {};
  // Searching from start + 2 keeps at least one character between the dashes. In "x-4N-y" the
  // first dash is at 1, the search starts at 3 and finds the dash at 4, so the tag is "-4N-".
  // "-1-" gives itself.
  const std::size_t end = sourceListText.find('-', start + 2);
  if (end == std::string_view::npos) return {};
  return sourceListText.substr(start, end - start + 1);
}

ZoneDefinition CatalogueZone(int row) {
  ZoneDefinition zone;
  // The provider is local, so it lives only for this one lookup.
  NoUserDefinedZone provider;
  LookupZone(row, zone, provider);
  return zone;
}

CountyZoneRows::CountyZoneRows() {
  // The county zones are the first run of rows that belong to a county; the
  // NAD83 state plane zones are the Lambert rows before them that belong to none.
  int row = 0;
  // The loop stops at the first county row. If a letter occurs on more than one NAD83 Lambert row,
  // the last such row is kept.
  for (; row < ZoneCatalogueSize && ZoneCountyNumber(row) == 0; ++row) {
    const ZoneDefinition zone = CatalogueZone(row);
    if (zone.Datum != 83 || zone.Type != ProjectionType::L) continue;
    if (zone.StatePlaneZone == 'N') northRow_ = row;
    if (zone.StatePlaneZone == 'C') centralRow_ = row;
    if (zone.StatePlaneZone == 'S') southRow_ = row;
  }
  // When no county row exists, first_ is ZoneCatalogueSize and zones_ stays empty, so LastRow is
  // below FirstRow and every search returns -1.
  first_ = row;
  // Only the unbroken run is taken; a county row after a gap in the run is left out.
  for (; row < ZoneCatalogueSize && ZoneCountyNumber(row) != 0; ++row) {
    zones_.push_back(CatalogueZone(row));
    texts_.push_back(ProjectionListItem(ProjectionList::Source, row));
  }
}

int CountyZoneRows::StatePlaneRow(char statePlaneZone) const {
  if (statePlaneZone == 'N') return northRow_;
  if (statePlaneZone == 'C') return centralRow_;
  // A letter whose zone was never found returns -1 here.
  return southRow_;
}

int CountyZoneRows::FindByWordsInName(const std::vector<std::string>& words) const {
  for (int row = FirstRow(); row <= LastRow(); ++row) {
    if (HoldsEveryWord(Zone(row).Name, words)) return row;
  }
  return -1;
}

int CountyZoneRows::FindByWordsInListText(const std::vector<std::string>& words) const {
  for (int row = FirstRow(); row <= LastRow(); ++row) {
    if (HoldsEveryWord(SourceListText(row), words)) return row;
  }
  return -1;
}

int CountyZoneRows::FindByCountyName(std::string_view zoneWord, std::string_view county) const {
  // Because this is a substring test, "Lake County" is also found inside "Red Lake County", so
  // list order decides which row comes first.
  const std::string countyText = std::string(county) + " County";
  for (int row = FirstRow(); row <= LastRow(); ++row) {
    const std::string& text = SourceListText(row);
    if (ContainsIgnoringCase(text, zoneWord) && ContainsIgnoringCase(text, countyText)) return row;
  }
  return -1;
}

int CountyZoneRows::FindByTag(std::string_view tag) const {
  for (int row = FirstRow(); row <= LastRow(); ++row) {
    // A plain find: letter case counts here, unlike in the other searches.
    if (SourceListText(row).find(tag) != std::string::npos) return row;
  }
  return -1;
}

}  // namespace ostrel
