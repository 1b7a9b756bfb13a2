#pragma once

#include <string>
#include <vector>

#include "engine/point_coordinates.h"

namespace ostrel {

// The current point of a conversion job: what the reader filled, what the
// engine computed, and every text any format can carry, so that a point read
// from one format loses as little as possible when written to another.
struct PointRecord : PointCoordinates {
  std::string Number;                          // any text; "" when none
  std::string Name = std::string(30, ' ');     // name or description
  std::string AnythingElse;                    // rest of a delimited line
  std::string Physical = std::string(3, ' ');  // PH
  std::string Owner = std::string(4, ' ');     // OW
  std::string ToPoint = std::string(4, ' ');   // OD, the point sighted to
  std::string Feature = "CTL";                 // FE
  std::string Figure;                          // FG
  std::string Station;                         // ST, e.g. 12+34.56
  std::string Offset;                          // OF
  std::string Radius;                          // RA, optional L or R
  std::string Comment;                         // CM
  std::string Attribute1, Attribute2, Attribute3, Attribute4, Attribute5, Attribute6, Attribute7,
      Attribute8, Attribute9;
  int ElevationPrecision = 0;  // blank right-hand positions of a fixed-column elevation (0..3)
  std::string ColumnCode = std::string(2, ' ');     // columns 56-57 of an 80-column record
  std::string ControlTrailer = "  MONTLVR23CXXXX";  // columns 65-80 of an 80-column record
  std::string BlueBookTail = "BVL23";               // elevation, state and county codes
  // Carried from point to point: their readers set them for every point.
  std::string BlueBookSequence;
  std::string ActionLine = "AC:SS";     // SDMS record opening the point; set once per job
  std::string AlignmentLine;            // whole 80-column alignment record
  std::vector<std::string> ExtraLines;  // SDMS records no field takes

  // Attribute1 .. Attribute9 by number (1..9).
  std::string& Attribute(int number);
  const std::string& Attribute(int number) const;

  // The values before each point. BlueBookSequence, ActionLine and
  // AlignmentLine keep theirs. Reuses the strings' storage.
  void Reset();

  // The starting values of the delimited reader for every line it tries:
  // all texts empty but Physical, Owner and ToPoint blank-filled, heights and
  // source coordinates 0.
  void ResetForDelimitedLine();
};

}  // namespace ostrel
