/*
 * Asks which source a waypoint's name should come from, with one radio button per
 * WaypointNameModel option, and keeps the choice in the model. A checked button sets the model's
 * selection, and Repaint makes the buttons match the model. Continue and Cancel each tell the
 * model before the dialog closes, and the caller reads Answer after exec.
 */
#include "gui/waypoint_name_dialog.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/dialog_parts.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

namespace {

constexpr std::array<const char*, 3> OptionNames = {"optUsePN", "optUsePD", "optUseST"};

}  // namespace

WaypointNameDialog::WaypointNameDialog(std::string_view current, QWidget* parent)
    : QDialog(parent), model_(current) {
  setObjectName(QStringLiteral("frmOstrelWptTxt"));
  setWindowTitle(ToQString(WaypointNameModel::Caption));
  setWindowIcon(ProgramIcon());

  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(ToQString(WaypointNameModel::Prompt), this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const WaypointNameModel::Option& option = WaypointNameModel::Options[i];
    options_[i] = new QRadioButton(ToQString(option.Text), this);
    options_[i]->setObjectName(QString::fromLatin1(OptionNames[i]));
    // The option's value is copied into the lambda; toggled fires for a button being unchecked as
    // well, and only the newly checked one acts.
    connect(options_[i], &QRadioButton::toggled, this, [this, source = option.Value](bool on) {
      if (!on) return;
      model_.Select(source);
      Repaint();
    });
    // As wide as its text: a click beside the text chooses nothing.
    layout->addWidget(options_[i], 0, Qt::AlignLeft);
  }

  const DialogButtons buttons =
      MakeDialogButtons(this, "btnContinue", QStringLiteral("Continue"), QString(), "btnCancel",
                        QStringLiteral("Cancel"), QString());
  // The model is told before accept, so Answer is final when exec returns.
  connect(buttons.Accept, &QPushButton::clicked, this, [this] {
    model_.Continue();
    accept();
  });
  layout->addLayout(buttons.Row);
  Repaint();
}

void WaypointNameDialog::reject() {
  model_.Cancel();
  QDialog::reject();
}

void WaypointNameDialog::Repaint() {
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Without the blocker, setChecked would emit toggled and run Select and Repaint again from
    // inside this loop.
    const QSignalBlocker blocker(options_[i]);
    options_[i]->setChecked(WaypointNameModel::Options[i].Value == model_.Selected());
  }
}

WaypointNameChoice RunWaypointNameDialog(QWidget* parent, std::string_view current) {
  WaypointNameDialog dialog(current, parent);
  dialog.exec();
  return dialog.Answer();
}

}  // namespace ostrel
