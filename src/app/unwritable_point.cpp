/*
 * Builds the warning for a converted point that cannot be written, checking the target writer's
 * fields first and the reports' height field second.
 */
#include "app/unwritable_point.h"

#include <string>

#include "text/number_text.h"

namespace ostrel {

Message UnwritablePointMessage(const PointWriter* writer, bool reports, int accuracy,
                               const PointRecord& record, std::string_view sourceFile,
                               std::int64_t line) {
  UnwritableValue value = writer != nullptr ? writer->Unwritable(record) : UnwritableValue{};
  const bool inTarget = !value.Field.empty();
  // The reports' height is checked only when the target had no complaint, so one message names one
  // value.
  if (!inTarget && reports) value = UnwritableHeight(record, accuracy);
  if (value.Field.empty()) return {};
  const std::string where = sourceFile.empty()
                                ? "Point " + std::to_string(line)
                                : "Line " + std::to_string(line) + " of " + std::string(sourceFile);
  return {"Point Not Converted",
          where + ": the " + std::string(value.Field) + " " + NumberText(value.Value) +
              " does not fit in its field of the " + (inTarget ? "target file" : "report") +
              ".\r\nThis point will be skipped.",
          MessageIcon::Warning};
}

}  // namespace ostrel
