/*
 * A dialog where the user types a point in a chosen system, unit and notation, with optional
 * heights, and sees the answer for each system in a table. Every edit copies all inputs into the
 * PointInspectorModel and restarts a 200 ms single-shot timer. When the timer fires, or Return is
 * pressed in a coordinate box, Inspect sends the model's arguments to the SurveyTool, and the
 * reply becomes either entries or a refusal message. Repaint then rebuilds the table from the
 * model, reselects the system that was selected, and refreshes the sort indicator and the buttons.
 * The filter and header clicks change only the model's filter and sort, so the tool is not asked
 * again.
 */
#include "gui/point_inspector_window.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "gui/survey_inputs.h"
#include "gui/survey_tool.h"
#include "gui/window_style.h"

namespace ostrel {

// The table over the model's shown rows; the best-fitting county zone bold on
// a pale green ground.
class InspectorTable : public QAbstractTableModel {
 public:
  // Holds no rows of its own and reads everything from the model by reference. Reset must follow
  // any change to the model's rows.
  InspectorTable(const PointInspectorModel& model, QObject* parent)
      : QAbstractTableModel(parent), model_(model) {}

  // An empty begin/end pair tells the view that every row may have changed, which is what a new
  // answer, filter or sort does.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : model_.RowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : PointInspectorModel::ColumnCount;
  }
  // The best-fit flag is read for every role. System, datum and remark cells are left-aligned and
  // all other cells are right-aligned.
  QVariant data(const QModelIndex& index, int role) const override {
    const bool best = model_.Entry(index.row()).BestFit;
    switch (role) {
      case Qt::DisplayRole: return ToQString(model_.CellText(index.row(), index.column()));
      case Qt::TextAlignmentRole: {
        const int c = index.column();
        const bool text = c == PointInspectorModel::SystemColumn ||
                          c == PointInspectorModel::DatumColumn ||
                          c == PointInspectorModel::RemarkColumn;
        return int((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      }
      case Qt::FontRole:
        if (best) {
          QFont font;
          font.setBold(true);
          return font;
        }
        return {};
      case Qt::BackgroundRole: return best ? QVariant(QColor(214, 240, 214)) : QVariant();
      default: return {};
    }
  }
  // Only horizontal display headings come from Headings, indexed by section, so section must stay
  // below ColumnCount.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::fromLatin1(PointInspectorModel::Headings[section]);
  }

 private:
  const PointInspectorModel& model_;
};

namespace {

// The id given here is what checkedId returns: 0 for meters and 1 for feet, which Edited relies
// on.
QRadioButton* Option(QButtonGroup& group, int id, const char* name, const char* caption) {
  auto* option = new QRadioButton(QString::fromUtf8(caption));
  option->setObjectName(QLatin1String(name));
  group.addButton(option, id);
  return option;
}

// Turning off auto-default keeps Return in a line edit from pressing one of these buttons; Return
// runs Inspect instead.
QPushButton* Button(const char* caption, const char* name, const char* toolTip) {
  auto* button = new QPushButton(QString::fromUtf8(caption));
  button->setObjectName(QLatin1String(name));
  button->setToolTip(QLatin1String(toolTip));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

PointInspectorWindow::PointInspectorWindow(int sourceRow, bool feet, int notation,
                                           const QString& surveyProgram,
                                           std::function<void(int row)> useAsTarget,
                                           QWidget* parent)
    : QDialog(parent),
      model_(sourceRow, feet, notation),
      tool_(new SurveyTool(surveyProgram, this)),
      useAsTarget_(std::move(useAsTarget)),
      pause_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmInspector"));
  setWindowTitle(QStringLiteral("Point Inspector"));
  SetFormBackground(*this);
  // The timer collects a burst of edits into one inspection 200 ms after the last of them.
  pause_->setSingleShot(true);
  pause_->setInterval(200);
  connect(pause_, &QTimer::timeout, this, &PointInspectorWindow::Inspect);

  // Each item's data is a source row, which Edited reads back with currentData.
  system_ = SystemChoice("lstInspectSystem", sourceRow);
  system_->setToolTip(QStringLiteral("The system the point is typed in"));
  units_ = new QButtonGroup(this);
  auto* units = new QHBoxLayout;
  units->addWidget(Option(*units_, 0, "optInspectMeters", "&Meters"));
  units->addWidget(Option(*units_, 1, "optInspectFeet", "U.S. Survey &Feet"));
  units->addStretch(1);
  units_->button(feet ? 1 : 0)->setChecked(true);
  notation_ = NotationChoice("lstInspectNotation", notation);
  north_ = NamedBox("txtInspectNorth", "Latitude, or northing in the system's units");
  east_ = NamedBox("txtInspectEast", "Longitude, or easting in the system's units");
  heightKind_ = new QComboBox;
  heightKind_->setObjectName(QStringLiteral("lstInspectHeight"));
  heightKind_->addItems({QStringLiteral("No height"), QStringLiteral("Ellipsoid height"),
                         QStringLiteral("Elevation and geoid height")});
  height_ = NamedBox("txtInspectHeight", "Ellipsoid height in the chosen units");
  elevation_ = NamedBox("txtInspectElevation", "Elevation (orthometric height)");
  geoid_ = NamedBox("txtInspectGeoid", "Geoid height: ellipsoid height minus elevation");
  auto* heights = new QHBoxLayout;
  heights->addWidget(heightKind_);
  for (QLineEdit* box : {height_, elevation_, geoid_}) heights->addWidget(box, 1);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Coordinate &system"), system_);
  form->addRow(QStringLiteral("Units"), units);
  form->addRow(QStringLiteral("Lat-Long &notation"), notation_);
  form->addRow(QStringLiteral("N&orthing / latitude"), north_);
  form->addRow(QStringLiteral("&Easting / longitude"), east_);
  auto* heightCaption = new QLabel(QStringLiteral("&Height"));
  heightCaption->setBuddy(heightKind_);
  form->addRow(heightCaption, heights);

  message_ = new QLabel;
  message_->setObjectName(QStringLiteral("lblInspectMessage"));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: #b00000"));

  filter_ = NamedBox("txtInspectFilter", "Show the systems whose name or datum holds this text");
  filter_->setClearButtonEnabled(true);
  auto* filterRow = new QFormLayout;
  filterRow->addRow(QStringLiteral("Fi&lter"), filter_);

  table_ = new QTableView;
  table_->setObjectName(QStringLiteral("grdInspect"));
  rows_ = new InspectorTable(model_, table_);
  table_->setModel(rows_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setSortIndicatorShown(true);
  // Section -1 shows no sort indicator until a heading is clicked.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setMinimumHeight(fontMetrics().height() * 16);

  copyRow_ =
      Button("&Copy Row", "cmdCopyRow", "Copy the selected row, tab-separated with headings");
  auto* copyTable =
      Button("Copy &Table", "cmdCopyTable", "Copy every shown row, tab-separated with headings");
  useAsTargetButton_ = Button("&Use as Target", "cmdUseAsTarget",
                              "Select this system in the main window's target list");
  auto* close = Button("Close", "cmdInspectClose", "Close the Point Inspector");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copyRow_);
  buttons->addWidget(copyTable);
  buttons->addWidget(useAsTargetButton_);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(message_);
  layout->addLayout(filterRow);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);

