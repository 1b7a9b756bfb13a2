/*
 * Builds the fixed FormatSpec values of the delimited layouts and tests a file name for a .txt
 * extension.
 */
#include "formats/delimited_layouts.h"

namespace ostrel {

FormatSpec StandardFormat() {
  return {"Ostrel Standard",
          ',',
          " 0~ 1~ 2~ 3~ 4~ 5~ 6~ 7~",
          "Y Coordinate , X Coordinate , Point Name , Point Number , Elevation , Geoid Height , "
          "Ellipsoid Height , Anything Else ,",
          0,
          false};
}

FormatSpec MxfFormat() { return {"Maptech Export File", ',', " 0~ 1~ 2~ 3~ 24~ 7~", "", 3, false}; }

FormatSpec WayPointsInputFormat() {
  return {"WayPoints+", ',', " 15~ 16~ 3~ 0~ 1~ 17~ 18~ 2~", "", 2, false};
}

FormatSpec WayPointsOutputFormat() {
  return {"WayPoints+", ',', " 98~ 3~ 0~ 1~ 99~ 2~", "", 1, false};
}

bool HasTxtExtension(std::string_view fileName) {
  if (fileName.size() < 4) return false;
  const std::string_view tail = fileName.substr(fileName.size() - 4);
  // OR-ing with 0x20 lowers an ASCII capital, so ".TXT" and ".Txt" match too; the dot must be the
  // fourth character from the end.
  return tail[0] == '.' && (tail[1] | 0x20) == 't' && (tail[2] | 0x20) == 'x' &&
         (tail[3] | 0x20) == 't';
}

}  // namespace ostrel
