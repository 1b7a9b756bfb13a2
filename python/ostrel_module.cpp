// The Python module `ostrel`: libostrel's converters over NumPy arrays.
// Arrays are read where they lie (any float64 array, strided or not), the
// GIL is released while points convert, and the library's errors become
// Python exceptions with its message texts.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "ostrel/ostrel.h"

namespace py = pybind11;

namespace ostrel::python {

namespace {

// Exposes libostrel's converters to Python over NumPy arrays. Catalogues are opened once per grid
// choice and cached, and every PyConverter holds a library converter built on one of them. Convert
// turns each argument into a strided column view without copying, checks that the counts agree,
// allocates fresh output arrays shaped like the first input and points the library's Results at
// them. It then releases the GIL, converts under the converter's own mutex and returns a tuple or
// a dict. Raise turns any library Error into a Python exception carrying the library's message
// text.
[[noreturn]] void Raise(const api::Error& error) {
  PyObject* type = PyExc_ValueError;
  // A missing grid, or a datum change asked of a catalogue without one, maps to FileNotFoundError,
  // and an unreadable grid to OSError; every other code, including bad rows and missing arrays,
  // maps to ValueError.
  if (error.Code == api::ErrorCode::GridMissing || error.Code == api::ErrorCode::NoGrid) {
    type = PyExc_FileNotFoundError;
  } else if (error.Code == api::ErrorCode::GridUnreadable) {
    type = PyExc_OSError;
  }
  // The pending Python error is set first, and error_already_set then carries it up through
  // pybind11 so the chosen type and text reach the caller unchanged.
  PyErr_SetString(type, error.Text.c_str());
  throw py::error_already_set();
}

// The catalogue with each grid file, opened once per process (under the GIL).
std::shared_ptr<const api::Catalogue> CatalogueWith(const std::optional<std::string>& grid) {
  // Entries stay for the life of the process, and converters share them through the returned
  // shared_ptr.
  static std::map<std::string, std::shared_ptr<const api::Catalogue>> open;
  // The "file:" prefix keeps a grid file literally named "installed" apart from the default:
  // grid="installed" gives the key "file:installed".
  const std::string key = grid ? "file:" + *grid : "installed";
  if (auto found = open.find(key); found != open.end()) return found->second;
  api::Error error;
  auto catalogue = grid ? api::Catalogue::Open(*grid, error) : api::Catalogue::OpenInstalled(error);
  // Nothing is stored on failure, so a later call with the same grid tries to open it again.
  if (error) Raise(error);
  open[key] = catalogue;
  return catalogue;
}

// `side` appears only in the message text.
api::Units UnitsNamed(const std::string& name, const char* side) {
  if (name == "m") return api::Units::Metres;
  if (name == "ftUS") return api::Units::UsSurveyFeet;
  throw py::value_error(std::string("Improper ") + side + " Units Were Specified: \"" + name +
                        "\" (units are \"m\" for metres or \"ftUS\" for U.S. survey feet).");
}

// A float64 array as the library reads it: one column of `count` values.
struct Input {
  // Holding the array keeps alive the memory that column.Data points into for as long as the Input
  // lives.
  py::array array;
  api::ConstColumn column;
  std::size_t count = 0;
};

Input Column(const py::handle& object, const char* name) {
  py::array array = py::array::ensure(object);
  // ensure returns a null array when the object cannot be made into a NumPy array at all.
  if (!array) throw py::type_error(std::string(name) + " must be an array of numbers.");
  if (!array.dtype().is(py::dtype::of<double>())) {
    throw py::type_error(std::string(name) + " must be a float64 array, not " +
                         std::string(py::str(array.dtype())) + ".");
  }
  // The count is the total number of elements, so a 2×3 array gives 6 points.
  Input input{array, {}, static_cast<std::size_t>(array.size())};
  input.column.Data = static_cast<const double*>(array.data());
  // A 1-D array keeps its own byte stride, which may be negative or wider than a double: a
  // reversed float64 view a[::-2] has stride -16.
  if (array.ndim() == 1) {
    input.column.Stride = array.strides(0);
  } else if (array.ndim() == 0 || (array.flags() & py::array::c_style)) {
    input.column.Stride = sizeof(double);  // read in order as one row of values
  } else {
    // A multi-dimensional array that is not C-contiguous has no single stride, so it is refused.
    throw py::value_error(std::string(name) +
                          " must be one-dimensional or C-contiguous; pass a copy.");
  }
  return input;
}

// The new array is C-contiguous, which matches the default Column stride of sizeof(double). That
// is why no result stride is set below.
py::array_t<double> ShapedLike(const py::array& like) {
  std::vector<py::ssize_t> shape(like.shape(), like.shape() + like.ndim());
  return py::array_t<double>(shape);
}

class PyConverter {
 public:
  PyConverter(int source, int target, const std::string& sourceUnits,
              const std::string& targetUnits, const std::optional<std::string>& grid) {
    const api::ConverterSetup setup{source, target, UnitsNamed(sourceUnits, "Source"),
                                    UnitsNamed(targetUnits, "Target")};
    api::Error error;
    converter_ = api::Converter::Create(CatalogueWith(grid), setup, error);
    if (error) Raise(error);
  }

