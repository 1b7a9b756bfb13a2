#pragma once

#include <QMainWindow>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ostrel {

class FileBox;
class InverseWindow;
class PointInspectorWindow;
class FormatListWidget;
class MainWindowModel;
class ProjectionListWidget;
class Session;

// The main window frmOstrel over its model: every control reaction is one
// model call, after which every control is repainted from the model.
class MainWindow : public QMainWindow {
 public:
  MainWindow(Session& session, MainWindowModel& model, QWidget* parent = nullptr);

  // Shows the model's state in every control, without running a reaction.
  void Repaint();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  // Tools > Point Inspector… and Inverse…: modeless, one of each, typed in the
  // source system and units chosen here.
  void OpenPointInspector();
  void OpenInverse();
  QWidget* BuildSource();
  QWidget* BuildTarget();
  QWidget* BuildReports();
  QWidget* BuildNumbering();
  QWidget* BuildButtons();
  // Runs one model call, then repaints.
  template <typename Call>
  void React(Call call);
  void Convert();

  Session& session_;
  MainWindowModel& model_;

  FormatListWidget* lstSourceFormat_ = nullptr;
  FormatListWidget* lstTargetFormat_ = nullptr;
  FileBox* txtSourceFile_ = nullptr;
  FileBox* txtTargetFile_ = nullptr;
  QPushButton* cmdBrowseSource_ = nullptr;
  QPushButton* cmdBrowseTarget_ = nullptr;
  ProjectionListWidget* lstInProj_ = nullptr;
  ProjectionListWidget* lstOutProj_ = nullptr;
  QLabel* lblSourceUnits_ = nullptr;
  QLabel* lblTargetUnits_ = nullptr;
  QButtonGroup* sourceUnits_ = nullptr;
  QButtonGroup* targetUnits_ = nullptr;
  QGroupBox* inAdjBox_ = nullptr;
  QGroupBox* outAdjBox_ = nullptr;
  QButtonGroup* sourceAdjustment_ = nullptr;
  QButtonGroup* targetAdjustment_ = nullptr;
  QLabel* lblLLForm_ = nullptr;
  QComboBox* lstLLFormat_ = nullptr;
  QComboBox* lstAccuracy_ = nullptr;
  QCheckBox* chkPrint_ = nullptr;
  QPushButton* cmdPrntDlg_ = nullptr;
  QCheckBox* ChkSuppress_ = nullptr;
  QLabel* lblPrintFile_ = nullptr;
  QLineEdit* txtPrintFile_ = nullptr;
  QPushButton* cmdChngRept_ = nullptr;
  QLabel* lblPrintTitle_ = nullptr;
  QLineEdit* txtPrintTitle_ = nullptr;
  QLineEdit* tPNo_ = nullptr;
  QLineEdit* tPInc_ = nullptr;
  QPushButton* cmdExecute_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QPointer<PointInspectorWindow> inspector_;
  QPointer<InverseWindow> inverse_;
};

}  // namespace ostrel
