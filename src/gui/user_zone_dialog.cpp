/*
 * Lets the user enter a name, a state plane zone and three constants, kept in a UserZoneModel that
 * starts from the last answer. Edits flow from the widgets into the model, and Repaint copies the
 * model back into the list and, through boxes_, the text boxes. Continue asks the model to accept;
 * on refusal, focus moves to the control the model names. The caller reads Answer after exec in
 * every case.
 */
#include "gui/user_zone_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/dialog_parts.h"
#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

UserZoneDialog::UserZoneDialog(const UserDefinedZoneAnswer& last, Ui& ui, QWidget* parent)
    : QDialog(parent),
      model_(last, ui),
      statePlane_(new QListWidget(this)),
      boxes_(this, [this] { Repaint(); }) {
  setObjectName(QStringLiteral("frmOstrelUserDef"));
  setWindowTitle(ToQString(UserZoneModel::Caption));
  setWindowIcon(ProgramIcon());

  statePlane_->setObjectName(QStringLiteral("lstStatePlane"));
  statePlane_->setToolTip(QStringLiteral("Select a State Plane Zone"));
  for (const std::string_view row : UserZoneModel::StatePlaneRows) {
    statePlane_->addItem(ToQString(row));
  }
  // Three rows, no scrolling, no empty space below them.
  statePlane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  statePlane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int frame = 2 * statePlane_->frameWidth();
  // With rows 18 pixels high and a frame width of 1, the list is 18 * 3 + 2 = 56 pixels high.
  statePlane_->setFixedHeight(statePlane_->sizeHintForRow(0) * statePlane_->count() + frame);
  // The widest row plus the frame, with one average character of slack.
  statePlane_->setMinimumWidth(statePlane_->sizeHintForColumn(0) + frame +
                               statePlane_->fontMetrics().averageCharWidth());
  connect(statePlane_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = statePlane_->selectedItems();
    // -1 stands for no zone chosen; Repaint then clears the selection.
    model_.StatePlane = chosen.isEmpty() ? -1 : statePlane_->row(chosen.front());
    Repaint();
  });

  auto* form = new QFormLayout;
  QLineEdit* name = boxes_.Add("txtProjZoneName", model_.ProjZoneName);
  name->setToolTip(QStringLiteral("Project Zone Name - Optional"));
  form->addRow(QStringLiteral("Project Zone Name"), name);
  form->addRow(QStringLiteral("State Plane Zone"), statePlane_);
  // Ordered by UserZoneModel::Control, so index 0 is the list and Focus() can index this array
  // directly.
  focusTargets_ = {statePlane_, boxes_.Add("txtYConst", model_.YConst),
                   boxes_.Add("txtXConst", model_.XConst),
                   boxes_.Add("txtCombFact", model_.CombFact)};
  form->addRow(QStringLiteral("Y Constant (feet)"), focusTargets_[1]);
  form->addRow(QStringLiteral("X Constant (feet)"), focusTargets_[2]);
  form->addRow(QStringLiteral("Combined Factor"), focusTargets_[3]);

  const DialogButtons buttons =
      MakeDialogButtons(this, "cmdContinue", QStringLiteral("&Continue"),
                        QStringLiteral("Continue conversions using entered parameters"),
                        "cmdReturn", QStringLiteral("&Back"),
                        QStringLiteral("Return to main menu without performing conversions"));
  connect(buttons.Accept, &QPushButton::clicked, this, &UserZoneDialog::Continue);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons.Row);
  SetTabChain({name, statePlane_, focusTargets_[1], focusTargets_[2], focusTargets_[3],
               buttons.Accept, buttons.GiveUp});
  // Shows the values taken from `last` once every widget exists.
  Repaint();
  name->setFocus();
}

void UserZoneDialog::Continue() {
  const bool accepted = model_.Continue();
  // Repaints before either branch, so the widgets show whatever the model now holds, even on
  // refusal.
  Repaint();
  if (accepted) {
    accept();
    return;
  }
  // The model names the control to correct; the name box is not in focusTargets_, so it is never
  // chosen here.
  focusTargets_[static_cast<std::size_t>(model_.Focus())]->setFocus();
}

void UserZoneDialog::reject() {
  // The model is told first, so Answer already reflects the return when exec ends.
  model_.Back();
  QDialog::reject();
}

void UserZoneDialog::Repaint() {
  {
    // setCurrentRow and clearSelection emit itemSelectionChanged; without the blocker, the handler
    // would write the model again and call Repaint from inside itself.
    const QSignalBlocker blocker(statePlane_);
    if (model_.StatePlane < 0) {
      statePlane_->clearSelection();
    } else {
      statePlane_->setCurrentRow(model_.StatePlane);
    }
  }
  boxes_.Repaint();
}

UserDefinedZoneAnswer RunUserZoneDialog(QWidget* parent, const UserDefinedZoneAnswer& last,
                                        Ui& ui) {
  UserZoneDialog dialog(last, ui, parent);
  // The result of exec is ignored; the model's answer covers both Continue and Back.
  dialog.exec();
  return dialog.Answer();
}

}  // namespace ostrel
