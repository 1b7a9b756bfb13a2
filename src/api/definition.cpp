/*
 * Builds the text definition of one catalogue row in a named form. It reports an unknown form, a
 * bad row or the builder's refusal through error, and returns an empty string in each of those
 * cases.
 */
#include "api/rows.h"
#include "definitions/standard_definitions.h"

namespace ostrel::api {

std::string Definition(int row, const std::string& form, Units units, Error& error) {
  error = {};
  const std::optional<DefinitionForm> named = DefinitionFormNamed(form);
  if (!named) {
    error = {ErrorCode::BadDefinitionForm, "form takes wkt2, projjson, esri or proj."};
    return {};
  }
  error = RowError(true, row);
  if (error) {
    // RowError's source wording always contains "Source ". "Improper Source Projection Was
    // Specified." becomes "Improper Projection Was Specified."
    error.Text.erase(error.Text.find("Source "), 7);  // one row, neither source nor target
    return {};
  }
  const ZoneDefinition zone = CatalogueZone(row);
  StandardDefinitions definitions;
  ostrel::Definition made = definitions.Make(zone, units == Units::UsSurveyFeet, *named);
  if (!made.Refusal.empty()) {
    error = {ErrorCode::NoDefinition, made.Refusal};
    return {};
  }
  return std::move(made.Text);
}

}  // namespace ostrel::api
