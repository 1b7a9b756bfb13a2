/*
 * Writes a laid-out exhibit as one SVG string, in painting order: a white sheet, the frame group
 * of lines and boxes, the points group, the names, the legend dots, the north arrow and the texts,
 * so each later element covers the earlier ones. Sheet figures pass through Mm and are rounded to
 * a thousandth of a millimetre. Points and cells are written in the target's own coordinates
 * through NumberText, and the points group's transform carries them onto the sheet.
 */
#include <cmath>
#include <string>

#include "app/plot_exhibit.h"
#include "text/number_text.h"

namespace ostrel {

namespace {

// Marks, cells and legend dots use the first colour, and the second when they are flagged far
// outside.
const char* const PointColour = "#0046a0";
const char* const FarColour = "#d20000";

// A length on the sheet to a thousandth of a millimetre.
std::string Mm(double value) { return NumberText(std::round(value * 1000) / 1000); }

// Text for XML character data and attributes; a control character, which XML
// cannot hold, becomes U+FFFD.
std::string Escaped(std::string_view text) {
  // Works byte by byte: every byte of a multi-byte UTF-8 sequence is 0x80 or above, so these bytes
  // pass through unchanged. Only bytes below 0x20 other than tab are replaced, newlines included.
  // The apostrophe is kept as it is, since every attribute here is double-quoted.
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // The cast is needed because char may be signed, and a signed UTF-8 byte would otherwise
        // test below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
          out += "\uFFFD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Left alignment writes no text-anchor because start is SVG's default. The exhibit's Y is a
// baseline, as SVG's text y is.
void WriteText(std::string& svg, const ExhibitText& text) {
  svg +=
      "<text x=\"" + Mm(text.X) + "\" y=\"" + Mm(text.Y) + "\" font-size=\"" + Mm(text.Size) + "\"";
  if (text.Anchor == ExhibitText::Align::Centre) svg += " text-anchor=\"middle\"";
  if (text.Anchor == ExhibitText::Align::Right) svg += " text-anchor=\"end\"";
  if (text.Bold) svg += " font-weight=\"bold\"";
  svg += ">" + Escaped(text.Text) + "</text>\n";
}

// Lat/long points always read as degrees. Otherwise the source's own units name wins, and
// UnitsLabel is used only when that name is empty.
std::string Units(const PlotPoints& points) {
  if (points.LatLong()) return "degrees";
  return points.Source().Units.empty() ? points.UnitsLabel() : points.Source().Units;
}

}  // namespace

std::string ExhibitSvg(const PlotExhibit& exhibit, const PlotPoints& points) {
  const double k = exhibit.MillimetresPerUnit;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width and height carry "mm" so the sheet prints at its size, while a viewBox with the same
  // numbers makes one user unit one millimetre.
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Mm(exhibit.Width) +
         "mm\" height=\"" + Mm(exhibit.Height) + "mm\" viewBox=\"0 0 " + Mm(exhibit.Width) + " " +
         Mm(exhibit.Height) + "\" font-family=\"sans-serif\">\n";
  svg += "<title>" + Escaped(exhibit.Title) + "</title>\n";
  svg +=
      "<desc>The sheet is in millimetres. The group \"points\" holds each point at its "
      "coordinates in the target system (" +
      Escaped(Units(points)) + "), drawn at " + Escaped(exhibit.Scale) + ": " + NumberText(k) +
      " mm to one unit, grid north up.</desc>\n";
  svg += "<rect width=\"" + Mm(exhibit.Width) + "\" height=\"" + Mm(exhibit.Height) +
         "\" fill=\"#ffffff\"/>\n";

  // The group's fill of none gives lines no fill; each rect states its own fill.
  svg += "<g id=\"frame\" fill=\"none\" stroke-linecap=\"square\">\n";
  for (const ExhibitLine& line : exhibit.Lines) {
    svg += "<path d=\"M" + Mm(line.X1) + " " + Mm(line.Y1) + "L" + Mm(line.X2) + " " + Mm(line.Y2) +
           "\" stroke=\"" + (line.Grey ? "#808080" : "#000000") + "\" stroke-width=\"" +
           Mm(line.Width) + "\"/>\n";
  }
  for (const ExhibitBox& box : exhibit.Boxes) {
    svg += "<rect x=\"" + Mm(box.Box.Left) + "\" y=\"" + Mm(box.Box.Top) + "\" width=\"" +
           Mm(box.Box.Width) + "\" height=\"" + Mm(box.Box.Height) + "\" fill=\"" +
           (box.Filled ? "#000000" : "none") + "\" stroke=\"#000000\" stroke-width=\"0.35\"/>\n";
  }
  svg += "</g>\n";

  // The map in the target's coordinates: x the easting, y the northing.
  svg += "<g id=\"points\" transform=\"matrix(" + NumberText(k) + " 0 0 " + NumberText(-k) + " " +
         NumberText(exhibit.Map.Left - k * exhibit.GroundLeft) + " " +
         NumberText(exhibit.Map.Top + k * exhibit.GroundTop) + ")\">\n";
  // The matrix maps easting x to k·x + Map.Left − k·GroundLeft and northing y to −k·y + Map.Top +
  // k·GroundTop, as PageX and PageY do, with the negative term putting north up. For example, with
  // k 0.5, Map.Left 20 and GroundLeft 1000, easting 1040 lands at 40 mm. Lengths inside the group
  // are divided by k so they keep their size on the sheet.
  const std::string radius = NumberText(exhibit.MarkRadius / k);
  // Circles take the point's own coordinates by Index, not the mark's sheet position, and the
  // transform returns them to where the layout put them.
  for (const PlotSpot& mark : exhibit.Marks) {
    svg += "<circle cx=\"" + NumberText(points.X(mark.Index)) + "\" cy=\"" +
           NumberText(points.Y(mark.Index)) + "\" r=\"" + radius + "\" fill=\"" +
           (points.FarOutside(mark.Index) ? FarColour : PointColour) + "\"/>\n";
  }
  // Cells are stored by their top left corner on the sheet; inverting PageX and PageY gives their
  // place in target coordinates.
  const std::string cell = NumberText(exhibit.CellSize / k);
  for (const ExhibitDot& dot : exhibit.Cells) {
    const double x = exhibit.GroundLeft + (dot.X - exhibit.Map.Left) / k;
    // With y flipped, the rect's origin is the cell's lowest northing, which is its bottom edge on
    // the sheet. Example: k 2, Map.Top 10, GroundTop 500, dot.Y 30 and CellSize 4 give y = 500 −
    // 24 / 2 = 488, and northings 488 to 490 map back to sheet rows 34 and 30.
    const double y = exhibit.GroundTop - (dot.Y + exhibit.CellSize - exhibit.Map.Top) / k;
    svg += "<rect x=\"" + NumberText(x) + "\" y=\"" + NumberText(y) + "\" width=\"" + cell +
           "\" height=\"" + cell + "\" fill=\"" + (dot.FarOutside ? FarColour : PointColour) +
           "\"/>\n";
  }
  svg += "</g>\n";

  svg += "<g id=\"names\">\n";
  for (const PlotLabel& label : exhibit.Labels) {
    // A label's box is the name's top left corner, so the baseline goes 0.9 of the name size below
    // the box top, drawn left-aligned and not bold.
    WriteText(svg, {label.Box.Left, label.Box.Top + exhibit.NameSize * 0.9, exhibit.NameSize,
                    points.NameText(label.Index)});
  }
  svg += "</g>\n";

  // Legend dots are in sheet millimetres outside the transform and are drawn 1.5 times the mark
  // radius.
  for (const ExhibitDot& dot : exhibit.LegendDots) {
    svg += "<circle cx=\"" + Mm(dot.X) + "\" cy=\"" + Mm(dot.Y) + "\" r=\"" +
           Mm(exhibit.MarkRadius * 1.5) + "\" fill=\"" +
           (dot.FarOutside ? FarColour : PointColour) + "\"/>\n";
  }
  // The first vertex is a move and the rest are lines, with Z closing the outline. With no
  // vertices, no path is written at all.
  if (!exhibit.NorthArrow.empty()) {
    svg += "<path d=\"";
    char command = 'M';
    for (const auto& [x, y] : exhibit.NorthArrow) {
      svg += command + Mm(x) + " " + Mm(y);
      command = 'L';
    }
    svg += "Z\" fill=\"#000000\"/>\n";
  }
  // Texts come last so the title block and legend read above every other element.
  for (const ExhibitText& text : exhibit.Texts) WriteText(svg, text);
  svg += "</svg>\n";
  return svg;
}

}  // namespace ostrel
