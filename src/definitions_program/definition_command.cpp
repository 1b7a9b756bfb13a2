/*
 * Carries out the definition command line without windows: one catalogue row's standard definition
 * printed, a file per row written into a folder, or a definition text (or authority code) matched
 * against every row. ReadRequest parses and checks the arguments, and RunDefinitionCommand hands
 * the request to PrintDefinition, WriteDefinitions or IdentifyFile. Each of these builds rows
 * through LookupZone with a GivenUserZone as the provider and asks a StandardDefinitions for texts
 * or matches. Messages carry a title, and the return is the exit status: 2 for a refused command
 * line or row number, 1 for a refused definition, a failed write or no match, otherwise 0.
 */
#include "definitions_program/definition_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "definitions/standard_definitions.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "formats/staged_text.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// Titles put before messages on err: CommandLineError goes with status 2, DefinitionError with
// refused definitions, failed writes and unreadable or unmatched files.
constexpr std::string_view CommandLineError = "Command Line Error";
constexpr std::string_view DefinitionError = "Definition Error";

enum class Action { Definition, Definitions, Identify };

struct DefinitionRequest {
  Action What = Action::Definition;
  std::string Operand;  // the row number, the folder or the file
  DefinitionForm Form = DefinitionForm::Wkt2;
  bool InFeet = true;
  // --user-zone: the values of the user-defined project zone (row 264).
  std::optional<UserDefinedZoneAnswer> UserZone;
};

// "S,YConst,XConst,CombFact[,name]": the state plane zone referred to (N, C
// or S), the constants in U.S. survey feet, the combined factor and an
// optional name, as the user-defined zone's dialog asks for them.
std::optional<UserDefinedZoneAnswer> ReadUserZone(const std::string& text) {
  // parts starts with one empty slot for the text before the first comma; once five parts exist,
  // later commas stay in the name, so "N,100,200,1.0001,A, B" gives the name "A, B".
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',' && parts.size() < 5)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  // Fewer than four parts, or a first part longer than one character, refuses the answer; "N,1,2"
  // has only three parts.
  if (parts.size() < 4 || parts[0].size() != 1) return std::nullopt;
  UserDefinedZoneAnswer zone;
  // Cast through unsigned char so a negative char value reaches toupper defined; lower-case n, c
  // and s are accepted.
  zone.StatePlane = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[0][0])));
  if (zone.StatePlane != 'N' && zone.StatePlane != 'C' && zone.StatePlane != 'S') {
    return std::nullopt;
  }
  // All three numbers must pass ParseStrict and the factor PlausibleCombinedFactor; one failure
  // refuses the whole answer.
  if (!ParseStrict(parts[1], zone.YConst) || !ParseStrict(parts[2], zone.XConst) ||
      !ParseStrict(parts[3], zone.CombFact) || !PlausibleCombinedFactor(zone.CombFact)) {
    return std::nullopt;
  }
  // With exactly four parts the name keeps UserDefinedZoneAnswer's default.
  if (parts.size() == 5) zone.ProjZoneName = parts[4];
  return zone;
}

