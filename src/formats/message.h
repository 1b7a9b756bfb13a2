#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

// The icon of a message box.
enum class MessageIcon : std::uint8_t { None, Information, Warning, Question, Critical };

// A message box for the user: its title, its text (lines joined by CR LF) and
// its icon. Readers, writers and jobs return it; the Ui shows it.
struct Message {
  std::string Title;
  std::string Text;
  MessageIcon Icon = MessageIcon::None;
};

}  // namespace ostrel