  connect(system_, &QComboBox::currentIndexChanged, this, [this] { Edited(); });
  connect(units_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) Edited();
  });
  connect(notation_, &QComboBox::currentIndexChanged, this, [this] { Edited(); });
  connect(heightKind_, &QComboBox::currentIndexChanged, this, [this] { Edited(); });
  for (QLineEdit* box : {north_, east_, height_, elevation_, geoid_}) {
    connect(box, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(box, &QLineEdit::returnPressed, this, &PointInspectorWindow::Inspect);
  }
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.SetFilter(FromQString(text));
    Repaint();
  });
  // Clicking the sorted column again reverses the order, and clicking another column starts
  // ascending. Clicking column 2 while it is sorted ascending turns it descending.
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const bool ascending = model_.SortColumn() != column || !model_.SortAscending();
    model_.SortBy(column, ascending);
    Repaint();
  });
  // The table only has a selection model once setModel has run above.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PointInspectorWindow::RepaintButtons);
  connect(copyRow_, &QPushButton::clicked, this, [this] {
    const int row = SelectedRow();
    if (row >= 0) QGuiApplication::clipboard()->setText(ToQString(model_.RowCopyText(row)));
  });
  connect(copyTable, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(ToQString(model_.TableCopyText())); });
  connect(useAsTargetButton_, &QPushButton::clicked, this, [this] {
    // TargetRow turns a table row into a system row and gives a negative value when nothing usable
    // is selected.
    const int row = model_.TargetRow(SelectedRow());
    if (row >= 0 && useAsTarget_) useAsTarget_(row);
  });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // Loads the model from the starting widgets; the first inspection runs when the pause ends.
  Edited();
  // The start size is 150 average characters by 40 lines, capped at 92% of the screen.
  QSize size(fontMetrics().averageCharWidth() * 150, fontMetrics().height() * 40);
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 0.92);
  resize(size);
}

