#pragma once

#include <QDialog>
#include <array>
#include <utility>
#include <vector>

#include "app/user_zone_model.h"
#include "gui/dialog_parts.h"

class QLineEdit;
class QListWidget;

namespace ostrel {

// frmOstrelUserDef over its model: the constants of the user-defined NAD27
// project zone.
class UserZoneDialog : public QDialog {
 public:
  UserZoneDialog(const UserDefinedZoneAnswer& last, Ui& ui, QWidget* parent = nullptr);

  const UserDefinedZoneAnswer& Answer() const { return model_.Answer(); }

  // Back, Escape and the title bar's close.
  void reject() override;

 private:
  void Continue();
  void Repaint();

  UserZoneModel model_;
  QListWidget* statePlane_;
  BoundBoxes boxes_;
  std::array<QWidget*, 4> focusTargets_{};  // by UserZoneModel::Control
};

// Shows the dialog modally and returns its members.
UserDefinedZoneAnswer RunUserZoneDialog(QWidget* parent, const UserDefinedZoneAnswer& last, Ui& ui);

}  // namespace ostrel
