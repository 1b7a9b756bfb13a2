#include "app/definition_saving.h"

#include <filesystem>

#include "engine/projection_list.h"
#include "formats/staged_text.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr const char* DialogTitle = "Save Coordinate System Definition";
constexpr const char* DialogName = "definition";

// "WKT2 (*.wkt)|*.wkt|PROJJSON (*.json)|*.json|…", one type per form.
std::string FileTypeFilter() {
  std::string filter;
  for (const DefinitionFileType& type : DefinitionFileTypes) {
    const std::string pattern = "*" + std::string(type.Extension);
    if (!filter.empty()) filter += '|';
    filter += std::string(type.Caption) + " (" + pattern + ")|" + pattern;
  }
  return filter;
}

// Writes the definition as the definitions program writes its files: the
// text and a line end, under a temporary name put in place when complete.
bool WriteDefinition(const std::string& path, const std::string& text, Ui& ui) {
  std::string failure;
  if (WriteStagedText(path, text + '\n', failure)) return true;
  ui.ShowMessage(
      {"Definition Error", "Cannot write " + path + ": " + failure, MessageIcon::Warning});
  return false;
}

// The file name the dialog suggests: the row's name in the list, with a
// blank for each character a file name cannot hold everywhere.
std::string SuggestedName(int row) {
  const std::string item = ProjectionListItem(ProjectionList::Target, row);
  std::string name;
  for (char c : item.substr(0, item.find('\t'))) {
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = ' ';
    if (c != ' ' || (!name.empty() && name.back() != ' ')) name += c;
  }
  return std::string(TrimBlanks(name));
}

}  // namespace

std::optional<std::string> SaveTargetDefinition(Session& session,
                                                const DefinitionProgram& definitions) {
  const ConversionSettings& s = session.Settings;
  Ui& ui = session.ui;
  if (s.Choice.TargetZone < 0) {
    ui.ShowMessage(
        {"Definition Error", "Choose a target coordinate system first.", MessageIcon::Warning});
    return std::nullopt;
  }
  if (s.Choice.TargetZone == UserDefinedRow) {
    const UserDefinedZoneAnswer zone = ui.ShowUserDefinedZoneDialog(session.UserDefinedZone);
    if (zone.Back) return std::nullopt;
    session.UserDefinedZone = zone;
  }
  const bool feet = s.Choice.TargetUnits != UnitOption::Meters;
  // A row without a definition is refused before a file name is asked for.
  DefinitionAnswer answer = definitions.Definition(s.Choice.TargetZone, session.UserDefinedZone,
                                                   feet, DefinitionFileTypes[0].Form);
  if (!answer.Refusal.Text.empty()) {
    ui.ShowMessage(answer.Refusal);
    return std::nullopt;
  }
  // The dialog starts in the command line's folder, else where a definition
  // or else a target file was last chosen, and suggests the row's name.
  std::string start = s.Dialogs.InitialFolder;
  if (start.empty()) start = session.Remembered.LastFolder(DialogName);
  if (start.empty()) start = session.Remembered.LastFolder("target");
  const std::string suggested = SuggestedName(s.Choice.TargetZone);
  if (!suggested.empty()) {
    start = start.empty() ? suggested : (std::filesystem::path(start) / suggested).string();
  }
  std::optional<ChosenFile> chosen =
      ui.ShowSaveFileTypeDialog(DialogTitle, FileTypeFilter(), start);
  if (!chosen || chosen->Path.empty()) return std::nullopt;
  const int types = static_cast<int>(std::size(DefinitionFileTypes));
  const DefinitionFileType& type =
      DefinitionFileTypes[chosen->FileType >= 0 && chosen->FileType < types ? chosen->FileType : 0];
  std::filesystem::path path(chosen->Path);
  if (!path.has_extension()) path += type.Extension;
  session.Remembered.NoteChosenFile(DialogName, path.string());

  if (type.Form != DefinitionFileTypes[0].Form) {
    answer = definitions.Definition(s.Choice.TargetZone, session.UserDefinedZone, feet, type.Form);
  }
  if (!answer.Refusal.Text.empty()) {
    ui.ShowMessage(answer.Refusal);
    return std::nullopt;
  }
  if (!WriteDefinition(path.string(), answer.Text, ui)) return std::nullopt;
  return path.string();
}

}  // namespace ostrel
