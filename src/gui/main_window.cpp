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
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/conversion_job.h"
#include "app/main_window_lists.h"
#include "app/main_window_model.h"
#include "engine/list_rows.h"
#include "engine/projection_list.h"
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
#include "session/session.h"

namespace ostrel {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* toolTip = nullptr) {
  widget->setObjectName(QLatin1String(name));
  if (toolTip != nullptr) widget->setToolTip(QLatin1String(toolTip));
  return widget;
}

// A short caption over a control, tied to it as the label that names it.
QLabel* Caption(const char* text, QWidget* control) {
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
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

template <std::size_t N>
FormatListWidget* FormatRows(const char* name, const char* toolTip,
                             const std::array<std::string_view, N>& items,
                             FormatListWidget::RowHandler moved,
                             FormatListWidget::RowHandler chosen) {
  auto* list = new FormatListWidget(name, std::move(moved), std::move(chosen));
  list->setToolTip(QLatin1String(toolTip));
  for (const std::string_view item : items) list->addItem(Text(item));
  return list;
}

template <std::size_t N>
QComboBox* DropDown(const char* name, const char* toolTip,
                    const std::array<std::string_view, N>& items) {
  auto* list = Named(new QComboBox, name, toolTip);
  for (const std::string_view item : items) list->addItem(Text(item));
  return list;
}

// The visible rows of a list of `rows` rows.
void ShowRows(QListWidget& list, int rows) {
  list.setMinimumHeight(list.sizeHintForRow(0) * rows + 2 * list.frameWidth());
}

void SetRow(QListWidget& list, int row) {
  if (list.currentRow() == row) return;
  list.setCurrentRow(row);
  if (row < 0) list.clearSelection();
}

void SetText(QLineEdit& box, const std::string& text) {
  const QString shown = Text(text);
  if (box.text() != shown) box.setText(shown);
}

// Checks the button with `id` in an exclusive group, or none.
void CheckOnly(QButtonGroup& group, int id) {
  group.setExclusive(false);
  for (QAbstractButton* button : group.buttons()) button->setChecked(group.id(button) == id);
  group.setExclusive(true);
}

QRadioButton* Option(QButtonGroup& group, int id, const char* name, const char* caption,
                     const char* toolTip = nullptr) {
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
  auto* box = Named(new QGroupBox(QStringLiteral("NAD83 adjustment")), name);
  group = new QButtonGroup(owner);
  auto* layout = new QHBoxLayout(box);
  const std::string p(prefix);
  for (const auto& [id, suffix, caption, tip] :
       {std::tuple{1986, "86btn", "1986", Adjusted1986}, std::tuple{1996, "96btn", "1996", Adjusted1996},
        std::tuple{2007, "07btn", "2007", Adjusted2007}}) {
    const std::string optionName = p + suffix;
    layout->addWidget(Option(*group, id, optionName.c_str(), caption, tip));
  }
  KeepPlaceWhenHidden(box);
  return box;
}

}  // namespace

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

  // &Convert is the default button and E&xit the cancel button.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
      if (cmdExecute_->isEnabled()) cmdExecute_->click();
    });
  }
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdClose_,
          &QPushButton::click);
  Repaint();
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* utility = file->addAction(QStringLiteral("&Delimited File Utility"));
  utility->setObjectName(QStringLiteral("mnuDelimited"));
  utility->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(utility, &QAction::triggered, this, [this] { React([this] { model_.OpenDelimitedFileUtility(); }); });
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
  guide->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
  connect(guide, &QAction::triggered, this, [this] { ShowHelpWindow(this); });
  QAction* about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(about, &QAction::triggered, this, [this] { React([this] { model_.ShowAbout(); }); });
}

