#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// Runs such a command line without windows:
//   --inspect LAT LON [-SPn] [-SUE|-SUM] [-Fn] [-An]
//             [--height H | --elevation E --geoid G] [--json]
//     the point in every system of the catalogue that can take it;
//   --inverse N1 E1 N2 E2 -SPn [-SUE|-SUM] [-Fn] [-An] [--height H] [--json]
//     grid, ground and geodesic figures between two points of row n.
// Rows, notations and accuracies count from 1, as in the conversion's
// options; lengths are U.S. survey feet unless -SUM. The datum grid is
// looked for in `gridPlaces`. Messages go to `err` as "Title: text". Returns
// the exit status: 0 done, 1 the point cannot be converted, 2 the command
// line was refused.
int RunSurveyCommand(const std::vector<std::string>& arguments,
                     const std::vector<std::filesystem::path>& gridPlaces, std::ostream& out,
                     std::ostream& err);

}  // namespace ostrel
