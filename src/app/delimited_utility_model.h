#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "session/ui.h"

namespace ostrel {

// The delimited format utility frmOstrelComDel without a window system: the
// user's layouts of the session's format list, edited in place. Every change
// goes straight into the list and stays for the rest of the run, also when
// the user leaves with Cancel; only Save writes "Ostrel.cdf". The first layout,
// the standard one, keeps its name, fields, delimiter and notation: each
// refused change shows the "No Changes Made" box.
//
// Each call is what one control does when the user acts on it; the getters
// are what the controls then show.
class DelimitedUtilityModel {
 public:
  // Where the window opens relative to the main window, in twips.
  struct Offset {
    int Left;
    int Top;
  };

  // mode 'I' for a job's source, 'O' for its target, 'M' from the menu.
  DelimitedUtilityModel(Session& session, char mode);

  // FmtNames: a list entry chosen (-1: none, which shows the first layout),
  // and the typed text when the user leaves the box (renames the layout).
  void SelectFormat(int entry);
  void LeaveFormatName(const std::string& text);

  // FmtList: positions count the characters before the cursor.
  void PlaceCursor(int position);  // a click in the text, or leaving it
  void NextField();                // btnNextFld
  void PrevField();                // btnPrevFld
  void DeleteField();              // btnDelete
  void AddField(int kind);         // AddFmt: kinds 0..25

  void LeaveDelimiter(const std::string& text);  // Delim
  void LeaveNotation(int row);                   // lstLLFormat

  void AddFormat();     // btnNewFmt
  void CopyFormat();    // btnCpyFmt
  void RemoveFormat();  // btnDelFmt
  void SaveFormats();   // btnSaveFmts

  void GenerateHeader();                      // btnGenHdr
  void EditHeader();                          // btnEditHdr
  void LeaveHeader(const std::string& text);  // HdrList
  void SetIncludeHeader(bool ticked);         // chkShowHead

  void Accept();  // btnDone
  void Cancel();  // btnCancel

  // What the window shows.
  std::string Caption() const;
  Offset WindowOffset() const;
  const std::vector<std::string>& Entries() const { return entries_; }  // FmtNames list
  int CurrentEntry() const { return static_cast<int>(position_); }
  const std::string& NameText() const { return entries_[position_]; }  // FmtNames text
  const std::string& FieldListText() const { return fieldListText_; }  // FmtList
  int Cursor() const { return static_cast<int>(cursor_); }
  const std::string& DelimiterText() const { return delimiterText_; }  // Delim
  const std::string& HeaderText() const { return headerText_; }        // HdrList
  bool HeaderEditable() const { return headerEditable_; }
  bool IncludeHeader() const { return Current().IncludeHeader; }  // chkShowHead
  int NotationRow() const;                                        // lstLLFormat, -1 none
  // The field a new field goes in front of (its name in FmtList), or empty
  // when the cursor stands at the end.
  std::string FieldAtCursor() const;
  // After a Save: where the layouts were saved ("Saved to .../Ostrel.cdf").
  const std::string& SaveStatus() const { return saveStatus_; }

  // Mode 'I' (a job's source) shows a preview of the source file: its first
  // lines (at most five), each cut into the fields of the current layout as a
  // job would read them, under the names of the layout's fields. Nothing in
  // the other modes.
  bool ShowsPreview() const { return mode_ == 'I'; }
  std::vector<std::string> PreviewHeadings() const;
  std::vector<std::vector<std::string>> PreviewRows() const;

  // After Accept or Cancel the window closes; the job reads the choice.
  bool Closed() const { return closed_; }
  DelimitedUtilityChoice Choice() const { return {accepted_, CurrentEntry()}; }

  // The entries of AddFmt (the 26 field kinds) and of lstLLFormat.
  static std::vector<std::string> FieldEntries();
  static constexpr std::array<std::string_view, 4> NotationEntries{"DDMMSS.ss", "DD.MMSSss",
                                                                   "DD MM SS.ss", "DD.ddddddd"};

 private:
  const FormatSpec& Current() const { return session_.Formats[position_]; }
  FormatSpec& Current() { return session_.Formats[position_]; }
  bool Protected();  // true, with the box, on the standard layout
  void Show();       // the current layout, cursor at the start
  void ShowFields(std::size_t cursor);
  void RebuildFieldList();
  void AddEntry(FormatSpec layout, std::string entry);
  std::size_t FieldStart(std::size_t position) const;
  bool SeparatorAt(std::size_t position) const;
  void ReadPreviewLines();

  Session& session_;
  const char mode_;
  std::vector<std::string> entries_;
  std::size_t position_ = 0;
  std::string separator_;  // blank, delimiter, blank
  std::string fieldListText_;
  std::size_t cursor_ = 0;
  std::string delimiterText_;
  std::string headerText_;
  bool headerEditable_ = false;
  bool closed_ = false;
  bool accepted_ = false;
  std::string saveStatus_;
  std::vector<std::string> previewLines_;
};

}  // namespace ostrel
