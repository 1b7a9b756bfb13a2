/*
 * Turns a job's many progress reports into a few updates of one application-modal QProgressDialog,
 * which is made on first need. The first Report of a job only starts the clock. Later reports
 * update the dialog once at least 100 ms have passed since the last update. Every report says
 * whether Cancel was pressed. Finish drops the dialog and invalidates the clock, so the next job
 * starts afresh.
 */
#include "gui/progress_dialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace ostrel {

namespace {
constexpr qint64 UpdateIntervalMs = 100;
}  // namespace

JobProgress::JobProgress() = default;
JobProgress::~JobProgress() = default;

bool JobProgress::Report(QWidget* parent, std::int64_t pointsDone, int percentRead) {
  // No dialog shows at first: a job shorter than 100 ms never shows one.
  if (!clock_.isValid()) {
    clock_.start();
    lastUpdate_ = 0;
    cancelled_ = false;
    return true;
  }
  const qint64 now = clock_.elapsed();
  if (now - lastUpdate_ < UpdateIntervalMs) return !cancelled_;
  lastUpdate_ = now;
  Update(parent, pointsDone, percentRead);
  return !cancelled_;
}

void JobProgress::Update(QWidget* parent, std::int64_t pointsDone, int percentRead) {
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(parent);
    dialog_->setObjectName(QStringLiteral("progressDialog"));
    dialog_->setWindowTitle(QStringLiteral("Converting"));
    dialog_->setCancelButtonText(QStringLiteral("Cancel"));
    dialog_->setRange(0, 100);
    // With no auto close or auto reset, reaching 100% leaves the dialog up until Finish.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
    dialog_->show();
  }
  dialog_->setLabelText(QStringLiteral("%1 points converted, %2% of the source file read")
                            .arg(pointsDone)
                            .arg(percentRead));
  dialog_->setValue(percentRead);
  // Serves pending events, so the dialog paints and a Cancel click registers while the job is
  // still running.
  QCoreApplication::processEvents();
  // The Cancel button and Esc mark the dialog cancelled; its close box only
  // signals.
  if (dialog_->wasCanceled()) cancelled_ = true;
}

void JobProgress::Finish() {
  dialog_.reset();
  clock_.invalidate();
  cancelled_ = false;
}

}  // namespace ostrel
