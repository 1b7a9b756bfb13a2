// File > Save Coordinate System Definition… and the .prj box, through the
// real main window and Qt's own file dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>

#include "../catalogue_rows.h"
#include "desktop_fixture.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

// Desktop with Qt's real dialogs, a definitions program beside the program and a settings folder
// of its own, started with the main window shown and active before each test.
class GisWindow : public Desktop {
 public:
  GisWindow() : Desktop(true) {
    // The program's folder holds the definitions program, as an installation does.
    fs::create_symlink(OSTREL_DEFINITIONS_PROGRAM, folder / "ostrel-definitions");
    // Settings are kept under the test folder's config, where the last test reads them back.
    session.Remembered = RememberedSettings(folder / "config");
    model.Remember(session.Remembered);
    // A message box would wait for a click: it is noted and closed.
    auto* boxes = new QTimer(&watches);
    // Every 5 ms the timer looks for a modal message box, records its text in shown and closes it
    // with Ok; the timer belongs to watches, so it goes with the fixture.
    QObject::connect(boxes, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown.push_back(box->text().toStdString());
        box->done(QMessageBox::Ok);
      }
    });
    boxes->start(5);
    Start();
    ui.Window()->show();
    QApplication::setActiveWindow(ui.Window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(ui.Window()));
  }

  std::vector<std::string> shown;  // the message boxes' texts

  // Ctrl+S, then in Qt's save dialog the test's folder, the file type
  // `type` and the name typed.
  void SaveWithKeyboard(const char* type, const std::string& name) {
    int seen = 0;
    // Registered before Ctrl+S because the dialog is modal; seen counts the openings.
    WhenFileDialogOpens(watches, seen, [this, type, name](QFileDialog& dialog) {
      dialog.setDirectory(QString::fromStdString(folder.Path().string()));
      // The filter chosen decides the form written: the .prj filter gives WKT, the .proj filter a
      // PROJ string.
      dialog.selectNameFilter(QString::fromLatin1(type));
      auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(box, nullptr);
      QTest::keyClicks(box, QString::fromStdString(name));
      static_cast<QDialog&>(dialog).accept();
    });
    QApplication::setActiveWindow(ui.Window());
    QTest::keyClick(ui.Window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seen, 1);
  }
};

TEST_F(GisWindow, SavesTheTargetDefinitionInTheFormOfTheFileTypeChosen) {
  Choose("lstOutProj", zones::BastianCounty);
  // Meters are chosen, so the WKT must name no US foot unit.
  Button("optOutMeters").click();
  SaveWithKeyboard("ESRI WKT (*.prj)", "bastian");
  const std::string text = ReadBytes(folder / "bastian.prj");
  EXPECT_TRUE(text.starts_with("PROJCS[\"Bastian")) << text;
  EXPECT_EQ(text.find("Foot_US"), std::string::npos);
  EXPECT_EQ(ui.Window()->statusBar()->currentMessage(),
            QStringLiteral("Definition written to bastian.prj"));

  SaveWithKeyboard("PROJ string (*.proj)", "bastian");
  EXPECT_TRUE(ReadBytes(folder / "bastian.proj").starts_with("+proj=lcc"));
  // front() is read only when shown is not empty.
  EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(GisWindow, TheDialogAnswersEscAndWritesNothing) {
  Choose("lstOutProj", zones::BastianCounty);
  int seen = 0;
  WhenFileDialogOpens(watches, seen,
                      [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  QTest::keyClick(ui.Window(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(OpenFileDialog(), nullptr);
  EXPECT_TRUE(ui.Window()->statusBar()->currentMessage().isEmpty());
}

TEST_F(GisWindow, ThePrjBoxServesFileTargetsAndIsRemembered) {
  auto& box = Find<QCheckBox>("chkWritePrj");
  EXPECT_FALSE(box.isChecked());
  EXPECT_FALSE(box.isEnabled()) << "no target format chosen";
  int seen = 0;
  WhenFileDialogOpens(watches, seen, [this](QFileDialog& dialog) {
    dialog.selectFile(QString::fromStdString((folder / "out.csv").string()));
    static_cast<QDialog&>(dialog).accept();
  });
  // Choosing a file target through the model opens the file dialog, answered with out.csv; Repaint
  // brings the window's controls up to date with the model.
  model.SelectTargetFormat(TargetFormat::CommaDelimited);
  ui.Window()->Repaint();
  ASSERT_EQ(seen, 1);
  ASSERT_TRUE(box.isEnabled());
  // Clicked near the left edge at mid height so the click lands on the box's indicator.
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box.height() / 2));
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(session.Settings.Choice.WritePrjBeside);
  // A new RememberedSettings over the same folder reads the saved choice back.
  EXPECT_TRUE(RememberedSettings(folder / "config").PrjBeside());

  // Screen only has no file, so the box is disabled again.
  model.SelectTargetFormat(TargetFormat::ScreenOnly);
  ui.Window()->Repaint();
  EXPECT_FALSE(box.isEnabled());
}

}  // namespace
}  // namespace ostrel::testing