  py::object Convert(const py::handle& first, const py::handle& second, const py::handle& heights,
                     bool details) {
    const Input north = Column(first, "The first array (northings or latitudes)");
    const Input east = Column(second, "The second array (eastings or longitudes)");
    std::optional<Input> height;
    if (!heights.is_none()) height = Column(heights, "heights");
    // The counts are checked before anything is allocated or converted. The shapes may still
    // differ; only the first array's shape is used for the outputs.
    if (east.count != north.count || (height && height->count != north.count)) {
      std::string counts = std::to_string(north.count) + ", " + std::to_string(east.count);
      if (height) counts += ", " + std::to_string(height->count);
      throw py::value_error("The arrays differ in length: " + counts + " points.");
    }
    auto outNorth = ShapedLike(north.array);
    auto outEast = ShapedLike(north.array);
    std::optional<py::array_t<double>> outHeight, convergence, scale;
    // The status array is uint8 because api::Status has std::uint8_t as its underlying type, which
    // the cast at 713 relies on.
    std::optional<py::array_t<std::uint8_t>> status;
    api::Results results;
    results.NorthingOrLatitude.Data = outNorth.mutable_data();
    results.EastingOrLongitude.Data = outEast.mutable_data();
    if (height) {
      outHeight = ShapedLike(north.array);
      results.Heights.Data = outHeight->mutable_data();
    }
    if (details) {
      convergence = ShapedLike(north.array);
      scale = ShapedLike(north.array);
      std::vector<py::ssize_t> shape(north.array.shape(), north.array.shape() + north.array.ndim());
      status = py::array_t<std::uint8_t>(shape);
      results.Convergence.Data = convergence->mutable_data();
      results.Scale.Data = scale->mutable_data();
      results.Statuses.Data = reinterpret_cast<api::Status*>(status->mutable_data());
    }
    // An empty ConstColumn leaves Heights.Data null, which tells the library that no heights were
    // given.
    const api::Points points{north.column, east.column,
                             height ? height->column : api::ConstColumn{}};
    api::Error error;
    {
      // The GIL is released before the mutex is taken. A thread waiting on busy_ therefore does
      // not hold up other Python threads. The arrays stay alive in the locals of this frame.
      py::gil_scoped_release released;
      // One converter converts one run of points at a time.
      const std::lock_guard<std::mutex> lock(busy_);
      // The converter keeps the working latitude of its previous point, so the mutex also keeps
      // concurrent calls from interleaving that state.
      error = converter_->Convert(north.count, points, results);
    }
    // This check runs after the release scope ends and the GIL is held again, which setting a
    // Python error needs.
    if (error) Raise(error);
    if (details) {
      py::dict result;
      result["northing"] = outNorth;
      result["easting"] = outEast;
      if (height) result["height"] = *outHeight;
      // These optionals were filled above whenever details is true, so dereferencing them here is
      // sound.
      result["convergence"] = *convergence;
      result["scale"] = *scale;
      result["status"] = *status;
      return result;
    }
    if (height) return py::make_tuple(outNorth, outEast, *outHeight);
    return py::make_tuple(outNorth, outEast);
  }

  const api::ConverterSetup& Setup() const { return converter_->Setup(); }

 private:
  std::unique_ptr<api::Converter> converter_;
  // The mutex makes PyConverter neither copyable nor movable, so pybind11 keeps each instance in
  // place.
  std::mutex busy_;
};

std::vector<py::tuple> Systems() {
  std::vector<py::tuple> systems;
  // Systems always uses the installed catalogue, so it raises like any other call when that grid
  // cannot be opened.
  for (const api::SystemInfo& s : CatalogueWith(std::nullopt)->Systems()) {
    systems.push_back(py::make_tuple(s.Row, s.Name, s.Datum, s.Kind));
  }
  return systems;
}

std::string DefinitionOf(int row, const std::string& form, const std::string& units) {
  api::Error error;
  // The units apply to the definition's grid coordinates and are named "Target" in the error text.
  std::string text = api::Definition(row, form, UnitsNamed(units, "Target"), error);
  if (error) Raise(error);
  return text;
}

}  // namespace

}  // namespace ostrel::python

