#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/datum_shift_messages.h"
#include "engine/shift_node_table.h"

namespace ostrel {

// The datum grid file ("VlDatum.dat" in the program's folder) held in memory. It is read on
// first use and reread only by Refresh, when the file's size or modification time changed, so
// that converting a point never touches the file system.
class DatumGrid {
 public:
  explicit DatumGrid(std::filesystem::path file);

  // Called once per job: rereads the file when it was never read, when the last reading failed,
  // or when its size or modification time differ from those of the copy in memory. Returns
  // whether the nodes are usable; when not, LoadError() holds the message to show.
  bool Refresh();

  // The nodes, reading the file on first use; nullptr when it could not be read.
  const ShiftNodeTable* Nodes() {
    if (state_ == State::NotRead) Load();
    return state_ == State::Read ? &nodes_ : nullptr;
  }

  // Why the last reading failed: the "VlDatum.dat Error" message, after which the program ends.
  const ShiftMessage& LoadError() const { return loadError_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  enum class State { NotRead, Read, Failed };

  void Load();
  void Fail(ShiftMessage message);
  // The folder of the file, as the messages name it.
  std::string AppFolder() const;

  std::filesystem::path file_;
  State state_ = State::NotRead;
  ShiftNodeTable nodes_;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type modified_;
  ShiftMessage loadError_;
};

}  // namespace ostrel
