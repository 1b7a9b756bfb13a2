#pragma once

#include <QListWidget>

#include "app/zone_filter.h"

class QLineEdit;

namespace ostrel {

// A projection list: each item keeps its catalogue text (the name, TABs, the
// datum and, in the source list, the county tag), and is drawn with the name
// in one column and the rest in a second, aligned column. Typing a letter
// jumps to the next item that starts with it. A filter hides the rows that do
// not match; every row keeps its number.
class ProjectionListWidget : public QListWidget {
 public:
  ProjectionListWidget(const char* name, const std::vector<std::string>& items,
                       QWidget* parent = nullptr);

  // Shows only the rows that hold every word of `text` (all for an empty
  // text); a chosen row it hides is no longer chosen.
  void Filter(const QString& text);

 private:
  ZoneFilter filter_;
};

// The filter box above `list`, named `name`: typing filters the list, Enter
// chooses the first row shown (none when none is), and the Down key moves
// into the list, choosing the first row shown when none is chosen.
QLineEdit* MakeFilterBox(ProjectionListWidget& list, const char* name);

}  // namespace ostrel
