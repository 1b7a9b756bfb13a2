#include "gui/help_window.h"

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace ostrel {
namespace {

QWidget* HelpWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible()) return widget;
  }
  return nullptr;
}

QTreeWidgetItem* FindItem(QTreeWidget* contents, const QString& heading) {
  const auto items = contents->findItems(heading, Qt::MatchExactly | Qt::MatchRecursive);
  return items.isEmpty() ? nullptr : items.front();
}

// The first text line the reader sees at the top of the help text.
QString TopLine(QTextBrowser* text) { return text->cursorForPosition(QPoint(4, 4)).block().text(); }

TEST(HelpWindow, ContentsListTheGuideAndJumpToTheChosenSection) {
  ShowHelpWindow(nullptr);
  QWidget* window = HelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Ostrel Help");
  auto* contents = window->findChild<QTreeWidget*>("helpContents");
  auto* text = window->findChild<QTextBrowser*>("helpText");
  ASSERT_NE(contents, nullptr);
  ASSERT_NE(text, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(TopLine(text), "Ostrel user guide");

  // Sections at the top level, subsections below their section, in the guide's order.
  for (const char* section :
       {"Converting typed points", "Converting a file", "The lists", "The formats",
        "The command line", "Files beside the program", "Messages"}) {
    QTreeWidgetItem* item = FindItem(contents, section);
    ASSERT_NE(item, nullptr) << section;
    EXPECT_EQ(item->parent(), nullptr) << section;
  }
  QTreeWidgetItem* sdms = FindItem(contents, "SDMS File");
  ASSERT_NE(sdms, nullptr);
  ASSERT_NE(sdms->parent(), nullptr);
  EXPECT_EQ(sdms->parent()->text(0), "The formats");
  EXPECT_LT(contents->indexOfTopLevelItem(FindItem(contents, "Converting a file")),
            contents->indexOfTopLevelItem(FindItem(contents, "Messages")));

  for (const char* heading : {"SDMS File", "Accuracy", "Notations of latitude and longitude"}) {
    contents->setCurrentItem(FindItem(contents, heading));
    EXPECT_EQ(TopLine(text), heading);
  }

  // A heading near the end, which the text may not scroll up to the top, stays chosen and
  // in view.
  QTreeWidgetItem* last = contents->topLevelItem(contents->topLevelItemCount() - 1);
  QTreeWidgetItem* lastShown = last->childCount() ? last->child(last->childCount() - 1) : last;
  contents->setCurrentItem(lastShown);
  EXPECT_EQ(contents->currentItem(), lastShown);
  EXPECT_EQ(text->textCursor().block().text(), lastShown->text(0));
  EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect().center()));

  // Scrolling the text marks the section being read.
  contents->setCurrentItem(FindItem(contents, "Units"));
  text->verticalScrollBar()->setValue(text->verticalScrollBar()->value() + 5);
  EXPECT_EQ(contents->currentItem()->text(0), "Units");

  // Asking again brings the same window forward.
  ShowHelpWindow(nullptr);
  EXPECT_EQ(HelpWindow(), window);
  window->close();
}

// Ctrl+F finds words in the guide as they are typed, Enter the next place
// (round from the end), and Esc closes the find box but not the window.
TEST(HelpWindow, CtrlFFindsInTheGuide) {
  // The window an earlier test closed is gone before a new one opens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ShowHelpWindow(nullptr);
  QWidget* window = HelpWindow();
  ASSERT_NE(window, nullptr);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* text = window->findChild<QTextBrowser*>("helpText");
  auto* find = window->findChild<QLineEdit*>("txtHelpFind");
  ASSERT_NE(find, nullptr);
  EXPECT_FALSE(find->isVisible());
  QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(find->isVisible());
  EXPECT_TRUE(find->hasFocus());

  QTest::keyClicks(find, "keyboard window");
  const int first = text->textCursor().selectionStart();
  EXPECT_EQ(text->textCursor().selectedText().toLower(), "keyboard window");
  std::vector<int> places{first};
  for (int n = 0; n < 30 && (n == 0 || places.back() != first); ++n) {
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(text->textCursor().selectedText().toLower(), "keyboard window");
    places.push_back(text->textCursor().selectionStart());
  }
  EXPECT_NE(places[1], first);
  EXPECT_EQ(places.back(), first) << "the search goes round to the first place";

  QTest::keyClick(find, Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible());
  EXPECT_TRUE(window->isVisible());
  window->close();
}

}  // namespace
}  // namespace ostrel
