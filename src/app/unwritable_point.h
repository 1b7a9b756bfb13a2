#pragma once

#include <cstdint>
#include <string_view>

#include "formats/message.h"
#include "formats/point_format.h"
#include "formats/point_record.h"

namespace ostrel {

// A converted point that the target file or the report cannot hold: a value
// that does not fit its field (see PointWriter::Unwritable; the reports write
// every height in plain digits at the job's accuracy). The message skips the
// point, titled as the other points that are not converted; its text is empty
// when every value fits. `writer` is the target's (none for the screen alone),
// `reports` whether the report file, the output grid or the printed report
// show the point. The point is named by its line of `sourceFile`, or, without
// a source file (the keyboard), by its place `line` among the points read.
Message UnwritablePointMessage(const PointWriter* writer, bool reports, int accuracy,
                               const PointRecord& record, std::string_view sourceFile,
                               std::int64_t line);

}  // namespace ostrel
