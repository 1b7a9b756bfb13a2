/*
 * Builds the modal About dialog from an AboutModel. The caption and version text come from the
 * model instance, while the title and description come from the model's static texts; they are
 * laid out in a grid beside a scaled program icon. RunAboutWindow builds the model from the
 * build's version and OSTREL_RELEASE_DATE, then blocks in exec until OK, Enter or Escape closes
 * the dialog.
 */
#include "gui/about_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/program_icon.h"
#include "gui/qt_text.h"

namespace ostrel {

AboutWindow::AboutWindow(const AboutModel& model, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOstrelAbout"));
  setWindowTitle(ToQString(model.Caption()));
  setWindowIcon(ProgramIcon());

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  // The icon is three text lines high, so it follows the font size rather than a fixed pixel size;
  // for example, a 16-pixel line gives a 48-pixel square.
  const int side = fontMetrics().height() * 3;
  icon->setPixmap(ProgramIcon().pixmap(side, side));
  auto* title = new QLabel(ToQString(AboutModel::Title), this);
  title->setObjectName(QStringLiteral("lblTitle"));
  QFont titleFont = title->font();
  titleFont.setPointSizeF(13.5);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* version = new QLabel(ToQString(model.VersionText()), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  auto* description = new QLabel(ToQString(AboutModel::Description), this);
  description->setObjectName(QStringLiteral("lblDescription"));
  description->setWordWrap(true);
  // A minimum of fifty average characters keeps the word-wrapped description from collapsing into
  // a narrow, tall column.
  description->setMinimumWidth(fontMetrics().averageCharWidth() * 50);

  // OK is both the default and the cancel button: Enter and Escape close.
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setToolTip(QStringLiteral("Click OK to return to Ostrel"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  // The icon spans rows 0 to 2 of column 0, beside the texts; column 1 takes all the stretch, so
  // extra width goes to the texts.
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(title, 0, 1);
  grid->addWidget(version, 1, 1);
  grid->addWidget(description, 2, 1);
  grid->addWidget(ok, 3, 1, Qt::AlignRight);
  grid->setColumnStretch(1, 1);
}

void RunAboutWindow(QWidget* parent, const ProgramVersion& version) {
  AboutWindow window(AboutModel(version, OSTREL_RELEASE_DATE), parent);
  window.exec();
}

}  // namespace ostrel
