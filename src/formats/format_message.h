#pragma once

#include <string>

namespace ostrel {

// A message for the user from a reader, a writer or the format list: the
// caller shows it in a warning box with this text and title.
struct FormatMessage {
  std::string Text;
  std::string Title;
};

}  // namespace ostrel
