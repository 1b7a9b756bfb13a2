#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/format_list.h"
#include "session/conversion_settings.h"
#include "session/remembered_settings.h"
#include "session/ui.h"

namespace ostrel {

// The main window frmOstrel without a window system: what its controls show
// and the rules that keep the choices consistent. The rows of the four lists,
// the unit options, the adjustment, the report switches and the report title
// are held in ConversionSettings itself; the model holds what only the window
// shows. Every Select/Set call that changes a control runs that control's
// reaction, as a click would, so the rules cascade; a call that leaves the
// control as it was runs nothing.
class MainWindowModel {
 public:
  // Creates the window (not shown) and runs its load step, which names the
  // default report file and loads the delimited layouts of "Ostrel.cdf".
  MainWindowModel(ConversionSettings& settings, Ui& ui, FormatList& formats);

  // Keeps the report file, its header description and the folders of the
  // file dialogs in `remembered` from now on, and shows the report file and
  // description kept by an earlier run. Without it the window keeps nothing.
  void Remember(RememberedSettings& remembered);
  // Notes the report file and description shown now (a job does at its start).
  void RememberReport();

  // Lists (row -1 selects none; a row outside the list is ignored).
  void SelectSourceZone(int row);    // lstInProj
  void SelectTargetZone(int row);    // lstOutProj
  void SelectSourceFormat(int row);  // lstSourceFormat
  void SelectTargetFormat(int row);  // lstTargetFormat
  void SelectSourceFormat(SourceFormat format);
  void SelectTargetFormat(TargetFormat format);
  void SelectAccuracy(int row);  // lstAccuracy
  void SelectNotation(int row);  // lstLLFormat

  // The format lists from the keyboard: the arrow keys and type-ahead only
  // move the selection, running the format rule without opening a file
  // dialog; a file row then shows "Source File Name" / "Target File Name"
  // (or keeps a dropped name) and Convert waits for a file. A click, Enter or
  // Space chooses a row: another row, or the selected row still without a
  // file, as SelectSourceFormat does; the selected row with its file as
  // Browse does.
  void MoveSourceFormat(int row);
  void MoveTargetFormat(int row);
  void ChooseSourceFormat(int row);
  void ChooseTargetFormat(int row);
  // "Browse…" beside a file box: the side's file dialog for its file format,
  // to pick another file of the same format; cancelling changes nothing.
  void BrowseSourceFile();
  void BrowseTargetFile();

  // Option buttons and check boxes.
  void SetSourceUnits(UnitOption units);         // optInMeters / optInFeet
  void SetTargetUnits(UnitOption units);         // optOutMeters / optOutFeet
  void SetSourceAdjustment(NadAdjustment year);  // in86btn, in96btn, in07btn
  void SetTargetAdjustment(NadAdjustment year);  // out86btn, out96btn, out07btn
  void SetPrint(bool ticked);                    // chkPrint
  void SetReportsDisabled(bool ticked);          // ChkSuppress
  void SetWritePrjBeside(bool ticked);           // chkWritePrj

  // Text boxes as the user (or a job) edits them.
  void SetSourceFileText(std::string text);  // txtSourceFile
  void SetTargetFileText(std::string text);  // txtTargetFile
  void SetPrintFileText(std::string text);   // txtPrintFile
  void SetReportTitle(std::string text);     // txtPrintTitle

  // Files dropped on a file box; the first path counts.
  void DropSourceFiles(const std::vector<std::string>& paths);
  void DropTargetFiles(const std::vector<std::string>& paths);

  void ChangeReportFile();             // cmdChngRept
  void ChangePrinterSettings();        // cmdPrntDlg
  void ChangeDefaultPointNumbering();  // cmdSetDefPN
  void OpenDelimitedFileUtility();     // File > Delimited File Utility
  void ShowAbout();                    // Help > About
  void Show();                         // makes the program interactive

  // What a job reads from the window at its start: the file names from their
  // boxes (trimmed), the notation row, and the labels derived from them.
  void ReadJobSettings();

