#pragma once

#include <string>

namespace ostrel {

// Two names for one file: the same text, or two spellings of a file that
// exists (creating the target would empty the source).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ostrel
