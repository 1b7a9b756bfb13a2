#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/plot_labels.h"
#include "app/plot_view_model.h"

namespace ostrel {

// A sheet the plot is exported on, landscape, in millimetres.
struct ExhibitPaper {
  std::string Name;  // "Letter, 11 × 8.5 in" (UTF-8)
  double Width = 0;
  double Height = 0;
};

// Letter, Tabloid, A4 and A3, the first the default.
const std::vector<ExhibitPaper>& ExhibitPapers();

// An exported PNG is the sheet at this many pixels an inch.
inline constexpr double ExhibitPngDpi = 150;
int ExhibitPixels(double millimetres);

// A text of the exhibit; Size is the font's size (em) in millimetres and Y
// the text's baseline.
struct ExhibitText {
  enum class Align { Left, Centre, Right };
  double X = 0;  // the text's left end, middle or right end
  double Y = 0;
  double Size = 0;
  std::string Text;  // UTF-8
  Align Anchor = Align::Left;
  bool Bold = false;
};

struct ExhibitLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Width = 0;
  bool Grey = false;
};

// A rectangle outlined in black, filled black or white.
struct ExhibitBox {
  PlotRect Box;
  bool Filled = false;
};

// A point's mark (centre) or a filled cell (top left corner).
struct ExhibitDot {
  double X = 0;
  double Y = 0;
  bool FarOutside = false;
};

// The plot as a survey exhibit on a sheet: the map frame with the points the
// view shows, at a round scale, with grid ticks and crosses in the target's
// coordinates and the points' names clear of each other; beside it the title block (title, systems,
// datum, units, source file, date, scale), the legend, a north arrow and a scale bar of round
// figures. Every figure is in millimetres on the sheet, y downwards.
struct PlotExhibit {
  double Width = 0;
  double Height = 0;
  PlotRect Map;
  // The target coordinates at the map's top left corner, and the sheet's
  // millimetres to one target unit (grid north up, a unit as long east as north).
  double GroundLeft = 0;
  double GroundTop = 0;
  double MillimetresPerUnit = 0;
  std::string Title;
  std::string Scale;  // "1 in = 200 ft (1:2,400)", "1:2,500", "1° = 500 mm"
  double MarkRadius = 0;
  double NameSize = 0;
  std::vector<PlotSpot> Marks;
  double CellSize = 0;            // with more points than marks: cells
  std::vector<ExhibitDot> Cells;  // top left corners
  std::vector<PlotLabel> Labels;
  std::vector<ExhibitLine> Lines;
  std::vector<ExhibitBox> Boxes;
  std::vector<ExhibitDot> LegendDots;
  std::vector<ExhibitText> Texts;
  std::vector<std::pair<double, double>> NorthArrow;  // the arrow's outline, filled black

  double PageX(double x) const { return Map.Left + (x - GroundLeft) * MillimetresPerUnit; }
  double PageY(double y) const { return Map.Top + (GroundTop - y) * MillimetresPerUnit; }
};

struct ExhibitRequest {
  ExhibitPaper Paper;
  std::string Date;         // "2026-12-17"
  PlotTextWidth TextWidth;  // of a text one millimetre high
};

// The exhibit of the points `view` shows: centred on them, with a tenth of
// their extent around them, at the largest round scale at which that fits
// the map frame (the whole view when it shows no point).
PlotExhibit LayOutExhibit(const PlotViewModel& view, const ExhibitRequest& request);

// The exhibit as an SVG document (UTF-8): the sheet in millimetres, the
// points in the target's own coordinates in a group whose transform states
// the scale.
std::string ExhibitSvg(const PlotExhibit& exhibit, const PlotPoints& points);

// `path` with `extension` (".png") added unless its name already ends in it
// (in any case); a name ending in "." gets the extension without its dot.
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace ostrel
