#pragma once

#include <cstdint>
#include <memory>

#include <QElapsedTimer>

class QProgressDialog;
class QWidget;

namespace ostrel {

// The progress of a file job: a dialog with the points done, the share of the
// source file read and a Cancel button. It is updated, and the window system
// served, at most ten times a second, so the job keeps its pace and the
// windows stay responsive.
class JobProgress {
 public:
  JobProgress();
  ~JobProgress();

  // One point done; false once the user has pressed Cancel.
  bool Report(QWidget* parent, std::int64_t pointsDone, int percentRead);
  // The job has ended: the dialog goes away.
  void Finish();

 private:
  void Update(QWidget* parent, std::int64_t pointsDone, int percentRead);

  QElapsedTimer clock_;
  qint64 lastUpdate_ = 0;
  bool cancelled_ = false;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace ostrel
