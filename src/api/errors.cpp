/*
 * Turns a datum grid load failure into an API error with a message for the user. A missing file
 * gets its name and folder, an unreadable one the system error number, a bad line its number and
 * reason, and a device or pipe is named as such. No failure gives an empty error.
 */
#include "api/errors.h"

#include <filesystem>

namespace ostrel::api {

Error GridError(const GridFailure& failure, const std::string& gridFile) {
  const std::filesystem::path path(gridFile);
  switch (failure.Kind) {
    case GridFailureKind::None: return {};
    case GridFailureKind::Missing:
      return {ErrorCode::GridMissing,
              "The file containing paramaters for conversions between datums, " +
                  path.filename().string() + ", is not present in: " + path.parent_path().string() +
                  "\nPlease place that file there before running this type of conversion."};
    case GridFailureKind::Unreadable:
      return {ErrorCode::GridUnreadable,
              "An attempt to open " + gridFile + " caused\nerror number " +
                  std::to_string(failure.ErrorNumber) + "\nPlease address this problem."};
    case GridFailureKind::BadLine:
      return {ErrorCode::GridUnreadable,
              "Line " + std::to_string(failure.Line.LineNumber) + " of " + gridFile +
                  " is not a datum conversion node:\n" + failure.Line.Reason +
                  ".\nPlease address this problem."};
    case GridFailureKind::NotAFile:
      return {ErrorCode::GridUnreadable,
              gridFile + " is not a file of datum conversion nodes but a device or a pipe." +
                  "\nPlease address this problem."};
  }
  // Reached only for a Kind outside the enumeration.
  return {ErrorCode::GridUnreadable, "Please address this problem."};
}

}  // namespace ostrel::api
