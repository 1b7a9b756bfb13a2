#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/zone_catalogue.h"
#include "formats/message.h"

namespace ostrel {

// The four forms of a standard definition as a file type: the name the
// definitions program takes after --as, the file type of the save dialog and
// the extension a name without one is given.
struct DefinitionFileType {
  std::string_view Form;
  std::string_view Caption;
  std::string_view Extension;
};

inline constexpr DefinitionFileType DefinitionFileTypes[] = {
    {"wkt2", "WKT2", ".wkt"},
    {"projjson", "PROJJSON", ".json"},
    {"esri", "ESRI WKT", ".prj"},
    {"proj", "PROJ string", ".proj"},
};
inline constexpr int EsriFileType = 2;

// The definition of a row, or the definitions program's message saying why
// there is none (Refusal.Text is then not empty).
struct DefinitionAnswer {
  std::string Text;
  Message Refusal;
};

// Asks the definitions program (ostrel-definitions) for the standard
// definition of a row, as `ostrel --definition N --as FORM -TUE|-TUM` does,
// so that the program itself never loads PROJ.
class DefinitionProgram {
 public:
  // The program beside the one in `programFolder`, else in ../libexec/ostrel/.
  static DefinitionProgram In(const std::filesystem::path& programFolder);
  explicit DefinitionProgram(std::filesystem::path program) : program_(std::move(program)) {}

  // The definition of catalogue row `row` (counted from 0, as the lists)
  // in the form `form` (DefinitionFileType::Form); `userZone` gives the values
  // of the user-defined project zone and is used for that row only.
  DefinitionAnswer Definition(int row, const UserDefinedZoneAnswer& userZone, bool inFeet,
                              std::string_view form) const;

 private:
  std::filesystem::path program_;
};

}  // namespace ostrel
