/*
 * Implements the Inverse dialog, which turns two typed points and a height into the figures
 * between them. Compute copies every control into model_ through Read, refuses at once if the
 * model lacks a point, and otherwise hands the model's arguments to SurveyTool. When the tool
 * answers, its callback parses the output into InverseFigures, stores an answer or a refusal in
 * the model, and calls Repaint. Repaint is the only code that writes the message and the ten
 * result labels. The Lines table drives both the building of those labels and their repainting, so
 * its order fixes each label's row and its index in figures_.
 */
#include "gui/inverse_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/qt_text.h"
#include "gui/survey_inputs.h"
#include "gui/survey_tool.h"
#include "gui/window_style.h"

namespace ostrel {

namespace {

// The figures in the order shown: caption, object name, member, a length.
struct FigureLine {
  // Caption shown in the results form.
  const char* caption;
  // Object name given to the result label.
  const char* name;
  // Pointer to the InverseFigures member that Repaint reads for this row.
  std::string InverseFigures::*figure;
  // True for distances, which get the units label appended; angles and factors are shown bare.
  bool length;
};
// Its ten entries line up one to one with figures_[10]. An entry added here needs a matching
// change to the array size in the header.
constexpr FigureLine Lines[] = {
    {"Grid distance", "lblGridDistance", &InverseFigures::GridDistance, true},
    {"Grid azimuth", "lblGridAzimuth", &InverseFigures::GridAzimuth, false},
    {"Combined factor 1", "lblCombined1", &InverseFigures::CombinedFactor1, false},
    {"Combined factor 2", "lblCombined2", &InverseFigures::CombinedFactor2, false},
    {"Ground distance", "lblGroundDistance", &InverseFigures::GroundDistance, true},
    {"Geodesic distance", "lblGeodesicDistance", &InverseFigures::GeodesicDistance, true},
    {"Forward azimuth", "lblForwardAzimuth", &InverseFigures::ForwardAzimuth, false},
    {"Back azimuth", "lblBackAzimuth", &InverseFigures::BackAzimuth, false},
    {"Convergence at 1", "lblConvergence1", &InverseFigures::Convergence1, false},
    {"Convergence at 2", "lblConvergence2", &InverseFigures::Convergence2, false},
};

// Adds the radio button to the group under `id`, so checkedId() later reports which unit is
// chosen.
QRadioButton* Option(QButtonGroup& group, int id, const char* name, const char* caption) {
  auto* option = new QRadioButton(QString::fromUtf8(caption));
  option->setObjectName(QLatin1String(name));
  group.addButton(option, id);
  return option;
}

}  // namespace

InverseWindow::InverseWindow(int row, bool feet, int notation, const QString& surveyProgram,
                             QWidget* parent)
    : QDialog(parent), model_(row, feet, notation), tool_(new SurveyTool(surveyProgram, this)) {
  setObjectName(QStringLiteral("frmInverse"));
  setWindowTitle(QStringLiteral("Inverse"));
  SetFormBackground(*this);

  // Read takes the system from the item's data rather than its index, so it relies on SystemChoice
  // storing each row number as item data.
  system_ = SystemChoice("lstInverseSystem", row);
  units_ = new QButtonGroup(this);
  auto* units = new QHBoxLayout;
  units->addWidget(Option(*units_, 0, "optInverseMeters", "&Meters"));
  units->addWidget(Option(*units_, 1, "optInverseFeet", "U.S. Survey &Feet"));
  units->addStretch(1);
  // Id 0 is meters and id 1 is feet. Read depends on the same pairing through checkedId() == 1.
  units_->button(feet ? 1 : 0)->setChecked(true);
  notation_ = NotationChoice("lstInverseNotation", notation);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Coordinate &system"), system_);
  form->addRow(QStringLiteral("Units"), units);
  form->addRow(QStringLiteral("Lat-Long &notation"), notation_);

  auto* points = new QGridLayout;
  points->addWidget(new QLabel(QStringLiteral("Northing / latitude")), 0, 1);
  points->addWidget(new QLabel(QStringLiteral("Easting / longitude")), 0, 2);
  for (int p = 0; p < 2; ++p) {
    const std::string n = std::to_string(p + 1);
    north_[p] = NamedBox(("txtInverseNorth" + n).c_str());
    east_[p] = NamedBox(("txtInverseEast" + n).c_str());
    // "&%1" gives each caption the mnemonic Alt+1 or Alt+2. The buddy sends focus to that point's
    // northing box.
    auto* caption = new QLabel(QStringLiteral("Point &%1").arg(p + 1));
    caption->setBuddy(north_[p]);
    points->addWidget(caption, p + 1, 0);
    points->addWidget(north_[p], p + 1, 1);
    points->addWidget(east_[p], p + 1, 2);
  }
  // One height serves both points, so there is a single box rather than one per point.
  height_ = NamedBox("txtInverseHeight", "Ellipsoid height of both points, in the chosen units");
  auto* heightCaption = new QLabel(QStringLiteral("Ellipsoid &height"));
  heightCaption->setBuddy(height_);
  points->addWidget(heightCaption, 3, 0);
  points->addWidget(height_, 3, 1);

  message_ = new QLabel;
  message_->setObjectName(QStringLiteral("lblInverseMessage"));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: #b00000"));

  auto* results = new QGroupBox(QStringLiteral("Between the points"));
  auto* resultForm = new QFormLayout(results);
  // Builds one selectable label per Lines entry, in table order, so figures_[i] always belongs to
  // Lines[i].
  for (std::size_t i = 0; i < std::size(Lines); ++i) {
    figures_[i] = new QLabel;
    figures_[i]->setObjectName(QLatin1String(Lines[i].name));
    figures_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultForm->addRow(QString::fromLatin1(Lines[i].caption), figures_[i]);
  }

  auto* compute = new QPushButton(QStringLiteral("&Compute"));
  compute->setObjectName(QStringLiteral("cmdCompute"));
  // As the default button, Compute takes Enter. Close turns off auto-default so focus on it never
  // steals Enter.
  compute->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("Close"));
  close->setObjectName(QStringLiteral("cmdInverseClose"));
  close->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(compute);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(points);
  layout->addWidget(message_);
  layout->addWidget(results);
  layout->addStretch(1);
  layout->addLayout(buttons);

