#include "gui/help_window.h"

#include <QFile>
#include <QTextBrowser>

#include "gui/program_icon.h"

namespace ostrel {

void ShowHelpWindow(QWidget* parent) {
  ProgramIcon();  // registers the resources that hold the guide
  QFile guide(QStringLiteral(":/ostrel/user_guide.md"));
  guide.open(QIODevice::ReadOnly);
  auto* browser = new QTextBrowser(parent);
  browser->setWindowFlag(Qt::Window);
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setObjectName(QStringLiteral("helpWindow"));
  browser->setWindowTitle(QStringLiteral("Ostrel Help"));
  browser->setMarkdown(QString::fromUtf8(guide.readAll()));
  browser->resize(720, 640);
  browser->show();
}

}  // namespace ostrel
