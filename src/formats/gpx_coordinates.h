#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// The lat and lon attributes of a GPX file's points, read from the file's own
// text: the GIS library reads them as C's atof does ("abc" as 0, "45,1" as 45)
// and passes over a point without them, so the reader checks each point's
// texts here, in the order the library gives the points.
class GpxCoordinateTexts {
 public:
  struct Point {
    std::int64_t Line = 0;  // the line of the file on which its element starts
    std::optional<std::string> Latitude;
    std::optional<std::string> Longitude;
  };

  // Opens the file to list the elements named `element` ("wpt", "rtept" or
  // "trkpt"; a namespace prefix is allowed); false when it cannot be read.
  bool Open(const std::string& path, std::string_view element);

  // The next such element's attributes; false at the end of the file.
  bool Next(Point& point);

 private:
  int Get();
  int Peek() { return file_.sgetc(); }
  bool SkipPast(std::string_view end);
  void SkipTag();
  bool ReadAttributes(Point& point);

  std::filebuf file_;
  std::string element_;
  std::int64_t line_ = 1;
};

// The value of a GPX coordinate attribute: a decimal number (optional sign,
// digits, optional point and decimals, optional exponent), with white space
// around it allowed; false for any other text, and for one too large.
bool ReadGpxCoordinate(std::string_view text, double& value);

}  // namespace ostrel
