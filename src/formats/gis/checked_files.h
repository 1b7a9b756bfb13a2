#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ostrel {

struct CheckedFile;  // an open file of the file system

// GDAL's drivers of GeoJSON, KML, GPX, DXF and the Shapefile do not check
// every write: on a full disk they leave a truncated file and report
// success. A target's files are therefore opened through this file system of
// GDAL's (names under its prefix), which writes through the C library as
// GDAL's own does but remembers the first write, flush or close that failed
// in each folder it watches.
class CheckedFiles {
 public:
  // Installs the file system into GDAL; one per process.
  CheckedFiles();
  CheckedFiles(const CheckedFiles&) = delete;
  CheckedFiles& operator=(const CheckedFiles&) = delete;

  // GDAL's name for `path` in this file system.
  static std::string GdalName(const std::filesystem::path& path);

  // Starts remembering the failures of the files in `folder`.
  void Watch(const std::filesystem::path& folder);
  // The errno of the first failure in `folder` since Watch, 0 when none.
  int Failure(const std::filesystem::path& folder);
  // Failure(folder), and stops watching it.
  int Forget(const std::filesystem::path& folder);
  // Closes every file still open in `folder`, so that GDAL's later steps on
  // them do nothing, and keeps `dataset`, which is never closed: a driver
  // that closes a dataset whose writes failed may read back what never
  // reached the disk (GDAL's DXF driver then runs past its buffer). The
  // dataset's memory stays taken until the program ends.
  void Abandon(const std::filesystem::path& folder, const void* dataset);

  // Called by the file system.
  void Opened(CheckedFile* file);
  void Closed(CheckedFile* file);
  void Record(const CheckedFile& file, int error);

 private:
  struct Watched {
    int Error = 0;
    std::vector<CheckedFile*> Open;
  };
  std::mutex mutex_;
  std::map<std::string, Watched> watched_;  // by folder
  std::vector<const void*> abandoned_;
};

}  // namespace ostrel
