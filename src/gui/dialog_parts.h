#pragma once

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QDialog;

namespace ostrel {

// A control with its object name and, unless null, its tool tip.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* toolTip = nullptr) {
  widget->setObjectName(QLatin1String(name));
  if (toolTip != nullptr) widget->setToolTip(QLatin1String(toolTip));
  return widget;
}

// The accepting (default) and giving-up buttons at the foot of a dialog.
struct DialogButtons {
  QPushButton* Accept;
  QPushButton* GiveUp;
  QHBoxLayout* Row;
};

// The buttons with their object names, texts and tool tips (none when
// empty); the giving-up button rejects the dialog, as Escape does.
DialogButtons MakeDialogButtons(QDialog* dialog, const char* acceptName, const QString& acceptText,
                                const QString& acceptTip, const char* giveUpName,
                                const QString& giveUpText, const QString& giveUpTip);

// Tab and Shift+Tab go through the controls in this order, the order in which
// they stand on the screen.
void SetTabChain(std::initializer_list<QWidget*> controls);

// Text boxes bound to texts of a window's model: typing writes the model's
// text and repaints the window; Repaint shows every text again.
class BoundBoxes {
 public:
  BoundBoxes(QWidget* owner, std::function<void()> repaint)
      : owner_(owner), repaint_(std::move(repaint)) {}

  QLineEdit* Add(const char* name, std::string& text);
  void Repaint() const;

 private:
  QWidget* owner_;
  std::function<void()> repaint_;
  std::vector<std::pair<QLineEdit*, const std::string*>> boxes_;
};

}  // namespace ostrel
