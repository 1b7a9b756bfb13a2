#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "app/keyboard_entry_model.h"
#include "gui/dialog_parts.h"

class QLabel;
class QLineEdit;

namespace ostrel {

// frmOstrelInput over its model: one point typed by the user.
class KeyboardEntryWindow : public QDialog {
 public:
  KeyboardEntryWindow(const ConversionSettings& settings, Ui& ui, QWidget* parent = nullptr);

  const KeyboardEntry& Entry() const { return model_.Entry(); }

  // Done, Escape and the close box.
  void reject() override;

 private:
  void Convert();
  void Repaint();

  KeyboardEntryModel model_;
  QLabel* sourceZoneCaption_;
  QLabel* latLabel_;
  QLabel* longLabel_;
  QLabel* latUnits_;
  QLabel* longUnits_;
  std::vector<QLabel*> heightUnits_;
  BoundBoxes boxes_;
  QLineEdit* latBox_ = nullptr;
  QLineEdit* longBox_ = nullptr;
};

// Shows the window modally for one point and returns its members.
KeyboardEntry RunKeyboardEntryWindow(QWidget* parent, const ConversionSettings& settings, Ui& ui);

}  // namespace ostrel
