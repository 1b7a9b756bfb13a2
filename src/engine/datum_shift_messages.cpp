/*
 * Builds the title and text of each message box shown for a datum-shift outcome or a grid-file
 * failure. Text lines are joined with CR LF. The three grid-file errors share one title and end
 * with the notice that the program will close, since the program does end after them.
 */
#include "engine/datum_shift_messages.h"

#include <filesystem>

namespace ostrel {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view GridErrorTitle = "VlDatum.dat Error";
constexpr std::string_view Termination = "When you click OK, Ostrel will be terminated.";

// The grid file's path as the user knows it: the folder, one separator, the file name.
std::string GridFilePath(std::string_view appFolder) {
  std::string path(appFolder);
  // preferred_separator is '/' on POSIX and '\' on Windows, so the shown path uses the platform's
  // own form.
  path += static_cast<char>(std::filesystem::path::preferred_separator);
  path += GridFileName;
  return path;
}

}  // namespace

ShiftMessage DataMissingMessage() {
  return {"NADCON Data Missing",
          "NADCON datum conversion data for this latitude and longitude not found."};
}

ShiftMessage IterationFailedMessage() {
  std::string text = "The maximum number of iterations were exceeded without zeroing";
  text += LineBreak;
  text += "in on the correct NAD27 latitude and longitude.";
  text += LineBreak;
  text += "Call the programmer for help.";
  text += LineBreak;
  text += "This point will be skipped.";
  return {"Iteration failed", std::move(text)};
}

ShiftMessage GridMissingMessage(const std::vector<std::string>& folders) {
  std::string text = "Ostrel stopped because the file containing paramaters for conversions";
  text += LineBreak;
  text += "between datums, VlDatum.dat, is not present in: ";
  // Folders are joined with " or ", so two folders a and b read "a or b"; an empty list leaves
  // nothing after the colon.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) text += " or ";
    text += folders[i];
  }
  text += LineBreak;
  text += "Please place that file there before running this type of conversion.";
  text += LineBreak;
  text += Termination;
  return {std::string(GridErrorTitle), std::move(text)};
}

ShiftMessage GridOpenErrorMessage(std::string_view appFolder, int errorNumber) {
  std::string text = "An attempt to open ";
  text += GridFilePath(appFolder);
  text += " caused";
  text += LineBreak;
  text += "error number ";
  // The system error number is shown as a plain decimal.
  text += std::to_string(errorNumber);
  text += LineBreak;
  text += "Please address this problem.";
  text += LineBreak;
  text += Termination;
  return {std::string(GridErrorTitle), std::move(text)};
}

ShiftMessage GridLineErrorMessage(std::string_view appFolder, const GridLineError& error) {
  std::string text = "Line ";
  text += std::to_string(error.LineNumber);
  text += " of ";
  text += GridFilePath(appFolder);
  text += " is not a datum conversion node:";
  text += LineBreak;
  // Reason is a clause such as "it is empty" that becomes a sentence once the full stop is added.
  text += error.Reason;
  text += '.';
  text += LineBreak;
  text += "Please address this problem.";
  text += LineBreak;
  text += Termination;
  return {std::string(GridErrorTitle), std::move(text)};
}

}  // namespace ostrel
