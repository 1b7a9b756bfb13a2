#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QMimeData>

namespace ostrel {

// A file name box that takes files dropped on it: it hands their paths on
// instead of inserting their text.
class FileBox : public QLineEdit {
 public:
  using DropHandler = std::function<void(const std::vector<std::string>&)>;

  explicit FileBox(const char* name, DropHandler onDrop, QWidget* parent = nullptr);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  DropHandler onDrop_;
};

// The local files among dropped data, in their order.
std::vector<std::string> DroppedFiles(const QMimeData& data);

}  // namespace ostrel
