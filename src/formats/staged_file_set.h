#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/signal_cleanup.h"

namespace ostrel {

// The files of one target that belong together (a Shapefile's .shp, .shx,
// .dbf, .prj and .cpg; a DXF file and its .prj) are written into a work
// folder of their own beside the target and put in place together: either
// every old file of the set is replaced (and an old member the new set lacks
// removed) or, when any step fails, every old file is put back as it was. A
// set that is discarded leaves the old files untouched, and so does a
// program ended by a cleanup signal (see signal_cleanup.h), which removes the
// work folder; the signals are held while the members are put in place, so
// the visible set is always the old one or the new one, whole.
// Each member follows the rules of a single staged file: a target given as a
// symbolic link is followed, and the set is written beside the file it names,
// members included (refused when a member beside the link would be left
// describing the old file); a member that is a link is written through to
// the file it names; a member of several names (hard links), or one whose
// owner the program may not give, is written over in place, so every name
// sees it; a replaced member keeps its permissions, and its owner and group
// where the program may give them. Refused before anything is replaced: a
// foreign link in a shared sticky folder, and an old member the user could
// not write (read-only, another user's), or a link to one.
class StagedFileSet {
 public:
  StagedFileSet() = default;
  ~StagedFileSet() { Discard(); }
  StagedFileSet(const StagedFileSet&) = delete;
  StagedFileSet& operator=(const StagedFileSet&) = delete;

  // Makes the work folder beside `target`; false with Failure() when it
  // cannot, or when an old member named by `extensions` (as for Place) is
  // refused.
  bool Begin(const std::string& target, const std::vector<std::string>& extensions = {});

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
  // The member `extension` beside the target.
  std::filesystem::path Member(const std::string& extension) const;
  // The name beside the target of a file made in the work folder.
  std::filesystem::path FinalName(const std::filesystem::path& made) const;
  // The refusal for the old members named by `extensions`; empty when none.
  std::string Refusal(const std::vector<std::string>& extensions) const;

  std::string shown_;             // the target as the user gave it
  std::filesystem::path target_;  // where the target really is, links followed
  std::filesystem::path work_;    // empty when there is none
  std::string workStem_;          // the members' stem in the work folder
  std::string failure_;
  CleanupRecord cleanup_;
};

}  // namespace ostrel
