#pragma once

#include <QDialog>

#include "app/point_numbering_model.h"
#include "gui/dialog_parts.h"

namespace ostrel {

// frmOstrelDefPtNo over its model: the numbering of points read without a
// number.
class PointNumberingDialog : public QDialog {
 public:
  PointNumberingDialog(const PointNumbering& current, Ui& ui, QWidget* parent = nullptr);

  const PointNumbering& Answer() const { return model_.Answer(); }

  // Back, Escape and the title bar's close.
  void reject() override;

 private:
  void Continue();

  PointNumberingModel model_;
  BoundBoxes boxes_;
  QLineEdit* next_;
  QLineEdit* increment_;
};

// Shows the dialog modally and returns its answer.
PointNumbering RunPointNumberingDialog(QWidget* parent, const PointNumbering& current, Ui& ui);

}  // namespace ostrel
