#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;

namespace ostrel {

struct InspectorEntry;
struct InverseFigures;

// The surveyor's tool (ostrel-survey) beside the program in `programFolder`,
// else in ../libexec/ostrel/; the first place when neither holds it.
QString SurveyToolPath(const QString& programFolder);

// Runs the surveyor's tool for a window, one question at a time: a new
// question ends the run still answering the last one, so the window always
// shows the answer to what is typed now. Its figures come as the tool's JSON,
// so the windows show the very digits the command line writes.
class SurveyTool : public QObject {
 public:
  // `status` is the tool's exit status (-1 when it could not be started or
  // crashed), `err` its messages or why it could not run.
  using Answer = std::function<void(int status, const QByteArray& out, const QString& err)>;

  SurveyTool(QString program, QObject* parent);
  void Ask(const std::vector<std::string>& arguments, Answer answer);
  bool Busy() const;

 private:
  QString program_;
  QProcess* process_ = nullptr;
};

// The tool's JSON read into the windows' rows and figures; false when it is
// not what the tool writes. The numbers are written again with the decimals
// the tool wrote them with (lengths at .001 units).
bool ReadInspectorEntries(const QByteArray& json, std::vector<InspectorEntry>& entries);
bool ReadInverseFigures(const QByteArray& json, InverseFigures& figures);

// What a window shows when the tool gave no figures: its messages
// ("Title: text"), or why it could not run.
std::string SurveyToolMessage(int status, const QString& err);

}  // namespace ostrel
