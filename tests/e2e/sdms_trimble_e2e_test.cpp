/*
 * Checks through the real command line that SDMS and Trimble Coords.log sources convert byte for
 * byte, and that bad sources are refused with the exact message and status 1. Each case gets a
 * fresh temporary folder holding in.txt, either a copied fixture or text written by the test. The
 * built program runs through RunOstrel with arguments made by Arguments, and the test compares
 * exit status, standard error and out.txt with what is expected. The refusal cases compare only
 * exit status and standard error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

namespace fs = std::filesystem;

// Root of the fixture files, taken from the build definition OSTREL_FIXTURES.
const fs::path Fixtures = fs::path(OSTREL_FIXTURES);

// NAD83 latitude and longitude to North state plane in feet: the figures of
// the delimited conversion checked by check_figures.py, here read from SDMS
// and Trimble files and written as SDMS and Trimble waypoints.
struct Conversion {
  const char* what;
  const char* source;    // fixture file
  const char* expected;  // fixture file, byte for byte
  // Two options separated by one space, each exactly four characters, because Arguments cuts them
  // at fixed places.
  const char* formats;   // -SF and -TF
};

const Conversion Conversions[] = {
    {"SDMS to SDMS, with the source's header records", "sdms/lake_latlong.sdm",
     "sdms/lake_north_sp_expected.sdm", "-SF5 -TF5"},
    {"Trimble Coords.log to Trimble waypoints", "trimble/lake_latlong.log",
     "trimble/lake_north_sp_waypoints.txt", "-SF6 -TF6"},
    {"Trimble Coords.log with numbers in the names to SDMS (LF, no last blank line)",
     "trimble/lake_latlong_pn_in_pd.log", "trimble/lake_north_sp_pn_in_pd.sdm", "-SF7 -TF5"},
};

// The file names, the zones (-SP1 to -TP3) and the units (-SUE, -TUE) are the same for every case;
// only the mode and the formats change. For "-SF7 -TF5", substr(0, 4) gives "-SF7" and substr(5)
// gives "-TF5", so a five-character option such as -SF10 would not fit.
std::vector<std::string> Arguments(const std::string& formats, const char* mode = "-B") {
  std::vector<std::string> arguments{"in.txt", "out.txt", mode, "-SP1", "-TP3", "-SUE", "-TUE"};
  arguments.push_back(formats.substr(0, 4));
  arguments.push_back(formats.substr(5));
  return arguments;
}

TEST(EndToEnd, ConvertsSdmsAndTrimbleFilesByteForByte) {
  for (const Conversion& c : Conversions) {
    // Failures name the conversion they came from.
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps one case's out.txt from being compared in the next case.
    TempFolder folder;
    fs::copy_file(Fixtures / c.source, folder / "in.txt");
    const ProgramRun run = RunOstrel(Arguments(c.formats), folder.Path());
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(ReadBytes(folder / "out.txt"), ReadBytes(Fixtures / c.expected));
  }
}

TEST(EndToEnd, PrescanRefusalsOfSdmsAndTrimbleFiles) {
  struct Refusal {
    std::string source;
    const char* formats;
    const char* mode;
    std::string err;
  };
  // The SDMS source is empty. The two -B runs report the format error followed by the line about a
  // display, because the run has none. The -Q run reports only a batch mode error.
  const Refusal refusals[] = {
      {"", "-SF5 -TF5", "-B",
       "Invalid SDMS file: This SDMS file does not contain valid coordinates.  Please correct "
       "this.\nOstrel needs a display for its main window; use -B or -Q to convert without one.\n"},
      {"Datum : NAD-27\r\nPOINT\r\n-\r\n", "-SF6 -TF6", "-B",
       "Invalid Trimble Coords.log file: This Trimble Coords.log file is not for the North "
       "American Datum of 1983.  Please correct this.\n"
       "Ostrel needs a display for its main window; use -B or -Q to convert without one.\n"},
      {"Coordinate System : 1983 State Plane Lambert\r\nPOINT\r\n-\r\n", "-SF7 -TF5", "-Q",
       "Batch Mode Error: This Trimble Coords.log file does not contain latitudes and "
       "longitudes.  Please correct this.\n"},
  };
  for (const Refusal& r : refusals) {
    // The trace shows the source text; for the empty SDMS source it is blank.
    SCOPED_TRACE(r.source);
    TempFolder folder;
    WriteBytes(folder / "in.txt", r.source);
    const ProgramRun run = RunOstrel(Arguments(r.formats, r.mode), folder.Path());
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, r.err);
  }
}

// The refused record fails the job: the points before it are not kept.
TEST(EndToEnd, AnSdmsCoordinateThatIsNoNumberFailsTheJob) {
  TempFolder folder;
  WriteBytes(folder / "in.txt",
             "AC:SS\r\nPN:1\r\nLT:472530.12345\r\nLG:932215.54321\r\n"
             "AC:SS\r\nPN:2\r\nLT:47253O.1\r\nLG:932215.5\r\n");
  // Uses -B by default, so the no-display line follows the SDMS message.
  const ProgramRun run = RunOstrel(Arguments("-SF5 -TF5"), folder.Path());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err,
            "Invalid SDMS file: Line 7 of this SDMS file does not contain a valid number in its "
            "LT record.  Please correct this.\n"
            "Ostrel needs a display for its main window; use -B or -Q to convert without one.\n");
  // The first point was valid, yet no out.txt is made once a later record is refused.
  EXPECT_FALSE(fs::exists(folder / "out.txt"));
}

}  // namespace
}  // namespace ostrel::e2e
