#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../scripted_ui.h"
#include "../test_files.h"
#include "session/session.h"

namespace ostrel {

// A session beside the real datum grid, with a fresh folder for the job's
// source and target files.
class BatchJobTest : public ::testing::Test {
 protected:
  BatchJobTest()
      : ui_(log_), session_(ui_, std::filesystem::path(OSTREL_DATUM_GRID).parent_path()) {
    session_.Settings.Choice.SourceFile = (folder_ / "in.csv").string();
    session_.Settings.Choice.TargetFile = (folder_ / "out.csv").string();
  }

  void SkipWithoutGrid() {
    if (!std::filesystem::exists(OSTREL_DATUM_GRID))
      GTEST_SKIP() << "VlDatum.dat is not in the build folder; the datum-shift cases cannot run";
  }

  // The source lines, each ended with CR LF.
  void Source(const std::vector<std::string>& lines) {
    std::ofstream out(session_.Settings.Choice.SourceFile, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
  }

  bool TargetExists() const { return std::filesystem::exists(session_.Settings.Choice.TargetFile); }

  // The target's lines; every line must end with CR LF.
  std::vector<std::string> Target() const {
    std::string rest = testing::ReadBytes(session_.Settings.Choice.TargetFile);
    std::vector<std::string> lines;
    for (auto end = rest.find("\r\n"); end != std::string::npos; end = rest.find("\r\n")) {
      lines.push_back(rest.substr(0, end));
      rest.erase(0, end + 2);
    }
    EXPECT_EQ(rest, "") << "text after the last line end";
    return lines;
  }

  // The fields a job appended to an input line, without the line itself.
  static std::vector<std::string> Appended(const std::string& output, const std::string& input) {
    EXPECT_EQ(output.substr(0, input.size()), input);
    std::vector<std::string> fields;
    std::string rest = output.substr(input.size());
    while (!rest.empty()) {
      rest.erase(0, 1);
      const auto comma = rest.find(',');
      fields.push_back(rest.substr(0, comma));
      rest.erase(0, comma == std::string::npos ? rest.size() : comma);
    }
    return fields;
  }

  std::ostringstream log_;
  testing::ScriptedUi ui_;
  Session session_;
  testing::TempFolder folder_{"batch"};
};

}  // namespace ostrel