// True while an answer may still change: the tool is running or an edit's pause has not ended.
bool PointInspectorWindow::Busy() const { return tool_->Busy() || pause_->isActive(); }

void PointInspectorWindow::Edited() {
  model_.SetSourceRow(system_->currentData().toInt());
  model_.SetFeet(units_->checkedId() == 1);
  model_.SetNotation(notation_->currentIndex());
  model_.SetNorthText(FromQString(north_->text()));
  model_.SetEastText(FromQString(east_->text()));
  // The cast takes the combo box's index as an InspectorHeight value, so the items must stay in
  // that enum's order.
  model_.SetHeightKind(static_cast<InspectorHeight>(heightKind_->currentIndex()));
  model_.SetHeightText(FromQString(height_->text()));
  model_.SetElevationText(FromQString(elevation_->text()));
  model_.SetGeoidText(FromQString(geoid_->text()));
  pause_->start();
  // Repainting now shows or hides the height boxes and the message before any answer arrives.
  Repaint();
}

void PointInspectorWindow::Inspect() {
  // Stopping the timer keeps Return followed by the pause from running the inspection twice.
  pause_->stop();
  if (!model_.Complete()) {
    // Incomplete input clears the answer with an empty message and does not call the tool.
    model_.ShowRefusal({});
    Repaint();
    return;
  }
  tool_->Ask(model_.SurveyArguments(),
             [this](int status, const QByteArray& out, const QString& err) {
               std::vector<InspectorEntry> entries;
               // A reply counts only with status 0 and output that parses. Otherwise the message
               // is built from the status and the error text.
               if (status == 0 && ReadInspectorEntries(out, entries)) {
                 model_.ShowAnswer(std::move(entries));
               } else {
                 model_.ShowRefusal(SurveyToolMessage(status, err));
               }
               Repaint();
             });
}

// After a reset the current index can be valid while its row is unselected, so both checks are
// needed. Returns -1 when no row is selected.
int PointInspectorWindow::SelectedRow() const {
  const QModelIndex current = table_->selectionModel()->currentIndex();
  return current.isValid() && table_->selectionModel()->isRowSelected(current.row()) ? current.row()
                                                                                     : -1;
}

void PointInspectorWindow::Repaint() {
  const InspectorHeight kind = model_.HeightKind();
  height_->setVisible(kind == InspectorHeight::Ellipsoid);
  elevation_->setVisible(kind == InspectorHeight::ElevationAndGeoid);
  geoid_->setVisible(kind == InspectorHeight::ElevationAndGeoid);
  message_->setText(ToQString(model_.Message()));
  message_->setVisible(!model_.Message().empty());
  // The selection is kept as a system row, because a reset, filter or sort moves table rows. The
  // row whose entry has that system row is selected again.
  const int keep = model_.TargetRow(SelectedRow());
  rows_->Reset();
  table_->resizeColumnsToContents();
  // The row selected before stays selected while it is shown.
  for (int i = 0; i < model_.RowCount(); ++i) {
    if (keep >= 0 && model_.Entry(i).Row == keep) table_->selectRow(i);
  }
  WidenForTable();
  QHeaderView& header = *table_->horizontalHeader();
  // The header's signals are blocked while the indicator is set to follow the model.
  const QSignalBlocker blocker(header);
  header.setSortIndicator(model_.SortColumn(),
                          model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  RepaintButtons();
}

// Runs once, at the first repaint that has rows, and only grows the window. The width is the frame
// around the viewport, plus a scroll bar, plus every column, capped at 95% of the screen. For a
// window of 900 with a viewport of 860, a scroll bar of 16 and columns of 1100, that is 1156.
void PointInspectorWindow::WidenForTable() {
  if (widened_ || model_.RowCount() == 0) return;
  widened_ = true;
  int wanted =
      width() - table_->viewport()->width() + table_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < PointInspectorModel::ColumnCount; ++column) {
    wanted += table_->columnWidth(column);
  }
  if (const QScreen* screen = this->screen()) {
    wanted = std::min(wanted, int(screen->availableSize().width() * 0.95));
  }
  if (wanted > width()) resize(wanted, height());
}

void PointInspectorWindow::RepaintButtons() {
  // Copy Row needs a selected row. Use as Target also needs that row to map to a system row.
  const int selected = SelectedRow();
  copyRow_->setEnabled(selected >= 0);
  useAsTargetButton_->setEnabled(model_.TargetRow(selected) >= 0);
}

}  // namespace ostrel
