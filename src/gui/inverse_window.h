#pragma once

#include <QDialog>

#include "app/inverse_model.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ostrel {

class SurveyTool;

// The Inverse window (frmInverse): two points of one system and a height;
// "Compute" (Enter) asks the surveyor's tool for the grid, ground and
// geodesic figures between them. Modeless; Esc closes it.
class InverseWindow : public QDialog {
 public:
  InverseWindow(int row, bool feet, int notation, const QString& surveyProgram,
                QWidget* parent = nullptr);

  InverseModel& Model() { return model_; }
  void Compute();
  bool Busy() const;

 private:
  void Read();
  void Repaint();

  InverseModel model_;
  SurveyTool* tool_;
  QComboBox* system_;
  QButtonGroup* units_;
  QComboBox* notation_;
  QLineEdit* north_[2];
  QLineEdit* east_[2];
  QLineEdit* height_;
  QLabel* message_;
  QLabel* figures_[10];
};

}  // namespace ostrel
