#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zone_definition.h"

namespace ostrel {

// The four standard forms a coordinate system is written in.
enum class DefinitionForm {
  Wkt2,        // WKT2 (ISO 19162:2019)
  ProjJson,    // PROJJSON
  Esri,        // ESRI WKT, the .prj of a shapefile
  ProjString,  // PROJ string
};

inline constexpr DefinitionForm AllDefinitionForms[] = {
    DefinitionForm::Wkt2, DefinitionForm::ProjJson, DefinitionForm::Esri,
    DefinitionForm::ProjString};

// "wkt2", "projjson", "esri" or "proj" (any letter case).
std::optional<DefinitionForm> DefinitionFormNamed(std::string_view name);

// The file name extension of a form: ".wkt", ".json", ".prj", ".proj".
std::string_view DefinitionFileExtension(DefinitionForm form);

struct Definition {
  std::string Text;     // the definition, when Refusal is empty
  std::string Refusal;  // why the row has no exact definition in this form
};

// One catalogue row compared with a definition.
struct IdentifiedRow {
  std::size_t Candidate = 0;  // position of the row among the candidates
  bool InFeet = false;        // U.S. survey feet, else metres
  double Largest = 0;         // the largest difference over the row's area, metres
};

// What a definition does, against catalogue rows: both convert the same
// latitudes and longitudes over each row's area (proven_area.h), and a row
// whose coordinates the definition gives within 1 mm matches. The datum and
// the units are compared apart from that.
struct Identification {
  // The rows matched, in metres or U.S. survey feet.
  std::vector<IdentifiedRow> Rows;
  // The realisation of NAD83 the definition names when it is not NAD83
  // itself, as "NAD83(HARN)"; Ostrel treats the realisations alike.
  std::string Realisation;
  // Rows that the definition matches in another unit than metres and U.S.
  // survey feet, and that unit in words ("international feet").
  std::vector<IdentifiedRow> InOtherUnits;
  std::string OtherUnit;
  // When no row matches: the closest one, when it misses by less than 10 m.
  std::optional<IdentifiedRow> Closest;
  // Why a text that PROJ cannot read, or cannot compute with, matched nothing.
  std::string Error;
};

// A match is within this, in metres.
inline constexpr double IdentifyTolerance = 0.001;

// Standard definitions of catalogue rows and the reverse: which row a
// definition describes. Holds one PROJ context; build one and reuse it.
class StandardDefinitions {
 public:
  StandardDefinitions();
  ~StandardDefinitions();
  StandardDefinitions(const StandardDefinitions&) = delete;
  StandardDefinitions& operator=(const StandardDefinitions&) = delete;

  // The definition of `zone` (as LookupZone filled it) with grid coordinates in
  // U.S. survey feet or metres, or why the form cannot carry it exactly.
  Definition Make(const ZoneDefinition& zone, bool inFeet, DefinitionForm form);

  // Compares `text` (WKT of either edition, ESRI WKT, PROJJSON, a PROJ string
  // or an authority code such as "EPSG:26915") with `candidates` by what each
  // does. Only these rows are compared; PROJ's own register is never searched.
  Identification Identify(std::string_view text, const std::vector<ZoneDefinition>& candidates);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel
