/*
 * Builds the main conversion window over a Session and a MainWindowModel. Every control passes the
 * user's change to the model through React, which calls the model and then Repaint. Repaint
 * rewrites every control from the model with their signals blocked, so the window keeps no state
 * of its own beyond widget pointers. The constructor builds the menus and the four panes, which
 * store those pointers, and only then calls Repaint. Convert runs a ConversionJob on the session
 * and reports the result in the status bar. The menus open the point inspector, the inverse window
 * and the help window beside it.
 */
#include "gui/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/conversion_job.h"
#include "app/definition_saving.h"
#include "app/main_window_lists.h"
#include "app/main_window_model.h"
#include "engine/list_rows.h"
#include "engine/projection_list.h"
#include "gui/dialog_parts.h"
#include "gui/file_box.h"
#include "gui/format_list.h"
#include "gui/help_window.h"
#include "gui/inverse_window.h"
#include "gui/point_inspector_window.h"
#include "gui/program_icon.h"
#include "gui/projection_list.h"
#include "gui/qt_text.h"
#include "gui/survey_tool.h"
#include "gui/window_style.h"
#include "session/kept_files.h"
#include "session/session.h"

namespace ostrel {

namespace {

// A short caption over a control, tied to it as the label that names it.
QLabel* Caption(const char* text, QWidget* control) {
  // The buddy lets a mnemonic in the caption's text move focus to the control.
  auto* label = new QLabel(QLatin1String(text));
  label->setBuddy(control);
  return label;
}

// A caption and the control it names, side by side; the control takes the width.
QHBoxLayout* CaptionedRow(QLabel* caption, QWidget* control) {
  auto* row = new QHBoxLayout;
  row->addWidget(caption);
  row->addWidget(control, 1);
  return row;
}

// Hidden controls keep their place, so the window does not jump.
void KeepPlaceWhenHidden(QWidget* widget) {
  // Once retainSizeWhenHidden is set, the layout keeps reserving the widget's space while it is
  // hidden.
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// The list calls `moved` when a key moves its current row and `chosen` when a row is chosen, so
// each format list reaches the model through two separate handlers.
template <std::size_t N>
FormatListWidget* FormatRows(const char* name, const char* toolTip,
                             const std::array<std::string_view, N>& items,
                             FormatListWidget::RowHandler moved,
                             FormatListWidget::RowHandler chosen) {
  auto* list = new FormatListWidget(name, std::move(moved), std::move(chosen));
  list->setToolTip(QLatin1String(toolTip));
  for (const std::string_view item : items) list->addItem(Utf8ToQString(item));
  return list;
}

template <std::size_t N>
QComboBox* DropDown(const char* name, const char* toolTip,
                    const std::array<std::string_view, N>& items) {
  auto* list = Named(new QComboBox, name, toolTip);
  for (const std::string_view item : items) list->addItem(Utf8ToQString(item));
  return list;
}

// The visible rows of a list of `rows` rows.
void ShowRows(QListWidget& list, int rows) {
  // The height is the first row's height times `rows`, plus a frame on each side. For example,
  // 18-pixel rows, 5 rows and a 1-pixel frame give 92. Row 0 is measured, so the list must already
  // have items, as it does at both uses here.
  list.setMinimumHeight(list.sizeHintForRow(0) * rows + 2 * list.frameWidth());
}

void SetRow(QListWidget& list, int row) {
  // Leaving an unchanged row alone avoids resetting the selection.
  if (list.currentRow() == row) return;
  list.setCurrentRow(row);
  // A row of -1 also clears the selection, so no row stays highlighted.
  if (row < 0) list.clearSelection();
}

// Checks the button with `id` in an exclusive group, or none. Tab stops on
// the checked button of a group (on each while none is checked); the arrow
// keys move between them.
void CheckOnly(QButtonGroup& group, int id) {
  // An exclusive group will not let its checked button be unchecked, so exclusivity is turned off
  // while the states are set and turned back on afterwards. `one` tells whether `id` names any
  // button. For ids 1986, 1996 and 2007, an id of 1996 checks only the 1996 button and gives it
  // the only Tab stop; an id outside the group checks none and leaves all three as Tab stops.
  group.setExclusive(false);
  const bool one = group.button(id) != nullptr;
  for (QAbstractButton* button : group.buttons()) {
    const bool checked = group.id(button) == id;
    button->setChecked(checked);
    const Qt::FocusPolicy policy = button->focusPolicy();
    button->setFocusPolicy(checked || !one ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                           : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
  group.setExclusive(true);
}

QRadioButton* Option(QButtonGroup& group, int id, const char* name, const char* caption,
                     const char* toolTip = nullptr) {
  // The id is the one that idToggled reports and checkedId() returns.
  auto* option = Named(new QRadioButton(QLatin1String(caption)), name, toolTip);
  group.addButton(option, id);
  return option;
}

constexpr const char* Adjusted1986 =
    "NAD83 (1986) Adjusted Coordinates.  Shows on report, but no effect on computations.";
constexpr const char* Adjusted1996 =
    "NAD83 (1996 or HARN) Adjusted Coordinates.  Shows on report, but no effect on computations.";
constexpr const char* Adjusted2007 =
    "NAD83 (NSRS 2007) Adjusted Coordinates.  Shows on report, but no effect on computations.";

// One side's adjustment group: in86btn.. or out86btn..
QGroupBox* AdjustmentBox(const char* name, const char* prefix, QButtonGroup*& group,
                         QObject* owner) {
  // The group is returned through `group` and owned by `owner` rather than by the box. The
  // handlers cast each id straight to NadAdjustment, and Repaint casts back with int, so the year
  // ids double as that enum's values.
  auto* box = Named(new QGroupBox(QStringLiteral("NAD83 adjustment")), name);
  group = new QButtonGroup(owner);
  auto* layout = new QHBoxLayout(box);
  const std::string p(prefix);
  for (const auto& [id, suffix, caption, tip] : {std::tuple{1986, "86btn", "1986", Adjusted1986},
                                                 std::tuple{1996, "96btn", "1996", Adjusted1996},
                                                 std::tuple{2007, "07btn", "2007", Adjusted2007}}) {
    // For example, prefix "in" and suffix "86btn" give the name "in86btn".
    const std::string optionName = p + suffix;
    layout->addWidget(Option(*group, id, optionName.c_str(), caption, tip));
  }
  // The box keeps its place when Repaint hides it for a source or target that has no adjustment.
  KeepPlaceWhenHidden(box);
  return box;
}

}  // namespace

// The grid puts source top left, target top right and reports bottom left. Numbering sits above
// the buttons at bottom right. Row 0 takes the extra height, so the zone lists grow with the
// window.
MainWindow::MainWindow(Session& session, MainWindowModel& model, QWidget* parent)
    : QMainWindow(parent), session_(session), model_(model) {
  setObjectName(QStringLiteral("frmOstrel"));
  setWindowTitle(QStringLiteral("Ostrel Program  (Ostrel)"));
  setWindowIcon(ProgramIcon());
  BuildMenus();

  auto* central = new QWidget;
  SetFormBackground(*central);
  auto* layout = new QGridLayout(central);
  layout->addWidget(BuildSource(), 0, 0);
  layout->addWidget(BuildTarget(), 0, 1);
  layout->addWidget(BuildReports(), 1, 0);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildNumbering());
  right->addStretch(1);
  right->addWidget(BuildButtons());
  layout->addLayout(right, 1, 1);
  layout->setRowStretch(0, 1);
  setCentralWidget(central);
  statusBar()->setObjectName(QStringLiteral("sbrJobSummary"));

  // Repaint uses every pointer the Build functions set, so it has to come after all of them.
  Repaint();
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* utility = file->addAction(QStringLiteral("&Delimited File Utility"));
  utility->setObjectName(QStringLiteral("mnuDelimited"));
  utility->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // The model opens the utility itself; React then repaints in case anything changed.
  connect(utility, &QAction::triggered, this,
          [this] { React([this] { model_.OpenDelimitedFileUtility(); }); });
  QAction* definition = file->addAction(QStringLiteral("&Save Coordinate System Definition\u2026"));
  definition->setObjectName(QStringLiteral("mnuSaveDefinition"));
  definition->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(definition, &QAction::triggered, this, &MainWindow::SaveDefinition);
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  QAction* inspector = tools->addAction(QStringLiteral("Point &Inspector\u2026"));
  inspector->setObjectName(QStringLiteral("mnuInspector"));
  inspector->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(inspector, &QAction::triggered, this, &MainWindow::OpenPointInspector);
  QAction* inverse = tools->addAction(QStringLiteral("In&verse\u2026"));
  inverse->setObjectName(QStringLiteral("mnuInverse"));
  inverse->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
  connect(inverse, &QAction::triggered, this, &MainWindow::OpenInverse);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* guide = help->addAction(QStringLiteral("Ostrel Help"));
  guide->setObjectName(QStringLiteral("mnuHelp"));
  // Ctrl+H and F1 both open the same help window.
  guide->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
  connect(guide, &QAction::triggered, this, [this] { ShowHelpWindow(this); });
  QAction* about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(about, &QAction::triggered, this, [this] { React([this] { model_.ShowAbout(); }); });
}

void MainWindow::OpenPointInspector() {
  if (inspector_ == nullptr) {
    // A missing selection (-1) becomes row 0, and the user-defined row also falls back to row 0.
    // For example, -1 becomes 0 and a selected row 12 stays 12.
    const int row = std::max(0, model_.SelectedSourceZone());
    // The inspector is built only while inspector_ is null; later calls bring the same window
    // forward.
    inspector_ = new PointInspectorWindow(
        row == UserDefinedRow ? 0 : row, model_.SourceUnits() == UnitOption::Feet,
        model_.NotationRow(), SurveyToolPath(QCoreApplication::applicationDirPath()),
        [this](int target) {
          // The zone picked in the inspector goes through the model like a click in the list. The
          // list is then scrolled so the row Repaint made current is visible.
          React([&] { model_.SelectTargetZone(target); });
          targetZoneList_->scrollToItem(targetZoneList_->currentItem());
        },
        this);
    inspector_->setAttribute(Qt::WA_DeleteOnClose);
  }
  inspector_->show();
  inspector_->raise();
  inspector_->activateWindow();
}

void MainWindow::OpenInverse() {
  if (inverse_ == nullptr) {
    // Same fallback as the inspector: no selection or the user-defined row starts the inverse
    // window on row 0.
    const int row = std::max(0, model_.SelectedSourceZone());
    inverse_ = new InverseWindow(row == UserDefinedRow ? 0 : row,
                                 model_.SourceUnits() == UnitOption::Feet, model_.NotationRow(),
                                 SurveyToolPath(QCoreApplication::applicationDirPath()), this);
    inverse_->setAttribute(Qt::WA_DeleteOnClose);
  }
  inverse_->show();
  inverse_->raise();
  inverse_->activateWindow();
}

void MainWindow::SaveDefinition() {
  // The status line is cleared first, so a save that returns no path leaves no old message behind.
  // On success only the file name is shown.
  statusBar()->clearMessage();
  const std::optional<std::string> saved =
      SaveTargetDefinition(session_, DefinitionProgram::In(session_.Settings.Facts.AppFolder));
  if (saved) {
    statusBar()->showMessage(QStringLiteral("Definition written to ") +
                             Utf8ToQString(FileName(*saved)));
  }
  Repaint();
}

// Repaint runs after every model call. Because Repaint blocks the controls' signals, writing the
// model's state back into them never calls a handler again.
template <typename Call>
void MainWindow::React(Call call) {
  call();
  Repaint();
}

QWidget* MainWindow::BuildSource() {
  auto* box = new QGroupBox(QStringLiteral("Source"));
  auto* layout = new QVBoxLayout(box);

  // Moving the selection and choosing a row call different model methods, and choosing may open a
  // file dialog in the model.
  sourceFormatList_ = FormatRows(
      "lstSourceFormat", "Options for input of source coordinates", SourceFormatItems,
      [this](int row) { React([&] { model_.MoveSourceFormat(row); }); },
      [this](int row) { React([&] { model_.ChooseSourceFormat(row); }); });
  // Five rows are shown, and the list gets no stretch factor.
  ShowRows(*sourceFormatList_, 5);
  layout->addWidget(Caption("Format", sourceFormatList_));
  layout->addWidget(sourceFormatList_);

  // Files dropped on the box reach the model as a list of paths.
  sourceFileBox_ = new FileBox("txtSourceFile", [this](const std::vector<std::string>& paths) {
    React([&] { model_.DropSourceFiles(paths); });
  });
  // textEdited fires only on user edits, not on setText, so Repaint's ShowText does not feed back
  // into the model.
  connect(sourceFileBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
    React([&] { model_.SetSourceFileText(Utf8FromQString(text)); });
  });
  browseSourceButton_ = Named(new QPushButton(QStringLiteral("Browse\u2026")), "cmdBrowseSource",
                              "Choose another file of the source format");
  connect(browseSourceButton_, &QPushButton::clicked, this,
          [this] { React([this] { model_.BrowseSourceFile(); }); });
  QHBoxLayout* fileRow = CaptionedRow(Caption("File", sourceFileBox_), sourceFileBox_);
  fileRow->addWidget(browseSourceButton_);
  layout->addLayout(fileRow);

  // The filter box next to the caption is made for this same list.
  sourceZoneList_ =
      new ProjectionListWidget("lstInProj", ProjectionListItems(ProjectionList::Source));
  layout->addLayout(CaptionedRow(Caption("Coordinate system", sourceZoneList_),
                                 MakeFilterBox(*sourceZoneList_, "txtInProjFilter")));
  sourceZoneList_->setToolTip(QStringLiteral("Input map projection - type first letter to search"));
  ShowRows(*sourceZoneList_, 6);
  // currentRowChanged may report -1 when no row is current; that value still goes to the model.
  connect(sourceZoneList_, &QListWidget::currentRowChanged, this,
          [this](int row) { React([&] { model_.SelectSourceZone(row); }); });
  layout->addWidget(sourceZoneList_, 1);

  auto* units = new QHBoxLayout;
  sourceUnitsCaption_ = Named(new QLabel, "lblSourceUnits");
  sourceUnits_ = new QButtonGroup(this);
  units->addWidget(sourceUnitsCaption_);
  // The button ids are UnitOption values, so the handler can cast an id straight back to the enum.
  units->addWidget(Option(*sourceUnits_, int(UnitOption::Meters), "optInMeters", "Meters"));
  units->addWidget(Option(*sourceUnits_, int(UnitOption::Feet), "optInFeet", "U.S. Survey Feet"));
  units->addStretch(1);
  // idToggled fires twice on a switch, once for the old button going off and once for the new one
  // coming on. Only the call with checked true reaches the model.
  connect(sourceUnits_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetSourceUnits(UnitOption(id)); });
  });
  layout->addLayout(units);

  sourceAdjustmentBox_ = AdjustmentBox("inAdjBox", "in", sourceAdjustment_, this);
  connect(sourceAdjustment_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetSourceAdjustment(NadAdjustment(id)); });
  });
  layout->addWidget(sourceAdjustmentBox_);

  auto* notation = new QHBoxLayout;
  notationCaption_ = Named(new QLabel(QStringLiteral("Lat-Long Input Format")), "lblLLForm");
  notationList_ =
      DropDown("lstLLFormat", "Select a format for entering latitude and longitude", NotationItems);
  // The notation caption and list keep their place while Repaint hides them.
  KeepPlaceWhenHidden(notationCaption_);
  KeepPlaceWhenHidden(notationList_);
  // currentIndexChanged also fires on programmatic changes, which is why Repaint blocks
  // notationList_ before setting its index.
  connect(notationList_, &QComboBox::currentIndexChanged, this,
          [this](int row) { React([&] { model_.SelectNotation(row); }); });
  notation->addWidget(notationCaption_);
  notation->addWidget(notationList_, 1);
  layout->addLayout(notation);
  return box;
}

QWidget* MainWindow::BuildTarget() {
  auto* box = new QGroupBox(QStringLiteral("Target"));
  auto* layout = new QVBoxLayout(box);

  // Mirrors the source pane: separate handlers for moving and choosing a target format.
  targetFormatList_ = FormatRows(
      "lstTargetFormat", "Options for output of target coordinates", TargetFormatItems,
      [this](int row) { React([&] { model_.MoveTargetFormat(row); }); },
      [this](int row) { React([&] { model_.ChooseTargetFormat(row); }); });
  ShowRows(*targetFormatList_, 5);
  layout->addWidget(Caption("Format", targetFormatList_));
  layout->addWidget(targetFormatList_);

  targetFileBox_ = new FileBox("txtTargetFile", [this](const std::vector<std::string>& paths) {
    React([&] { model_.DropTargetFiles(paths); });
  });
  connect(targetFileBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
    React([&] { model_.SetTargetFileText(Utf8FromQString(text)); });
  });
  browseTargetButton_ = Named(new QPushButton(QStringLiteral("Browse\u2026")), "cmdBrowseTarget",
                              "Choose another file of the target format");
  connect(browseTargetButton_, &QPushButton::clicked, this,
          [this] { React([this] { model_.BrowseTargetFile(); }); });
  QHBoxLayout* fileRow = CaptionedRow(Caption("File", targetFileBox_), targetFileBox_);
  fileRow->addWidget(browseTargetButton_);
  layout->addLayout(fileRow);

  targetZoneList_ =
      new ProjectionListWidget("lstOutProj", ProjectionListItems(ProjectionList::Target));
  layout->addLayout(CaptionedRow(Caption("Coordinate system", targetZoneList_),
                                 MakeFilterBox(*targetZoneList_, "txtOutProjFilter")));
  targetZoneList_->setToolTip(
      QStringLiteral("Output map projection - type first letter to search"));
  ShowRows(*targetZoneList_, 6);
  // A row picked in the inspector also lands here, through the model and Repaint, with signals
  // blocked.
  connect(targetZoneList_, &QListWidget::currentRowChanged, this,
          [this](int row) { React([&] { model_.SelectTargetZone(row); }); });
  layout->addWidget(targetZoneList_, 1);

  auto* units = new QHBoxLayout;
  targetUnitsCaption_ = Named(new QLabel, "lblTargetUnits");
  targetUnits_ = new QButtonGroup(this);
  units->addWidget(targetUnitsCaption_);
  units->addWidget(Option(*targetUnits_, int(UnitOption::Meters), "optOutMeters", "Meters"));
  units->addWidget(Option(*targetUnits_, int(UnitOption::Feet), "optOutFeet", "U.S. Survey Feet"));
  units->addStretch(1);
  // As on the source side, only the button being turned on calls the model.
  connect(targetUnits_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetTargetUnits(UnitOption(id)); });
  });
  layout->addLayout(units);

  targetAdjustmentBox_ = AdjustmentBox("outAdjBox", "out", targetAdjustment_, this);
  connect(targetAdjustment_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetTargetAdjustment(NadAdjustment(id)); });
  });
  layout->addWidget(targetAdjustmentBox_);

  accuracyList_ =
      DropDown("lstAccuracy", "Accuracy of data carried through conversion", AccuracyItems);
  connect(accuracyList_, &QComboBox::currentIndexChanged, this,
          [this](int row) { React([&] { model_.SelectAccuracy(row); }); });
  // The .prj box shares the accuracy's row, so the window grows no taller.
  writePrjBox_ =
      Named(new QCheckBox(QStringLiteral("Write .prj beside the target file")), "chkWritePrj",
            "Also write the target coordinate system's ESRI definition (.prj) beside a "
            "target file");
  // Like every toggle here, this also fires on setChecked, so Repaint blocks writePrjBox_ before
  // setting it.
  connect(writePrjBox_, &QCheckBox::toggled, this,
          [this](bool ticked) { React([&] { model_.SetWritePrjBeside(ticked); }); });
  QHBoxLayout* accuracyRow = CaptionedRow(Caption("Accuracy", accuracyList_), accuracyList_);
  accuracyRow->addSpacing(12);
  accuracyRow->addWidget(writePrjBox_);
  layout->addLayout(accuracyRow);
  return box;
}

QWidget* MainWindow::BuildReports() {
  auto* box = new QGroupBox;
  auto* layout = new QGridLayout(box);
  printReportBox_ =
      Named(new QCheckBox(QStringLiteral("Send Output to Default &Printer")), "chkPrint");
  connect(printReportBox_, &QCheckBox::toggled, this,
          [this](bool ticked) { React([&] { model_.SetPrint(ticked); }); });
  printerSettingsButton_ = Named(new QPushButton(QStringLiteral("Printer...")), "cmdPrntDlg",
                                 "Change default Windows printer and/or its settings");
  KeepPlaceWhenHidden(printerSettingsButton_);
  connect(printerSettingsButton_, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangePrinterSettings(); }); });
  disableReportsBox_ = Named(new QCheckBox(QStringLiteral("Disable Reports")), "ChkSuppress",
                             "Disables all reports, both screen and file.");
  connect(disableReportsBox_, &QCheckBox::toggled, this,
          [this](bool ticked) { React([&] { model_.SetReportsDisabled(ticked); }); });
  reportFileCaption_ = Named(new QLabel(QStringLiteral("Write Report File To")), "lblPrintFile");
  reportFileBox_ = Named(new QLineEdit, "txtPrintFile");
  // The tool tip is built once, from the folder text the model holds when the window is built, and
  // Repaint never refreshes it.
  reportFileBox_->setToolTip(
      QStringLiteral(
          "The delimited formats (Ostrel.cdf) and the default report file are kept in ") +
      Utf8ToQString(model_.FilesFolderText()));
  connect(reportFileBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
    React([&] { model_.SetPrintFileText(Utf8FromQString(text)); });
  });
  changeReportFileButton_ = Named(new QPushButton(QStringLiteral("Browse\u2026")), "cmdChngRept",
                                  "Change default file for report");
  connect(changeReportFileButton_, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangeReportFile(); }); });
  reportTitleCaption_ = Named(new QLabel, "lblPrintTitle");
  reportTitleBox_ = Named(new QLineEdit, "txtPrintTitle");
  connect(reportTitleBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
    React([&] { model_.SetReportTitle(FromQString(text)); });
  });

  // The grid holds six rows. The two captions and the title box span both columns, and only column
  // 0 stretches.
  layout->addWidget(printReportBox_, 0, 0);
  layout->addWidget(printerSettingsButton_, 0, 1);
  layout->addWidget(disableReportsBox_, 1, 0);
  layout->addWidget(reportFileCaption_, 2, 0, 1, 2);
  layout->addWidget(reportFileBox_, 3, 0);
  layout->addWidget(changeReportFileButton_, 3, 1);
  layout->addWidget(reportTitleCaption_, 4, 0, 1, 2);
  layout->addWidget(reportTitleBox_, 5, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  return box;
}