// Reads the command line; on refusal `message` says why.
std::optional<DefinitionRequest> ReadRequest(const std::vector<std::string>& arguments,
                                             std::string& message) {
  DefinitionRequest request;
  // Precondition: arguments holds at least one element. Any first word other than --definition or
  // --definitions, compared without case, is taken as --identify.
  const std::string& first = arguments[0];
  if (EqualsIgnoringCase(first, "--definition"))
    request.What = Action::Definition;
  else if (EqualsIgnoringCase(first, "--definitions"))
    request.What = Action::Definitions;
  else
    request.What = Action::Identify;
  // An empty operand names nothing (an empty folder name would be the working folder).
  if (arguments.size() < 2 || arguments[1].empty()) {
    message = first + " needs " +
              (request.What == Action::Definition    ? "a projection row."
               : request.What == Action::Definitions ? "a folder."
                                                     : "a file.");
    return std::nullopt;
  }
  request.Operand = arguments[1];
  // Options may come in any order after the operand; a later -TUE or -TUM overrides an earlier
  // one, so "-TUM -TUE" ends in feet.
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // A value-taking option at the end of the line finds nothing and gets the same refusal as a
    // bad value.
    const bool hasValue = i + 1 < arguments.size();
    // --as, -TUE and -TUM apply only when writing definitions, and --user-zone only to
    // --definition; elsewhere they fall to the unknown-option refusal.
    if (EqualsIgnoringCase(option, "--as") && request.What != Action::Identify) {
      const std::optional<DefinitionForm> form =
          hasValue ? DefinitionFormNamed(arguments[i + 1]) : std::nullopt;
      if (!form) {
        message = "--as takes wkt2, projjson, esri or proj.";
        return std::nullopt;
      }
      request.Form = *form;
      ++i;
    } else if (EqualsIgnoringCase(option, "--user-zone") && request.What == Action::Definition) {
      request.UserZone = hasValue ? ReadUserZone(arguments[i + 1]) : std::nullopt;
      if (!request.UserZone) {
        message =
            "--user-zone takes N, C or S, the Y and X constants (U.S. survey feet) and "
            "the combined factor (0.99 to 1.01), with commas between them, and a name if you "
            "like.";
        return std::nullopt;
      }
      ++i;
    } else if (EqualsIgnoringCase(option, "-TUE") && request.What != Action::Identify) {
      request.InFeet = true;
    } else if (EqualsIgnoringCase(option, "-TUM") && request.What != Action::Identify) {
      request.InFeet = false;
    } else {
      message = "Unknown option " + option + " after " + first + ".";
      return std::nullopt;
    }
  }
  return request;
}

// The user-defined project zone takes its values from its dialog in the main
// window, which these command lines never open: --definition takes them from
// --user-zone, and the other command lines leave that row out.
class GivenUserZone : public UserDefinedZoneProvider {
 public:
  // Rows other than the user-defined one get a default-constructed answer.
  explicit GivenUserZone(UserDefinedZoneAnswer zone = {}) : zone_(std::move(zone)) {}
  UserDefinedZoneAnswer AskUserDefinedZone() override { return zone_; }

 private:
  UserDefinedZoneAnswer zone_;
};

// index is zero-based; the provider lives only for this LookupZone call.
ZoneDefinition CatalogueRow(int index, const UserDefinedZoneAnswer& userZone = {}) {
  GivenUserZone provider(userZone);
  ZoneDefinition zone;
  LookupZone(index, zone, provider);
  return zone;
}

// Every catalogue row but the user-defined one.
std::vector<ZoneDefinition> CatalogueRows() {
  std::vector<ZoneDefinition> rows;
  // Because the user-defined row is skipped, a row's place in this vector can differ from its
  // Index.
  for (int index = 0; index < ZoneCatalogueSize; ++index) {
    if (index != UserDefinedRow) rows.push_back(CatalogueRow(index));
  }
  return rows;
}

std::string UnitsText(const ZoneDefinition& zone, bool inFeet) {
  // Geographic rows are in degrees whatever inFeet says.
  if (zone.Type == ProjectionType::Geo) return "degrees";
  return inFeet ? "U.S. survey feet (-TUE)" : "metres (-TUM)";
}

// A file name for a row: its number (as -TP counts it) and its name, with
// every character but letters and digits made an underscore.
std::string FileNameFor(const ZoneDefinition& zone, DefinitionForm form) {
  // Zero-padded to three digits, so row 5 starts "005"; numbers of four digits or more get no
  // padding.
  std::string name = std::to_string(zone.Index + 1);
  name.insert(0, 3 - std::min<std::size_t>(name.size(), 3), '0');
  name += '_';
  // Each run of other characters becomes one underscore, and trailing ones are dropped: "Minnesota
  // North (ft)" as row 5 gives "005_Minnesota_North_ft". The number prefix keeps name from ever
  // being empty.
  for (const char c : zone.Name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (plain)
      name += c;
    else if (name.back() != '_')
      name += '_';
  }
  while (name.back() == '_') name.pop_back();
  name += DefinitionFileExtension(form);
  return name;
}

