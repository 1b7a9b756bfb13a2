/*
 * Puts Qt's message boxes and file dialogs behind the StandardDialogs calls. It turns the
 * program's UTF-8 strings and CR LF line breaks into Qt text, and Qt's answers back into
 * MessageAnswer values or optional paths. Filters in the pipe-separated form go through
 * QtFileFilter before they reach any file dialog. An empty path from a dialog becomes no answer.
 */
#include "gui/standard_dialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include "gui/qt_text.h"

namespace ostrel {

namespace {

// Message texts break lines with CR LF; Qt wants LF alone.
QString MessageText(const std::string& text) {
  return Utf8ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// MessageIcon::None, and any value not listed, falls through to a box without an icon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The Qt file dialogs return an empty string when cancelled, and that becomes nullopt here.
std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return Utf8FromQString(path);
}

}  // namespace

// Parts go in name-pattern pairs, and a trailing unpaired part is dropped. "Text (*.txt)|*.txt|All
// Files (*.*)|*.*" becomes "Text (*.txt);;All Files (*)". A name without its pattern, as in
// "CSV|*.csv", gets " (*.csv)" appended.
QString QtFileFilter(const std::string& filter) {
  const QStringList parts = Utf8ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    // Several patterns split by ';' become the space-separated list Qt expects, and the name's
    // "(...)" is then matched against that spaced form.
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString qtPattern = pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
    QString name = parts[i];
    const QString shown = QLatin1Char('(') + pattern + QLatin1Char(')');
    if (name.contains(shown)) {
      name.replace(shown, QLatin1Char('(') + qtPattern + QLatin1Char(')'));
    } else {
      name += QStringLiteral(" (") + qtPattern + QLatin1Char(')');
    }
    filters << name;
  }
  return filters.join(QStringLiteral(";;"));
}

MessageAnswer QtStandardDialogs::ShowMessage(QWidget* parent, const Message& message,
                                             MessageButtons buttons) {
  QMessageBox box(BoxIcon(message.Icon), Utf8ToQString(message.Title), MessageText(message.Text),
                  QMessageBox::NoButton, parent);
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    // This case runs the box itself and returns, because its added buttons give no standard code.
    // Esc and the title bar press the cancel button, so both end the job.
    case MessageButtons::OkSkipAllCancel: {
      box.setObjectName(QStringLiteral("msgPointMessage"));
      box.setDefaultButton(box.addButton(QMessageBox::Ok));
      QPushButton* skipAll = box.addButton(QStringLiteral("&Skip all such messages for this job"),
                                           QMessageBox::AcceptRole);
      skipAll->setObjectName(QStringLiteral("cmdSkipAll"));
      QPushButton* cancel =
          box.addButton(QStringLiteral("&Cancel the job"), QMessageBox::RejectRole);
      cancel->setObjectName(QStringLiteral("cmdCancelJob"));
      box.setEscapeButton(cancel);
      box.exec();
      if (box.clickedButton() == skipAll) return MessageAnswer::SkipAll;
      if (box.clickedButton() == cancel) return MessageAnswer::Cancel;
      return MessageAnswer::Ok;
    }
  }
  // exec returns the value of the standard button that was pressed.
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: break;
  }
  // Closed by its title bar: the answer that lets nothing go ahead.
  if (buttons == MessageButtons::YesNo) return MessageAnswer::No;
  if (buttons == MessageButtons::OkCancel) return MessageAnswer::Cancel;
  return MessageAnswer::Ok;
}

bool QtStandardDialogs::ShowNoticeWithOptOut(QWidget* parent, const Message& message) {
  // A line that goes on an indented one is one sentence: the box wraps it.
  QString text = MessageText(message.Text);
  // "Line one\n    goes on" becomes "Line one goes on"; a line that does not start with spaces
  // keeps its break.
  text.replace(QRegularExpression(QStringLiteral("\n +")), QStringLiteral(" "));
  QMessageBox box(BoxIcon(message.Icon), Utf8ToQString(message.Title), text, QMessageBox::Ok,
                  parent);
  // The box takes ownership of the check box, which is still alive after exec because the box
  // still is.
  auto* optOut = new QCheckBox(QStringLiteral("&Do not show this again"));
  optOut->setObjectName(QStringLiteral("chkDoNotShowAgain"));
  box.setCheckBox(optOut);
  box.exec();
  return optOut->isChecked();
}

std::optional<std::string> QtStandardDialogs::OpenFile(QWidget* parent, const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& initial) {
  // The open dialog accepts only an existing file.
  return Chosen(QFileDialog::getOpenFileName(parent, Utf8ToQString(title), Utf8ToQString(initial),
                                             QtFileFilter(filter)));
}

std::optional<std::string> QtStandardDialogs::SaveFile(QWidget* parent, const std::string& title,
                                                       const std::string& filter,
                                                       const std::string& initial,
                                                       bool askBeforeReplacing) {
  // False passes DontConfirmOverwrite, so the dialog accepts an existing name without asking.
  const QFileDialog::Options options =
      askBeforeReplacing ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  return Chosen(QFileDialog::getSaveFileName(parent, Utf8ToQString(title), Utf8ToQString(initial),
                                             QtFileFilter(filter), nullptr, options));
}

std::optional<ChosenFile> QtStandardDialogs::SaveFileOfType(QWidget* parent,
                                                            const std::string& title,
                                                            const std::string& filter,
                                                            const std::string& initial) {
  const QString filters = QtFileFilter(filter);
  QString type;
  // Qt writes the filter the user chose into `type`, in the same text that QtFileFilter produced.
  const std::optional<std::string> path = Chosen(QFileDialog::getSaveFileName(
      parent, Utf8ToQString(title), Utf8ToQString(initial), filters, &type));
  if (!path) return std::nullopt;
  // The type is that filter's position in the ';;' list. indexOf gives -1 when the filter is not
  // found, and max turns that into 0, the first type.
  return ChosenFile{*path, static_cast<int>(std::max<qsizetype>(
                               0, filters.split(QStringLiteral(";;")).indexOf(type)))};
}

}  // namespace ostrel