void MainWindow::OpenPointInspector() {
  if (inspector_ == nullptr) {
    const int row = std::max(0, model_.SelectedSourceZone());
    inspector_ = new PointInspectorWindow(
        row == UserDefinedRow ? 0 : row, model_.SourceUnits() == UnitOption::Feet,
        model_.NotationRow(), SurveyToolPath(QCoreApplication::applicationDirPath()),
        [this](int target) {
          React([&] { model_.SelectTargetZone(target); });
          lstOutProj_->scrollToItem(lstOutProj_->currentItem());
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

template <typename Call>
void MainWindow::React(Call call) {
  call();
  Repaint();
}

QWidget* MainWindow::BuildSource() {
  auto* box = new QGroupBox(QStringLiteral("Source"));
  auto* layout = new QVBoxLayout(box);

  lstSourceFormat_ = FormatRows(
      "lstSourceFormat", "Options for input of source coordinates", SourceFormatItems,
      [this](int row) { React([&] { model_.MoveSourceFormat(row); }); },
      [this](int row) { React([&] { model_.ChooseSourceFormat(row); }); });
  ShowRows(*lstSourceFormat_, 5);
  layout->addWidget(Caption("Format", lstSourceFormat_));
  layout->addWidget(lstSourceFormat_);

  txtSourceFile_ = new FileBox("txtSourceFile", [this](const std::vector<std::string>& paths) {
    React([&] { model_.DropSourceFiles(paths); });
  });
  connect(txtSourceFile_, &QLineEdit::textEdited, this,
          [this](const QString& text) { React([&] { model_.SetSourceFileText(text.toStdString()); }); });
  cmdBrowseSource_ = Named(new QPushButton(QStringLiteral("Browse\u2026")), "cmdBrowseSource",
                           "Choose another file of the source format");
  connect(cmdBrowseSource_, &QPushButton::clicked, this,
          [this] { React([this] { model_.BrowseSourceFile(); }); });
  QHBoxLayout* fileRow = CaptionedRow(Caption("File", txtSourceFile_), txtSourceFile_);
  fileRow->addWidget(cmdBrowseSource_);
  layout->addLayout(fileRow);

  lstInProj_ = new ProjectionListWidget("lstInProj", ProjectionListItems(ProjectionList::Source));
  layout->addLayout(
      CaptionedRow(Caption("Coordinate system", lstInProj_), MakeFilterBox(*lstInProj_, "txtInProjFilter")));
  lstInProj_->setToolTip(QStringLiteral("Input map projection - type first letter to search"));
  ShowRows(*lstInProj_, 6);
  connect(lstInProj_, &QListWidget::currentRowChanged, this,
          [this](int row) { React([&] { model_.SelectSourceZone(row); }); });
  layout->addWidget(lstInProj_, 1);

  auto* units = new QHBoxLayout;
  lblSourceUnits_ = Named(new QLabel, "lblSourceUnits");
  sourceUnits_ = new QButtonGroup(this);
  units->addWidget(lblSourceUnits_);
  units->addWidget(Option(*sourceUnits_, int(UnitOption::Meters), "optInMeters", "Meters"));
  units->addWidget(Option(*sourceUnits_, int(UnitOption::Feet), "optInFeet", "U.S. Survey Feet"));
  units->addStretch(1);
  connect(sourceUnits_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetSourceUnits(UnitOption(id)); });
  });
  layout->addLayout(units);

  inAdjBox_ = AdjustmentBox("inAdjBox", "in", sourceAdjustment_, this);
  connect(sourceAdjustment_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetSourceAdjustment(NadAdjustment(id)); });
  });
  layout->addWidget(inAdjBox_);

  auto* notation = new QHBoxLayout;
  lblLLForm_ = Named(new QLabel(QStringLiteral("Lat-Long Input Format")), "lblLLForm");
  lstLLFormat_ = DropDown("lstLLFormat", "Select a format for entering latitude and longitude",
                          NotationItems);
  KeepPlaceWhenHidden(lblLLForm_);
  KeepPlaceWhenHidden(lstLLFormat_);
  connect(lstLLFormat_, &QComboBox::currentIndexChanged, this,
          [this](int row) { React([&] { model_.SelectNotation(row); }); });
  notation->addWidget(lblLLForm_);
  notation->addWidget(lstLLFormat_, 1);
  layout->addLayout(notation);
  return box;
}

