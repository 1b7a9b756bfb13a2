/*
 * Gives tests byte-exact file access and throwaway folders: ReadBytes and WriteBytes move whole
 * files in binary mode so CR LF pairs pass through untouched, Fixture joins a name onto the
 * OSTREL_FIXTURES folder, and TempFolder owns a folder of its own for one test.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace ostrel::testing {

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(OSTREL_FIXTURES) / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder of its own under the system's temporary folder (tests run
// in parallel), removed afterwards.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / Leaf(name)) {
    // Clears whatever an earlier run left under the same name, so every test starts from an empty
    // folder.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static std::string Leaf(const std::string& name) {
    std::string leaf = "ostrel_";
    leaf += name;
    leaf += '_';
    // The random suffix keeps folders of tests with the same name apart when they run in parallel.
    leaf += std::to_string(std::random_device{}());
    return leaf;
  }

  std::filesystem::path path_;
};

}  // namespace ostrel::testing
