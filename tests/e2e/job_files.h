#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::e2e {

// Every name in the folder, sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// `count` NAD83 latitude-longitude points in the standard delimited layout.
inline std::string DelimitedPoints(int count) {
  std::string points;
  for (int i = 0; i < count; ++i) points += "472530.12345,-932215.54321,Point,,,,,\r\n";
  return points;
}

}  // namespace ostrel::e2e