int PrintDefinition(const DefinitionRequest& request, std::ostream& out, std::ostream& err) {
  int row = 0;
  const std::string& text = request.Operand;
  // The whole operand must be the number: "12a" stops early and is refused; a negative number is
  // refused by the range check.
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), row);
  // One past the catalogue is accepted here only to give the batch-file row its own refusal with
  // status 1.
  if (error != std::errc() || stop != text.data() + text.size() || row < 1 ||
      row > ZoneCatalogueSize + 1) {
    err << CommandLineError << ": --definition takes a projection row from 1 to "
        << ZoneCatalogueSize << ".\n";
    return 2;
  }
  if (row == ZoneCatalogueSize + 1) {
    err << DefinitionError << ": Determined by Batch File is no coordinate system.\n";
    return 1;
  }
  // row - 1 is the zero-based index LookupZone takes.
  if (row - 1 == UserDefinedRow && !request.UserZone) {
    err << DefinitionError << ": The User Defined Project Zone takes its values from its "
        << "dialog in the main window, which a command line does not open; give them with "
        << "--user-zone.\n";
    return 1;
  }
  // For any other row, a --user-zone answer is passed along but only the user-defined row asks for
  // it.
  const ZoneDefinition zone =
      CatalogueRow(row - 1, request.UserZone.value_or(UserDefinedZoneAnswer{}));
  StandardDefinitions definitions;
  const Definition definition = definitions.Make(zone, request.InFeet, request.Form);
  if (!definition.Refusal.empty()) {
    err << DefinitionError << ": " << definition.Refusal << '\n';
    return 1;
  }
  out << definition.Text << '\n';
  return 0;
}

// Writes one file through the staged-file path: an old file of the name is
// replaced only by a complete one.
bool WriteFile(const std::string& path, const std::string& text, std::ostream& err) {
  std::string failure;
  // The text is written with a closing newline; failure is filled with the reason.
  if (WriteStagedText(path, text + '\n', failure)) return true;
  err << DefinitionError << ": Cannot write " << path << ": " << failure << '\n';
  return false;
}

int WriteDefinitions(const DefinitionRequest& request, std::ostream& err) {
  StandardDefinitions definitions;
  std::string folder = request.Operand;
  // A trailing slash is added so the file name joins as a path; an empty folder stays empty,
  // giving bare file names.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // A refused row only writes a message and the loop goes on, still ending in 0; the first failed
  // write stops with 1, keeping the files already written.
  for (const ZoneDefinition& zone : CatalogueRows()) {
    const Definition definition = definitions.Make(zone, request.InFeet, request.Form);
    if (!definition.Refusal.empty()) {
      err << DefinitionError << ": Row " << zone.Index + 1 << " has no file: " << definition.Refusal
          << '\n';
      continue;
    }
    if (!WriteFile(folder + FileNameFor(zone, request.Form), definition.Text, err)) {
      return 1;
    }
  }
  return 0;
}

// A definition is a few kilobytes; a longer file (or an endless device) is
// no definition, and reading stops there.
constexpr std::size_t LongestDefinition = 1 << 20;

// "EPSG:26915": an authority and a code, given in place of a file.
bool IsAuthorityCode(const std::string& text) {
  // The colon must be neither first nor last, with letters before it and digits after:
  // "EPSG:26915" passes; "EPSG:", ":1", "EPSG:12a" and a second colon fail.
  const std::size_t colon = text.find(':');
  if (colon == 0 || colon == std::string::npos || colon + 1 == text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (i < colon ? std::isalpha(c) == 0 : i > colon && std::isdigit(c) == 0) return false;
  }
  return true;
}

// A distance in metres as millimetres to four decimals.
std::string Millimetres(double metres) {
  // An infinite or NaN distance is worded instead of printed.
  if (!std::isfinite(metres)) return "more than can be measured";
  char text[NumberTextCapacity];
  // Metres times 1000, rounded to four decimals, so 0.0123 m is about 12.3 mm.
  return std::string(text, WriteRoundedDecimals(text, metres * 1000, 4)) + " mm";
}