QWidget* MainWindow::BuildNumbering() {
  auto* box = new QGroupBox;
  auto* layout = new QGridLayout(box);
  nextPointNumberBox_ = Named(new QLineEdit, "tPNo");
  pointIncrementBox_ = Named(new QLineEdit, "tPInc");
  // Both numbering boxes are read-only and have no handlers. They change only through Change, the
  // model and Repaint, which is why Repaint does not block them.
  for (QLineEdit* number : {nextPointNumberBox_, pointIncrementBox_}) number->setReadOnly(true);
  auto* change = Named(new QPushButton(QStringLiteral("Change")), "cmdSetDefPN",
                       "Set default values for unnumbered points");
  connect(change, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangeDefaultPointNumbering(); }); });
  layout->addWidget(new QLabel(QStringLiteral("Next Point Number  =")), 0, 0);
  layout->addWidget(nextPointNumberBox_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Increment Value      =")), 1, 0);
  layout->addWidget(pointIncrementBox_, 1, 1);
  // The Change button spans both rows, beside the two numbers.
  layout->addWidget(change, 0, 2, 2, 1);
  return box;
}

QWidget* MainWindow::BuildButtons() {
  auto* buttons = new QWidget;
  auto* column = new QVBoxLayout(buttons);
  auto* layout = new QHBoxLayout;
  convertButton_ = Named(new QPushButton(QStringLiteral("&Convert")), "cmdExecute",
                         "Perform the conversion as defined above");
  // Enter also reaches this button through keyPressEvent, which clicks it only while it is
  // enabled.
  convertButton_->setDefault(true);
  connect(convertButton_, &QPushButton::clicked, this, &MainWindow::Convert);
  exitButton_ = Named(new QPushButton(QStringLiteral("E&xit")), "cmdClose", "Exit Ostrel program");
  connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
  // Above the buttons, the target a job converts into; a long name never
  // widens the window (the tool tip holds it whole).
  convertsIntoCaption_ = Named(new QLabel, "lblConvertsInto");
  convertsIntoCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With a horizontal policy of Ignored the layout skips the caption's width hint, so long text is
  // cut off rather than widening the column.
  convertsIntoCaption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  column->addWidget(convertsIntoCaption_);
  layout->addStretch(1);
  layout->addWidget(convertButton_);
  layout->addWidget(exitButton_);
  column->addLayout(layout);
  return buttons;
}

