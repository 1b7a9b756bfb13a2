// The surveyor's tools through the real command line: ostrel starts its
// survey program for --inspect and --inverse, without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_ostrel.h"

namespace ostrel::e2e {
namespace {

struct LaunchCase {
  std::vector<std::string> arguments;
  int exitStatus;
  std::string outPart;  // a part of standard output, or nothing on it
  std::string err;      // standard error as a whole
};

TEST(SurveyLaunch, InspectAndInverseRunWithoutADisplayAndKeepTheirStatus) {
  const TempFolder folder;
  const LaunchCase cases[] = {
      {{"--inspect", "450600", "931800", "--json"},
       0,
       "{\"row\": 7, \"name\": \"Ambrose County\", \"datum\": \"NAD83\", \"northing\": 123601.137, "
       "\"easting\": 491391.866,",
       ""},
      {{"--INVERSE", "0", "0", "3", "4", "-sp7", "-SUM", "-A3"},
       0,
       "Grid distance:      5.0 m\n",
       ""},
      {{"--inspect", "north", "931800"},
       2,
       "",
       "Data entry error: The entered latitude is not a number. Change it.\n"},
  };
  for (const LaunchCase& c : cases) {
    const ProgramRun run = RunOstrel(c.arguments, folder.Path());
    EXPECT_EQ(run.ExitStatus, c.exitStatus) << c.arguments[1] << run.Err;
    if (c.outPart.empty()) {
      EXPECT_EQ(run.Out, "");
    } else {
      EXPECT_NE(run.Out.find(c.outPart), std::string::npos) << run.Out.substr(0, 2000);
    }
    EXPECT_EQ(run.Err, c.err);
  }
}

}  // namespace
}  // namespace ostrel::e2e
