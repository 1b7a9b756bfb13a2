#pragma once

// libostrel: Ostrel's coordinate conversions for programs.
//
// Open the catalogue with the datum grid, make a Converter for a source and a
// target coordinate system, and convert arrays of points. Every function
// reports failure through an Error value; no exception leaves the library.
//
//   ostrel::api::Error error;
//   auto catalogue = ostrel::api::Catalogue::Open("/usr/share/ostrel/VlDatum.dat", error);
//   auto converter = ostrel::api::Converter::Create(
//       *catalogue, {1, 3, ostrel::api::Units::Metres, ostrel::api::Units::UsSurveyFeet}, error);
//   error = converter->Convert(count, {latitudes, longitudes}, {northings, eastings});
//
// Latitudes and longitudes are signed decimal degrees, north and east
// positive. Grid coordinates and heights are in the units chosen for each side.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(OSTREL_API_BUILD)
#define OSTREL_API __attribute__((visibility("default")))
#else
#define OSTREL_API
#endif

namespace ostrel::api {

// The library's version; the shared library's SONAME carries the major number.
struct Version {
  int Major;
  int Minor;
  int Patch;
};
OSTREL_API Version LibraryVersion();

enum class ErrorCode : std::uint8_t {
  None,
  BadSourceRow,  // no coordinate system with this number
  BadTargetRow,
  GridMissing,     // the datum grid file is not there
  GridUnreadable,  // the file cannot be read or holds no datum conversion nodes
  NoGrid,          // the conversion changes datum, and the catalogue was opened without a grid
  NoCatalogue,     // Converter::Create was given no catalogue
  MissingArray,    // a required array is null, or heights out without heights in
  BadDefinitionForm,
  NoDefinition,  // the row has no exact definition in the form asked for
};

struct Error {
  ErrorCode Code = ErrorCode::None;
  std::string Text;  // the message, in the program's words
  explicit operator bool() const { return Code != ErrorCode::None; }
};

enum class Units : std::uint8_t { Metres, UsSurveyFeet };

// What happened to one point. Every point that is not Converted has NaN in
// each of its outputs.
enum class Status : std::uint8_t {
  Converted = 0,
  // The conversion changes datum and the position lies outside the datum
  // grid (outside 41 to 50 degrees north and 87 to 100 degrees west, or in a
  // cell the grid has no nodes for).
  OutsideGrid = 1,
  // No position: an input that is not a finite number, a latitude beyond 90
  // degrees, a longitude east of Greenwich or beyond 180 degrees west, grid
  // coordinates whose inverse leaves the projection's domain, or a shift
  // from NAD83 to NAD27 that does not converge.
  Impossible = 2,
};

// One column of caller-owned doubles: element i is at Data + i * Stride
// bytes. Strides may be negative or any multiple of the alignment of double.
struct Column {
  double* Data = nullptr;
  std::ptrdiff_t Stride = sizeof(double);
};
struct ConstColumn {
  const double* Data = nullptr;
  std::ptrdiff_t Stride = sizeof(double);
};
struct StatusColumn {
  Status* Data = nullptr;
  std::ptrdiff_t Stride = sizeof(Status);
};

// The points of one call: northings or latitudes, eastings or longitudes and,
// when Heights.Data is set, one height per point (in the source units).
struct Points {
  ConstColumn NorthingOrLatitude;
  ConstColumn EastingOrLongitude;
  ConstColumn Heights;
};

// Where the results go. Northings and eastings are required; the others are
// written when their Data is set. Convergence is in degrees (NaN where the
// target system has none: latitude and longitude), Scale the grid scale
// factor (NaN for latitude and longitude), both for every projected system and
// equal to the figures of `ostrel --inspect`. A result column may be the very
// memory of an input column: the conversion is then in place.
struct Results {
  Column NorthingOrLatitude;
  Column EastingOrLongitude;
  Column Heights;  // requires Points::Heights
  Column Convergence;
  Column Scale;
  StatusColumn Statuses;
};

// One row of the catalogue.
struct SystemInfo {
  int Row;            // the number of the command line's -SP and -TP options
  std::string Name;   // as reports print it
  std::string Datum;  // "NAD83" or "NAD27"
  std::string Kind;   // "Geo", "T", "L", "O", "UTM", "SP" or "Proj"
};

// The catalogue of coordinate systems and the datum grid, read once. Shared
// by any number of converters and threads; never changes after Open.
class OSTREL_API Catalogue {
 public:
  // With the datum grid in gridFile ("VlDatum.dat"); an empty name opens the
  // catalogue without a grid, for conversions that stay on one datum.
  static std::shared_ptr<const Catalogue> Open(const std::string& gridFile, Error& error);
  // With the grid installed with the library (beside it, or in the data
  // folder of its installation).
  static std::shared_ptr<const Catalogue> OpenInstalled(Error& error);

  ~Catalogue();
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // Every system a Converter takes, in row order.
  std::vector<SystemInfo> Systems() const;
  // The file the grid was read from; empty without a grid.
  std::string GridFile() const;

 private:
  friend class Converter;
  struct Impl;
  explicit Catalogue(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

struct ConverterSetup {
  int Source = 0;  // row numbers as the -SP and -TP options count them (1 to 269)
  int Target = 0;
  Units SourceUnits = Units::Metres;
  Units TargetUnits = Units::Metres;
};

// Converts points from one system to another. A converter keeps the working
// state of its previous point (the iterative inverses start from its
// latitude), so converting the points of a file in file order gives exactly
// the program's figures. One converter belongs to one thread at a time;
// separate converters run concurrently. Converting allocates nothing.
class OSTREL_API Converter {
 public:
  static std::unique_ptr<Converter> Create(std::shared_ptr<const Catalogue> catalogue,
                                           const ConverterSetup& setup, Error& error);
  ~Converter();
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `count` points. On an error (a required column missing) nothing
  // is written. Points that cannot be converted get NaN and their status.
  Error Convert(std::size_t count, const Points& points, const Results& results);

  const ConverterSetup& Setup() const;

 private:
  struct Impl;
  explicit Converter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The standard definition of a catalogue row with grid coordinates in `units`:
// form "wkt2", "projjson", "esri" or "proj". On failure the text is empty and
// `error` says why.
OSTREL_API std::string Definition(int row, const std::string& form, Units units, Error& error);

}  // namespace ostrel::api
