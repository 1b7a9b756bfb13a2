#pragma once

#include <string_view>

namespace ostrel {

// The two-letter codes that tag SDMS records ("PN:17") and name the fields on
// the keyboard form and in the reports.
namespace FieldCode {
inline constexpr std::string_view Action = "AC";  // opens a point; "AC:PR" is a header record
inline constexpr std::string_view Number = "PN";
inline constexpr std::string_view Name = "PD";
inline constexpr std::string_view Station = "ST";
inline constexpr std::string_view Offset = "OF";
inline constexpr std::string_view Radius = "RA";
inline constexpr std::string_view Comment = "CM";  // several are joined with one blank
inline constexpr std::string_view Easting = "XC";
inline constexpr std::string_view Northing = "YC";
inline constexpr std::string_view AlternateEasting = "XX";   // only when XC gave nothing or 0
inline constexpr std::string_view AlternateNorthing = "YY";  // only when YC gave nothing or 0
inline constexpr std::string_view Elevation = "ZC";
inline constexpr std::string_view AlternateElevation = "ZZ";  // only when ZC gave nothing or 0
inline constexpr std::string_view Latitude = "LT";            // packed DDMMSS.ss
inline constexpr std::string_view Longitude = "LG";           // packed DDMMSS.ss
inline constexpr std::string_view EllipsoidHeight = "HE";
inline constexpr std::string_view GeoidHeight = "HG";
inline constexpr std::string_view Physical = "PH";
inline constexpr std::string_view Owner = "OW";
inline constexpr std::string_view ToPoint = "OD";
inline constexpr std::string_view Feature = "FE";
inline constexpr std::string_view Figure = "FG";
inline constexpr std::string_view Datum = "XD";  // datum header record
}  // namespace FieldCode

}  // namespace ostrel
