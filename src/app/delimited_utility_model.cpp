/*
 * Keeps the delimited format utility's controls in step with the session's format list. The
 * constructor picks a layout, Show renders it into display strings, and each control call edits
 * the layout through Current() and then renders again. The field list is shown as field names,
 * each followed by a separator of blank, delimiter, blank. The cursor is a character offset into
 * that text, and the navigation calls keep it at the start of a field. RebuildFieldList turns
 * edited field text back into the stored list and redraws it. Changes to a layout's name, fields,
 * delimiter or notation, and removal, call Protected first, which refuses them on the first
 * layout.
 */
#include "app/delimited_utility_model.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/file_queries.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
#include "formats/field_kind.h"
#include "formats/line_reader.h"

namespace ostrel {

namespace {

constexpr const char* CaptionStart = "User-Defined Delimited Format ";
constexpr const char* ProtectedText =
    "The Ostrel Standard Format cannot be modified.  Try making a copy.";
constexpr const char* ProtectedTitle = "No Changes Made";
constexpr const char* NewFormatName = "New Format";
// Shown in the list for a new layout whose stored name is only NewFormatName, so the list entry
// and the name differ until the user renames it.
constexpr const char* NewFormatEntry = "New Format (change name before saving)";

// The kinds the utility shows: those of the field list in order; a new
// layout's empty list shows none.
std::vector<int> ShownKinds(const std::string& fieldList) {
  if (fieldList.empty()) return {};
  return FieldKinds(fieldList);
}

// \N and \T stand for a line end and a tab. DelimiterFromText reads either letter case back, takes
// the first character of any longer text and a blank for empty text.
std::string DelimiterDisplay(char delimiter) {
  if (delimiter == '\n') return "\\N";
  if (delimiter == '\t') return "\\T";
  return std::string(1, delimiter);
}

char DelimiterFromText(const std::string& text) {
  if (text == "\\N" || text == "\\n") return '\n';
  if (text == "\\T" || text == "\\t") return '\t';
  return text.empty() ? ' ' : text.front();
}

// The header cut at each delimiter, each piece followed by the separator. A
// header that does not end with the delimiter keeps its last piece as it
// stands, without a separator after it.
std::string HeaderDisplay(const std::string& header, char delimiter, const std::string& separator) {
  std::string shown;
  std::size_t start = 0;
  // Example with ',' and separator " , ": "Lat,Lon," is shown as "Lat , Lon , ".
  for (std::size_t end; (end = header.find(delimiter, start)) != std::string::npos;
       start = end + 1) {
    shown.append(header, start, end - start);
    shown += separator;
  }
  shown.append(header, start);
  return shown;
}

// The edited header text back as a stored header: the blank directly before
// and the blank directly after each delimiter are removed, which undoes the
// separators of the display.
std::string TightenHeader(const std::string& text, char delimiter) {
  std::string header;
  // With a blank delimiter the display separator is three blanks, so each run of three is folded
  // to one: "a   b" becomes "a b".
  if (delimiter == ' ') {
    for (std::size_t i = 0; i < text.size(); ++i) {
      header += text[i];
      if (text.compare(i, 3, "   ") == 0) i += 2;
    }
    return header;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != delimiter) {
      header += text[i];
      continue;
    }
    // Example with ',': "Lat , Lon , " becomes "Lat,Lon,". Only one blank on each side is removed,
    // so extra blanks typed around a delimiter stay in the field.
    if (!header.empty() && header.back() == ' ') header.pop_back();
    header += delimiter;
    if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return header;
}

// The preview shows so many lines of the source file, each cut at so many
// characters: enough to see the layout, never the whole of a huge line.
constexpr int PreviewLineCount = 5;
constexpr std::size_t PreviewLineLength = 400;

// A remembered position, or -1 when it is unset or past the end of the list.
int Remembered(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

}  // namespace

DelimitedUtilityModel::DelimitedUtilityModel(Session& session, char mode)
    : session_(session), mode_(mode) {
  FormatList& formats = session_.Formats;
  // An empty list gets the standard layout, so there is a layout at position 0 for Current and
  // Protected.
  if (formats.Count() == 0) formats.Add(StandardFormat());
  for (const FormatSpec& layout : formats.Specs()) entries_.push_back(layout.Name);
  const int input = Remembered(session_.LastInputFormatIndex, formats.Count());
  const int output = Remembered(session_.LastOutputFormatIndex, formats.Count());
  // The index remembered for this dialog's own direction wins, then the other direction's, then
  // the first layout. Mode 'M' counts as output here, since only 'I' tries input first.
  const int first = mode_ == 'I' ? input : output;
  const int second = mode_ == 'I' ? output : input;
  position_ = static_cast<std::size_t>(first >= 0 ? first : second >= 0 ? second : 0);
  // Preview lines are read once, here, so later layout changes recut the same lines.
  if (mode_ == 'I') ReadPreviewLines();
  Show();
}

void DelimitedUtilityModel::ReadPreviewLines() {
  // A pipe or a device would lose to the preview the lines the job needs.
  std::error_code error;
  if (!std::filesystem::is_regular_file(session_.Settings.Choice.SourceFile, error)) return;
  LineReader source;
  if (!source.Open(session_.Settings.Choice.SourceFile)) return;
  std::string_view line;
  while (previewLines_.size() < PreviewLineCount && source.ReadLine(line)) {
    previewLines_.emplace_back(line.substr(0, PreviewLineLength));
  }
}

std::vector<std::string> DelimitedUtilityModel::PreviewHeadings() const {
  std::vector<std::string> headings;
  for (const int kind : ShownKinds(Current().FieldList))
    headings.emplace_back(FieldKindListName(kind));
  return headings;
}

std::vector<std::vector<std::string>> DelimitedUtilityModel::PreviewRows() const {
  std::vector<std::vector<std::string>> rows;
  // No fields gives no rows, matching the empty headings. Each line is cut by the current layout
  // on every call, so a changed delimiter or field list shows at once.
  if (Current().FieldList.empty()) return rows;
  for (const std::string& line : previewLines_) rows.push_back(DelimitedFields(line, Current()));
  return rows;
}

std::string DelimitedUtilityModel::FieldAtCursor() const {
  // Empty both when the cursor stands at the end and when no separator follows it.
  const std::size_t end = fieldListText_.find(separator_, cursor_);
  if (end == std::string::npos) return {};
  return fieldListText_.substr(cursor_, end - cursor_);
}

std::string DelimitedUtilityModel::Caption() const {
  if (mode_ == 'I') return std::string(CaptionStart) + "for Input File";
  if (mode_ == 'O') return std::string(CaptionStart) + "for Output File";
  return std::string(CaptionStart) + "Utility";
}

DelimitedUtilityModel::Offset DelimitedUtilityModel::WindowOffset() const {
  if (mode_ == 'I') return {-30, 1200};
  if (mode_ == 'O') return {5310, 1200};
  return {2640, 360};
}

int DelimitedUtilityModel::NotationRow() const {
  const int notation = Current().LatLongNotation;
  // -1 selects no row when the stored notation is outside the four entries.
  return notation >= 0 && notation < static_cast<int>(NotationEntries.size()) ? notation : -1;
}

std::vector<std::string> DelimitedUtilityModel::FieldEntries() {
  std::vector<std::string> entries;
  for (int kind = 0; kind < FieldKindCount; ++kind) {
    entries.emplace_back(FieldKindListName(kind));
  }
  return entries;
}

bool DelimitedUtilityModel::Protected() {
  // Position 0 is the first layout of the list, and only it is refused; any other position passes
  // without a message.
  if (position_ != 0) return false;
  session_.ui.ShowMessage({ProtectedTitle, ProtectedText, MessageIcon::None});
  return true;
}

void DelimitedUtilityModel::Show() {
  const char delimiter = Current().Delimiter;
  // The separator is rebuilt from the delimiter whenever a layout is shown, because every cursor
  // step and parse below measures against it.
  separator_ = {' ', delimiter, ' '};
  ShowFields(0);
  delimiterText_ = DelimiterDisplay(delimiter);
  headerText_ = HeaderDisplay(Current().Header, delimiter, separator_);
  headerEditable_ = false;
}

void DelimitedUtilityModel::ShowFields(std::size_t cursor) {
  fieldListText_.clear();
  for (const int kind : ShownKinds(Current().FieldList)) {
    fieldListText_ += FieldKindListName(kind);
    fieldListText_ += separator_;
  }
  // A cursor past the redrawn text is clamped to its end.
  cursor_ = std::min(cursor, fieldListText_.size());
}

// Each piece of the text between separators that names a field kind becomes
// that kind; anything else is dropped.
void DelimitedUtilityModel::RebuildFieldList() {
  std::string fieldList;
  std::size_t start = 0;
  while (start < fieldListText_.size()) {
    std::size_t end = fieldListText_.find(separator_, start);
    if (end == std::string::npos) end = fieldListText_.size();
    const std::string_view piece(fieldListText_.data() + start, end - start);
    for (int kind = 0; kind < FieldKindCount; ++kind) {
      if (piece == FieldKindListName(kind)) {
        // Kinds are stored as blank, number, tilde: fields 3 and 7 give " 3~ 7~". A piece matching
        // no kind name adds nothing.
        fieldList += ' ';
        fieldList += std::to_string(kind);
        fieldList += '~';
        break;
      }
    }
    // Stepping a full separator past the last piece puts start beyond the size, which ends the
    // loop.
    start = end + separator_.size();
  }
  Current().FieldList = std::move(fieldList);
  // Redrawing from the stored list drops unmatched text and clamps the cursor to the new length.
  ShowFields(cursor_);
}

bool DelimitedUtilityModel::SeparatorAt(std::size_t position) const {
  return position + separator_.size() <= fieldListText_.size() &&
         fieldListText_.compare(position, separator_.size(), separator_) == 0;
}

// Moves left until the character before the position starts a separator,
// then past it: the start of the field that holds the position.
std::size_t DelimitedUtilityModel::FieldStart(std::size_t position) const {
  for (;; --position) {
    // With ',' in "A , B , ", position 2 (the comma) or 4 finds the separator starting at 1 and
    // gives 4, the start of B; position 1 scans down to 0.
    if (position >= 1 && SeparatorAt(position - 1)) return position + 2;
    if (position == 0) return 0;
  }
}

void DelimitedUtilityModel::SelectFormat(int entry) {
  position_ = entry >= 0 && static_cast<std::size_t>(entry) < entries_.size()
                  ? static_cast<std::size_t>(entry)
                  : 0;
  Show();
}

void DelimitedUtilityModel::LeaveFormatName(const std::string& text) {
  // A name already in the list, including the unchanged own name, returns before Protected, so
  // leaving the standard layout's box untouched shows no message; an empty name on the first
  // layout still shows it.
  if (std::find(entries_.begin(), entries_.end(), text) != entries_.end()) return;
  if (Protected() || text.empty()) return;
  Current().Name = text;
  entries_[position_] = text;
}

void DelimitedUtilityModel::PlaceCursor(int position) {
  const std::size_t place =
      std::min(static_cast<std::size_t>(std::max(position, 0)), fieldListText_.size());
  cursor_ = FieldStart(place);
}

void DelimitedUtilityModel::NextField() {
  std::size_t position = cursor_;
  while (position < fieldListText_.size()) {
    ++position;
    // From 0 in "A , B , " the scan stops at 2, where a separator began at 1, and lands on 4. With
    // no separator ahead the cursor ends at the end of the text.
    if (SeparatorAt(position - 1)) {
      position += 2;
      break;
    }
  }
  cursor_ = position;
}

void DelimitedUtilityModel::PrevField() {
  std::size_t position = FieldStart(cursor_);
  // Stepping back three from a field start lands on the separator before it, so the second
  // FieldStart finds the previous field: from 4 in "A , B , " it gives 0.
  if (position > 0) position = FieldStart(position >= 3 ? position - 3 : 0);
  cursor_ = position;
}

void DelimitedUtilityModel::DeleteField() {
  if (Protected()) return;
  // The field at the cursor goes together with its separator; at the end of the text nothing is
  // erased.
  std::size_t end = fieldListText_.size();
  for (std::size_t position = cursor_; position < fieldListText_.size(); ++position) {
    if (SeparatorAt(position)) {
      end = position + separator_.size();
      break;
    }
  }
  fieldListText_.erase(cursor_, end - cursor_);
  RebuildFieldList();
}

void DelimitedUtilityModel::AddField(int kind) {
  if (kind < 0 || kind >= FieldKindCount || Protected()) return;
  const std::string inserted = std::string(FieldKindListName(kind)) + separator_;
  fieldListText_.insert(cursor_, inserted);
  // The cursor moves past the inserted field, so further additions follow it in order.
  cursor_ += inserted.size();
  RebuildFieldList();
}

void DelimitedUtilityModel::LeaveDelimiter(const std::string& text) {
  if (text == delimiterText_) return;
  const char old = Current().Delimiter;
  const char delimiter = DelimiterFromText(text);
  if (delimiter == old || Protected()) {
    delimiterText_ = DelimiterDisplay(old);
    return;
  }
  // Only the header holds the delimiter, since the stored field list uses blanks and tildes:
  // "Lat,Lon," becomes "Lat;Lon;" when ';' replaces ','.
  std::replace(Current().Header.begin(), Current().Header.end(), old, delimiter);
  Current().Delimiter = delimiter;
  Show();
}

void DelimitedUtilityModel::LeaveNotation(int row) {
  // Unchanged or out-of-range rows return before Protected, so they show no message.
  if (row == NotationRow() || row < 0 || row >= static_cast<int>(NotationEntries.size())) return;
  if (Protected()) return;
  Current().LatLongNotation = row;
}

void DelimitedUtilityModel::AddEntry(FormatSpec layout, std::string entry) {
  // A refusal from the list comes back as a message, and the entries and position stay as they
  // were.
  if (const auto refused = session_.Formats.Add(std::move(layout))) {
    session_.ui.ShowMessage(*refused);
    return;
  }
  entries_.push_back(std::move(entry));
  position_ = entries_.size() - 1;
  Show();
}

void DelimitedUtilityModel::AddFormat() {
  FormatSpec layout;
  layout.Name = NewFormatName;
  AddEntry(std::move(layout), NewFormatEntry);
}

void DelimitedUtilityModel::CopyFormat() {
  FormatSpec layout = Current();
  // Copying makes no Protected check, so the standard layout can be copied and the copy edited.
  layout.Name = "Copy of " + layout.Name;
  std::string entry = layout.Name;
  AddEntry(std::move(layout), std::move(entry));
}

void DelimitedUtilityModel::RemoveFormat() {
  if (Protected()) return;
  session_.Formats.Remove(position_);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position_));
  // Position 0 is never removed, so at least one entry remains; removing the last entry moves to
  // the one now last.
  if (position_ >= entries_.size()) position_ = entries_.size() - 1;
  Show();
}