QWidget* MainWindow::BuildTarget() {
  auto* box = new QGroupBox(QStringLiteral("Target"));
  auto* layout = new QVBoxLayout(box);

  lstTargetFormat_ = FormatRows(
      "lstTargetFormat", "Options for output of target coordinates", TargetFormatItems,
      [this](int row) { React([&] { model_.MoveTargetFormat(row); }); },
      [this](int row) { React([&] { model_.ChooseTargetFormat(row); }); });
  ShowRows(*lstTargetFormat_, 5);
  layout->addWidget(Caption("Format", lstTargetFormat_));
  layout->addWidget(lstTargetFormat_);

  txtTargetFile_ = new FileBox("txtTargetFile", [this](const std::vector<std::string>& paths) {
    React([&] { model_.DropTargetFiles(paths); });
  });
  connect(txtTargetFile_, &QLineEdit::textEdited, this,
          [this](const QString& text) { React([&] { model_.SetTargetFileText(text.toStdString()); }); });
  cmdBrowseTarget_ = Named(new QPushButton(QStringLiteral("Browse\u2026")), "cmdBrowseTarget",
                           "Choose another file of the target format");
  connect(cmdBrowseTarget_, &QPushButton::clicked, this,
          [this] { React([this] { model_.BrowseTargetFile(); }); });
  QHBoxLayout* fileRow = CaptionedRow(Caption("File", txtTargetFile_), txtTargetFile_);
  fileRow->addWidget(cmdBrowseTarget_);
  layout->addLayout(fileRow);

  lstOutProj_ = new ProjectionListWidget("lstOutProj", ProjectionListItems(ProjectionList::Target));
  layout->addLayout(
      CaptionedRow(Caption("Coordinate system", lstOutProj_), MakeFilterBox(*lstOutProj_, "txtOutProjFilter")));
  lstOutProj_->setToolTip(QStringLiteral("Output map projection - type first letter to search"));
  ShowRows(*lstOutProj_, 6);
  connect(lstOutProj_, &QListWidget::currentRowChanged, this,
          [this](int row) { React([&] { model_.SelectTargetZone(row); }); });
  layout->addWidget(lstOutProj_, 1);

  auto* units = new QHBoxLayout;
  lblTargetUnits_ = Named(new QLabel, "lblTargetUnits");
  targetUnits_ = new QButtonGroup(this);
  units->addWidget(lblTargetUnits_);
  units->addWidget(Option(*targetUnits_, int(UnitOption::Meters), "optOutMeters", "Meters"));
  units->addWidget(Option(*targetUnits_, int(UnitOption::Feet), "optOutFeet", "U.S. Survey Feet"));
  units->addStretch(1);
  connect(targetUnits_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetTargetUnits(UnitOption(id)); });
  });
  layout->addLayout(units);

  outAdjBox_ = AdjustmentBox("outAdjBox", "out", targetAdjustment_, this);
  connect(targetAdjustment_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) React([&] { model_.SetTargetAdjustment(NadAdjustment(id)); });
  });
  layout->addWidget(outAdjBox_);

  lstAccuracy_ = DropDown("lstAccuracy", "Accuracy of data carried through conversion",
                          AccuracyItems);
  connect(lstAccuracy_, &QComboBox::currentIndexChanged, this,
          [this](int row) { React([&] { model_.SelectAccuracy(row); }); });
  layout->addLayout(CaptionedRow(Caption("Accuracy", lstAccuracy_), lstAccuracy_));
  return box;
}

