#pragma once

#include <QDialog>

#include "app/delorme_model.h"

class QComboBox;
class QLineEdit;

namespace ostrel {

// frmOstrelDelorme over its model: symbol, size and colour of the labels of
// a DeLorme import file.
class DelormeDialog : public QDialog {
 public:
  DelormeDialog(const DelormeSymbology& current, Ui& ui, QWidget* parent = nullptr);

  const DelormeSymbology& Answer() const { return model_.Answer(); }

  // Back, Escape and the title bar's close.
  void reject() override;

 private:
  void Continue();
  void Repaint();

  DelormeModel model_;
  QComboBox* symbols_;
  QLineEdit* symbol_;
  QComboBox* sizes_;
  QComboBox* colors_;
};

// Shows the dialog modally with the job's presets and returns its members.
DelormeSymbology RunDelormeDialog(QWidget* parent, const DelormeSymbology& current, Ui& ui);

}  // namespace ostrel
