#pragma once

#include <string>

namespace ostrel {

// What "-h" prints: the usage line, the options, and the row numbers that the
// format and projection options take.
std::string HelpText();

}  // namespace ostrel