QWidget* MainWindow::BuildReports() {
  auto* box = new QGroupBox;
  auto* layout = new QGridLayout(box);
  chkPrint_ = Named(new QCheckBox(QStringLiteral("Send Output to Default &Printer")), "chkPrint");
  connect(chkPrint_, &QCheckBox::toggled, this,
          [this](bool ticked) { React([&] { model_.SetPrint(ticked); }); });
  cmdPrntDlg_ = Named(new QPushButton(QStringLiteral("Printer...")), "cmdPrntDlg",
                      "Change default Windows printer and/or its settings");
  KeepPlaceWhenHidden(cmdPrntDlg_);
  connect(cmdPrntDlg_, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangePrinterSettings(); }); });
  ChkSuppress_ = Named(new QCheckBox(QStringLiteral("Disable Reports")), "ChkSuppress",
                       "Disables all reports, both screen and file.");
  connect(ChkSuppress_, &QCheckBox::toggled, this,
          [this](bool ticked) { React([&] { model_.SetReportsDisabled(ticked); }); });
  lblPrintFile_ = Named(new QLabel(QStringLiteral("Write Report File To")), "lblPrintFile");
  txtPrintFile_ = Named(new QLineEdit, "txtPrintFile");
  txtPrintFile_->setToolTip(
      QStringLiteral("The delimited formats (Ostrel.cdf) and the default report file are kept in ") +
      QString::fromStdString(model_.FilesFolderText()));
  connect(txtPrintFile_, &QLineEdit::textEdited, this,
          [this](const QString& text) { React([&] { model_.SetPrintFileText(text.toStdString()); }); });
  cmdChngRept_ = Named(new QPushButton(QStringLiteral("Change")), "cmdChngRept",
                       "Change default file for report");
  connect(cmdChngRept_, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangeReportFile(); }); });
  lblPrintTitle_ = Named(new QLabel, "lblPrintTitle");
  txtPrintTitle_ = Named(new QLineEdit, "txtPrintTitle");
  connect(txtPrintTitle_, &QLineEdit::textEdited, this,
          [this](const QString& text) { React([&] { model_.SetReportTitle(FromQString(text)); }); });

  layout->addWidget(chkPrint_, 0, 0);
  layout->addWidget(cmdPrntDlg_, 0, 1);
  layout->addWidget(ChkSuppress_, 1, 0);
  layout->addWidget(lblPrintFile_, 2, 0, 1, 2);
  layout->addWidget(txtPrintFile_, 3, 0);
  layout->addWidget(cmdChngRept_, 3, 1);
  layout->addWidget(lblPrintTitle_, 4, 0, 1, 2);
  layout->addWidget(txtPrintTitle_, 5, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  return box;
}

