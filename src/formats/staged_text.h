#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// Writes `text` as the whole of the file `path` through a StagedFile: an old
// file of the name is replaced only by the complete new one. False when it
// cannot, with `failure` saying why in words for the user.
bool WriteStagedText(const std::string& path, std::string_view text, std::string& failure);

}  // namespace ostrel
