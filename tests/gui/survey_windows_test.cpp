// The Point Inspector and Inverse windows over the real surveyor's tool: what
// they show is what its command line writes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTableView>

#include "desktop_fixture.h"
#include "gui/inverse_window.h"
#include "gui/point_inspector_window.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::Type;

// Every test runs this one executable, whose path is fixed at build time, so the windows and the
// reference text always come from the same program.
const QString Tool = QStringLiteral(OSTREL_SURVEY_PROGRAM);

// The tool's table (without --json) for `arguments`.
std::string ToolText(const QStringList& arguments) {
  // Runs the tool synchronously and returns its standard output followed by its standard error, so
  // refusal messages can be searched as well; a run longer than 20 seconds records a failure but
  // still returns whatever was read.
  QProcess process;
  process.start(Tool, arguments);
  EXPECT_TRUE(process.waitForFinished(20000));
  return process.readAllStandardOutput().toStdString() +
         process.readAllStandardError().toStdString();
}

// Waits for the window's question to be answered.
template <typename Window>
void Answered(Window& window) {
  // Keeps processing events until Busy() turns false, for at most 20 seconds, so the window's
  // background question can finish before anything is read; the template lets both window types
  // use it.
  QTRY_VERIFY_WITH_TIMEOUT(!window.Busy(), 20000);
}

// Reads the display text from the view's own model, so after filtering or sorting the row index is
// a view row, not a catalogue row.
QString Cell(QTableView* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

class InspectorWindowTest : public ::testing::Test {
 protected:
  // Typing a latitude and longitude and pressing Return in the east box starts the inspection, and
  // the fixture waits for it before taking the table; the callback records each row handed to Use
  // as Target in targets_.
  InspectorWindowTest() : window_(0, true, 3, Tool, [this](int row) { targets_.push_back(row); }) {
    window_.show();
    Type(&window_, "txtInspectNorth", "45.0352777777778");
    Type(&window_, "txtInspectEast", "-93.2666666666667");
    QTest::keyClick(Control<QLineEdit>(&window_, "txtInspectEast"), Qt::Key_Return);
    Answered(window_);
    table_ = Control<QTableView>(&window_, "grdInspect");
  }

  PointInspectorWindow window_;
  std::vector<int> targets_;
  QTableView* table_ = nullptr;
};

// Every row's figures are the tool's own table's, digit for digit.
TEST_F(InspectorWindowTest, ShowsTheToolsFiguresForEverySystem) {
  // Asks the tool about the same point; each line whose first word starts with a digit and has no
  // '.' is kept, keyed by that word, so "12 ..." is kept while a line starting "45.03..." is
  // skipped.
  std::istringstream lines(ToolText({"--inspect", "45.0352777777778", "-93.2666666666667", "-F4"}));
  std::map<std::string, std::string> byRow;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0])) &&
        first.find('.') == std::string::npos) {
      byRow[first] = line;
    }
  }
  // More than 110 rows shows the whole catalogue came back, not a partial answer.
  ASSERT_GT(table_->model()->rowCount(), 110);
  int checked = 0;
  for (int r = 0; r < table_->model()->rowCount(); ++r) {
    const std::string row = Cell(table_, r, PointInspectorModel::RowColumn).toStdString();
    // Rows with no row number have no line in the tool's table, so they are neither looked up nor
    // counted.
    if (row.empty()) continue;  // USNG/MGRS
    ASSERT_TRUE(byRow.count(row)) << row;
    for (const int column :
         {PointInspectorModel::NorthingColumn, PointInspectorModel::EastingColumn,
          PointInspectorModel::ConvergenceColumn, PointInspectorModel::ScaleColumn,
          PointInspectorModel::CombinedColumn}) {
      const std::string text = Cell(table_, r, column).toStdString();
      if (!text.empty()) {
        // The spaces around the figure force a whole-word match, so "1.0" cannot match inside
        // "11.05"; empty cells are not checked.
        EXPECT_NE(byRow[row].find(" " + text + " "), std::string::npos) << row << ": " << text;
      }
    }
    ++checked;
  }
  // Each window row was found in the tool's table above, so equal counts mean the window has as
  // many numbered rows as the tool printed.
  EXPECT_EQ(checked, static_cast<int>(byRow.size()));
  // The best-fitting county is marked and bold.
  const int best = window_.Model().BestFitRow();
  ASSERT_GE(best, 0);
  // Column 0 holds the row number used as the key; the tool's line for the best row carries "#1
  // best fit".
  EXPECT_NE(byRow[Cell(table_, best, 0).toStdString()].find("#1 best fit"), std::string::npos);
  EXPECT_TRUE(table_->model()->index(best, 1).data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(InspectorWindowTest, FilterSortCopyAndUseAsTarget) {
  // Filtering on "county" must leave only rows whose system name contains it, compared
  // case-insensitively.
  Type(&window_, "txtInspectFilter", "county");
  const int counties = table_->model()->rowCount();
  EXPECT_GT(counties, 50);
  for (int r = 0; r < counties; ++r) {
    EXPECT_TRUE(Cell(table_, r, 1).contains(QStringLiteral("County"), Qt::CaseInsensitive));
  }
  // A click on the combined factor's heading sorts by it, a second click the other way.
  QHeaderView* header = table_->horizontalHeader();
  // The heading must be on screen for the click to land; the click goes 4 pixels inside the left
  // edge of the combined factor's section.
  table_->scrollTo(table_->model()->index(0, PointInspectorModel::CombinedColumn));
  const QPoint heading(header->sectionViewportPosition(PointInspectorModel::CombinedColumn) + 4, 4);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
  const auto combined = [&](int r) {
    return Cell(table_, r, PointInspectorModel::CombinedColumn).toDouble();
  };
  // Only the first two rows are compared, enough to tell ascending from descending.
  EXPECT_LE(combined(0), combined(1));
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
  EXPECT_GE(combined(0), combined(1));

  Click(&window_, "cmdCopyTable");
  const QStringList copied =
      QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // One heading line plus one line per row shown; SkipEmptyParts drops the empty piece after the
  // final newline.
  ASSERT_EQ(copied.size(), counties + 1);
  EXPECT_TRUE(copied[0].startsWith(QStringLiteral("Row\tSystem\tDatum\t")));
  // The copy follows the view's sorted order: the first data line's second field is the view's
  // first row's system.
  EXPECT_EQ(copied[1].split(QLatin1Char('\t'))[1], Cell(table_, 0, 1));

  // The best fit row, selected by a click, copied and used as the target.
  const int best = window_.Model().BestFitRow();
  ASSERT_GE(best, 0);
  table_->scrollTo(table_->model()->index(best, 1));
  // A click at the centre of the best row's system cell selects that row as a user would.
  QTest::mouseClick(table_->viewport(), Qt::LeftButton, {},
                    table_->visualRect(table_->model()->index(best, 1)).center());
  Click(&window_, "cmdCopyRow");
  // A row copy is the heading and one row, each ending in a newline, hence two newlines.
  EXPECT_EQ(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 2);
  Click(&window_, "cmdUseAsTarget");
  // The callback receives the entry's catalogue row number, not its position in the view.
  EXPECT_EQ(targets_, std::vector<int>{window_.Model().Entry(best).Row});
}

TEST_F(InspectorWindowTest, ImpossibleInputGetsTheToolsMessageAndNoFigures) {
  struct Case {
    const char* north;
    const char* height;
    const char* message;
  } cases[] = {{"abc", "", "Data entry error"}, {"45.0352777777778", "40000", "height"}};
  for (const Case& c : cases) {
    Type(&window_, "txtInspectNorth", c.north);
    QComboBox* kind = Control<QComboBox>(&window_, "lstInspectHeight");
    // A non-empty height picks the second height kind, an empty one the first.
    kind->setCurrentIndex(*c.height ? 1 : 0);
    Type(&window_, "txtInspectHeight", c.height);
    // Inspect() is called directly instead of pressing Return.
    window_.Inspect();
    Answered(window_);
    QLabel* message = Control<QLabel>(&window_, "lblInspectMessage");
    EXPECT_TRUE(message->isVisible()) << c.north;
    EXPECT_TRUE(message->text().contains(QLatin1String(c.message), Qt::CaseInsensitive))
        << message->text().toStdString();
    // A refused input empties the table rather than leaving the previous point's rows.
    EXPECT_EQ(table_->model()->rowCount(), 0);
  }
}

// The figures between two points are the tool's table's, with the units.
TEST(InverseWindow, ShowsTheToolsFiguresAndRefusesIdenticalPoints) {
  InverseWindow window(2, true, 0, Tool);
  window.show();
  Type(&window, "txtInverseNorth1", "665598.837");
  Type(&window, "txtInverseEast1", "2557591.813");
  Type(&window, "txtInverseNorth2", "675598.837");
  Type(&window, "txtInverseEast2", "2567591.813");
  Type(&window, "txtInverseHeight", "300");
  QTest::keyClick(Control<QLineEdit>(&window, "txtInverseHeight"), Qt::Key_Return);
  Answered(window);
  // The same two points and height are given to the tool, so each label can be compared with the
  // tool's line.
  const std::string text = ToolText({"--inverse", "665598.837", "2557591.813", "675598.837",
                                     "2567591.813", "-SP3", "--height", "300"});
  const std::pair<const char*, const char*> lines[] = {
      {"Grid distance:", "lblGridDistance"},     {"Grid azimuth:", "lblGridAzimuth"},
      {"Ground distance:", "lblGroundDistance"}, {"Geodesic distance:", "lblGeodesicDistance"},
      {"Forward azimuth:", "lblForwardAzimuth"}, {"Back azimuth:", "lblBackAzimuth"},
      {"Convergence 1:", "lblConvergence1"},     {"Convergence 2:", "lblConvergence2"}};
  for (const auto& [caption, label] : lines) {
    const std::size_t at = text.find(caption);
    ASSERT_NE(at, std::string::npos) << caption;
    // The figure is everything after the caption's spaces up to the end of the line, units
    // included, e.g. "Grid distance:   X ft" gives "X ft"; with no newline, substr takes the rest
    // of the text.
    const std::size_t begin = text.find_first_not_of(' ', at + std::strlen(caption));
    const std::string figure = text.substr(begin, text.find('\n', begin) - begin);
    EXPECT_EQ(Control<QLabel>(&window, label)->text().toStdString(), figure) << caption;
  }
  EXPECT_FALSE(Control<QLabel>(&window, "lblInverseMessage")->isVisible());

  // The second point is made the same as the first, which the window must refuse.
  Type(&window, "txtInverseNorth2", "665598.837");
  Type(&window, "txtInverseEast2", "2557591.813");
  Click(&window, "cmdCompute");
  Answered(window);
  EXPECT_TRUE(Control<QLabel>(&window, "lblInverseMessage")->isVisible());
  // After the refusal the distance label shows an em dash instead of a figure.
  EXPECT_EQ(Control<QLabel>(&window, "lblGridDistance")->text(), QStringLiteral("\u2014"));
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

class SurveyWindowsFromTheMainWindow : public testing::Desktop {};

// Tools > Point Inspector (Ctrl+I) opens the inspector typed in the main window's source system;
// Use as Target selects the row in the main window's target list; Esc closes it.
TEST_F(SurveyWindowsFromTheMainWindow, InspectorByKeyboardAndUseAsTarget) {
  Start();
  QWidget* main = ui.Window();
  testing::ShowActive(main);
  auto* open = main->findChild<QAction*>(QStringLiteral("mnuInspector"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  open->trigger();
  auto* inspector = main->findChild<PointInspectorWindow*>(QStringLiteral("frmInspector"));
  ASSERT_NE(inspector, nullptr);
  testing::ShowActive(inspector);
  // The inspector starts on the main window's selected source zone, or on row 0 when none is
  // selected (-1).
  EXPECT_EQ(inspector->Model().SourceRow(),
            model.SelectedSourceZone() < 0 ? 0 : model.SelectedSourceZone());
  EXPECT_EQ(testing::TabChain(inspector).front(), "lstInspectSystem");
  inspector->findChild<QComboBox*>(QStringLiteral("lstInspectNotation"))->setCurrentIndex(3);
  testing::Type(inspector, "txtInspectNorth", "45.0352777777778");
  testing::Type(inspector, "txtInspectEast", "-93.2666666666667");
  QTest::keyClick(testing::Control<QLineEdit>(inspector, "txtInspectEast"), Qt::Key_Return);
  Answered(*inspector);
  // The filter "harlow" must leave exactly one row, which the click then selects.
  testing::Type(inspector, "txtInspectFilter", "harlow");
  auto* table = testing::Control<QTableView>(inspector, "grdInspect");
  ASSERT_EQ(table->model()->rowCount(), 1);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 1)).center());
  testing::Click(inspector, "cmdUseAsTarget");
  // Use as Target sets both the model's target zone and the visible target list's current row.
  EXPECT_EQ(model.SelectedTargetZone(), 35);
  EXPECT_EQ(List("lstOutProj").currentRow(), 35);
  // The QPointer turns null if closing deletes the window, so the check passes whether Esc hides
  // or deletes it.
  const QPointer<QWidget> closing(inspector);
  QTest::keyClick(inspector, Qt::Key_Escape);
  QTRY_VERIFY(closing == nullptr || !closing->isVisible());

  auto* openInverse = main->findChild<QAction*>(QStringLiteral("mnuInverse"));
  EXPECT_EQ(openInverse->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
  openInverse->trigger();
  auto* inverse = main->findChild<InverseWindow*>(QStringLiteral("frmInverse"));
  ASSERT_NE(inverse, nullptr);
  EXPECT_TRUE(inverse->isVisible());
}

}  // namespace
}  // namespace ostrel
