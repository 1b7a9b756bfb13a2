/*
 * Creates a uniquely named folder under the system temporary directory and keeps the path of a
 * VlDatum.dat inside it. It writes text there only when asked, and deletes the whole folder when
 * the object is destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace ostrel {

// A "VlDatum.dat" written by a test into a folder of its own, removed with the object.
class TempGridFile {
 public:
  explicit TempGridFile(std::string_view text = {}) {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("ostrel-grid-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    path_ = folder_ / "VlDatum.dat";
    // An empty text writes nothing, so the file does not exist until Write is called.
    if (!text.empty()) Write(text);
  }
  ~TempGridFile() {
    std::error_code ignored;
    // The error_code overload stops a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
  }
  // Copying is deleted because each copy's destructor would remove the same folder.
  TempGridFile(const TempGridFile&) = delete;
  TempGridFile& operator=(const TempGridFile&) = delete;

  void Write(std::string_view text) const { WriteTo(path_, text); }
  static void WriteTo(const std::filesystem::path& path, std::string_view text) {
    // trunc replaces any earlier contents of the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace ostrel