PYBIND11_MODULE(ostrel, m) {
  using namespace ostrel;
  using python::PyConverter;
  m.doc() = R"(Ostrel's coordinate conversions for NumPy arrays.

Coordinate systems are the rows of Ostrel's catalogue, numbered as the
program's -SP and -TP options number them (see systems()). Latitudes and
longitudes are signed decimal degrees, north and east positive; grid
coordinates and heights are in metres ("m") or U.S. survey feet ("ftUS").

    import numpy as np, ostrel
    c = ostrel.Converter(source=1, target=3, source_units="m", target_units="ftUS")
    n, e = c.convert(lat, lon)
    r = c.convert(lat, lon, details=True)   # northing, easting, convergence, scale, status
)";
  // These constants equal the uint8 values written into the "status" array.
  m.attr("CONVERTED") = static_cast<int>(api::Status::Converted);
  m.attr("OUTSIDE_GRID") = static_cast<int>(api::Status::OutsideGrid);
  m.attr("IMPOSSIBLE") = static_cast<int>(api::Status::Impossible);
  // The version string is built as Major.Minor.Patch from the library loaded at import.
  const api::Version version = api::LibraryVersion();
  m.attr("__version__") = std::to_string(version.Major) + "." + std::to_string(version.Minor) +
                          "." + std::to_string(version.Patch);

  py::class_<PyConverter>(m, "Converter", R"(Converts points from one coordinate system to another.

Converter(source, target, source_units="m", target_units="m", grid=None)

source, target: row numbers as -SP and -TP count them (1 to 269; 264, the
user-defined project zone, is not available here).
source_units, target_units: "m" or "ftUS", for grid coordinates and heights;
latitudes and longitudes are always decimal degrees.
grid: the datum grid file VlDatum.dat; by default the one installed with
Ostrel. Only conversions between NAD27 and NAD83 need it.

Raises ValueError for a wrong row or unit and FileNotFoundError when a
conversion between the datums finds no grid.

A converter remembers the working latitude of its last point, from which the
iterative inverses start, so converting a file's points in order, in one call
or in consecutive chunks, gives exactly the program's figures. A converter
converts one call at a time; use one converter per thread for parallel work.)")
      .def(py::init<int, int, const std::string&, const std::string&,
                    const std::optional<std::string>&>(),
           py::arg("source"), py::arg("target"), py::arg("source_units") = "m",
           py::arg("target_units") = "m", py::arg("grid") = py::none())
      .def("convert", &PyConverter::Convert, py::arg("northing_or_latitude"),
           py::arg("easting_or_longitude"), py::arg("heights") = py::none(),
           py::arg("details") = false,
           R"(Converts arrays of points; returns new arrays of the same shape.

convert(northing_or_latitude, easting_or_longitude, heights=None, details=False)

The inputs are float64 arrays of equal length, read without a copy (strided
views are fine). Returns (northing, easting), or (northing, easting, height)
with heights. With details=True returns a dict with the arrays "northing",
"easting", "convergence" (degrees; NaN for a latitude and longitude target),
"scale" (grid scale factor; NaN for a latitude and longitude target; both as
`ostrel --inspect` gives them for every projected system), "status" (uint8) and "height" when
heights were given. For a latitude and longitude target "northing" and
"easting" hold latitude and longitude.

A point that cannot be converted gives NaN in every output and its status:
OUTSIDE_GRID (a change of datum outside the datum grid: 41 to 50 degrees
north, 87 to 100 west) or IMPOSSIBLE (NaN or infinite input, no place on the
earth, an east longitude, grid coordinates far outside the zone). Raises
TypeError for arrays that are not float64 and ValueError for arrays of
different lengths; nothing is converted then. The GIL is released while the
points convert.)")
      .def_property_readonly("source", [](const PyConverter& c) { return c.Setup().Source; })
      .def_property_readonly("target", [](const PyConverter& c) { return c.Setup().Target; });

  // Returns plain tuples in catalogue row order.
  m.def("systems", &python::Systems,
        R"(Every coordinate system a Converter takes: a list of (row, name, datum, kind),
with row as -SP and -TP count it, datum "NAD83" or "NAD27" and kind one of
"Geo", "T", "L", "O", "UTM", "SP", "Proj".)");
  // The form string goes to the library unchecked. A wrong form or a row with no exact definition
  // comes back as an Error and is raised as ValueError.
  m.def("definition", &python::DefinitionOf, py::arg("row"), py::arg("form") = "wkt2",
        py::arg("units") = "m",
        R"(The standard definition of a row: form "wkt2", "projjson", "esri" or "proj",
with grid coordinates in units "m" or "ftUS". Raises ValueError for a wrong
row or form, or when the form cannot carry the row exactly.)");
}
