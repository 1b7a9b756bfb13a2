/*
 * Parses and checks the program's command line. ParseCommandLine reads the text from the front:
 * each word starting with a dash is an option, and any other word is a file name, the first being
 * the source and the second the target. Options that number rows are stored counted from 0.
 * CheckCommandLine then refuses what a batch run cannot use, sets each refused value to unset or
 * -1, and collects one message for each problem. JoinArguments builds such a line from separate
 * arguments, quoting those that contain blanks, and AsksForHelp looks for a help option outside
 * quotes.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/file_queries.h"
#include "app/job_rules.h"
#include "text/letter_case.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

void DropLeadingBlanks(std::string_view& rest) {
  // A view holding only blanks becomes empty.
  const auto first = rest.find_first_not_of(' ');
  rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
}

// Takes the text up to the end mark from the front of rest, and the end mark
// with the blanks after it. A missing closing quote takes the rest.
std::string_view TakeUntil(std::string_view& rest, char endMark, bool& unclosed) {
  // Only a missing closing quote is flagged; a word with no blank after it takes the rest quietly.
  // The `||` keeps a flag that an earlier word already set.
  const auto end = rest.find(endMark);
  std::string_view taken = rest.substr(0, end);
  if (end == std::string_view::npos) {
    unclosed = unclosed || endMark == '"';
    rest = {};
  } else {
    rest.remove_prefix(end + 1);
  }
  DropLeadingBlanks(rest);
  return taken;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -0.5 the floor is -1 with
// fraction 0.5, and -1 is odd, so the result is 0.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// An option's number, counted from 1, as a row counted from 0.
int RowFromValue(std::string_view value) {
  // "3" gives row 2. "2.5" gives 1.5, which rounds to 2. A value that is not finite, or falls
  // outside the 16-bit range, becomes NotARow.
  const double row = RoundHalfEven(ParseLenient(value) - 1);
  if (!std::isfinite(row) || row < INT16_MIN || row > INT16_MAX) return NotARow;
  return static_cast<int>(row);
}

// A count of cores: a whole number 1 to MostThreads, else 0 (refused).
int ThreadsFromValue(std::string_view value) {
  int threads = 0;
  // The whole value must be a whole number: "4x" and an empty value both give 0.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
  if (error != std::errc() || end != value.data() + value.size()) return 0;
  return threads >= 1 && threads <= MostThreads ? threads : 0;
}

UnitOption UnitsFromValue(std::string_view value, UnitOption current) {
  if (value.empty()) return current;
  // Only the first letter counts, in either case; "-SUX" leaves the units as they were.
  switch (UpperLetter(value.front())) {
    case 'E': return UnitOption::Feet;
    case 'M': return UnitOption::Meters;
    default: return current;
  }
}

NadAdjustment AdjustmentFromValue(std::string_view value, NadAdjustment current) {
  if (value.empty()) return current;
  // Only the first character counts. '8' selects Y1986, for example, and any other character keeps
  // the current adjustment.
  switch (value.front()) {
    case '8': return NadAdjustment::Y1986;
    case '9': return NadAdjustment::Y1996;
    case '0': return NadAdjustment::Y2007;
    default: return current;
  }
}

void TakeFileName(std::string_view& rest, CommandLine& line) {
  std::string_view name;
  // The parse loop calls this only with text left, so front() always has a character.
  if (rest.front() == '"') {
    rest.remove_prefix(1);
    name = TakeUntil(rest, '"', line.UnclosedQuote);
  } else {
    name = TakeUntil(rest, ' ', line.UnclosedQuote);
  }
  name = TrimBlanks(name);
  // The first name is the source and the second the target. Any later name is read and dropped.
  if (line.SourceFile.empty()) {
    line.SourceFile = name;
    // An empty name, such as `""`, leaves the source unset, so the next name is taken as the
    // source again.
    if (name.empty()) return;
    std::string folder = line.SourceFile;
    // The initial folder is the source itself when that is a folder, otherwise its parent, and it
    // is set only if that folder exists.
    if (!FolderExists(folder)) folder = ParentFolderName(folder);
    if (FolderExists(folder)) line.InitialFolder = AbsolutePathName(folder);
  } else if (line.TargetFile.empty()) {
    line.TargetFile = name;
  }
}

void TakeOption(std::string_view& rest, CommandLine& line) {
  // The letter after the dash, in upper case. A lone "-" gives a blank, which matches no case, and
  // its value is dropped.
  const char letter = rest.size() > 1 ? UpperLetter(rest[1]) : ' ';
  rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
  char second = ' ';
  // Only S and T take a second letter, as in -SP, -SF and -SU.
  if ((letter == 'S' || letter == 'T') && !rest.empty()) {
    second = UpperLetter(rest.front());
    rest.remove_prefix(1);
  }
  std::string_view value;
  // Only R, P and L may quote their value, so paths with blanks survive, as JoinArguments writes
  // them: -R"my out.rpt".
  if ((letter == 'R' || letter == 'P' || letter == 'L') && !rest.empty() && rest.front() == '"') {
    rest.remove_prefix(1);
    value = TakeUntil(rest, '"', line.UnclosedQuote);
  } else {
    value = TakeUntil(rest, ' ', line.UnclosedQuote);
  }
  const bool source = letter == 'S';
  switch (letter) {
    case 'B':
    case 'Q':
      line.BatchMode = letter == 'B' ? BatchMode::Batch : BatchMode::Quiet;
      line.ClearPrint = true;
      break;
    case 'S':
    case 'T':
      // "-TP3" sets TargetZone to row 2. Any second letter other than P, F or U leaves the line
      // unchanged.
      if (second == 'P') (source ? line.SourceZone : line.TargetZone) = RowFromValue(value);
      if (second == 'F') (source ? line.SourceFormat : line.TargetFormat) = RowFromValue(value);
      if (second == 'U') {
        UnitOption& units = source ? line.SourceUnits : line.TargetUnits;
        units = UnitsFromValue(value, units);
      }
      break;
    case 'A': line.Accuracy = RowFromValue(value); break;
    case 'F': line.Notation = RowFromValue(value); break;
    case 'R':
      // A blank value keeps any report file set before. L, by contrast, takes even an empty name.
      if (!TrimBlanks(value).empty()) line.ReportFile = TrimBlanks(value);
      break;
    case 'P':
      if (!TrimBlanks(value).empty()) line.PrintFile = TrimBlanks(value);
      break;
    case 'L': line.LayerName = TrimBlanks(value); break;
    case 'Y': line.Adjustment = AdjustmentFromValue(value, line.Adjustment); break;
    // A refused count is stored as 0, and CheckCommandLine reports it.
    case 'J': line.Threads = ThreadsFromValue(value); break;
    default: break;
  }
}

// One of the four rows: "not specified" below 0, "improper" above the last
// row or beyond 16 bits, and for projections the user-defined row, whose
// dialog a batch run cannot answer. A refused row becomes -1.
void CheckRow(int& row, int lastRow, bool projection, const char* notSpecified,
              const char* improper, const char* userDefined, std::vector<std::string>& messages) {
  // NotARow is tested first, so a number that overflows 16 bits is improper rather than
  // unspecified. The user-defined row is refused only for projections.
  if (row == NotARow || row > lastRow) {
    messages.emplace_back(improper);
    row = -1;
  } else if (row < 0) {
    messages.emplace_back(notSpecified);
    row = -1;
  } else if (projection && row == UserDefinedRow) {
    messages.emplace_back(userDefined);
    row = -1;
  }
}

void CheckListRow(std::optional<int>& row, int rowCount, const char* improper,
                  std::vector<std::string>& messages) {
  // An absent option and -1, which is what "-A0" gives, both count as not given and produce no
  // message.
  if (!row || *row == -1) {
    row.reset();
  } else if (*row < 0 || *row >= rowCount) {
    messages.emplace_back(improper);
    row.reset();
  }
}

// Says what a source name that is no file names.
const char* SourceNameRefusal(NameKind kind) {
  switch (kind) {
    case NameKind::Folder: return "Source File Is A Folder, Not A File.";
    case NameKind::Device: return "Source File Is A Device, Not A File.";
    case NameKind::Other: return "Source File Is Not A File.";
    case NameKind::Missing:
    // The caller never passes File, and Missing shares the final message.
    case NameKind::File: break;
  }
  return "Source File Does Not Exist.";
}

}  // namespace

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    // One blank between arguments, none before the first.
    if (!text.empty()) text += ' ';
    // An argument with a quote of its own keeps it; one left open is then refused.
    if (argument.find(' ') == std::string::npos || argument.find('"') != std::string::npos) {
      text += argument;
    } else if (argument.size() > 1 && argument[0] == '-' &&
               (UpperLetter(argument[1]) == 'R' || UpperLetter(argument[1]) == 'P' ||
                UpperLetter(argument[1]) == 'L')) {
      text += argument.substr(0, 2) + '"' + argument.substr(2) + '"';
    } else {
      text += '"' + argument + '"';
    }
  }
  return text;
}

bool AsksForHelp(std::string_view commandText) {
  bool quoted = false;
  bool wordStart = true;
  // A word counts only at the start of the text or after a blank, and only outside quotes. Any -H…
  // word, "-?" or "--help", in any case, asks for help.
  for (std::size_t i = 0; i < commandText.size(); ++i) {
    const char c = commandText[i];
    // Runs from i to the next blank or to the end, since substr clamps a length past the end.
    const std::string_view word = commandText.substr(i, commandText.find(' ', i) - i);
    if (!quoted && wordStart && c == '-' && word.size() > 1 &&
        (UpperLetter(word[1]) == 'H' || word[1] == '?' || UpperCase(word) == "--HELP")) {
      return true;
    }
    if (c == '"') quoted = !quoted;
    wordStart = c == ' ';
  }
  return false;
}

CommandLine ParseCommandLine(std::string_view commandText) {
  CommandLine line;
  // The trailing blank lets the last word end at a blank like every other word. Each Take call
  // also drops the blanks after its word, so the loop always starts on a word.
  std::string text(TrimBlanks(commandText));
  text += ' ';
  std::string_view rest = text;
  while (!rest.empty()) {
    if (rest.front() == '-') {
      TakeOption(rest, line);
    } else {
      TakeFileName(rest, line);
    }
  }
  return line;
}

std::vector<std::string> CheckCommandLine(CommandLine& line) {
  std::vector<std::string> messages;
  if (line.SourceFile.empty()) {
    messages.emplace_back("Source File Was Not Specified.");
  } else if (const NameKind kind = KindOfName(line.SourceFile); kind != NameKind::File) {
    messages.emplace_back(SourceNameRefusal(kind));
    line.SourceFile.clear();
  }
  if (line.TargetFile.empty()) messages.emplace_back("Target File Was Not Specified.");
  if (line.SourceUnits == UnitOption::None) {
    messages.emplace_back("Source File Units Were Not Specified.");
  }
  if (line.TargetUnits == UnitOption::None) {
    messages.emplace_back("Target File Units Were Not Specified.");
  }
  // The last valid row is one less than the count, since rows are counted from 0.
  CheckRow(line.SourceFormat, SourceFormatCount - 1, false, "Source File Format Was Not Specified.",
           "Improper Source File Format Was Specified.", nullptr, messages);
  if (SourceFormatFromRow(line.SourceFormat) == SourceFormat::Keyboard)
    messages.emplace_back("Batch Mode Data Source Cannot Be Keyboard.");
  CheckRow(line.TargetFormat, TargetFormatCount - 1, false, "Target File Format Was Not Specified.",
           "Improper Target File Format Was Specified.", nullptr, messages);
  if (TargetFormatFromRow(line.TargetFormat) == TargetFormat::ScreenOnly)
    messages.emplace_back("Batch Mode Data Target Cannot Be Screen.");
  CheckRow(line.SourceZone, ProjectionRowCount - 1, true,
           "Source File Projection Was Not Specified.", "Improper Source Projection Was Specified.",
           "Batch Mode Source Projection Cannot Be User Defined.", messages);
  CheckRow(line.TargetZone, ProjectionRowCount - 1, true,
           "Target File Projection Was Not Specified.", "Improper Target Projection Was Specified.",
           "Batch Mode Target Projection Cannot Be User Defined.", messages);
  // The longitude-latitude rule is checked only when the target format row survived its own check.
  if (line.TargetFormat >= 0) {
    if (const auto breach = LongitudeLatitudeTargetBreach(TargetFormatFromRow(line.TargetFormat),
                                                          line.TargetZone)) {
      messages.push_back(*breach + ".");
    }
  }
  CheckListRow(line.Accuracy, AccuracyRowCount, "Improper Accuracy Was Specified.", messages);
  CheckListRow(line.Notation, NotationRowCount, "Improper Lat-Long Input Format Was Specified.",
               messages);
  // Zero marks a count that ThreadsFromValue refused; it is reset so no zero count is passed on.
  if (line.Threads && *line.Threads == 0) {
    messages.emplace_back("Improper Thread Count Was Specified.");
    line.Threads.reset();
  }
  if (line.UnclosedQuote) messages.emplace_back(UnclosedQuoteText);
  // An empty list means the line can be run in batch.
  return messages;
}

}  // namespace ostrel
