#pragma once

#include <QDialog>
#include <array>
#include <string_view>

#include "app/waypoint_name_model.h"

class QRadioButton;

namespace ostrel {

// frmOstrelWptTxt over its model: the preferred source of a waypoint's NAME.
class WaypointNameDialog : public QDialog {
 public:
  explicit WaypointNameDialog(std::string_view current, QWidget* parent = nullptr);

  const WaypointNameChoice& Answer() const { return model_.Answer(); }

  // Cancel, Escape and the title bar's close.
  void reject() override;

 private:
  void Repaint();

  WaypointNameModel model_;
  std::array<QRadioButton*, WaypointNameModel::Options.size()> options_{};
};

// Shows the dialog modally, opened on `current` (WaypointNameSource), and
// returns its answer.
WaypointNameChoice RunWaypointNameDialog(QWidget* parent, std::string_view current);

}  // namespace ostrel