void DelimitedUtilityModel::SaveFormats() {
  const std::filesystem::path folder = FilesFolder(session_.Settings.Facts.AppFolder);
  // The whole session list is written. A failure clears any earlier status, so the status does not
  // report an older save.
  if (const auto failed = ostrel::SaveFormats(folder, session_.Formats)) {
    saveStatus_.clear();
    session_.ui.ShowMessage(*failed);
    return;
  }
  saveStatus_ = "Saved to " + (folder / "Ostrel.cdf").string();
}

void DelimitedUtilityModel::GenerateHeader() {
  const char delimiter = Current().Delimiter;
  std::string header;
  // Each field's caption followed by the delimiter; an empty field list gives an empty header.
  // Header changes make no Protected check.
  for (const int kind : ShownKinds(Current().FieldList)) {
    header += HeaderCaption(kind);
    header += delimiter;
  }
  Current().Header = std::move(header);
  headerText_ = HeaderDisplay(Current().Header, delimiter, separator_);
}

void DelimitedUtilityModel::EditHeader() { headerEditable_ = true; }

void DelimitedUtilityModel::LeaveHeader(const std::string& text) {
  // The text is taken only after EditHeader, and only once, because the box locks again.
  if (!headerEditable_) return;
  headerEditable_ = false;
  const char delimiter = Current().Delimiter;
  Current().Header = TightenHeader(text, delimiter);
  headerText_ = HeaderDisplay(Current().Header, delimiter, separator_);
}

void DelimitedUtilityModel::SetIncludeHeader(bool ticked) { Current().IncludeHeader = ticked; }

void DelimitedUtilityModel::Accept() {
  accepted_ = true;
  closed_ = true;
  // Only 'I' and 'O' hand the layout and its index to the session; from the menu, Accept just
  // closes.
  if (mode_ == 'I') {
    session_.InputFormat = Current();
    session_.LastInputFormatIndex = CurrentEntry();
  } else if (mode_ == 'O') {
    session_.OutputFormat = Current();
    session_.LastOutputFormatIndex = CurrentEntry();
  }
}

void DelimitedUtilityModel::Cancel() {
  accepted_ = false;
  closed_ = true;
}

}  // namespace ostrel
