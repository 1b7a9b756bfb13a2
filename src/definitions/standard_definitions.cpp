/*
 * Names the four definition forms and their file extensions, builds PROJ coordinate systems for
 * catalogue rows and writes them out, and hands identification to IdentifyDefinition. Impl holds
 * two factories, one naming datums from PROJ's database and one for the ESRI form without it, and
 * caches each system it builds by row, unit and factory. Make builds or reuses the system, refuses
 * when there is none, when a bound system is asked for in the ESRI or PROJ string form, or when
 * PROJ cannot export it, and otherwise copies out the text.
 */
#include "definitions/standard_definitions.h"

#include <map>
#include <tuple>

#include "definitions/identify_definition.h"
#include "definitions/zone_crs.h"
#include "engine/list_rows.h"
#include "text/letter_case.h"

namespace ostrel {

namespace {

std::string FormName(DefinitionForm form) {
  switch (form) {
    case DefinitionForm::Wkt2: return "WKT2";
    case DefinitionForm::ProjJson: return "PROJJSON";
    case DefinitionForm::Esri: return "ESRI WKT";
    case DefinitionForm::ProjString: return "PROJ string";
  }
  return {};
}

// The returned string belongs to PROJ's object, so Make copies it into a std::string before
// exporting anything else.
const char* Exported(PJ_CONTEXT* context, const PJ* crs, DefinitionForm form) {
  switch (form) {
    case DefinitionForm::Wkt2: return proj_as_wkt(context, crs, PJ_WKT2_2019, nullptr);
    case DefinitionForm::ProjJson: return proj_as_projjson(context, crs, nullptr);
    case DefinitionForm::Esri: {
      // ESRI WKT comes out on a single line.
      const char* const options[] = {"MULTILINE=NO", nullptr};
      return proj_as_wkt(context, crs, PJ_WKT1_ESRI, options);
    }
    case DefinitionForm::ProjString: return proj_as_proj_string(context, crs, PJ_PROJ_5, nullptr);
  }
  return nullptr;
}

}  // namespace

// Names compare in capitals, so "Esri", "esri" and "ESRI" all give Esri; an unknown name gives no
// form.
std::optional<DefinitionForm> DefinitionFormNamed(std::string_view name) {
  const std::string upper = UpperCase(name);
  if (upper == "WKT2") return DefinitionForm::Wkt2;
  if (upper == "PROJJSON") return DefinitionForm::ProjJson;
  if (upper == "ESRI") return DefinitionForm::Esri;
  if (upper == "PROJ") return DefinitionForm::ProjString;
  return std::nullopt;
}

std::string_view DefinitionFileExtension(DefinitionForm form) {
  switch (form) {
    case DefinitionForm::Wkt2: return ".wkt";
    case DefinitionForm::ProjJson: return ".json";
    case DefinitionForm::Esri: return ".prj";
    case DefinitionForm::ProjString: return ".proj";
  }
  return {};
}

struct StandardDefinitions::Impl {
  // Each factory has its own PROJ context, so a system is exported in the context of the factory
  // that built it.
  ZoneCrsFactory factory{ZoneCrsFactory::Names::FromDatabase};
  ZoneCrsFactory esriFactory{ZoneCrsFactory::Names::ForEsriWithoutDatabase};
  // The systems built so far, by catalogue row, units and factory; every row
  // but the user-defined one is the same at every lookup.
  std::map<std::tuple<int, bool, bool>, ZoneCrs> built;

  // The user-defined row is rebuilt into `scratch` at each call, so the returned reference then
  // lives only as long as the caller's scratch; every other row is built once per key and reused.
  const ZoneCrs& Crs(const ZoneDefinition& zone, bool inFeet, bool forEsri, ZoneCrs& scratch) {
    const ZoneCrsFactory& maker = forEsri ? esriFactory : factory;
    if (zone.Index == UserDefinedRow) {
      scratch = maker.Build(zone, inFeet);
      return scratch;
    }
    const auto key = std::make_tuple(static_cast<int>(zone.Index), inFeet, forEsri);
    auto found = built.find(key);
    // A std::map keeps its earlier entries in place when one is inserted, so references handed out
    // before stay valid.
    if (found == built.end()) found = built.emplace(key, maker.Build(zone, inFeet)).first;
    return found->second;
  }
};

StandardDefinitions::StandardDefinitions() : impl_(std::make_unique<Impl>()) {}
StandardDefinitions::~StandardDefinitions() = default;

Definition StandardDefinitions::Make(const ZoneDefinition& zone, bool inFeet, DefinitionForm form) {
  Definition definition;
  ZoneCrs scratch;
  const bool esri = form == DefinitionForm::Esri;
  // `scratch` must outlive `crs`: for the user-defined row `crs` refers to it.
  const ZoneCrs& crs = impl_->Crs(zone, inFeet, esri, scratch);
  if (!crs.Crs) {
    definition.Refusal = crs.Refusal;
    return definition;
  }
  // A bound system ties its own ellipsoid to NAD83 by a transformation, so only WKT2 and PROJJSON
  // are let through for it.
  if (crs.BoundToNad83 && (form == DefinitionForm::Esri || form == DefinitionForm::ProjString)) {
    definition.Refusal = "The " + FormName(form) + " form cannot tie the ellipsoid of " +
                         zone.Name + " to NAD83 exactly; use the WKT2 or PROJJSON form.";
    return definition;
  }
  // Exports in the context of the factory that built the system.
  const ZoneCrsFactory& maker = esri ? impl_->esriFactory : impl_->factory;
  const char* text = Exported(maker.Context(), crs.Crs.get(), form);
  if (text == nullptr) {
    definition.Refusal = "PROJ cannot write " + zone.Name + " in the " + FormName(form) + " form.";
    return definition;
  }
  definition.Text = text;
  return definition;
}

Identification StandardDefinitions::Identify(std::string_view text,
                                             const std::vector<ZoneDefinition>& candidates) {
  // Identification runs in the context of the factory that reads PROJ's database, never in the
  // ESRI one.
  return IdentifyDefinition(impl_->factory.Context(), text, candidates);
}

}  // namespace ostrel
