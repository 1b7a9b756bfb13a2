#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>

#include "app/command_line.h"
#include "desktop_fixture.h"

namespace ostrel::testing {
namespace {

namespace fs = std::filesystem;

// The program with Qt's own message boxes: a point's box is the real one.
class PointMessages : public Desktop {
 public:
  PointMessages() : Desktop(true) {}

  // Answers every message box as it opens: a point's box with the button
  // named `answer` (or Esc when it is empty), any other with its default.
  void AnswerBoxes(const char* answer) {
    auto* timer = new QTimer(&watches);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [this, answer] {
      // The delimited utility opens for each file: its layout is accepted.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmOstrelComDel") && window->isVisible()) {
          window->findChild<QPushButton*>(QStringLiteral("btnDone"))->click();
          return;
        }
      }
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (box->objectName() != QLatin1String("msgPointMessage")) {
        otherTitles.push_back(box->windowTitle().toStdString());
        box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
        return;
      }
      ++pointBoxes;
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Point Not Converted"));
      EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("cmdSkipAll"))->text(),
                QStringLiteral("&Skip all such messages for this job"));
      EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("cmdCancelJob"))->text(),
                QStringLiteral("&Cancel the job"));
      if (*answer == '\0') {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->findChild<QPushButton*>(QLatin1String(answer))->click();
      }
    });
    timer->start();
  }

  int pointBoxes = 0;
  std::vector<std::string> otherTitles;
};

// 300 latitudes and longitudes in packed degrees, read as decimal degrees:
// every point lies beyond the poles and is refused.
TEST_F(PointMessages, OneBoxForThreeHundredRefusedPointsThenSkipAllOrCancel) {
  const fs::path in = folder / "wrong_notation.csv";
  std::string points;
  for (int n = 1; n <= 300; ++n) {
    points += "472530.12345,-932215.54321,P" + std::to_string(n) + "," + std::to_string(n) +
              ",300.5,,,\r\n";
  }
  WriteBytes(in, points);
  const fs::path out = folder / "out.csv";
  WriteBytes(out, "EARLIER WORK\r\n");
  Start(JoinArguments({in.string(), out.string(), "-SF2", "-TF2", "-SP1", "-TP3", "-SUE", "-TUE"}));
  auto& notation = Find<QComboBox>("lstLLFormat");
  notation.setCurrentIndex(notation.findText(QStringLiteral("DD.ddddddd"), Qt::MatchStartsWith));

  for (const char* answer : {"cmdSkipAll", ""}) {
    SCOPED_TRACE(*answer == '\0' ? "Esc" : answer);
    pointBoxes = 0;
    otherTitles.clear();
    AnswerBoxes(answer);
    ASSERT_TRUE(Button("cmdExecute").isEnabled());
    Button("cmdExecute").click();
    for (QTimer* timer : watches.findChildren<QTimer*>()) delete timer;

    EXPECT_EQ(pointBoxes, 1);
    EXPECT_EQ(ReadBytes(out), "EARLIER WORK\r\n");
    const QString summary = Find<QStatusBar>("sbrJobSummary").currentMessage();
    if (*answer != '\0') {
      ASSERT_FALSE(otherTitles.empty());
      EXPECT_EQ(otherTitles.back(), "Finished");
      EXPECT_TRUE(summary.startsWith(
          QStringLiteral("300 points read, 0 converted, 300 skipped (lines 1, 2, 3, 4, 5, ...).")))
          << summary.toStdString();
    } else {
      ASSERT_FALSE(otherTitles.empty());
      EXPECT_EQ(otherTitles.back(), "Conversion Cancelled");
      EXPECT_TRUE(summary.isEmpty()) << summary.toStdString();
    }
  }
}

}  // namespace
}  // namespace ostrel::testing
