#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

namespace ostrel {

// The program's texts are 8-bit, one character a byte, as its files are:
// a typed character becomes one byte of the point file.
inline QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toLatin1().toStdString(); }

// Repaints a box from its model without moving the cursor of the box being typed in.
inline void ShowText(QLineEdit* box, std::string_view text) {
  const QString shown = ToQString(text);
  if (box->text() != shown) box->setText(shown);
}

}  // namespace ostrel
