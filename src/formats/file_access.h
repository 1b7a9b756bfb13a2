#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace ostrel {

// Where a write to a name really lands, as the system would take it.
struct LinkEnd {
  std::filesystem::path Path;
  bool Foreign = false;  // a link on the way the system would refuse to follow
};

// Follows a chain of symbolic links (a dangling one too) to the name of the
// file it ends at; a loop or an unreadable link leaves the name as it is
// reached, and opening it then tells the user why. A link in a shared sticky
// folder that belongs neither to the user nor to the folder's owner stops
// the walk as Foreign: the system would not follow it either.
LinkEnd FollowLinks(std::filesystem::path path);

// The refusal for a name that is such a foreign link, naming it as `shown`.
std::string ForeignLinkRefusal(const std::string& shown);

// Why the user may not write an existing file in place, after faccessat
// failed with `error` on `file`.
std::string NotWritableReason(int error, const struct stat& file);

}  // namespace ostrel
