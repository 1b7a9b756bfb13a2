/*
 * Converts arrays of points between two catalogue systems. Create checks both rows and refuses a
 * datum change when the catalogue holds no grid. It then builds an Impl with the point engine, its
 * own copy of the grid and a geodetic state that every point reuses. Convert walks the arrays one
 * point at a time through strided columns, changing degrees to radians for a geographic source and
 * back for a geographic target. It writes a status for each point and NaN in each result column of
 * a point that fails; convergence and scale are computed only into columns the caller gives.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "api/catalogue_impl.h"
#include "api/errors.h"
#include "api/rows.h"
#include "engine/convert_point.h"
#include "engine/grid_scale.h"
#include "engine/list_rows.h"
#include "engine/zone_catalogue.h"
#include "engine/zone_index.h"
#include "text/constants.h"

namespace ostrel::api {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Columns may have any stride, aligned or not: memcpy reads and writes them
// and compiles to a plain load or store.
double Read(const ConstColumn& c, std::size_t i) {
  // Element i lies i × Stride bytes past Data: with a stride of 24, element 2 is the 8 bytes at
  // offset 48. Read does not test Data, so Convert checks every column it reads before calling it.
  double value;
  std::memcpy(&value,
              reinterpret_cast<const char*>(c.Data) + static_cast<std::ptrdiff_t>(i) * c.Stride,
              sizeof value);
  return value;
}

void Write(const Column& c, std::size_t i, double value) {
  // A null column is skipped, so every result column the caller leaves out costs nothing.
  if (!c.Data) return;
  std::memcpy(reinterpret_cast<char*>(c.Data) + static_cast<std::ptrdiff_t>(i) * c.Stride, &value,
              sizeof value);
}

void Write(const StatusColumn& c, std::size_t i, Status value) {
  if (!c.Data) return;
  std::memcpy(reinterpret_cast<char*>(c.Data) + static_cast<std::ptrdiff_t>(i) * c.Stride, &value,
              sizeof value);
}

Status StatusOf(const ConversionOutcome& outcome) {
  // A skipped point cannot be converted at all. The out-of-range and missing-data events mean the
  // point fell outside the grid. Any other event counts as converted.
  if (outcome.Status == PointStatus::PointSkipped) return Status::Impossible;
  switch (outcome.Event) {
    case ConversionEvent::OutOfRangeForNad83:
    case ConversionEvent::OutOfRangeForNad27:
    case ConversionEvent::DataMissing: return Status::OutsideGrid;
    default: return Status::Converted;
  }
}

}  // namespace

struct Converter::Impl {
  // Each system's units flag is true only for U.S. survey feet. Whether source and target are
  // geographic is worked out once here instead of once per point.
  Impl(std::shared_ptr<const Catalogue> catalogue, const ConverterSetup& setup,
       const ZoneDefinition& source, const ZoneDefinition& target, DatumGrid grid)
      : Shared(std::move(catalogue)),
        Setup(setup),
        Engine(source, setup.SourceUnits == Units::UsSurveyFeet, target,
               setup.TargetUnits == Units::UsSurveyFeet),
        Grid(std::move(grid)),
        SourceGeographic(ZoneIndex(source.Index).IsGeographic()),
        Target(target),
        TargetGeographic(ZoneIndex(target.Index).IsGeographic()) {}

  std::shared_ptr<const Catalogue> Shared;  // kept open as long as the converter lives
  ConverterSetup Setup;
  PointConverter Engine;
  DatumGrid Grid;  // this converter's own copy: converters share nothing they change
  // Left behind by each ConvertPoint call, and read by GridConvergence and GridScaleFactor for
  // that same point.
  GeodeticState State;
  bool SourceGeographic;
  ZoneDefinition Target;
  bool TargetGeographic;
};

Converter::Converter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Converter::~Converter() = default;

std::unique_ptr<Converter> Converter::Create(std::shared_ptr<const Catalogue> catalogue,
                                             const ConverterSetup& setup, Error& error) {
  if (!catalogue) {
    error = {ErrorCode::NoCatalogue, "No catalogue was opened for the converter."};
    return nullptr;
  }
  // The target is checked only when the source row is valid, so only the first bad row is
  // reported.
  error = RowError(true, setup.Source);
  if (!error) error = RowError(false, setup.Target);
  if (error) return nullptr;
  const ZoneDefinition source = CatalogueZone(setup.Source);
  const ZoneDefinition target = CatalogueZone(setup.Target);
  const Catalogue::Impl& shared = *catalogue->impl_;
  // Only a change of datum reads the grid; otherwise an unread one stands in.
  const bool shifts = source.Datum != target.Datum;
  // The error returned is the catalogue's own NoGrid error. Its text differs depending on whether
  // Open was given no file or OpenInstalled found none.
  if (shifts && !shared.Grid) {
    error = shared.NoGrid;
    return nullptr;
  }
  DatumGrid grid = shifts ? *shared.Grid : DatumGrid(std::filesystem::path());
  return std::unique_ptr<Converter>(new Converter(
      std::make_unique<Impl>(std::move(catalogue), setup, source, target, std::move(grid))));
}

const ConverterSetup& Converter::Setup() const { return impl_->Setup; }

Error Converter::Convert(std::size_t count, const Points& points, const Results& results) {
  // An empty call succeeds before any array is checked.
  if (count == 0) return {};
  if (!points.NorthingOrLatitude.Data || !points.EastingOrLongitude.Data ||
      !results.NorthingOrLatitude.Data || !results.EastingOrLongitude.Data ||
      (results.Heights.Data && !points.Heights.Data)) {
    return {ErrorCode::MissingArray,
            "The northings (latitudes) and eastings (longitudes) must be given and taken, and "
            "heights taken only where they are given."};
  }
  Impl& m = *impl_;
  // Heights are read only when given; otherwise p.Elevation keeps its default.
  const bool heights = points.Heights.Data != nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    PointCoordinates p;
    p.InLatNorthY = Read(points.NorthingOrLatitude, i);
    p.InLongEastX = Read(points.EastingOrLongitude, i);
    if (heights) p.Elevation = Read(points.Heights, i);
    Status status = Status::Converted;
    if (m.SourceGeographic) {
      // The engine reads every longitude as west, as the file formats write
      // them; here a longitude east of Greenwich (or NaN) is no position.
      if (!(p.InLongEastX <= 0)) status = Status::Impossible;
      // Degrees are turned into radians even for a refused point. That value is never used,
      // because the engine is skipped for that point.
      p.InLatNorthY *= RadiansPerDegree;
      p.InLongEastX *= RadiansPerDegree;
    }
    // The engine runs only for a point that has not already been refused.
    if (status == Status::Converted) status = StatusOf(m.Engine.ConvertPoint(p, m.State, m.Grid));
    Write(results.Statuses, i, status);
    // Every result column of a failed point gets NaN; a column the caller left out is skipped
    // inside Write.
    if (status != Status::Converted) {
      for (const Column* c : {&results.NorthingOrLatitude, &results.EastingOrLongitude,
                              &results.Heights, &results.Convergence, &results.Scale}) {
        Write(*c, i, NaN);
      }
      continue;
    }
    if (m.TargetGeographic) {
      // The engine returns geographic positions in radians, so they go back to degrees to match
      // the input.
      p.OutLatNorthY *= DegreesPerRadian;
      p.OutLongEastX *= DegreesPerRadian;
    }
    Write(results.NorthingOrLatitude, i, p.OutLatNorthY);
    Write(results.EastingOrLongitude, i, p.OutLongEastX);
    Write(results.Heights, i, p.Elevation);
    // The grid scale factor of the transverse and oblique Mercator zones costs
    // two more projections: only when it is asked for.
    if (results.Convergence.Data) {
      // This has to follow ConvertPoint, because the convergence is taken from the state that this
      // point's conversion left behind.
      Write(results.Convergence, i,
            m.TargetGeographic ? NaN : GridConvergence(m.Target, m.State) * DegreesPerRadian);
    }
    if (results.Scale.Data) {
      Write(results.Scale, i, m.TargetGeographic ? NaN : GridScaleFactor(m.Target, m.State));
    }
  }
  // Per-point failures are reported only in Statuses; the returned error covers only bad
  // arguments.
  return {};
}

}  // namespace ostrel::api
