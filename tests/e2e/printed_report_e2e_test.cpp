// The printed report of a batch run written to a PDF file with -P, read back
// as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// Standard output of a shell command; empty when it could not run.
std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::vector<std::string> PdfPages(const fs::path& pdf) {
  // A fixed pitch keeps the far-apart items of a point line on one text line;
  // it is finer than the two blanks after "Ostrel" on the page scaled to fit.
  const std::string text =
      CommandOutput("pdftotext -layout -fixed 3.5 '" + pdf.string() + "' - 2>/dev/null");
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
    pages.push_back(text.substr(start, feed - start));
  }
  return pages;
}

// Sixteen NAD83 points to North state plane in feet: fifteen on page 1, the
// sixteenth on page 2, each page with its heading and units note.
TEST(PrintedReportPdf, BatchRunPrintsSixteenPointsOnTwoPages) {
  if (CommandOutput("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  TempFolder folder;
  fs::copy_file(fs::path(OSTREL_FIXTURES) / "e2e" / "print_sixteen_points.csv",
                folder / "points.csv");
  const ProgramRun run = RunOstrel({"points.csv", "north.csv", "-B", "-SF2", "-TF2", "-SP1", "-TP3",
                                    "-SUE", "-TUE", "-Pnorth report.pdf"},
                                   folder.Path());
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  ASSERT_TRUE(fs::exists(folder / "north report.pdf"));
  EXPECT_FALSE(fs::exists(folder / "Ostrel.rpt"));

  const std::vector<std::string> pages = PdfPages(folder / "north report.pdf");
  ASSERT_EQ(pages.size(), 2u);
  // A point's three lines: number and name with the elevation between the
  // bars; latitude, bars, northing and theta; longitude, bars, easting and
  // scale.
  const std::regex pointLines(
      R"((\d+) +Station (\d+) +\| +(ZC: +[0-9.]+ +)?\|\s*\n)"
      R"( *LT: +47 25 \d\d\.\d+ +\| +\| +YC: +[0-9.]+ +Theta= +-?\d+ \d\d \d\d\.\d\d\s*\n)"
      R"( *LG: +-93 22 \d\d\.\d+ +\| +\| +XC: +[0-9.]+ +Scale= +[01]\.\d{9})");
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    const std::string& text = pages[page];
    // pdftotext -layout writes a run of blanks as it measures it.
    for (const std::string& heading :
         {std::string(R"(Ostrel +\(Version \d+\.\d+\.\d+\))"), "Page: +" + std::to_string(page + 1),
          std::string("Source Projection: +NAD83 Lat"),
          std::string("Target Projection: +NAD83 Velmora State Plane North Zone"),
          std::string(R"(Conversion Date: +\d\d:\d\d [AP]M +[A-Z][a-z][a-z] \d+, \d{4})"),
          std::string("Input File Name: +points.csv"), std::string("Output File Name: +north.csv"),
          std::string(R"(PN +Point Description +Source L-L +\| +Vertical \(f\) +\| +Target \(f\))"),
          std::string(R"(1 meter = 3\.280833333 \(39\.37/12\) U\.S\. Survey feet)")}) {
      EXPECT_TRUE(std::regex_search(text, std::regex(heading))) << heading;
    }
    std::vector<int> stations;
    for (std::sregex_iterator it(text.begin(), text.end(), pointLines), end; it != end; ++it) {
      EXPECT_EQ(std::stoi((*it)[1]), 100 + std::stoi((*it)[2]));
      stations.push_back(std::stoi((*it)[2]));
    }
    std::vector<int> expected;
    for (int i = page == 0 ? 1 : 16; i <= (page == 0 ? 15 : 16); ++i) expected.push_back(i);
    EXPECT_EQ(stations, expected);
  }

  // The logo on each page and the row of hyphens under each point are
  // pictures that the document holds once and places again: a logo for each
  // of the two pages, a row for each of the sixteen points.
  std::istringstream images(
      CommandOutput("pdfimages -list '" + (folder / "north report.pdf").string() + "'"));
  std::map<int, int> placements;  // object number -> placements
  for (std::string line; std::getline(images, line);) {
    std::istringstream fields(line);
    std::string page, number, type, width, height, color, components, bits, encoding, interpolated;
    int object = 0;
    if (fields >> page >> number >> type >> width >> height >> color >> components >> bits >>
            encoding >> interpolated >> object &&
        type == "image") {
      ++placements[object];
    }
  }
  std::vector<int> counts;
  for (const auto& [object, count] : placements) counts.push_back(count);
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<int>{2, 16}));
}

}  // namespace
}  // namespace ostrel::e2e
