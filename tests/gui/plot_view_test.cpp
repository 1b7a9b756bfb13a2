// The output window's plot: its page, zoom and pan from the keyboard, and the
// PNG and SVG it exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "gui/output_window.h"
#include "gui/plot_view.h"
#include "gui/qt_text.h"
#include "reports/output_grid.h"
#include "scripted_dialogs.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::Control;
using testing::OpenFileDialog;
using testing::WhenFileDialogOpens;
using testing::WhenModalOpens;

PlotPoints ThreePoints() {
  PlotPoints points;
  points.StartJob(false, "ft");
  points.Add(2557591.813, 665598.837, "Lake Point", false);
  points.Add(2559591.813, 666598.837, "Bridge", false);
  points.Add(2558591.813, 664598.837, "West", true);
  return points;
}

TEST(PlotView, TheOutputWindowShowsTheGridAndThePlotOfEveryPoint) {
  const OutputGrid grid;
  const PlotPoints points = ThreePoints();
  std::unique_ptr<QWidget> window(MakeOutputWindow(nullptr, grid, &points));
  auto* pages = Control<QTabWidget>(window.get(), "tabsOutput");
  ASSERT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->tabText(0), QStringLiteral("&Grid"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("P&lot"));
  EXPECT_EQ(Control<QLabel>(window.get(), "lblPlotCount")->text(),
            QStringLiteral("3 points, 1 far outside the zone"));
  // The grid, not the tab bar, takes the keys: Ctrl+A, Ctrl+C copy the rows.
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), window->findChild<QWidget*>("msfgOutput"));
  // Without the points the window is the grid alone, as before.
  std::unique_ptr<QWidget> plain(MakeOutputWindow(nullptr, grid));
  EXPECT_EQ(plain->findChild<QTabWidget*>(), nullptr);
}

class PlotPageTest : public ::testing::Test {
 protected:
  PlotPageTest() : points_(ThreePoints()), page_(MakePlotPage(points_)) {
    page_->resize(640, 480);
    page_->show();
    QApplication::processEvents();
    view_ = Control<PlotView>(page_.get(), "pltPoints");
  }

  // Clicks an export button and, in Qt's own save dialog, checks its title
  // and filter, opens the temporary folder, types `name` into the name box and
  // presses Enter (or cancels the dialog with Esc when `name` is empty).
  void Export(const char* button, const QString& title, const QString& filter,
              const QString& name) {
    int seen = 0;
    WhenFileDialogOpens(*page_, seen, [&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), title);
      EXPECT_EQ(dialog.selectedNameFilter(), filter);
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
      if (name.isEmpty()) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
      }
      dialog.setDirectory(dir_.path());
      auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(box, nullptr);
      QTest::keyClicks(box, name);
      QTest::keyClick(box, Qt::Key_Return);
    });
    Click(page_.get(), button);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(OpenFileDialog(), nullptr);
  }

  QTemporaryDir dir_;
  PlotPoints points_;
  std::unique_ptr<QWidget> page_;
  PlotView* view_ = nullptr;
};

TEST_F(PlotPageTest, KeysZoomPanAndFit) {
  PlotViewModel& model = view_->Model();
  const double fitted = model.UnitsPerPixel();
  const double x = model.PixelX(points_.X(0));
  QTest::keyClick(view_, Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(model.UnitsPerPixel(), fitted / PlotViewModel::ZoomStep);
  QTest::keyClick(view_, Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(model.UnitsPerPixel(), fitted);
  QTest::keyClick(view_, Qt::Key_Right);
  EXPECT_LT(model.PixelX(points_.X(0)), x);
  QTest::keyClick(view_, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(model.PixelX(points_.X(0)), x);
}

// The PNG is the exhibit on the chosen sheet at ExhibitPngDpi; each point's
// pixel has its colour: red for the one far outside. A name typed without
// ".png" gets it.
TEST_F(PlotPageTest, ExportsAPngExhibitWithThePointsWhereTheyAreDrawn) {
  auto* paper = Control<QComboBox>(page_.get(), "cboPlotPaper");
  ASSERT_EQ(paper->count(), int(ExhibitPapers().size()));
  paper->setCurrentIndex(2);  // A4
  Export("cmdExportPng", QStringLiteral("Export Plot as PNG"), QStringLiteral("PNG Files (*.png)"),
         QStringLiteral("plot"));
  const QImage image(dir_.filePath(QStringLiteral("plot.png")));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1754, 1240));
  const PlotExhibit exhibit = ExhibitOf(view_->Model(), ExhibitPapers()[2]);
  const double perMillimetre = ExhibitPngDpi / 25.4;
  ASSERT_EQ(exhibit.Marks.size(), points_.Size());
  for (const PlotSpot& mark : exhibit.Marks) {
    const QColor colour =
        image.pixelColor(int(mark.X * perMillimetre), int(mark.Y * perMillimetre));
    if (points_.FarOutside(mark.Index)) {
      EXPECT_GT(colour.red(), 150) << mark.Index;
      EXPECT_LT(colour.blue(), 80) << mark.Index;
    } else {
      EXPECT_GT(colour.blue(), 120) << mark.Index;
      EXPECT_LT(colour.red(), 80) << mark.Index;
    }
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  // The names were all placed, clear of each other.
  EXPECT_EQ(exhibit.Labels.size(), points_.Size());
}

TEST_F(PlotPageTest, ExportsAnSvgThatParsesWithTheNamesTheTitleBlockAndTheScale) {
  Export("cmdExportSvg", QStringLiteral("Export Plot as SVG"), QStringLiteral("SVG Files (*.svg)"),
         QStringLiteral("plot"));
  QFile file(dir_.filePath(QStringLiteral("plot.svg")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QStringList texts;
  QString width;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    if (svg.name() == QLatin1String("svg")) width = svg.attributes().value("width").toString();
    if (svg.name() == QLatin1String("text"))
      texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_EQ(width, QStringLiteral("279.4mm"));
  const PlotExhibit exhibit = ExhibitOf(view_->Model(), ExhibitPapers()[0]);
  for (const QString& text :
       {QStringLiteral("Lake Point"), QStringLiteral("Bridge"), QStringLiteral("West"),
        QStringLiteral("N"), QStringLiteral("Legend"), QStringLiteral("Far outside the zone (1)"),
        QDate::currentDate().toString(Qt::ISODate)}) {
    EXPECT_TRUE(texts.contains(text)) << text.toStdString();
  }
  EXPECT_TRUE(texts.contains(Utf8ToQString(exhibit.Scale)));
  EXPECT_TRUE(texts.contains(Utf8ToQString(ExhibitPapers()[0].Name)));
}

// The dialog asked about the name typed; when the extension added makes it
// an existing file's name, the export asks again before replacing that file.
TEST_F(PlotPageTest, AnExportAsksBeforeReplacingTheFileItsExtensionNames) {
  const QString path = dir_.filePath(QStringLiteral("plot.png"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    int asked = 0;
    WhenModalOpens(*page_, QStringLiteral("msgReplacePlot"), [&asked, answer](QWidget& box) {
      ++asked;
      static_cast<QMessageBox&>(box).button(answer)->click();
    });
    Export("cmdExportPng", QStringLiteral("Export Plot as PNG"),
           QStringLiteral("PNG Files (*.png)"), QStringLiteral("plot"));
    EXPECT_EQ(asked, 1);
    const QImage image(path);
    EXPECT_EQ(image.isNull(), answer == QMessageBox::No);
  }
}

// A cancelled dialog writes nothing and says nothing.
TEST_F(PlotPageTest, ACancelledExportWritesNothing) {
  Export("cmdExportPng", QStringLiteral("Export Plot as PNG"), QStringLiteral("PNG Files (*.png)"),
         QString());
  Export("cmdExportSvg", QStringLiteral("Export Plot as SVG"), QStringLiteral("SVG Files (*.svg)"),
         QString());
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace ostrel