  connect(compute, &QPushButton::clicked, this, &InverseWindow::Compute);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // The first Repaint shows whatever the fresh model holds before anything is computed.
  Repaint();
}

bool InverseWindow::Busy() const { return tool_->Busy(); }

// The row is taken from the combo's item data, and feet is true only when button id 1 is checked.
// Every box is copied as typed; checking and parsing are left to the model.
void InverseWindow::Read() {
  model_.SetRow(system_->currentData().toInt());
  model_.SetFeet(units_->checkedId() == 1);
  model_.SetNotation(notation_->currentIndex());
  for (int p = 0; p < 2; ++p) {
    model_.SetNorthText(p, FromQString(north_[p]->text()));
    model_.SetEastText(p, FromQString(east_[p]->text()));
  }
  model_.SetHeightText(FromQString(height_->text()));
}

void InverseWindow::Compute() {
  // Read comes first so the completeness check and the arguments reflect the boxes as they are
  // now, not as they were at the last Compute.
  Read();
  if (!model_.Complete()) {
    model_.ShowRefusal("Type both points' coordinates.");
    Repaint();
    return;
  }
  // The answer arrives later through the callback, so Compute returns before the figures change.
  // Only a zero status whose output also parses becomes an answer; any other outcome becomes a
  // refusal built from the status and the error text.
  tool_->Ask(model_.SurveyArguments(),
             [this](int status, const QByteArray& out, const QString& err) {
               InverseFigures figures;
               if (status == 0 && ReadInverseFigures(out, figures)) {
                 model_.ShowAnswer(std::move(figures));
               } else {
                 model_.ShowRefusal(SurveyToolMessage(status, err));
               }
               Repaint();
             });
}

// The message label is hidden while the model's message is empty. A figure with empty text shows
// an em dash. A distance shows its text, a space, and the model's UnitsLabel; other figures show
// their text alone.
void InverseWindow::Repaint() {
  message_->setText(ToQString(model_.Message()));
  message_->setVisible(!model_.Message().empty());
  const InverseFigures& f = model_.Figures();
  const QString units = QLatin1Char(' ') + QLatin1String(model_.UnitsLabel());
  for (std::size_t i = 0; i < std::size(Lines); ++i) {
    const std::string& text = f.*(Lines[i].figure);
    figures_[i]->setText(text.empty() ? QStringLiteral("\u2014")
                                      : ToQString(text) + (Lines[i].length ? units : QString()));
  }
}

}  // namespace ostrel
