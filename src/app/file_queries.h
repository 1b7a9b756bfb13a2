#pragma once

#include <string>

namespace ostrel {

// The file-system questions start-up asks about names from the command line.
// None of them throws; a name that cannot be examined does not exist.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::string ParentFolderName(const std::string& path);
std::string AbsolutePathName(const std::string& path);

// Where the files the program keeps beside itself go ("Ostrel.cdf", the
// default "Ostrel.rpt"): the program's folder, or, when that cannot be
// written, the user's configuration folder for Ostrel (created when needed).
std::string FilesFolder(const std::string& appFolder);

}  // namespace ostrel
