#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shift_node_table.h"

namespace ostrel {

// The datum grid's file.
inline constexpr std::string_view GridFileName = "VlDatum.dat";

// Why the datum grid file could not be used.
// NotAFile: a device, a pipe or a socket under the grid's name.
enum class GridFailureKind { None, Missing, Unreadable, BadLine, NotAFile };

struct GridFailure {
  GridFailureKind Kind = GridFailureKind::None;
  int ErrorNumber = 0;  // Unreadable: the system's error number
  GridLineError Line;   // BadLine: the first line that is not a node (line 1 of an empty file)
  std::vector<std::string> Folders;  // Missing: every folder the file was looked for in
};

// The datum grid file ("VlDatum.dat") held in memory. It is read on first use and reread only
// by Refresh, when the file's size or modification time changed, so that converting a point
// never touches the file system.
class DatumGrid {
 public:
  explicit DatumGrid(std::filesystem::path file);
  // The grid is the first of these files that exists; when none does, the failure lists the
  // folders of all of them.
  explicit DatumGrid(std::vector<std::filesystem::path> places);

  // Called once per job: rereads the file when it was never read, when the last reading failed,
  // when another of the places now holds the first file, or when its size or modification time
  // differ from those of the copy in memory. Returns
  // whether the nodes are usable; when not, LoadFailure() says why.
  bool Refresh();

  // The nodes, reading the file on first use; nullptr when it could not be read.
  const ShiftNodeTable* Nodes() {
    if (state_ == State::NotRead) Load();
    return state_ == State::Read ? &nodes_ : nullptr;
  }

  // Why the last reading failed; the program ends after saying so.
  const GridFailure& LoadFailure() const { return loadFailure_; }

  // The file read last, or the first place when none was found.
  const std::filesystem::path& File() const { return file_; }

  // The folder of the file, absolute where it can be made so.
  std::string AppFolder() const;

 private:
  enum class State { NotRead, Read, Failed };

  void Load();
  void Fail(GridFailure failure);
  // The first place that holds a file, else the first place.
  std::filesystem::path FirstPresent() const;

  std::vector<std::filesystem::path> places_;
  std::filesystem::path file_;
  State state_ = State::NotRead;
  ShiftNodeTable nodes_;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type modified_;
  GridFailure loadFailure_;
};

// Where a program in appFolder finds its grid: beside itself (a build folder, or a copy of the
// program anywhere), then in ../share/ostrel/ (the installed layout).
std::vector<std::filesystem::path> GridPlaces(const std::filesystem::path& appFolder);

}  // namespace ostrel
