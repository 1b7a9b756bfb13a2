/*
 * Shows a dialog with two boxes over PointNumberingModel: the number to begin points at and the
 * increment between them. The boxes are bound to the model's texts through BoundBoxes, whose
 * callback repaints them. Continue closes the dialog only when the model accepts the entries.
 * Back, Escape and the close box all go through reject, which tells the model to back out first.
 * RunPointNumberingDialog runs the dialog modally and returns the model's answer however it
 * closed.
 */
#include "gui/point_numbering_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

// Members are initialized in declaration order (model_, then boxes_, then the two boxes). This
// lets Add bind each new box to a text of the already built model_.
PointNumberingDialog::PointNumberingDialog(const PointNumbering& current, Ui& ui, QWidget* parent)
    : QDialog(parent),
      model_(current, ui),
      boxes_(this, [this] { boxes_.Repaint(); }),
      next_(boxes_.Add("defPN", model_.NextText)),
      increment_(boxes_.Add("defPInc", model_.IncrementText)) {
  setObjectName(QStringLiteral("frmOstrelDefPtNo"));
  setWindowTitle(ToQString(PointNumberingModel::Caption));
  setWindowIcon(ProgramIcon());
  next_->setMaxLength(model_.MaxLengthOf(PointNumberingModel::Box::Next));
  increment_->setMaxLength(model_.MaxLengthOf(PointNumberingModel::Box::Increment));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Begin Point Numbers At"), next_);
  form->addRow(QStringLiteral("Increment Numbers By"), increment_);
  const DialogButtons buttons = MakeDialogButtons(
      this, "cmdContinue", QStringLiteral("&Continue"),
      QStringLiteral("Change defaults as entered"), "cmdReturn", QStringLiteral("&Back"),
      QStringLiteral("Return to main menu without changing defaults"));
  connect(buttons.Accept, &QPushButton::clicked, this, &PointNumberingDialog::Continue);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons.Row);
  // Fills both boxes from the model once they sit in the layout.
  boxes_.Repaint();
}

void PointNumberingDialog::Continue() {
  if (model_.Continue()) {
    accept();
    return;
  }
  // The model names the box at fault. Its text is selected, so the next keystroke replaces it.
  QLineEdit* box = model_.Focus() == PointNumberingModel::Box::Next ? next_ : increment_;
  box->setFocus();
  box->selectAll();
}

void PointNumberingDialog::reject() {
  model_.Back();
  QDialog::reject();
}

PointNumbering RunPointNumberingDialog(QWidget* parent, const PointNumbering& current, Ui& ui) {
  PointNumberingDialog dialog(current, ui, parent);
  dialog.exec();
  return dialog.Answer();
}

}  // namespace ostrel
