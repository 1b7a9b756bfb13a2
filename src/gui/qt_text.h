#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

#include "text/text_encoding.h"

namespace ostrel {

// The program's texts are 8-bit, as its files are: a text is shown by the
// program's one rule (valid UTF-8 as UTF-8, anything else as Windows-1252),
// and a typed text becomes the bytes that rule reads back, one byte a
// character wherever Windows-1252 has the character.
inline QString ToQString(std::string_view text) {
  const std::string utf8 = Utf8FromText(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQString(const QString& text) { return TextFromUtf8(text.toStdString()); }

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
