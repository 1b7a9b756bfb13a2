/*
 * Turns a chosen source or target format into the reader or writer object that handles it, passing
 * each the shared FormatContext. Several formats share one class with different settings: the
 * comma-delimited, Maptech and WayPointsPlus sources all use DelimitedReader, and the matching
 * targets use DelimitedWriter with a DelimitedTarget value. The Geopak and Geodimeter targets
 * likewise differ only by an enum. A format with no case here gives nullptr, which callers must
 * check before use.
 */
#include "app/point_formats.h"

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

std::unique_ptr<PointReader> MakePointReader(SourceFormat sourceFormat, const FormatSpec& input,
                                             const FormatContext& context, LineWriter* sdmsTarget) {
  switch (sourceFormat) {
    case SourceFormat::CommaDelimited:
    case SourceFormat::Maptech:
    case SourceFormat::WayPointsPlus: return std::make_unique<DelimitedReader>(input, context);
    case SourceFormat::Tolvar80Column:
      // The eighty-column reader and writer both dereference context.EightyColumn, so it must be
      // set whenever that format is chosen.
      return std::make_unique<EightyColumnReader>(*context.EightyColumn);
    case SourceFormat::BlueBook: return std::make_unique<BlueBookReader>(context);
    case SourceFormat::Sdms: {
      auto reader = std::make_unique<SdmsReader>(context);
      // The target is handed to the reader before the reader is returned. sdmsTarget defaults to
      // nullptr and is passed on as it is.
      reader->CopyHeaderTo(sdmsTarget);
      return reader;
    }
    case SourceFormat::TrimbleCoords:
    case SourceFormat::TrimbleCoordsPnInPd:
      // Both Trimble coordinate sources share one reader class; the flag is true only for
      // TrimbleCoordsPnInPd.
      return std::make_unique<TrimbleCoordsReader>(
          context, sourceFormat == SourceFormat::TrimbleCoordsPnInPd);
    case SourceFormat::GeopakPoints: return std::make_unique<GeopakReader>(context);
    // Any other source gives nullptr.
    default: return nullptr;
  }
}

std::unique_ptr<PointWriter> MakePointWriter(TargetFormat targetFormat, const FormatSpec& output,
                                             const FormatContext& context) {
  switch (targetFormat) {
    case TargetFormat::CommaDelimited:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::UserDefined, context);
    case TargetFormat::Tolvar80Column:
      return std::make_unique<EightyColumnWriter>(context, *context.EightyColumn);
    case TargetFormat::BlueBook: return std::make_unique<BlueBookWriter>(context);
    case TargetFormat::Sdms: return std::make_unique<SdmsWriter>(context);
    case TargetFormat::TrimbleWaypoints: return std::make_unique<TrimbleWaypointWriter>(context);
    case TargetFormat::Delorme: return std::make_unique<DelormeWriter>(context);
    case TargetFormat::GeodimeterControl:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Control, context);
    case TargetFormat::Maptech:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::Mxf, context);
    case TargetFormat::WayPointsPlus:
      return std::make_unique<DelimitedWriter>(output, DelimitedTarget::WayPoints, context);
    case TargetFormat::GeopakXy: return std::make_unique<GeopakWriter>(GeopakTarget::XY, context);
    case TargetFormat::GeopakNe: return std::make_unique<GeopakWriter>(GeopakTarget::NE, context);
    case TargetFormat::GeodimeterAlignment:
      return std::make_unique<GeodimeterWriter>(GeodimeterFile::Alignment, context);
    // Any other target gives nullptr.
    default: return nullptr;
  }
}

}  // namespace ostrel
