#pragma once

#include <memory>

#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/point_format.h"

namespace ostrel {

// Whether this version converts point by point from a source format or to a
// target format (rows of the format lists). The keyboard and the screen
// always; the whole-file targets 8 to 11 too, as they write nothing here.
bool SourceFormatAvailable(int sourceFormat);
bool TargetFormatAvailable(int targetFormat);

// The reader of a file source format, or nothing for the keyboard.
std::unique_ptr<PointReader> MakePointReader(int sourceFormat, const FormatSpec& input,
                                             const FormatContext& context);

// The writer of a file target format, or nothing for a target that writes no
// points (the screen and the whole-file targets).
std::unique_ptr<PointWriter> MakePointWriter(int targetFormat, const FormatSpec& output,
                                             const FormatContext& context);

}  // namespace ostrel
