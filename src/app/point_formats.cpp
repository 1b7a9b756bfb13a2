#include "app/point_formats.h"

#include "formats/blue_book_reader.h"
#include "formats/blue_book_writer.h"
#include "formats/delimited_reader.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_writer.h"
#include "formats/delorme_writer.h"
#include "formats/eighty_column_reader.h"
#include "formats/eighty_column_writer.h"
#include "formats/geodimeter_writer.h"
#include "formats/geopak_reader.h"
#include "formats/geopak_writer.h"
#include "formats/sdms_reader.h"
#include "formats/sdms_writer.h"
#include "formats/trimble_coords_reader.h"
#include "formats/trimble_waypoint_writer.h"

namespace ostrel {

std::unique_ptr<PointReader> MakePointReader(int sourceFormat, const FormatSpec& input,
                                             const FormatContext& context,
                                             LineWriter* sdmsTarget) {
  switch (sourceFormat) {
    case 1:
    case 11:
    case 12:
      return std::make_unique<DelimitedReader>(input, context);
    case 2:
      return std::make_unique<EightyColumnReader>(*context.EightyColumn);
    case 3:
      return std::make_unique<BlueBookReader>(context);
    case 4: {
      auto reader = std::make_unique<SdmsReader>(context);
      reader->CopyHeaderTo(sdmsTarget);
      return reader;
    }
    case 5:
    case 6:
      return std::make_unique<TrimbleCoordsReader>(context, sourceFormat == 6);
    case 13:
      return std::make_unique<GeopakReader>(context);
    default:
      return nullptr;
  }
}

std::unique_ptr<PointWriter> MakePointWriter(int targetFormat, const FormatSpec& output,
                                             const FormatContext& context) {
  switch (targetFormat) {
    case 1:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::UserDefined, context);
    case 2:
      return std::make_unique<EightyColumnWriter>(context, *context.EightyColumn);
    case 3:
      return std::make_unique<BlueBookWriter>(context);
    case 4:
      return std::make_unique<SdmsWriter>(context);
    case 5:
      return std::make_unique<TrimbleWaypointWriter>(context);
    case 6:
      return std::make_unique<DelormeWriter>(context);
    case 7:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Control, context);
    case 12:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::Mxf, context);
    case 13:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::WayPoints, context);
    case 14:
      return std::make_unique<GeopakWriter>(GeopakTarget::XY, context);
    case 15:
      return std::make_unique<GeopakWriter>(GeopakTarget::NE, context);
    case 16:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Alignment, context);
    default:
      return nullptr;
  }
}

}  // namespace ostrel
