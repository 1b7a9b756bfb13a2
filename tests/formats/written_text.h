#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../test_files.h"
#include "formats/point_format.h"

namespace ostrel::testing {

// The bytes a writer puts in a file for the points, with the closing lines
// of a finished run when trailer is set.
inline std::string WrittenText(PointWriter& writer, std::vector<PointRecord>& points,
                               bool trailer = false) {
  TempFolder folder("written_text");
  LineWriter out;
  EXPECT_TRUE(out.Create((folder / "out.txt").string()));
  EXPECT_TRUE(writer.WriteHeader(out));
  for (PointRecord& point : points) EXPECT_TRUE(writer.WritePoint(out, point));
  if (trailer) {
    EXPECT_TRUE(writer.WriteTrailer(out));
  }
  EXPECT_TRUE(out.Close());
  return ReadBytes(folder / "out.txt");
}

}  // namespace ostrel::testing
