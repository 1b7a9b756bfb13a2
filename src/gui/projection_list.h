#pragma once

#include <QListWidget>

namespace ostrel {

// A projection list: each item keeps its catalogue text (the name, TABs, the
// datum and, in the source list, the county tag), and is drawn with the name
// in one column and the rest in a second, aligned column. Typing a letter
// jumps to the next item that starts with it.
class ProjectionListWidget : public QListWidget {
 public:
  ProjectionListWidget(const char* name, const std::vector<std::string>& items,
                       QWidget* parent = nullptr);
};

}  // namespace ostrel