  // What the controls show; a window repaints from these alone.
  bool Visible() const { return visible_; }
  int SelectedSourceZone() const { return settings_.Choice.SourceZone; }  // lstInProj, -1 none
  int SelectedTargetZone() const { return settings_.Choice.TargetZone; }  // lstOutProj
  int SelectedSourceFormat() const {
    return SourceFormatToRow(settings_.Choice.SourceFormat);
  }  // lstSourceFormat
  int SelectedTargetFormat() const {
    return TargetFormatToRow(settings_.Choice.TargetFormat);
  }                                                                   // lstTargetFormat
  int SelectedAccuracy() const { return settings_.Choice.Accuracy; }  // lstAccuracy
  UnitOption SourceUnits() const {
    return settings_.Choice.SourceUnits;
  }  // optInMeters / optInFeet
  UnitOption TargetUnits() const {
    return settings_.Choice.TargetUnits;
  }                                                                  // optOutMeters / optOutFeet
  bool PrintTicked() const { return settings_.Choice.PrintReport; }  // chkPrint
  bool ReportsDisabledTicked() const { return !settings_.Choice.ReportsEnabled; }  // ChkSuppress
  bool WritePrjBesideTicked() const { return settings_.Choice.WritePrjBeside; }    // chkWritePrj
  // The .prj goes beside a file target; a GIS target carries its own system.
  bool WritePrjBesideEnabled() const;
  const std::string& ReportTitle() const { return settings_.Choice.ReportTitle; }  // txtPrintTitle
  const std::string& SourceFileText() const { return sourceFileText_; }
  const std::string& TargetFileText() const { return targetFileText_; }
  const std::string& PrintFileText() const { return printFileText_; }
  // Where "Ostrel.cdf" and the default report file are kept: the program's
  // folder, or the user's configuration folder when that is not writable.
  const std::string& FilesFolderText() const { return filesFolder_; }
  int NotationRow() const { return notationRow_; }
  bool NotationSelectorVisible() const { return notationVisible_; }  // lblLLForm, lstLLFormat
  const std::string& SourceUnitsCaption() const { return sourceUnitsCaption_; }  // lblSourceUnits
  const std::string& TargetUnitsCaption() const { return targetUnitsCaption_; }  // lblTargetUnits
  bool SourceAdjustmentVisible() const { return inAdjVisible_; }                 // inAdjBox
  bool TargetAdjustmentVisible() const { return outAdjVisible_; }                // outAdjBox
  NadAdjustment SourceAdjustmentOption() const { return inAdjOption_; }
  NadAdjustment TargetAdjustmentOption() const { return outAdjOption_; }
  bool ConvertEnabled() const { return convertEnabled_; }  // cmdExecute
  bool BrowseSourceEnabled() const { return ReadsFile(settings_.Choice.SourceFormat); }
  bool BrowseTargetEnabled() const { return WritesFile(settings_.Choice.TargetFormat); }
  std::string PrintTitleCaption() const;  // lblPrintTitle
  // What Convert converts into, beside the button: "Into: " and the target
  // system's name and datum; empty while no target system is selected.
  std::string ConvertsIntoText() const;                                       // lblConvertsInto
  bool PrinterButtonVisible() const { return settings_.Choice.PrintReport; }  // cmdPrntDlg
  bool ReportControlsEnabled() const { return settings_.Choice.ReportsEnabled; }
  std::string NextPointNumberText() const;  // tPNo
  std::string IncrementText() const;        // tPInc

 private:
  void LoadStep(FormatList& formats);
  void SourceZoneRule();
  void TargetZoneRule();
  void SourceFormatRule();
  void TargetFormatRule();
  void AdjustmentRule(NadAdjustment year);
  void ConsistencyRule();
  void SetNotationSelector(bool shown);
  std::string DialogStart(const std::string& boxText, std::string_view dialog) const;
  bool NamesFile(bool needsFile, const std::string& text, const char* placeholder) const;
  std::optional<std::string> AskSourceFile();
  std::optional<std::string> AskTargetFile();

  ConversionSettings& settings_;
  Ui& ui_;
  RememberedSettings* remembered_ = nullptr;
  bool visible_ = false;
  std::string sourceFileText_;
  std::string targetFileText_;
  std::string printFileText_;
  std::string filesFolder_;
  int notationRow_ = 0;
  bool notationVisible_ = false;
  std::string sourceUnitsCaption_ = "Horizontal + Vertical";
  std::string targetUnitsCaption_ = "Horizontal + Vertical";
  bool inAdjVisible_ = false;
  bool outAdjVisible_ = false;
  NadAdjustment inAdjOption_ = NadAdjustment::None;
  NadAdjustment outAdjOption_ = NadAdjustment::None;
  bool convertEnabled_ = false;
  bool browsing_ = false;  // the keyboard moves a format list: no file dialog
};

}  // namespace ostrel
