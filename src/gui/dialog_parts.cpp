/*
 * Provides shared dialog helpers: a foot row with a default accepting button and a rejecting one,
 * a tab-order chain, and BoundBoxes. BoundBoxes ties line edits to strings of a model, writing a
 * string and calling the owner's repaint on each keystroke, and its Repaint shows every string
 * again.
 */
#include "gui/dialog_parts.h"

#include <QDialog>
#include <QSignalBlocker>

#include "gui/qt_text.h"

namespace ostrel {

DialogButtons MakeDialogButtons(QDialog* dialog, const char* acceptName, const QString& acceptText,
                                const QString& acceptTip, const char* giveUpName,
                                const QString& giveUpText, const QString& giveUpTip) {
  // The row layout has no parent, so the caller must add it to a layout of its own.
  DialogButtons buttons{new QPushButton(acceptText, dialog), new QPushButton(giveUpText, dialog),
                        new QHBoxLayout};
  buttons.Accept->setObjectName(QString::fromLatin1(acceptName));
  buttons.Accept->setToolTip(acceptTip);
  // Being the default button, it is pressed by Enter; its click is not connected here, so the
  // caller connects it.
  buttons.Accept->setDefault(true);
  buttons.GiveUp->setObjectName(QString::fromLatin1(giveUpName));
  buttons.GiveUp->setToolTip(giveUpTip);
  QObject::connect(buttons.GiveUp, &QPushButton::clicked, dialog, &QDialog::reject);
  buttons.Row->addStretch();
  buttons.Row->addWidget(buttons.Accept);
  buttons.Row->addWidget(buttons.GiveUp);
  return buttons;
}

void SetTabChain(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    // Links neighbours pairwise; for example, {a, b, c} sets a before b and b before c. A list of
    // zero or one control sets nothing.
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

QLineEdit* BoundBoxes::Add(const char* name, std::string& text) {
  auto* box = new QLineEdit(owner_);
  box->setObjectName(QString::fromLatin1(name));
  // The string is captured by reference and also kept as a pointer in boxes_, so it must outlive
  // the box.
  QObject::connect(box, &QLineEdit::textEdited, owner_, [this, &text](const QString& typed) {
    text = FromQString(typed);
    repaint_();
  });
  boxes_.emplace_back(box, &text);
  return box;
}

void BoundBoxes::Repaint() const {
  for (const auto& [box, text] : boxes_) {
    // Signals stay blocked while the model's text is shown.
    const QSignalBlocker blocker(box);
    ShowText(box, *text);
  }
}

}  // namespace ostrel
