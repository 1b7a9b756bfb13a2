#pragma once

#include <string>

namespace ostrel {

// The file-system questions start-up asks about names from the command line.
// None of them throws; a name that cannot be examined does not exist.
// What a name is: a file (a named pipe is read as one), or something else
// that the messages name.
enum class NameKind { Missing, File, Folder, Device, Other };
NameKind KindOfName(const std::string& path);
bool FolderExists(const std::string& path);
std::string ParentFolderName(const std::string& path);
std::string AbsolutePathName(const std::string& path);

// An installed program: one that finds its datum grid in ../share/ostrel/
// rather than beside itself.
bool InstalledProgram(const std::string& appFolder);

// Where the files the program keeps beside itself go ("Ostrel.cdf", the
// default "Ostrel.rpt"): the user's configuration folder for Ostrel (created
// when needed: $XDG_CONFIG_HOME/ostrel when that is an absolute path, else
// ~/.config/ostrel) for an installed program or one whose folder cannot be
// written, else the program's folder (a build or unpacked folder).
std::string FilesFolder(const std::string& appFolder);

}  // namespace ostrel
