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

// One catalogue row matched by a definition.
struct IdentifiedRow {
  std::size_t Candidate = 0;  // position of the row among the candidates
  bool InFeet = false;        // U.S. survey feet, else metres
};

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

  // The rows among `candidates` (both units each) that `text` (WKT of either
  // edition, ESRI WKT, PROJJSON or a PROJ string) describes; empty when none
  // does. Only these rows are compared; PROJ's own register is never searched.
  // `error` tells why a text that PROJ cannot read matched nothing.
  std::vector<IdentifiedRow> Identify(std::string_view text,
                                      const std::vector<ZoneDefinition>& candidates,
                                      std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel
