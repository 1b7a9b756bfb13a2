// Keyboard flow and what a person sees in every window: the order of Tab,
// the visible focus, the filter over the coordinate-system lists, readable
// titles, windows that fit a 1280 x 720 screen, the help window, the
// datum-change notice and the places the windows keep between runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "../catalogue_rows.h"
#include "desktop_fixture.h"
#include "gui/about_window.h"
#include "gui/delorme_dialog.h"
#include "gui/help_window.h"
#include "gui/keyboard_entry_window.h"
#include "gui/main_window.h"
#include "gui/output_window.h"
#include "gui/point_numbering_dialog.h"
#include "gui/standard_dialogs.h"
#include "gui/user_zone_dialog.h"
#include "gui/waypoint_name_dialog.h"
#include "gui/window_places.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Desktop;
using testing::ScriptedUi;
using testing::TabChain;

ConversionSettings GeographicSource() {
  ConversionSettings settings;
  settings.Choice.SourceZone = zones::LatLongNad83;
  settings.Choice.SourceUnits = UnitOption::Feet;
  DeriveJobLabels(settings.Choice, settings.Labels);
  return settings;
}

// Every dialog: Tab goes down the screen, row by row; the user-defined zone
// dialog reaches its state plane list second.
TEST(WindowFlow, TabFollowsTheScreenInEveryDialog) {
  ScriptedUi ui;
  ConversionSettings settings = GeographicSource();
  const struct {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<std::string> chain;
  } cases[] = {
      {"user-defined zone",
       [&] { return std::make_unique<UserZoneDialog>(UserDefinedZoneAnswer{}, ui); },
       {"txtProjZoneName", "lstStatePlane", "txtYConst", "txtXConst", "txtCombFact", "cmdContinue",
        "cmdReturn"}},
      {"keyboard entry",
       [&] { return std::make_unique<KeyboardEntryWindow>(settings, ui); },
       {"txtPointNumber", "txtPointName", "txtLatNorthY", "txtLongEastX", "txtZC", "txtHG", "txtHE",
        "cmdConvert", "cmdReturn"}},
      {"point numbering",
       [&] {
         return std::make_unique<PointNumberingDialog>(PointNumbering{false, 1, 1}, ui);
       },
       {"defPN", "defPInc", "cmdContinue", "cmdReturn"}},
      {"DeLorme",
       [&] {
         return std::make_unique<DelormeDialog>(DelormeSymbology{false, 4, 4, 1, 1}, ui);
       },
       {"Combo1", "Symbol", "Combo2", "Combo3", "cmdContinue", "cmdCancel"}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    EXPECT_EQ(TabChain(window.get()), c.chain) << c.window;
  }
}

class MainWindowFlow : public Desktop {};

TEST_F(MainWindowFlow, TabGoesDownTheSourceThenTheTargetThenTheReports) {
  Start();
  EXPECT_EQ(TabChain(ui.Window()),
            (std::vector<std::string>{
                "lstSourceFormat", "txtSourceFile",   "txtInProjFilter", "lstInProj",
                "optInFeet",       "in86btn",         "in96btn",         "in07btn",
                "lstLLFormat",     "lstTargetFormat", "txtTargetFile",   "txtOutProjFilter",
                "lstOutProj",      "optOutFeet",      "out86btn",        "out96btn",
                "out07btn",        "lstAccuracy",     "chkPrint",        "ChkSuppress",
                "txtPrintFile",    "cmdChngRept",     "txtPrintTitle",   "tPNo",
                "tPInc",           "cmdSetDefPN",     "cmdExecute",      "cmdClose"}));
  // Tab lands on the ticked unit, which follows the choice.
  testing::ShowActive(ui.Window());
  List("lstInProj").setFocus(Qt::TabFocusReason);
  QTest::keyClick(&List("lstInProj"), Qt::Key_Tab);
  EXPECT_EQ(testing::FocusName(), "optInFeet");
  Button("optInMeters").click();
  List("lstInProj").setFocus(Qt::TabFocusReason);
  QTest::keyClick(&List("lstInProj"), Qt::Key_Tab);
  EXPECT_EQ(testing::FocusName(), "optInMeters");
}

TEST_F(MainWindowFlow, CaptionsNameTheListsAndBoxes) {
  Start();
  QStringList captions;
  for (const QLabel* label : ui.Window()->findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) {
      captions << label->text() + QLatin1Char('>') + label->buddy()->objectName();
    }
  }
  for (const char* expected :
       {"Format>lstSourceFormat", "Format>lstTargetFormat", "File>txtSourceFile",
        "File>txtTargetFile", "Coordinate system>lstInProj", "Coordinate system>lstOutProj",
        "Accuracy>lstAccuracy"}) {
    EXPECT_TRUE(captions.contains(QLatin1String(expected))) << expected;
  }
  EXPECT_EQ(Find<QGroupBox>("inAdjBox").title(), "NAD83 adjustment");
  EXPECT_EQ(Find<QGroupBox>("outAdjBox").title(), "NAD83 adjustment");
}

// Typing "bell" leaves Bellweather County's rows; choosing one selects that
// row of the whole list, so the row numbers are those of the command line.
TEST_F(MainWindowFlow, FilterShowsTheMatchingRowsAndChoosingOneSelectsItsRow) {
  Start();
  testing::ShowActive(ui.Window());
  auto& filter = Find<QLineEdit>("txtInProjFilter");
  QListWidget& list = List("lstInProj");
  QTest::keyClicks(&filter, "bell");
  std::vector<int> shown;
  for (int row = 0; row < list.count(); ++row) {
    if (!list.isRowHidden(row)) shown.push_back(row);
  }
  EXPECT_EQ(shown, (std::vector<int>{8, 9, 268}));
  EXPECT_EQ(model.SelectedSourceZone(), -1);  // a chosen row the filter hides is chosen no more

  QTest::keyClick(&filter, Qt::Key_Down);  // into the list, on the first row shown
  EXPECT_EQ(testing::FocusName(), "lstInProj");
  EXPECT_EQ(model.SelectedSourceZone(), 8);
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(model.SelectedSourceZone(), 9);

  const QRect last = list.visualItemRect(list.item(268));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, last.center());
  EXPECT_EQ(model.SelectedSourceZone(), 268);
  EXPECT_EQ(session.Settings.Choice.SourceZone, 268);

  filter.clear();
  EXPECT_FALSE(list.isRowHidden(0));
  EXPECT_EQ(list.currentRow(), 268);
}

// Space after Shift+Tab presses the button the user sees framed; a list
// without the focus shows its selection in grey.
TEST_F(MainWindowFlow, TheFocusIsPlainlyVisible) {
  Start();
  testing::ShowActive(ui.Window());
  QListWidget& sources = List("lstInProj");
  QListWidget& formats = List("lstSourceFormat");
  sources.setFocus();
  QApplication::processEvents();
  const QColor focused = sources.palette().color(QPalette::Active, QPalette::Highlight);
  const QColor unfocused = formats.palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_NE(focused, unfocused);
  formats.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(formats.palette().color(QPalette::Active, QPalette::Highlight), focused);
  EXPECT_EQ(sources.palette().color(QPalette::Active, QPalette::Highlight), unfocused);

  // The focus frame of a button: drawn where the default style draws none.
  QWidget& exit = Control("cmdClose");
  exit.setFocus(Qt::BacktabFocusReason);
  QImage framed = exit.grab().toImage();

  Control("cmdExecute").setFocus();
  QImage plain = exit.grab().toImage();
  EXPECT_NE(framed, plain);
  const QColor frame = ui.Window()->palette().color(QPalette::Active, QPalette::Highlight);
  int framePixels = 0;
  for (int x = 0; x < framed.width(); ++x) {
    if (QColor(framed.pixel(x, framed.height() / 2)) == frame) ++framePixels;
  }
  EXPECT_GE(framePixels, 2);
}

// Every window shows every control on a 1280 x 720 screen (1920 x 1080 at
// 150 %, 2560 x 1440 at 200 %): the window's smallest size fits, title bar
// and a task bar left aside, and nothing has a fixed size beyond that.
TEST_F(MainWindowFlow, EveryWindowFitsA1280By720Screen) {
  Start();
  const QSize screen(1280, 720 - 80);
  ScriptedUi plain;
  ConversionSettings settings = GeographicSource();
  OutputGrid grid;
  std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> windows;
  windows.emplace_back("main", nullptr);
  windows.emplace_back("keyboard", std::make_unique<KeyboardEntryWindow>(settings, plain));
  windows.emplace_back("user zone",
                       std::make_unique<UserZoneDialog>(UserDefinedZoneAnswer{}, plain));
  windows.emplace_back("output", std::unique_ptr<QWidget>(MakeOutputWindow(nullptr, grid)));
  for (const auto& [name, owned] : windows) {
    QWidget* window = owned ? owned.get() : ui.Window();
    window->show();
    QApplication::processEvents();
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(smallest.width(), screen.width()) << name;
    EXPECT_LE(smallest.height(), screen.height()) << name;
    EXPECT_LE(window->width(), screen.width()) << name;
    EXPECT_LE(window->height(), screen.height()) << name;
    window->hide();
  }
}

// A dialog is at least as wide as its title, so the title bar never cuts it.
TEST(WindowFlow, DialogsAreWideEnoughForTheirTitles) {
  ScriptedUi ui;
  PointNumberingDialog numbering(PointNumbering{false, 1, 1}, ui);
  numbering.show();
  QApplication::processEvents();
  QFont bold = numbering.font();
  bold.setBold(true);
  EXPECT_EQ(numbering.windowTitle(), "  Default Point Numbering Setup");
  EXPECT_GT(numbering.width(), QFontMetrics(bold).horizontalAdvance(numbering.windowTitle()) +
                                   QFontMetrics(bold).height() * 4);
}

TEST(WindowFlow, HelpWindowOpensOnTheScreenAndEscClosesIt) {
  ShowHelpWindow(nullptr);
  QWidget* help = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("helpWindow") && window->isVisible()) help = window;
  }
  ASSERT_NE(help, nullptr);
  const QRect room = help->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(help->frameGeometry())) << room.width() << "x" << room.height();
  testing::ShowActive(help);
  QTest::keyClick(help, Qt::Key_Escape);
  QApplication::processEvents();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("helpWindow")) {
      EXPECT_FALSE(window->isVisible());
    }
  }
}

// The datum-change notice through the real message box: its icon is the
// warning of its title, and its box turns it off.
TEST(WindowFlow, DatumNoticeOffersDoNotShowThisAgain) {
  QtStandardDialogs dialogs;
  for (const bool tick : {false, true}) {
    QTimer::singleShot(0, [tick] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Warning");
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      // A sentence broken over indented lines is one line, which the box wraps.
      EXPECT_EQ(box->text(), "Datums differ, so accuracy is lost.\nNADCON.");
      auto* optOut = box->findChild<QCheckBox*>(QStringLiteral("chkDoNotShowAgain"));
      ASSERT_NE(optOut, nullptr);
      EXPECT_EQ(optOut->text(), "&Do not show this again");
      if (tick) optOut->click();
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.ShowNoticeWithOptOut(nullptr, {"Warning",
                                                     "Datums differ,\r\n  so accuracy is lost."
                                                     "\r\nNADCON.",
                                                     MessageIcon::Warning}),
              tick);
  }
}

// A window opens where the user left it in the last run, unless that place
// is off every screen.
TEST(WindowFlow, WindowsOpenWhereTheyWereLeft) {
  const testing::TempFolder temp("places");
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint left = room.topLeft() + QPoint(37, 23);
  {
    RememberedSettings remembered(temp.Path());
    WindowPlaces places(remembered, nullptr);
    qApp->installEventFilter(&places);
    QWidget window;
    window.setObjectName(QStringLiteral("frmOstrelOutput"));
    window.resize(200, 100);
    window.show();
    window.move(left);
    QApplication::processEvents();
    window.hide();
  }
  RememberedSettings remembered(temp.Path());
  ASSERT_FALSE(remembered.Geometry("frmOstrelOutput").empty());
  WindowPlaces places(remembered, nullptr);
  qApp->installEventFilter(&places);
  QWidget again;
  again.setObjectName(QStringLiteral("frmOstrelOutput"));
  again.resize(200, 100);
  again.show();
  EXPECT_EQ(again.frameGeometry().topLeft(), left);
  again.hide();

  remembered.NotePlace("frmOstrelInput", {room.right() + 5000, 10, 200, 100});
  QWidget offScreen;
  offScreen.setObjectName(QStringLiteral("frmOstrelInput"));
  offScreen.resize(200, 100);
  offScreen.show();
  EXPECT_TRUE(room.intersects(offScreen.frameGeometry()));
}

// Five starts leave a window exactly where the first left it, its size too
// (the main window too, where the screen holds it); a place off every screen
// comes back on one, and a size smaller than the window's controls need is
// never taken.
TEST(WindowFlow, WindowsKeepTheirGeometryOverFiveStarts) {
  const testing::TempFolder temp("geometry");
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  ScriptedUi scripted;
  Session session(scripted, temp.Path());
  MainWindowModel model(session.Settings, scripted, session.Formats);
  QRect placed;
  QRect frame;
  QRect mainPlaced;
  for (int start = 0; start < 5; ++start) {
    RememberedSettings remembered(temp.Path() / "config");
    WindowPlaces places(remembered, nullptr);
    qApp->installEventFilter(&places);
    QDialog entry;
    entry.setObjectName(QStringLiteral("frmOstrelInput"));
    (new QVBoxLayout(&entry))->addWidget(new QLineEdit);
    MainWindow window(session, model);
    for (QWidget* shown : {static_cast<QWidget*>(&entry), static_cast<QWidget*>(&window)}) {
      shown->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    if (start == 0) {
      entry.setGeometry(QRect(room.topLeft() + QPoint(61, 47), entry.size() + QSize(33, 21)));
      QApplication::processEvents();
      placed = entry.geometry();
      frame = entry.frameGeometry();
    } else {
      EXPECT_EQ(entry.geometry(), placed) << "start " << start;
      EXPECT_EQ(entry.frameGeometry(), frame) << "start " << start;
      if (start == 1) mainPlaced = window.geometry();
      EXPECT_EQ(window.geometry(), mainPlaced) << "start " << start;
    }
    entry.close();
    window.close();
  }

  for (const QRect& stored : {QRect(room.right() + 4000, room.bottom() + 3000, 700, 500),
                              QRect(room.left() + 548, room.top() + 87, 1, 1)}) {
    RememberedSettings remembered(temp.Path() / "config");
    {
      QWidget old;
      old.setObjectName(QStringLiteral("frmOstrel"));
      old.setGeometry(stored);
      remembered.NoteGeometry("frmOstrel", old.saveGeometry().toBase64().toStdString());
    }
    WindowPlaces places(remembered, nullptr);
    qApp->installEventFilter(&places);
    MainWindow window(session, model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(room.intersects(window.frameGeometry())) << stored.x() << "," << stored.y();
    EXPECT_GE(window.width(), window.minimumSizeHint().width());
    EXPECT_GE(window.height(), window.minimumSizeHint().height());
    window.close();
  }
}

}  // namespace
}  // namespace ostrel
