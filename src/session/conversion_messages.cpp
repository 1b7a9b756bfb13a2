/*
 * Builds the message boxes a conversion shows: per-point outcomes and the fatal grid file failure.
 * Private helpers assemble the multi-line texts, and OutcomeMessage and GridFailureMessage wrap
 * them with a title and an icon. OutcomeNamePrefix gives the prefix for the name of a point
 * converted without the datum shift. Every grid failure text except that of None ends with the
 * termination notice.
 */
#include "session/conversion_messages.h"

#include <filesystem>
#include <string>

namespace ostrel {
namespace {

// Lines are joined with CR LF on every platform, so each message text carries the same breaks.
constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view GridErrorTitle = "VlDatum.dat Error";
constexpr std::string_view Termination = "When you click OK, Ostrel will be terminated.";

// The grid file's path as the user knows it: the folder, one separator, the file name.
std::string GridFilePath(std::string_view appFolder) {
  // The separator is the platform's preferred one, so "/opt/app" becomes "/opt/app/" followed by
  // GridFileName on POSIX.
  std::string path(appFolder);
  path += static_cast<char>(std::filesystem::path::preferred_separator);
  path += GridFileName;
  return path;
}

std::string OutOfRangeText(ConversionEvent event, std::string_view pointName) {
  std::string text = "The latitude or longitude is out of the range which can be transformed to ";
  // Only OutOfRangeForNad83 names NAD83; any other event passed here names NAD27.
  text += event == ConversionEvent::OutOfRangeForNad83 ? "NAD83." : "NAD27.";
  text += LineBreak;
  text += "Latitude must be from 41 degrees to 50 degrees north.";
  text += LineBreak;
  text += "Longitude must be from 100 degrees to 87 degrees west.";
  text += LineBreak;
  text += "Point ";
  text += pointName;
  text += " will not be processed correctly.";
  return text;
}

std::string IterationFailedText() {
  std::string text = "The maximum number of iterations were exceeded without zeroing";
  text += LineBreak;
  text += "in on the correct NAD27 latitude and longitude.";
  text += LineBreak;
  text += "Call the programmer for help.";
  text += LineBreak;
  text += "This point will be skipped.";
  return text;
}

std::string NotConvertibleText(std::string_view pointName) {
  std::string text = "Point ";
  text += pointName;
  text += " cannot be converted to the target projection:";
  text += LineBreak;
  text += "its coordinates are not numbers or lie too far outside the projection's area.";
  text += LineBreak;
  text += "This point will be skipped.";
  return text;
}

std::string GridFailureText(std::string_view appFolder, const GridFailure& failure) {
  std::string text;
  switch (failure.Kind) {
    // None returns its empty text before the termination notice is appended, so GridFailureMessage
    // then carries an empty text.
    case GridFailureKind::None: return text;
    case GridFailureKind::Missing:
      text = "Ostrel stopped because the file containing paramaters for conversions";
      text += LineBreak;
      text += "between datums, VlDatum.dat, is not present in: ";
      // Folders are joined with " or ", so {"a", "b"} gives "a or b"; an empty list leaves the
      // sentence ending after "in: ".
      for (std::size_t i = 0; i < failure.Folders.size(); ++i) {
        if (i > 0) text += " or ";
        text += failure.Folders[i];
      }
      text += LineBreak;
      text += "Please place that file there before running this type of conversion.";
      break;
    case GridFailureKind::Unreadable:
      text = "An attempt to open ";
      text += GridFilePath(appFolder);
      text += " caused";
      text += LineBreak;
      text += "error number ";
      text += std::to_string(failure.ErrorNumber);
      text += LineBreak;
      text += "Please address this problem.";
      break;
    case GridFailureKind::BadLine:
      text = "Line ";
      text += std::to_string(failure.Line.LineNumber);
      text += " of ";
      text += GridFilePath(appFolder);
      text += " is not a datum conversion node:";
      text += LineBreak;
      text += failure.Line.Reason;
      text += '.';
      text += LineBreak;
      text += "Please address this problem.";
      break;
    case GridFailureKind::NotAFile:
      text = GridFilePath(appFolder);
      text += " is not a file of datum conversion nodes but a device or a pipe.";
      text += LineBreak;
      text += "Please address this problem.";
      break;
  }
  // Reached by every kind but None, so each such text ends with the line saying the program will
  // end.
  text += LineBreak;
  text += Termination;
  return text;
}

}  // namespace

Message OutcomeMessage(ConversionEvent event, std::string_view pointName) {
  switch (event) {
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::OutOfRangeForNad27:
      return {"Latitude/Longitude Out of Range", OutOfRangeText(event, pointName),
              MessageIcon::None};
    case ConversionEvent::DataMissing:
      return {"NADCON Data Missing",
              "NADCON datum conversion data for this latitude and longitude not found.",
              MessageIcon::None};
    case ConversionEvent::IterationFailed:
      return {"Iteration failed", IterationFailedText(), MessageIcon::None};
    case ConversionEvent::NotConvertible:
      return {"Point Not Converted", NotConvertibleText(pointName), MessageIcon::None};
    // None and GridFileError break out to the empty Message below, with no title and no text.
    case ConversionEvent::None:
    case ConversionEvent::GridFileError: break;
  }
  return {};
}

std::string_view OutcomeNamePrefix(ConversionEvent event) {
  switch (event) {
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::OutOfRangeForNad27: return "Lat/Long Out of Range--";
    case ConversionEvent::DataMissing: return "Data Missing--";
    // Every other event, NotConvertible and IterationFailed included, gets an empty prefix.
    default: return {};
  }
}

Message GridFailureMessage(std::string_view appFolder, const GridFailure& failure) {
  // Grid failures use the critical icon, while every point outcome above uses none.
  return {std::string(GridErrorTitle), GridFailureText(appFolder, failure), MessageIcon::Critical};
}

}  // namespace ostrel