std::string RowWords(const ZoneDefinition& zone) {
  return "-TP" + std::to_string(zone.Index + 1) + " " + zone.Name;
}

int IdentifyFile(const DefinitionRequest& request, std::ostream& out, std::ostream& err) {
  std::string text;
  std::error_code noFile;
  // The operand is taken as a code only when no file of that name exists; the error_code form of
  // exists does not throw and counts an error as no file.
  if (!std::filesystem::exists(request.Operand, noFile) && IsAuthorityCode(request.Operand)) {
    text = request.Operand;
  } else {
    std::ifstream file(request.Operand, std::ios::binary);
    // One byte more than the limit is read, so filling the buffer shows the file is too long.
    text.assign(LongestDefinition + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Refused when the file did not open, the stream went bad, or nothing was read before end of
    // file; an empty file reaches end of file and goes on as empty text.
    if (file.bad() || (!file.eof() && file.gcount() == 0) || !file.is_open()) {
      err << DefinitionError << ": Cannot read " << request.Operand << ".\n";
      return 1;
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > LongestDefinition) {
      err << DefinitionError << ": " << request.Operand << " is too long for a definition.\n";
      return 1;
    }
    // A leading UTF-8 byte order mark is dropped before the text is matched.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  }
  StandardDefinitions definitions;
  // Each match's Candidate indexes this vector, not the catalogue; zone.Index gives the row
  // number.
  const std::vector<ZoneDefinition> rows = CatalogueRows();
  const Identification found = definitions.Identify(text, rows);
  for (const IdentifiedRow& match : found.Rows) {
    const ZoneDefinition& zone = rows[match.Candidate];
    // One line per match, with units from the match's own InFeet; projected rows add the largest
    // deviation found.
    out << RowWords(zone) << ", NAD" << zone.Datum << ", " << UnitsText(zone, match.InFeet);
    if (zone.Type != ProjectionType::Geo) out << ", within " << Millimetres(match.Largest);
    out << '\n';
  }
  // Any match means success; the realisation note is added only when the identification names one.
  if (!found.Rows.empty()) {
    if (!found.Realisation.empty()) {
      out << "on " << found.Realisation << "; Ostrel treats NAD83 realisations alike\n";
    }
    return 0;
  }
  err << DefinitionError << ": " << request.Operand;
  // With no match in feet or metres, rows matching in another unit are listed, joined by " or ",
  // with status 1.
  if (!found.InOtherUnits.empty()) {
    err << " is";
    const char* between = " ";
    for (const IdentifiedRow& match : found.InOtherUnits) {
      err << between << RowWords(rows[match.Candidate]);
      between = " or ";
    }
    err << " in " << found.OtherUnit << ", not U.S. survey feet or metres; Ostrel reads and "
        << "writes only those.\n";
    return 1;
  }
  err << " matches none of Ostrel's coordinate systems";
  // Otherwise the closest row and its miss are given if there is one, else the identification's
  // error, else a bare full stop.
  if (found.Closest) {
    err << ": the closest is " << RowWords(rows[found.Closest->Candidate])
        << ", which it misses by " << Millimetres(found.Closest->Largest) << '.';
  } else {
    err << (found.Error.empty() ? "." : ": " + found.Error);
  }
  err << '\n';
  return 1;
}

}  // namespace

int RunDefinitionCommand(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err) {
  std::string message;
  const std::optional<DefinitionRequest> request = ReadRequest(arguments, message);
  if (!request) {
    err << CommandLineError << ": " << message << '\n';
    return 2;
  }
  switch (request->What) {
    case Action::Definition: return PrintDefinition(*request, out, err);
    case Action::Definitions: return WriteDefinitions(*request, err);
    case Action::Identify: return IdentifyFile(*request, out, err);
  }
  // Reached only if What holds a value outside the three actions.
  return 2;
}

}  // namespace ostrel
