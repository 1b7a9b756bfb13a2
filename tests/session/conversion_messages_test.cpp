/*
 * Checks the titles, texts and name prefixes built for conversion events, and the fatal messages
 * built for each kind of datum grid failure. Out-of-range events name the point and the target
 * datum. Out-of-range and missing-data events add a prefix to the point name, while the other
 * listed events add none. Each grid failure text names the grid file joined to the given folder
 * and ends by saying the program will stop.
 */
#include "session/conversion_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel {
namespace {

TEST(ConversionMessages, OutOfRangeNamesThePointAndTheTargetDatum) {
  const Message toNad27 = OutcomeMessage(ConversionEvent::OutOfRangeForNad27, "P17");
  EXPECT_EQ(toNad27.Title, "Latitude/Longitude Out of Range");
  EXPECT_EQ(toNad27.Text,
            "The latitude or longitude is out of the range which can be transformed to NAD27.\r\n"
            "Latitude must be from 41 degrees to 50 degrees north.\r\n"
            "Longitude must be from 100 degrees to 87 degrees west.\r\n"
            "Point P17 will not be processed correctly.");
  // Only the first 80 characters, the sentence naming the datum, are compared for the NAD83 case.
  EXPECT_EQ(OutcomeMessage(ConversionEvent::OutOfRangeForNad83, "").Text.substr(0, 80),
            "The latitude or longitude is out of the range which can be transformed to NAD83.");
  EXPECT_EQ(OutcomeNamePrefix(ConversionEvent::OutOfRangeForNad27), "Lat/Long Out of Range--");
  EXPECT_EQ(OutcomeNamePrefix(ConversionEvent::OutOfRangeForNad83), "Lat/Long Out of Range--");
  EXPECT_EQ(OutcomeNamePrefix(ConversionEvent::DataMissing), "Data Missing--");
  EXPECT_EQ(OutcomeMessage(ConversionEvent::DataMissing, "P17").Title, "NADCON Data Missing");
  EXPECT_EQ(OutcomeMessage(ConversionEvent::IterationFailed, "P17").Title, "Iteration failed");
  // These events give an empty prefix, so the point's name is left as it was.
  for (const ConversionEvent e : {ConversionEvent::None, ConversionEvent::IterationFailed,
                                  ConversionEvent::GridFileError, ConversionEvent::NotConvertible})
    EXPECT_EQ(OutcomeNamePrefix(e), "");
  const Message skipped = OutcomeMessage(ConversionEvent::NotConvertible, "P17");
  EXPECT_EQ(skipped.Title, "Point Not Converted");
  EXPECT_EQ(skipped.Text,
            "Point P17 cannot be converted to the target projection:\r\n"
            "its coordinates are not numbers or lie too far outside the projection's area.\r\n"
            "This point will be skipped.");
}

// Builds a grid failure with only a kind and an error number; the other fields keep their
// defaults.
GridFailure Failure(GridFailureKind kind, int errorNumber) {
  GridFailure failure;
  failure.Kind = kind;
  failure.ErrorNumber = errorNumber;
  return failure;
}

// A missing file carries error number 2 and the folders that were searched; two folders are joined
// with "or" in the text.
GridFailure Missing(std::vector<std::string> folders) {
  GridFailure failure = Failure(GridFailureKind::Missing, 2);
  failure.Folders = std::move(folders);
  return failure;
}

// A bad line carries error number 0, a line number and a reason, and the text ends that reason
// with a full stop.
GridFailure BadLine(std::size_t lineNumber, const char* reason) {
  GridFailure failure = Failure(GridFailureKind::BadLine, 0);
  failure.Line.LineNumber = lineNumber;
  failure.Line.Reason = reason;
  return failure;
}

TEST(ConversionMessages, GridFailureNamesTheFileAndEndsTheProgram) {
  const std::string folder = "/opt/ostrel";
  // The path uses the platform's preferred separator, so the expected texts match on any system.
  const std::string file =
      folder + static_cast<char>(std::filesystem::path::preferred_separator) + "VlDatum.dat";
  struct Case {
    GridFailure failure;
    std::string text;
  };
  const std::vector<Case> cases = {
      {Missing({"/opt/ostrel"}),
       "Ostrel stopped because the file containing paramaters for conversions\r\n"
       "between datums, VlDatum.dat, is not present in: /opt/ostrel\r\n"
       "Please place that file there before running this type of conversion.\r\n"},
      {Missing({"/usr/bin", "/usr/share/ostrel"}),
       "Ostrel stopped because the file containing paramaters for conversions\r\n"
       "between datums, VlDatum.dat, is not present in: /usr/bin or /usr/share/ostrel\r\n"
       "Please place that file there before running this type of conversion.\r\n"},
      {Failure(GridFailureKind::Unreadable, 21),
       "An attempt to open " + file +
           " caused\r\nerror number 21\r\nPlease address this problem.\r\n"},
      {BadLine(2, "it does not hold four fields separated by commas"),
       "Line 2 of " + file +
           " is not a datum conversion node:\r\n"
           "it does not hold four fields separated by commas.\r\n"
           "Please address this problem.\r\n"},
      {Failure(GridFailureKind::NotAFile, 0),
       file + " is not a file of datum conversion nodes but a device or a pipe.\r\n"
              "Please address this problem.\r\n"},
  };
  for (const auto& c : cases) {
    const Message message = GridFailureMessage(folder, c.failure);
    EXPECT_EQ(message.Title, "VlDatum.dat Error");
    // Every case shares the title, the critical icon and the closing sentence, which is appended
    // after the case's own text.
    EXPECT_EQ(message.Text, c.text + "When you click OK, Ostrel will be terminated.");
    EXPECT_EQ(message.Icon, MessageIcon::Critical);
  }
}

}  // namespace
}  // namespace ostrel
