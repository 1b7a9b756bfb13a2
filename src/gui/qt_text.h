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

// Paths and the program's own captions and messages are UTF-8, as the file
// system takes them.
inline QString Utf8ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8FromQString(const QString& text) { return text.toStdString(); }

// Repaints a box from its model without moving the cursor of the box being typed in.
inline void ShowText(QLineEdit* box, const QString& shown) {
  if (box->text() != shown) box->setText(shown);
}

inline void ShowText(QLineEdit* box, std::string_view text) { ShowText(box, ToQString(text)); }

}  // namespace ostrel
