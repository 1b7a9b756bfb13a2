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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  // Tools > Point Inspector… and Inverse…: modeless, one of each, typed in the
  // source system and units chosen here.
  void OpenPointInspector();
  void OpenInverse();
  // File > Save Coordinate System Definition…
  void SaveDefinition();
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

  FormatListWidget* sourceFormatList_ = nullptr;
  FormatListWidget* targetFormatList_ = nullptr;
  FileBox* sourceFileBox_ = nullptr;
  FileBox* targetFileBox_ = nullptr;
  QPushButton* browseSourceButton_ = nullptr;
  QPushButton* browseTargetButton_ = nullptr;
  ProjectionListWidget* sourceZoneList_ = nullptr;
  ProjectionListWidget* targetZoneList_ = nullptr;
  QLabel* sourceUnitsCaption_ = nullptr;
  QLabel* targetUnitsCaption_ = nullptr;
  QButtonGroup* sourceUnits_ = nullptr;
  QButtonGroup* targetUnits_ = nullptr;
  QGroupBox* sourceAdjustmentBox_ = nullptr;
  QGroupBox* targetAdjustmentBox_ = nullptr;
  QButtonGroup* sourceAdjustment_ = nullptr;
  QButtonGroup* targetAdjustment_ = nullptr;
  QCheckBox* writePrjBox_ = nullptr;
  QLabel* notationCaption_ = nullptr;
  QComboBox* notationList_ = nullptr;
  QComboBox* accuracyList_ = nullptr;
  QCheckBox* printReportBox_ = nullptr;
  QPushButton* printerSettingsButton_ = nullptr;
  QCheckBox* disableReportsBox_ = nullptr;
  QLabel* reportFileCaption_ = nullptr;
  QLineEdit* reportFileBox_ = nullptr;
  QPushButton* changeReportFileButton_ = nullptr;
  QLabel* reportTitleCaption_ = nullptr;
  QLineEdit* reportTitleBox_ = nullptr;
  QLineEdit* nextPointNumberBox_ = nullptr;
  QLineEdit* pointIncrementBox_ = nullptr;
  QPushButton* convertButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  QLabel* convertsIntoCaption_ = nullptr;
  QPointer<PointInspectorWindow> inspector_;
  QPointer<InverseWindow> inverse_;
};

}  // namespace ostrel
