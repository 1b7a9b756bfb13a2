#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel {

// The files of one target that belong together (a Shapefile's .shp, .shx,
// .dbf, .prj and .cpg; a GeoPackage and its .prj) are written into a work
// folder of their own beside the target, under their final names, and put
// in place together: either every old file of the set is replaced (and an
// old member the new set lacks removed) or, when any step fails, every old
// file is put back as it was. A set that is discarded leaves the old files
// untouched.
// As for a single staged file: a target given as a symbolic link is followed,
// and the set is written beside the file it names; a replaced member keeps
// its permissions, and its owner and group where the program may give them.
// Refused before anything is replaced: a foreign link in a shared sticky
// folder, and an old member the user could not write (read-only, another
// user's), which a rename would otherwise replace all the same.
class StagedFileSet {
 public:
  StagedFileSet() = default;
  ~StagedFileSet() { Discard(); }
  StagedFileSet(const StagedFileSet&) = delete;
  StagedFileSet& operator=(const StagedFileSet&) = delete;

  // Makes the work folder beside `target`; false with Failure() when it cannot.
  bool Begin(const std::string& target);

  // Where the member `extension` (".shp", ".prj", or "" for the target's own
  // name) is written in the work folder.
  std::filesystem::path WorkPath(const std::string& extension) const;

  // Puts every file of the work folder in place beside the target, and
  // removes the old members named by `extensions` that the new set lacks;
  // all or none. False with Failure() when the old files were kept.
  bool Place(const std::vector<std::string>& extensions);

  // Removes the work folder and everything in it.
  void Discard();

  const std::string& Failure() const { return failure_; }

 private:
  std::filesystem::path Member(const std::filesystem::path& folder,
                               const std::string& extension) const;

  std::filesystem::path target_;  // where the target really is, links followed
  std::filesystem::path work_;    // empty when there is none
  std::string failure_;
};

}  // namespace ostrel
