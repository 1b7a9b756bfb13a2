/*
 * Checks that result lines are joined with CRLF and that any appended line makes the result count
 * as failed.
 */
#include "session/job_result.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(JobResult, MessageLinesJoinedByCrLf) {
  JobResult result;
  EXPECT_FALSE(result.Failed());
  result.AppendLine("One.");
  result.AppendLine("Two.");
  EXPECT_EQ(result.Message, "One.\r\nTwo.");
  EXPECT_TRUE(result.Failed());
}

}  // namespace
}  // namespace ostrel
