/*
 * Provides a line edit that accepts a drag only when it carries at least one local file. On a drop
 * it passes the files' UTF-8 paths to the handler instead of inserting text. Drag enter and drag
 * move both check the data again, so a drag without local files is refused throughout.
 */
#include "gui/file_box.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "gui/qt_text.h"

namespace ostrel {

FileBox::FileBox(const char* name, DropHandler onDrop, QWidget* parent)
    : QLineEdit(parent), onDrop_(std::move(onDrop)) {
  setObjectName(QLatin1String(name));
  setToolTip(QStringLiteral("Dragging and dropping a file is allowed in this field."));
  setAcceptDrops(true);
}

std::vector<std::string> DroppedFiles(const QMimeData& data) {
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls()) {
    // Non-local URLs, such as web links, are skipped, so a drop of nothing but those yields an
    // empty list.
    if (url.isLocalFile()) paths.push_back(Utf8FromQString(url.toLocalFile()));
  }
  return paths;
}

void FileBox::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFiles(*event->mimeData()).empty()) event->acceptProposedAction();
}

void FileBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedFiles(*event->mimeData()).empty()) event->acceptProposedAction();
}

void FileBox::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = DroppedFiles(*event->mimeData());
  // With no local files, the drop stays unaccepted and the handler is never called.
  if (paths.empty()) return;
  event->acceptProposedAction();
  onDrop_(paths);
}

}  // namespace ostrel
