#include "gui/output_window.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/plot_view.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"
#include "gui/window_style.h"
#include "reports/output_grid.h"

namespace ostrel {

namespace {

QString Text(const std::string& text) { return ToQString(text); }

// Row 0 of the grid is the heading row; rows 1..999 are the view's rows.
class OutputGridModel : public QAbstractTableModel {
 public:
  explicit OutputGridModel(const OutputGrid& grid, QObject* parent)
      : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : OutputGridRows - 1;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : OutputGridColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return Text(grid_.Text(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole) return CellAlignment(index.row() + 1, index.column());
    if (grid_.FarOutside(index.row() + 1)) {
      if (role == Qt::ForegroundRole) return QBrush(Qt::red);
      if (role == Qt::ToolTipRole) return QStringLiteral("Far outside the target zone");
    }
    // Column 0 is the fixed column of point names.
    if (role == Qt::BackgroundRole && index.column() == 0) {
      return QApplication::palette().brush(QPalette::Button);
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return Text(grid_.Text(0, section));
    if (role == Qt::TextAlignmentRole) return CellAlignment(0, section);
    return {};
  }

 private:
  static QVariant CellAlignment(int row, int column) {
    switch (OutputGrid::Alignment(row, column)) {
      case ostrel::CellAlignment::Left: return int(Qt::AlignLeft | Qt::AlignVCenter);
      case ostrel::CellAlignment::Centre: return int(Qt::AlignCenter);
      case ostrel::CellAlignment::GridDefault: break;
    }
    return {};
  }

  const OutputGrid& grid_;
};

// The selected cells of the shown columns as lines of tab-separated texts:
// the headings of the selected columns first, then one line per selected row that holds a text,
// one field per selected column, empty where a cell is not selected.
QString SelectedCellsText(const QTableView& view) {
  std::map<int, std::map<int, QString>> rows;
  std::set<int> columns;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
    if (view.isColumnHidden(index.column())) continue;
    rows[index.row()][index.column()] = index.data().toString();
    columns.insert(index.column());
  }
  QStringList lines;
  const auto line = [&](const auto& cellText) {
    QStringList fields;
    for (const int column : columns) fields << cellText(column);
    return fields.join(QLatin1Char('\t'));
  };
  for (const auto& [row, cells] : rows) {
    const bool empty = std::all_of(cells.begin(), cells.end(), [](const auto& cell) {
      return cell.second.trimmed().isEmpty();
    });
    if (empty) continue;
    lines << line([&cells = cells](int column) {
      const auto cell = cells.find(column);
      return cell == cells.end() ? QString() : cell->second;
    });
  }
  if (lines.isEmpty()) return {};
  const QAbstractItemModel& model = *view.model();
  lines.prepend(line([&model](int column) {
    return model.headerData(column, Qt::Horizontal).toString().trimmed();
  }));
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QLabel* Heading(const QString& text, const char* name, double points) {
  auto* label = new QLabel(text);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSizeF(points);
  label->setFont(font);
  return label;
}

QFrame* Line(QFrame::Shape shape) {
  auto* line = new QFrame;
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

QWidget* MakeOutputWindow(QWidget* parent, const OutputGrid& grid, const PlotPoints* plot) {
  auto* window = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowMaximizeButtonHint);
  window->setObjectName(QStringLiteral("frmOstrelOutput"));
  window->setWindowTitle(QStringLiteral("Ostrel Coordinate Conversion Output"));
  SetFormBackground(*window);

  auto* image = new QLabel;
  image->setObjectName(QStringLiteral("Image1"));
  image->setFrameShape(QFrame::Box);
  const int imageSize = window->fontMetrics().height() * 4;
  image->setPixmap(ProgramIcon().pixmap(imageSize, imageSize));

  auto* source = new QVBoxLayout;
  source->addWidget(Heading(QStringLiteral("Source"), "Label1", 24));
  source->addWidget(Heading(Text(grid.SourceCaption()), "lblInProj", 9.75));
  auto* target = new QVBoxLayout;
  target->addWidget(Heading(QStringLiteral("Target"), "Label2", 24));
  target->addWidget(Heading(Text(grid.TargetCaption()), "lblOutProj", 9.75));
  auto* top = new QHBoxLayout;
  top->addWidget(image);
  top->addLayout(source, 4335);
  top->addWidget(Line(QFrame::VLine));
  top->addLayout(target, 5175);

  auto* table = new QTableView;
  table->setObjectName(QStringLiteral("msfgOutput"));
  table->setModel(new OutputGridModel(grid, table));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(window->fontMetrics().height() + 6);
  table->horizontalHeader()->setHighlightSections(false);
  // A column without a heading or a text (a target that fills fewer columns)
  // is not shown, and Copy leaves it out.
  for (int column = 0; column < OutputGridColumns; ++column) {
    bool blank = Text(grid.Text(0, column)).trimmed().isEmpty();
    for (int row = 1; blank && row <= grid.FilledRows(); ++row) {
      blank = Text(grid.Text(row, column)).trimmed().isEmpty();
    }
    table->setColumnHidden(column, blank);
  }
  // The widths keep the proportions of the twips, widened together until the
  // longest text of every column fits.
  double pixelsPerTwip = TwipsToPixels(*window, 10000) / 10000.0;
  table->resizeColumnsToContents();
  for (int column = 0; column < OutputGridColumns; ++column) {
    const int twips = grid.ColumnWidth(column);
    if (twips > 0 && !table->isColumnHidden(column))
      pixelsPerTwip = std::max(pixelsPerTwip, double(table->columnWidth(column)) / twips);
  }
  int width = 0;
  for (int column = 0; column < OutputGridColumns; ++column) {
    if (table->isColumnHidden(column)) continue;
    const int twips = grid.ColumnWidth(column);
    if (twips > 0) table->setColumnWidth(column, int(std::ceil(twips * pixelsPerTwip)));
    width += table->columnWidth(column);
  }
  // The normal size is the smallest; a larger window gives the grid more rows
  // and the last column the rest of the width.
  table->setMinimumSize(width + table->verticalScrollBar()->sizeHint().width() + 4,
                        TwipsToPixels(*window, 2715));
  table->horizontalHeader()->setStretchLastSection(true);

  // Which points a grid holds when a long job gave earlier grids up.
  auto* shown = new QLabel(Utf8ToQString(grid.ShownPointsCaption()));
  shown->setObjectName(QStringLiteral("lblShownPoints"));
  shown->setVisible(!shown->text().isEmpty());

  auto* copy = new QAction(QStringLiteral("&Copy"), table);
  copy->setObjectName(QStringLiteral("actCopy"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(copy, &QAction::triggered, table,
                   [table] { QGuiApplication::clipboard()->setText(SelectedCellsText(*table)); });
  table->addAction(copy);
  table->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* back = new QPushButton(QStringLiteral("&Return"));
  back->setObjectName(QStringLiteral("cmdReturn"));
  back->setToolTip(QStringLiteral("Return to main window"));
  back->setDefault(true);
  QFont buttonFont = back->font();
  buttonFont.setPointSizeF(13.5);
  back->setFont(buttonFont);
  QObject::connect(back, &QPushButton::clicked, window, &QDialog::accept);

  auto* layout = new QVBoxLayout(window);
  layout->addLayout(top);
  if (plot == nullptr) {
    layout->addWidget(shown);
    layout->addWidget(table, 1);
  } else {
    auto* gridPage = new QWidget;
    gridPage->setObjectName(QStringLiteral("tabGrid"));
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(shown);
    gridLayout->addWidget(table, 1);
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("tabsOutput"));
    pages->addTab(gridPage, QStringLiteral("&Grid"));
    pages->addTab(MakePlotPage(*plot), QStringLiteral("P&lot"));
    layout->addWidget(pages, 1);
    // The grid, not the tab bar, takes the keys when the window opens, so
    // Ctrl+A and Ctrl+C copy the job's rows as before there were tabs.
    table->setFocus();
  }
  layout->addWidget(Line(QFrame::HLine));
  layout->addWidget(back, 0, Qt::AlignHCenter);
  window->setSizeGripEnabled(true);
  return window;
}

void RunOutputWindow(QWidget* parent, const OutputGrid& grid, const PlotPoints* plot) {
  QWidget* window = MakeOutputWindow(parent, grid, plot);
  // Esc rejects the dialog, which is Return too.
  static_cast<QDialog*>(window)->exec();
  delete window;
}

}  // namespace ostrel
