#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// Two names for one file: the same text, two spellings of a file that exists,
// or two spellings of one place for a file not made yet (relative or
// absolute, through `.`, `..`, doubled separators, linked folders or a link),
// so that writing one would replace the other.
bool SameFile(const std::string& a, const std::string& b);

// The program's own file beside it ("VlDatum.dat", "Ostrel.cdf"; the datum
// grid also where an installed program keeps it, and the layouts also in the
// folder they are kept in when that is not the program's) that `path` names,
// or empty: no job may write over the datum grid or the layouts.
std::string_view ProgramFileNamed(const std::string& path, const std::string& appFolder,
                                  const std::string& filesFolder);

}  // namespace ostrel
