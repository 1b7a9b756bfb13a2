#pragma once

#include <functional>

#include <QDialog>

#include "app/point_inspector_model.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace ostrel {

class SurveyTool;
class InspectorTable;

// The Point Inspector (frmInspector): one point typed in any system, shown in
// every system at once by the surveyor's tool. Modeless; Esc closes it. Each
// edit asks again after a short pause, Enter at once. "Use as target" hands
// the selected row's catalogue row to `useAsTarget`.
class PointInspectorWindow : public QDialog {
 public:
  PointInspectorWindow(int sourceRow, bool feet, int notation, const QString& surveyProgram,
                       std::function<void(int row)> useAsTarget, QWidget* parent = nullptr);

  PointInspectorModel& Model() { return model_; }
  // Asks the tool for the point as typed now (nothing while it is incomplete).
  void Inspect();
  // A question is out.
  bool Busy() const;

 private:
  void Edited();
  void Repaint();
  void RepaintButtons();
  // Once, when the first table comes: as wide as its columns, where the
  // screen allows.
  void WidenForTable();
  int SelectedRow() const;

  PointInspectorModel model_;
  SurveyTool* tool_;
  std::function<void(int)> useAsTarget_;
  QTimer* pause_;
  QComboBox* system_;
  QButtonGroup* units_;
  QComboBox* notation_;
  QLineEdit* north_;
  QLineEdit* east_;
  QComboBox* heightKind_;
  QLineEdit* height_;
  QLineEdit* elevation_;
  QLineEdit* geoid_;
  QLabel* message_;
  QLineEdit* filter_;
  QTableView* table_;
  InspectorTable* rows_;
  QPushButton* copyRow_;
  QPushButton* useAsTargetButton_;
  bool widened_ = false;
};

}  // namespace ostrel
