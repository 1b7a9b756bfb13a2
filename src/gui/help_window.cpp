#include "gui/help_window.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/program_icon.h"

namespace ostrel {
namespace {

constexpr int BlockPositionRole = Qt::UserRole;

QString GuideText() {
  ProgramIcon();  // registers the resources that hold the guide
  QFile guide(QStringLiteral(":/ostrel/user_guide.md"));
  guide.open(QIODevice::ReadOnly);
  return QString::fromUtf8(guide.readAll());
}

int BlockTop(QTextBrowser* text, const QTextBlock& block) {
  return static_cast<int>(text->document()->documentLayout()->blockBoundingRect(block).top());
}

// The guide's title (which leads to its introduction), its sections and their
// subsections (levels 1, 2 and 3).
void FillContents(QTreeWidget* contents, const QTextDocument* document) {
  QTreeWidgetItem* section = nullptr;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 1 || level > 3) continue;
    QTreeWidgetItem* item =
        (level == 3 && section) ? new QTreeWidgetItem(section) : new QTreeWidgetItem(contents);
    if (level == 2) section = item;
    item->setText(0, block.text());
    item->setToolTip(0, block.text());
    item->setData(0, BlockPositionRole, block.position());
  }
  contents->expandAll();
}

// Puts the chosen heading at the top of the text.
void ShowSection(QTextBrowser* text, const QTreeWidgetItem* item) {
  const QTextBlock block = text->document()->findBlock(item->data(0, BlockPositionRole).toInt());
  QTextCursor cursor(block);
  text->setTextCursor(cursor);
  text->verticalScrollBar()->setValue(BlockTop(text, block));
}

// Marks in the list the section whose heading was passed last.
void FollowText(QTreeWidget* contents, QTextBrowser* text, int top) {
  QTreeWidgetItem* current = nullptr;
  for (QTreeWidgetItemIterator it(contents); *it; ++it) {
    const QTextBlock block = text->document()->findBlock((*it)->data(0, BlockPositionRole).toInt());
    if (BlockTop(text, block) > top + 1) break;
    current = *it;
  }
  const QSignalBlocker blocker(contents);
  contents->setCurrentItem(current);
}

// Finds `words` in the guide after the current selection's start (after its
// end with `next`), going on from the top past the end; selects them.
void FindInGuide(QTextBrowser* text, const QString& words, bool next) {
  if (words.isEmpty()) return;
  QTextCursor from = text->textCursor();
  if (!next) from.setPosition(from.selectionStart());
  text->setTextCursor(from);
  if (text->find(words)) return;
  text->moveCursor(QTextCursor::Start);
  text->find(words);
}

// Esc in the find box closes the box, not the window.
class FindBoxKeys : public QObject {
 public:
  FindBoxKeys(QLineEdit* box, QWidget* text) : QObject(box), box_(box), text_(text) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if ((shortcut || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      if (shortcut) return true;
      box_->hide();
      text_->setFocus();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* box_;
  QWidget* text_;
};

QWidget* OpenHelpWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("helpWindow")) return widget;
  }
  return nullptr;
}

}  // namespace

void ShowHelpWindow(QWidget* parent) {
  if (QWidget* open = OpenHelpWindow()) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  auto* window = new QWidget(parent, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(QStringLiteral("helpWindow"));
  window->setWindowTitle(QStringLiteral("Ostrel Help"));
  window->setWindowIcon(ProgramIcon());

  auto* splitter = new QSplitter(window);
  auto* contents = new QTreeWidget(splitter);
  contents->setObjectName(QStringLiteral("helpContents"));
  contents->setHeaderHidden(true);
  auto* text = new QTextBrowser(splitter);
  text->setObjectName(QStringLiteral("helpText"));
  text->setOpenExternalLinks(true);
  text->setMarkdown(GuideText());
  FillContents(contents, text->document());
  splitter->setStretchFactor(1, 1);

  QObject::connect(contents, &QTreeWidget::currentItemChanged, text,
                   [contents, text](QTreeWidgetItem* item) {
                     if (!item) return;
                     ShowSection(text, item);
                     // Near the end the text cannot scroll the heading to the top; the
                     // chosen section stays marked all the same.
                     const QSignalBlocker blocker(contents);
                     contents->setCurrentItem(item);
                   });
  QObject::connect(text->verticalScrollBar(), &QScrollBar::valueChanged, contents,
                   [contents, text](int top) { FollowText(contents, text, top); });

  // Ctrl+F: a box under the text finds words in it as they are typed; Enter
  // finds the next place.
  auto* find = new QLineEdit(window);
  find->setObjectName(QStringLiteral("txtHelpFind"));
  find->setPlaceholderText(QStringLiteral("Find in the guide (Enter: next, Esc: close)"));
  find->setClearButtonEnabled(true);
  find->hide();
  find->installEventFilter(new FindBoxKeys(find, text));
  QObject::connect(find, &QLineEdit::textEdited, text,
                   [text](const QString& words) { FindInGuide(text, words, false); });
  QObject::connect(find, &QLineEdit::returnPressed, text,
                   [text, find] { FindInGuide(text, find->text(), true); });
  QObject::connect(new QShortcut(QKeySequence::Find, window), &QShortcut::activated, find, [find] {
    find->show();
    find->setFocus(Qt::ShortcutFocusReason);
    find->selectAll();
  });

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter, 1);
  layout->addWidget(find);
  new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::close);

  // About 90 characters of text beside the contents, as much as the screen
  // holds, and centred on it.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen->availableGeometry();
  const QFontMetrics metrics = window->fontMetrics();
  const QSize size(std::min(metrics.averageCharWidth() * 130, room.width() * 9 / 10),
                   std::min(metrics.lineSpacing() * 40, room.height() * 85 / 100));
  window->resize(size);
  splitter->setSizes({size.width() * 3 / 10, size.width() * 7 / 10});
  window->move(room.center() - QPoint(size.width() / 2, size.height() / 2));
  window->show();
}

}  // namespace ostrel