void MainWindow::Convert() {
  // The status line is cleared before the job, so a job that stops early leaves it empty.
  statusBar()->clearMessage();
  React([this] {
    // ReadJobSettings runs before the job is built so the job sees the settings as they are now.
    model_.ReadJobSettings();
    ConversionJob job(session_);
    job.Run();
    // A job that reached its end says in the status line what it did (a
    // file job) and which report file it wrote, which the next job replaces.
    if (!job.Finished()) return;
    std::string said;
    // For example, a file job that wrote a report shows its summary, a space, then "Report file: "
    // with the path and a full stop. A job whose source is not a file shows only the report part.
    if (ReadsFile(session_.Settings.Choice.SourceFormat)) said = SummaryText(job.Summary());
    if (!job.Summary().ReportWritten.empty()) {
      said += (said.empty() ? "" : " ") + std::string("Report file: ") +
              job.Summary().ReportWritten + '.';
    }
    statusBar()->showMessage(Utf8ToQString(said));
  });
  // The datum grid could not be read: the program ends after its message.
  if (session_.EndRequested) {
    QApplication::exit(1);
    hide();
  }
}

// &Convert is the window's default button: Enter that no control used
// presses it. Esc does nothing here; it closes only an open list, menu or
// dialog, which take it before the window does.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (convertButton_->isEnabled()) convertButton_->click();
    event->accept();
    return;
  }
  if (key == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A description typed but never used by a job is kept all the same.
  model_.RememberReport();
  event->accept();
  // quit ends the event loop even when the help, inspector or inverse windows are still open.
  QApplication::quit();
}

