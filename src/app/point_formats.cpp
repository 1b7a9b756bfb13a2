#include "app/point_formats.h"

#include "engine/list_rows.h"
#include "formats/blue_book_reader.h"
#include "formats/blue_book_writer.h"
#include "formats/delimited_layouts.h"
#include "formats/delimited_reader.h"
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
    case SourceFormatRow::CommaDelimited:
    case SourceFormatRow::Maptech:
    case SourceFormatRow::WayPointsPlus: return std::make_unique<DelimitedReader>(input, context);
    case SourceFormatRow::Tolvar80Column:
      return std::make_unique<EightyColumnReader>(*context.EightyColumn);
    case SourceFormatRow::BlueBook: return std::make_unique<BlueBookReader>(context);
    case SourceFormatRow::Sdms: {
      auto reader = std::make_unique<SdmsReader>(context);
      reader->CopyHeaderTo(sdmsTarget);
      return reader;
    }
    case SourceFormatRow::TrimbleCoords:
    case SourceFormatRow::TrimbleCoordsPnInPd:
      return std::make_unique<TrimbleCoordsReader>(
          context, sourceFormat == SourceFormatRow::TrimbleCoordsPnInPd);
    case SourceFormatRow::GeopakPoints: return std::make_unique<GeopakReader>(context);
    default:
      return nullptr;
  }
}

std::unique_ptr<PointWriter> MakePointWriter(int targetFormat, const FormatSpec& output,
                                             const FormatContext& context) {
  switch (targetFormat) {
    case TargetFormatRow::CommaDelimited:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::UserDefined, context);
    case TargetFormatRow::Tolvar80Column:
      return std::make_unique<EightyColumnWriter>(context, *context.EightyColumn);
    case TargetFormatRow::BlueBook: return std::make_unique<BlueBookWriter>(context);
    case TargetFormatRow::Sdms: return std::make_unique<SdmsWriter>(context);
    case TargetFormatRow::TrimbleWaypoints: return std::make_unique<TrimbleWaypointWriter>(context);
    case TargetFormatRow::Delorme: return std::make_unique<DelormeWriter>(context);
    case TargetFormatRow::GeodimeterControl:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Control, context);
    case TargetFormatRow::Maptech:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::Mxf, context);
    case TargetFormatRow::WayPointsPlus:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::WayPoints, context);
    case TargetFormatRow::GeopakXy:
      return std::make_unique<GeopakWriter>(GeopakTarget::XY, context);
    case TargetFormatRow::GeopakNe:
      return std::make_unique<GeopakWriter>(GeopakTarget::NE, context);
    case TargetFormatRow::GeodimeterAlignment:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Alignment, context);
    default:
      return nullptr;
  }
}

}  // namespace ostrel
