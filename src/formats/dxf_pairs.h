#pragma once

#include <filesystem>
#include <istream>
#include <string_view>

namespace ostrel {

// True when `in` reads as a DXF file in text form: pairs of lines, each a
// group code (an integer, blanks around it allowed) and then its value, at
// least one pair, up to the pair "0" "EOF" or to blank lines at the end, and
// no NUL byte in a value (text holds none). A DXF file in binary form (its
// sentinel "AutoCAD Binary DXF" first) passes unread. GDAL's DXF reader can
// run without end on a file that breaks this shape (lines that are no pairs;
// a carriage return before a NUL byte or as the file's last byte), so a
// source is checked before GDAL opens it.
bool DxfPairsWellFormed(std::istream& in);

// Sets the integer value of a variable of the HEADER section of a DXF file in
// text form ("$INSUNITS", 21), in place: the value's line keeps its length,
// the number right-aligned in it as a template writes it. False when the
// header has no such variable or its line has no room for the number.
bool SetDxfHeaderInteger(const std::filesystem::path& file, std::string_view variable, int value);

}  // namespace ostrel
