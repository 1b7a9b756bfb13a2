#pragma once

#include <QDialog>

#include "app/about_model.h"

namespace ostrel {

// frmOstrelAbout: the program's icon, title, version and description.
class AboutWindow : public QDialog {
 public:
  AboutWindow(const AboutModel& model, QWidget* parent = nullptr);
};

// Shows the About window modally, with the version and release date of this build.
void RunAboutWindow(QWidget* parent, const ProgramVersion& version);

}  // namespace ostrel
