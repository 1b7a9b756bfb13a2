#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ostrel::e2e {

// Standard output and error of a shell command run in `folder`.
inline std::string Shell(const std::filesystem::path& folder, const std::string& command) {
  const std::string line = "cd '" + folder.string() + "' && " + command + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Whether GDAL's command-line tools (gdal-bin: ogrinfo, ogr2ogr) are there.
inline bool HasGdalTools() { return std::system("ogr2ogr --version > /dev/null 2>&1") == 0; }

}  // namespace ostrel::e2e