QWidget* MainWindow::BuildNumbering() {
  auto* box = new QGroupBox;
  auto* layout = new QGridLayout(box);
  tPNo_ = Named(new QLineEdit, "tPNo");
  tPInc_ = Named(new QLineEdit, "tPInc");
  for (QLineEdit* number : {tPNo_, tPInc_}) number->setReadOnly(true);
  auto* change = Named(new QPushButton(QStringLiteral("Change")), "cmdSetDefPN",
                       "Set default values for unnumbered points");
  connect(change, &QPushButton::clicked, this,
          [this] { React([this] { model_.ChangeDefaultPointNumbering(); }); });
  layout->addWidget(new QLabel(QStringLiteral("Next Point Number  =")), 0, 0);
  layout->addWidget(tPNo_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Increment Value      =")), 1, 0);
  layout->addWidget(tPInc_, 1, 1);
  layout->addWidget(change, 0, 2, 2, 1);
  return box;
}

QWidget* MainWindow::BuildButtons() {
  auto* buttons = new QWidget;
  auto* layout = new QHBoxLayout(buttons);
  cmdExecute_ = Named(new QPushButton(QStringLiteral("&Convert")), "cmdExecute",
                      "Perform the conversion as defined above");
  cmdExecute_->setDefault(true);
  connect(cmdExecute_, &QPushButton::clicked, this, &MainWindow::Convert);
  cmdClose_ = Named(new QPushButton(QStringLiteral("E&xit")), "cmdClose", "Exit Ostrel program");
  connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
  layout->addStretch(1);
  layout->addWidget(cmdExecute_);
  layout->addWidget(cmdClose_);
  return buttons;
}

void MainWindow::Convert() {
  statusBar()->clearMessage();
  React([this] {
    model_.ReadJobSettings();
    ConversionJob job(session_);
    job.Run();
    // A file job that reached its end says what it did in the status line.
    if (job.Finished() && session_.Settings.SourceFormat > 0) {
      statusBar()->showMessage(Text(SummaryText(job.Summary())));
    }
  });
  // The datum grid could not be read: the program ends after its message.
  if (session_.EndRequested) {
    QApplication::exit(1);
    hide();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A description typed but never used by a job is kept all the same.
  model_.RememberReport();
  event->accept();
  QApplication::quit();
}

void MainWindow::Repaint() {
  const QSignalBlocker blocks[] = {
      QSignalBlocker(lstSourceFormat_), QSignalBlocker(lstTargetFormat_),
      QSignalBlocker(txtSourceFile_),   QSignalBlocker(txtTargetFile_),
      QSignalBlocker(lstInProj_),       QSignalBlocker(lstOutProj_),
      QSignalBlocker(sourceUnits_),     QSignalBlocker(targetUnits_),
      QSignalBlocker(sourceAdjustment_), QSignalBlocker(targetAdjustment_),
      QSignalBlocker(lstLLFormat_),     QSignalBlocker(lstAccuracy_),
      QSignalBlocker(chkPrint_),        QSignalBlocker(ChkSuppress_),
      QSignalBlocker(txtPrintFile_),    QSignalBlocker(txtPrintTitle_)};

  SetRow(*lstSourceFormat_, model_.SelectedSourceFormat());
  SetRow(*lstTargetFormat_, model_.SelectedTargetFormat());
  SetText(*txtSourceFile_, model_.SourceFileText());
  SetText(*txtTargetFile_, model_.TargetFileText());
  SetRow(*lstInProj_, model_.SelectedSourceZone());
  SetRow(*lstOutProj_, model_.SelectedTargetZone());

  lblSourceUnits_->setText(Text(model_.SourceUnitsCaption()));
  lblTargetUnits_->setText(Text(model_.TargetUnitsCaption()));
  CheckOnly(*sourceUnits_, int(model_.SourceUnits()));
  CheckOnly(*targetUnits_, int(model_.TargetUnits()));
  inAdjBox_->setVisible(model_.SourceAdjustmentVisible());
  outAdjBox_->setVisible(model_.TargetAdjustmentVisible());
  CheckOnly(*sourceAdjustment_, int(model_.SourceAdjustmentOption()));
  CheckOnly(*targetAdjustment_, int(model_.TargetAdjustmentOption()));

  lblLLForm_->setVisible(model_.NotationSelectorVisible());
  lstLLFormat_->setVisible(model_.NotationSelectorVisible());
  lstLLFormat_->setCurrentIndex(model_.NotationRow());
  lstAccuracy_->setCurrentIndex(model_.SelectedAccuracy());

  chkPrint_->setChecked(model_.PrintTicked());
  cmdPrntDlg_->setVisible(model_.PrinterButtonVisible());
  ChkSuppress_->setChecked(model_.ReportsDisabledTicked());
  const bool reports = model_.ReportControlsEnabled();
  for (QWidget* control : std::initializer_list<QWidget*>{lblPrintTitle_, cmdPrntDlg_, chkPrint_,
                                                          lblPrintFile_, txtPrintFile_,
                                                          cmdChngRept_, txtPrintTitle_}) {
    control->setEnabled(reports);
  }
  lblPrintTitle_->setText(Text(model_.PrintTitleCaption()));
  SetText(*txtPrintFile_, model_.PrintFileText());
  ShowText(txtPrintTitle_, model_.ReportTitle());

  SetText(*tPNo_, model_.NextPointNumberText());
  SetText(*tPInc_, model_.IncrementText());
  cmdExecute_->setEnabled(model_.ConvertEnabled());
  cmdBrowseSource_->setEnabled(model_.BrowseSourceEnabled());
  cmdBrowseTarget_->setEnabled(model_.BrowseTargetEnabled());
}

}  // namespace ostrel
