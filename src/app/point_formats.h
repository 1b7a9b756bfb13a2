#pragma once

#include <memory>

#include "formats/format_choice.h"
#include "formats/format_context.h"
#include "formats/format_spec.h"
#include "formats/point_format.h"

namespace ostrel {

// The reader of a file source format, or nothing for the keyboard. An SDMS
// reader copies the source's header records to sdmsTarget when one is given
// (the target is an SDMS file too).
std::unique_ptr<PointReader> MakePointReader(SourceFormat sourceFormat, const FormatSpec& input,
                                             const FormatContext& context,
                                             LineWriter* sdmsTarget = nullptr);

// The writer of a file target format, or nothing for a target that writes no
// points (the screen and the whole-file targets).
std::unique_ptr<PointWriter> MakePointWriter(TargetFormat targetFormat, const FormatSpec& output,
                                             const FormatContext& context);

}  // namespace ostrel
