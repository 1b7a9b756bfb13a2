#pragma once

#include <string>
#include <vector>

namespace ostrel {

// A file that a job without points leaves alone: an existing regular file
// (a device or pipe has had its bytes already).
bool IsExistingFile(const std::string& path);

// The file name of `path` without its folder.
std::string FileName(const std::string& path);

// "a", "a and b", "a, b and c".
std::string NamesText(const std::vector<std::string>& names);

// The one message of a job that converted no point: which existing files it
// left as they were.
std::string NoPointsText(const std::vector<std::string>& kept);

}  // namespace ostrel
