/*
 * Finds the surveyor's tool and runs it as a child process for the windows, then turns its JSON
 * output into inspector rows and inverse figures. Ask hands each result to an Answer callback with
 * the exit status, standard output and standard error once the process ends or fails to start. The
 * Read functions parse that output, and SurveyToolMessage gives the text to show when they cannot.
 */
#include "gui/survey_tool.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "app/inverse_model.h"
#include "app/point_inspector_model.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

constexpr int LengthDecimals = 3;  // the tool's default accuracy, .001 units
constexpr int FactorDecimals = 9;
constexpr int DegreeDecimals = 7;

// A number of the tool's JSON as the tool wrote it; "" for null.
std::string Figure(const QJsonValue& value, int decimals) {
  if (!value.isDouble()) return {};
  char text[NumberTextCapacity];
  // WriteRoundedDecimals fills `text` and returns the number of characters written, which sets the
  // string's length.
  return std::string(text, WriteRoundedDecimals(text, value.toDouble(), decimals));
}

std::string String(const QJsonValue& value) {
  return value.isString() ? value.toString().toStdString() : std::string();
}

}  // namespace

QString SurveyToolPath(const QString& programFolder) {
  const QString name = QStringLiteral("ostrel-survey");
  const QString beside = QDir(programFolder).filePath(name);
  const QString installed =
      QDir(programFolder).filePath(QStringLiteral("../libexec/ostrel/") + name);
  // The installed path is used only when the one beside is not executable and the installed one
  // is; otherwise the path beside is returned, even if nothing is there.
  if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable()) {
    return QDir::cleanPath(installed);
  }
  return beside;
}

SurveyTool::SurveyTool(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {}

bool SurveyTool::Busy() const { return process_ != nullptr; }

void SurveyTool::Ask(const std::vector<std::string>& arguments, Answer answer) {
  // Disconnecting first keeps the killed process's finished handler from calling the older answer.
  // The wait gives the process up to one second to end before it is freed later.
  if (process_ != nullptr) {
    // The earlier question's answer is no longer wanted.
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
    process_->deleteLater();
  }
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  auto* process = new QProcess(this);
  process_ = process;
  // The handlers capture `process`, not process_, so each one reads and frees its own process even
  // after process_ has moved on to a newer one.
  connect(process, &QProcess::finished, this,
          [this, process, answer](int code, QProcess::ExitStatus how) {
            process_ = nullptr;
            const QByteArray out = process->readAllStandardOutput();
            const QString err = QString::fromUtf8(process->readAllStandardError());
            process->deleteLater();
            // A crash reports -1 instead of an exit code.
            answer(how == QProcess::NormalExit ? code : -1, out, err);
          });
  connect(process, &QProcess::errorOccurred, this,
          [this, process, answer](QProcess::ProcessError error) {
            // Only a failed start is answered here; other errors are left to the finished handler.
            if (error != QProcess::FailedToStart) return;
            process_ = nullptr;
            process->deleteLater();
            answer(-1, {},
                   QStringLiteral("Cannot start %1: %2").arg(program_, process->errorString()));
          });
  process->start(program_, list);
}

bool ReadInspectorEntries(const QByteArray& json, std::vector<InspectorEntry>& entries) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return false;
  // The entries are cleared only once the text parses as a JSON array.
  entries.clear();
  for (const QJsonValue& item : document.array()) {
    if (!item.isObject()) return false;
    const QJsonObject o = item.toObject();
    InspectorEntry e;
    // The tool's rows count from 1 and the windows' rows from 0, so row 3 becomes 2, and a row
    // that is not a number becomes -1.
    e.Row = o["row"].isDouble() ? o["row"].toInt() - 1 : -1;
    e.Name = String(o["name"]);
    e.Datum = String(o["datum"]);
    // A "latitude" key marks a geographic row, whose northing and easting columns show the DMS
    // strings instead of grid figures.
    const bool geographic = o.contains("latitude");
    e.Northing = geographic ? String(o["latitude_dms"]) : Figure(o["northing"], LengthDecimals);
    e.Easting = geographic ? String(o["longitude_dms"]) : Figure(o["easting"], LengthDecimals);
    e.Convergence = String(o["convergence_dms"]);
    // A missing convergence reads as 0 degrees.
    e.ConvergenceDegrees = o["convergence"].toDouble();
    e.Scale = Figure(o["scale"], FactorDecimals);
    e.ElevationFactor = Figure(o["elevation_factor"], FactorDecimals);
    e.CombinedFactor = Figure(o["combined_factor"], FactorDecimals);
    if (o["county_rank"].isDouble()) e.CountyRank = std::to_string(o["county_rank"].toInt());
    e.BestFit = o["best_fit"].toBool();
    // The remark takes the first of these that applies: the tool's note, the decimal latitude and
    // longitude, the MGRS reference, then "Best fit". Otherwise it stays empty.
    if (o.contains("note")) {
      e.Remark = String(o["note"]);
    } else if (geographic) {
      e.Remark =
          Figure(o["latitude"], DegreeDecimals) + ", " + Figure(o["longitude"], DegreeDecimals);
    } else if (o.contains("mgrs")) {
      e.Remark = String(o["mgrs"]);
    } else if (e.BestFit) {
      e.Remark = "Best fit";
    }
    entries.push_back(std::move(e));
  }
  return true;
}

bool ReadInverseFigures(const QByteArray& json, InverseFigures& figures) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  const QJsonObject o = document.object();
  // Geodesic distance is the only figure required; any other missing field is left as an empty
  // string.
  if (!o["geodesic_distance"].isDouble()) return false;
  figures.GridDistance = Figure(o["grid_distance"], LengthDecimals);
  figures.GridAzimuth = String(o["grid_azimuth_dms"]);
  figures.CombinedFactor1 = Figure(o["combined_factor_1"], FactorDecimals);
  figures.CombinedFactor2 = Figure(o["combined_factor_2"], FactorDecimals);
  figures.GroundDistance = Figure(o["ground_distance"], LengthDecimals);
  figures.GeodesicDistance = Figure(o["geodesic_distance"], LengthDecimals);
  figures.ForwardAzimuth = String(o["forward_azimuth_dms"]);
  figures.BackAzimuth = String(o["back_azimuth_dms"]);
  figures.Convergence1 = String(o["convergence_1_dms"]);
  figures.Convergence2 = String(o["convergence_2_dms"]);
  return true;
}

std::string SurveyToolMessage(int status, const QString& err) {
  const QString text = err.trimmed();
  // Trimmed standard error is used whenever it has text. Without it, status -1 means the tool did
  // not start or crashed.
  if (!text.isEmpty()) return text.toStdString();
  return status == -1 ? "The surveyor's tool stopped without an answer."
                      : "The surveyor's tool gave no figures.";
}

}  // namespace ostrel