void MainWindow::Repaint() {
  // The blockers live until Repaint returns, so none of these seventeen objects emits a signal
  // while it is being set. Blocking a button group silences its idToggled. Without these blockers,
  // each setter would call React and start another Repaint.
  const QSignalBlocker blocks[] = {
      QSignalBlocker(sourceFormatList_), QSignalBlocker(targetFormatList_),
      QSignalBlocker(sourceFileBox_),    QSignalBlocker(targetFileBox_),
      QSignalBlocker(sourceZoneList_),   QSignalBlocker(targetZoneList_),
      QSignalBlocker(sourceUnits_),      QSignalBlocker(targetUnits_),
      QSignalBlocker(sourceAdjustment_), QSignalBlocker(targetAdjustment_),
      QSignalBlocker(notationList_),     QSignalBlocker(accuracyList_),
      QSignalBlocker(printReportBox_),   QSignalBlocker(disableReportsBox_),
      QSignalBlocker(writePrjBox_),      QSignalBlocker(reportFileBox_),
      QSignalBlocker(reportTitleBox_)};

  // The format and zone lists are set through SetRow, which also clears the selection when the
  // model has no row.
  SetRow(*sourceFormatList_, model_.SelectedSourceFormat());
  SetRow(*targetFormatList_, model_.SelectedTargetFormat());
  ShowText(sourceFileBox_, Utf8ToQString(model_.SourceFileText()));
  ShowText(targetFileBox_, Utf8ToQString(model_.TargetFileText()));
  SetRow(*sourceZoneList_, model_.SelectedSourceZone());
  SetRow(*targetZoneList_, model_.SelectedTargetZone());

  sourceUnitsCaption_->setText(Utf8ToQString(model_.SourceUnitsCaption()));
  targetUnitsCaption_->setText(Utf8ToQString(model_.TargetUnitsCaption()));
  // Each side's units group gets one checked button, or none when the model's value matches no id.
  CheckOnly(*sourceUnits_, int(model_.SourceUnits()));
  CheckOnly(*targetUnits_, int(model_.TargetUnits()));
  sourceAdjustmentBox_->setVisible(model_.SourceAdjustmentVisible());
  targetAdjustmentBox_->setVisible(model_.TargetAdjustmentVisible());
  CheckOnly(*sourceAdjustment_, int(model_.SourceAdjustmentOption()));
  CheckOnly(*targetAdjustment_, int(model_.TargetAdjustmentOption()));

  notationCaption_->setVisible(model_.NotationSelectorVisible());
  notationList_->setVisible(model_.NotationSelectorVisible());
  notationList_->setCurrentIndex(model_.NotationRow());
  accuracyList_->setCurrentIndex(model_.SelectedAccuracy());

  printReportBox_->setChecked(model_.PrintTicked());
  printerSettingsButton_->setVisible(model_.PrinterButtonVisible());
  disableReportsBox_->setChecked(model_.ReportsDisabledTicked());
  // The reports flag covers seven controls. disableReportsBox_ is left out, so reports can always
  // be turned back on.
  const bool reports = model_.ReportControlsEnabled();
  for (QWidget* control : std::initializer_list<QWidget*>{
           reportTitleCaption_, printerSettingsButton_, printReportBox_, reportFileCaption_,
           reportFileBox_, changeReportFileButton_, reportTitleBox_}) {
    control->setEnabled(reports);
  }
  reportTitleCaption_->setText(Utf8ToQString(model_.PrintTitleCaption()));
  ShowText(reportFileBox_, Utf8ToQString(model_.PrintFileText()));
  ShowText(reportTitleBox_, model_.ReportTitle());

  ShowText(nextPointNumberBox_, Utf8ToQString(model_.NextPointNumberText()));
  ShowText(pointIncrementBox_, Utf8ToQString(model_.IncrementText()));
  // Convert is enabled only when the model allows it, which also decides whether Enter does
  // anything in keyPressEvent.
  convertButton_->setEnabled(model_.ConvertEnabled());
  convertsIntoCaption_->setText(Utf8ToQString(model_.ConvertsIntoText()));
  convertsIntoCaption_->setToolTip(convertsIntoCaption_->text());
  browseSourceButton_->setEnabled(model_.BrowseSourceEnabled());
  browseTargetButton_->setEnabled(model_.BrowseTargetEnabled());
  // The .prj box is both ticked and enabled from the model, so a disabled box still shows the
  // model's value.
  writePrjBox_->setChecked(model_.WritePrjBesideTicked());
  writePrjBox_->setEnabled(model_.WritePrjBesideEnabled());
}

}  // namespace ostrel
