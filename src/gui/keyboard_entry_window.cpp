/*
 * Implements the modal window for typing one point, built over a KeyboardEntryModel. BoundBoxes
 * ties each text box to one string member of the model, and every edit calls Repaint. Repaint
 * refreshes the zone caption, the coordinate labels and all unit labels from the model, then lets
 * the boxes repaint. Convert asks the model to convert; on success the dialog accepts, and on
 * failure focus goes to the box the model names. Every way of leaving other than Convert passes
 * through reject, which calls model_.Finish() first, so Entry() is settled by the time exec
 * returns.
 */
#include "gui/keyboard_entry_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <tuple>

#include "gui/dialog_parts.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

// Members are built in the header's declaration order. The labels come before boxes_, so the
// Repaint callback given to boxes_ only ever finds labels that already exist.
KeyboardEntryWindow::KeyboardEntryWindow(const ConversionSettings& settings, Ui& ui,
                                         QWidget* parent)
    : QDialog(parent),
      model_(settings, ui),
      sourceZoneCaption_(Named(new QLabel(this), "lblInProj")),
      latLabel_(Named(new QLabel(this), "lblLatNorthY")),
      longLabel_(Named(new QLabel(this), "lblLongEastX")),
      latUnits_(Named(new QLabel(this), "lblLatNYUnits")),
      longUnits_(Named(new QLabel(this), "lblLongEXUnits")),
      boxes_(this, [this] { Repaint(); }) {
  setObjectName(QStringLiteral("frmOstrelInput"));
  setWindowTitle(ToQString(KeyboardEntryModel::Caption));
  setWindowIcon(ProgramIcon());
  QFont captionFont = sourceZoneCaption_->font();
  captionFont.setBold(true);
  sourceZoneCaption_->setFont(captionFont);

  auto* grid = new QGridLayout;
  int row = 0;
  // `row` is captured by reference, so each call fills the next grid row. The units widget is
  // optional and goes in column 2.
  const auto addRow = [&](QWidget* label, QLineEdit* box, QWidget* units) {
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (units != nullptr) grid->addWidget(units, row, 2);
    ++row;
  };
  addRow(new QLabel(QStringLiteral("Point No"), this),
         boxes_.Add("txtPointNumber", model_.PointNumber), nullptr);
  QLineEdit* name = boxes_.Add("txtPointName", model_.PointName);
  name->setToolTip(QStringLiteral("Point name - optional"));
  addRow(new QLabel(QStringLiteral("Name"), this), name, nullptr);
  latBox_ = boxes_.Add("txtLatNorthY", model_.LatitudeOrNorthing);
  addRow(latLabel_, latBox_, latUnits_);
  longBox_ = boxes_.Add("txtLongEastX", model_.LongitudeOrEasting);
  addRow(longLabel_, longBox_, longUnits_);

  auto* note = new QLabel(ToQString(KeyboardEntryModel::HeightsNote), this);
  note->setWordWrap(true);
  // The note spans all three columns and uses up one row on its own.
  grid->addWidget(note, row++, 0, 1, 3);

  // A small widget with two stacked labels puts "Orthometric Height" and "(Elevation)" on separate
  // lines in column 0.
  auto* elevationLabel = new QWidget(this);
  auto* elevationLines = new QVBoxLayout(elevationLabel);
  elevationLines->setContentsMargins(0, 0, 0, 0);
  elevationLines->setSpacing(0);
  elevationLines->addWidget(new QLabel(QStringLiteral("Orthometric Height"), elevationLabel));
  elevationLines->addWidget(new QLabel(QStringLiteral("(Elevation)"), elevationLabel));
  // Each tuple gives a height row its caption widget, box name, units-label name and model member.
  // The first element spells out the tuple type so the two brace lists after it can convert to it.
  for (const auto& [label, box, units, text] :
       {std::tuple<QWidget*, const char*, const char*, std::string*>{
            elevationLabel, "txtZC", "lblZCUnits", &model_.Elevation},
        {new QLabel(QStringLiteral("Geoid Height"), this), "txtHG", "lblHGUnits",
         &model_.GeoidHeight},
        {new QLabel(QStringLiteral("Ellipsoid Height"), this), "txtHE", "lblHEUnits",
         &model_.EllipsoidHeight}}) {
    // Collecting the three units labels lets Repaint set all of them from the single HeightUnits
    // value.
    heightUnits_.push_back(Named(new QLabel(this), units));
    addRow(label, boxes_.Add(box, *text), heightUnits_.back());
  }
  // Only column 1 stretches, so the boxes take any extra width.
  grid->setColumnStretch(1, 1);

  const DialogButtons buttons = MakeDialogButtons(
      this, "cmdConvert", QStringLiteral("&Convert"), QStringLiteral("Convert these coordinates"),
      "cmdReturn", QStringLiteral("&Done"),
      QStringLiteral("Done with hand entered conversions--Return to main window"));
  // Only the Convert button is connected here. The window's reject override handles the way out.
  connect(buttons.Accept, &QPushButton::clicked, this, &KeyboardEntryWindow::Convert);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sourceZoneCaption_);
  layout->addLayout(grid);
  layout->addLayout(buttons.Row);
  // Repaint runs before focus is set so the labels and units hold the model's text from the start.
  Repaint();
  latBox_->setFocus();
}

// On success accept ends exec. On failure the model's Focus picks a box: LatitudeOrNorthing goes
// to latBox_ and any other value to longBox_. The text is selected so the user can type over it.
void KeyboardEntryWindow::Convert() {
  if (model_.Convert()) {
    accept();
    return;
  }
  QLineEdit* box =
      model_.Focus() == KeyboardEntryModel::Box::LatitudeOrNorthing ? latBox_ : longBox_;
  box->setFocus();
  box->selectAll();
}

void KeyboardEntryWindow::reject() {
  // Finish runs before QDialog::reject ends exec, so Entry() read after exec already reflects it.
  model_.Finish();
  QDialog::reject();
}

// Only labels and boxes are refreshed. Button state and focus are left alone.
void KeyboardEntryWindow::Repaint() {
  sourceZoneCaption_->setText(ToQString(model_.SourceZoneCaption()));
  latLabel_->setText(ToQString(model_.LatitudeOrNorthingLabel()));
  longLabel_->setText(ToQString(model_.LongitudeOrEastingLabel()));
  latUnits_->setText(ToQString(model_.LatitudeOrNorthingUnits()));
  longUnits_->setText(ToQString(model_.LongitudeOrEastingUnits()));
  for (QLabel* units : heightUnits_) units->setText(ToQString(model_.HeightUnits()));
  boxes_.Repaint();
}

KeyboardEntry RunKeyboardEntryWindow(QWidget* parent, const ConversionSettings& settings, Ui& ui) {
  // The window lives on this stack frame. Entry() is copied into the return value before the
  // window and its model are destroyed.
  KeyboardEntryWindow window(settings, ui, parent);
  window.exec();
  return window.Entry();
}

}  // namespace ostrel
