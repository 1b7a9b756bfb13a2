/*
 * Lays out a printable sheet of the plotted points, with every length in millimetres and page y
 * growing downward. The left part holds the map frame with its grid ticks and figures, point marks
 * (or filled cells when there are too many), name labels and grid crosses; a title block panel on
 * the right holds the title, descriptive entries, legend, scale bar and north arrow. LayOutExhibit
 * hands the view and request to a Layout, whose Build first fixes the ground extent to show, then
 * sizes the map and picks a round scale, then places everything else in a fixed order. Crosses
 * come after the marks and names because they avoid both. Text widths come from the request's
 * measure; without one every width is zero, so no wrapping or overlap tests take effect.
 */
#include "app/plot_exhibit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace ostrel {

namespace {

// Lengths here are millimetres on the sheet; the text sizes are font heights in millimetres, which
// Width and Measure multiply the measured width by.
constexpr double Margin = 10;     // around the sheet
constexpr double PanelGap = 6;    // between the map's figures and the title block
constexpr double Padding = 4;     // inside the title block
constexpr double TickSize = 2.5;  // grid figures and axis captions
constexpr double BodySize = 2.8;
constexpr double HeadingSize = 2.4;
constexpr double TitleSize = 4.5;
constexpr double TickLength = 2;
constexpr double CrossArm = 1.5;
constexpr double ThinLine = 0.18;
constexpr double FrameLine = 0.35;
constexpr double MillimetresPerInch = 25.4;
constexpr double BoldWidening = 1.1;  // a bold text against the measured regular one

// The smallest of `mantissas` times a power of ten that is at least `limit`,
// and the decimals it is written with.
PlotStep AtLeast(double limit, std::initializer_list<double> mantissas) {
  // A limit that is zero, negative, NaN or infinite has no power of ten to start from, so one unit
  // with no decimals is returned.
  if (!(limit > 0) || !std::isfinite(limit)) return {1, 0};
  // Starting a decade below the limit's own means the first value reached that is large enough is
  // the smallest; the mantissas are tried in the order given, so they must ascend. For example,
  // limit 37 with {1, 2, 2.5, 5} fails at 1 to 5, then takes 50 at exponent 1.
  for (int exponent = static_cast<int>(std::floor(std::log10(limit))) - 1;; ++exponent) {
    for (const double mantissa : mantissas) {
      const double value = mantissa * std::pow(10.0, exponent);
      // The relative tolerance lets a limit that is a round value up to rounding error
      // (37.000000000001 against 37) still pick that value, not the next one.
      if (value >= limit * (1 - 1e-12)) {
        // A mantissa such as 2.5 needs one decimal more than its exponent gives: 2.5 × 10⁻¹ = 0.25
        // has decimals 1 − (−1) = 2, while 2.5 × 10¹ = 25 has max(0, 1 − 1) = 0.
        const int fraction = mantissa == std::floor(mantissa) ? 0 : 1;
        return {value, std::max(0, fraction - exponent)};
      }
    }
  }
}

// The fewest decimals that write `value` exactly (a round figure's multiple).
int DecimalsOf(double value) {
  // The value is scaled by ten until it is whole within a relative 1e-9: 0.25 becomes 2.5 and then
  // 25, giving 2; a value that never comes out whole stops at 9.
  int decimals = 0;
  for (double scaled = value; decimals < 9; ++decimals, scaled *= 10) {
    if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled))) break;
  }
  return decimals;
}

double Width(const std::string& text, double size, bool bold, const PlotTextWidth& measure) {
  // The measure is taken as the text's width at size 1, so it is scaled by the font size; bold
  // adds a tenth.
  return measure ? measure(text) * size * (bold ? BoldWidening : 1) : 0;
}

// Words of `text` in lines no wider than `width` (a longer word alone).
std::vector<std::string> Wrapped(const std::string& text, double width, double size, bool bold,
                                 const PlotTextWidth& measure) {
  std::vector<std::string> lines;
  // A word wider than the line (a long file name) is broken between characters.
  const auto push = [&](std::string line) {
    // Each pass takes as many bytes as fit and leaves the rest for the next line; fits never goes
    // below 1, so every pass removes at least one byte and the loop ends.
    while (!line.empty()) {
      std::size_t fits = line.size();
      while (fits > 1 && Width(line.substr(0, fits), size, bold, measure) > width) {
        // After each cut the cut point is moved back while the byte at it is a UTF-8 continuation
        // byte (10xxxxxx), so a character of several bytes is never split between lines.
        do --fits;
        while (fits > 1 && (static_cast<unsigned char>(line[fits]) & 0xC0) == 0x80);
      }
      lines.push_back(line.substr(0, fits));
      line.erase(0, fits);
    }
  };
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    // Two spaces in a row, or a leading space, give an empty word, which is skipped rather than
    // adding an extra space.
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + ' ' + word;
    // The first word of a line is taken whatever its width; if it is too wide, push breaks it when
    // the line is emitted.
    if (line.empty() || Width(longer, size, bold, measure) <= width) {
      line = longer;
    } else {
      push(line);
      line = word;
    }
  }
  // Empty text leaves line empty, and push then adds nothing, so the result has no lines.
  push(line);
  return lines;
}

std::string AxisText(const PlotPoints& points, double value, int decimals) {
  return PlotFigure(value, decimals) + (points.LatLong() ? "\u00B0" : "");
}

// The scale: millimetres to one target unit, at most `fits`, and its text.
std::pair<double, std::string> RoundScale(const PlotPoints& points, double fits) {
  // For latitude and longitude the scale is millimetres per degree, the largest round step not
  // above what fits.
  if (points.LatLong()) {
    const PlotStep perDegree = RoundStepAtMost(fits);
    return {perDegree.Value, "1\u00B0 = " + PlotFigure(perDegree.Value, perDegree.Decimals) +
                                 " mm, a degree drawn as long east as north"};
  }
  if (points.UnitsLabel() == "ft") {
    // An engineer's scale: one inch to 10, 20, 30, 40, 50 or 60 feet times a power of ten.
    const PlotStep feet = AtLeast(MillimetresPerInch / fits, {1, 2, 3, 4, 5, 6});
    // AtLeast rounds the feet per inch up, which makes the millimetres per foot no more than fits.
    // With fits 0.5 mm/ft the sheet needs 50.8 ft/in, so 60 is chosen: 25.4 / 60 ≈ 0.423 mm/ft,
    // written as 1:720 because a foot is twelve inches.
    return {MillimetresPerInch / feet.Value,
            "1 in = " + PlotFigure(feet.Value, feet.Decimals) +
                " ft (1:" + PlotFigure(12 * feet.Value, DecimalsOf(12 * feet.Value)) + ")"};
  }
  // Other units are taken as 1000 mm each, so 1000 / fits is the smallest ratio that fits. With
  // fits 0.3, 3333.3 rounds up to 5000, giving 1:5000 and 0.2 mm per unit.
  const PlotStep ratio = AtLeast(1000 / fits, {1, 2, 2.5, 5});
  return {1000 / ratio.Value, "1:" + PlotFigure(ratio.Value, ratio.Decimals)};
}

// Builds one PlotExhibit; the members are filled in the order Build calls the steps, and the later
// steps read the map, scale, step and figures the earlier ones set.
class Layout {
 public:
  Layout(const PlotViewModel& view, const ExhibitRequest& request)
      : view_(view), points_(view.Points()), request_(request) {
    exhibit_.Width = request.Paper.Width;
    exhibit_.Height = request.Paper.Height;
    exhibit_.MarkRadius = 0.6;
    exhibit_.NameSize = 2.2;
  }

  // What the exhibit must show, in target coordinates (Top the largest y):
  // the points in view with a tenth of their extent around them, at least a
  // tenth of the view across; the whole view when none is in it.
  void Extent() {
    // The view's rectangle in target units: its centre, with the pixel size times units per pixel
    // on each side.
    const double upp = view_.UnitsPerPixel();
    const PlotRect whole{view_.CentreX() - view_.Width() / 2.0 * upp,
                         view_.CentreY() + view_.Height() / 2.0 * upp, view_.Width() * upp,
                         view_.Height() * upp};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (std::size_t i = 0; i < points_.Size(); ++i) {
      const double x = points_.X(i);
      const double y = points_.Y(i);
      // Only points in the view count. The test is half-open, so a point on the right or bottom
      // edge of the view falls outside it.
      if (!(x >= whole.Left && x < whole.Right() && y <= whole.Top && y > whole.Top - whole.Height))
        continue;
      minX = any ? std::min(minX, x) : x;
      maxX = any ? std::max(maxX, x) : x;
      minY = any ? std::min(minY, y) : y;
      maxY = any ? std::max(maxY, y) : y;
      any = true;
    }
    if (!any) {
      extent_ = whole;
      return;
    }
    // With points spanning 100 × 2 units in a view of 1000 × 800, least is 80, so the extent is
    // 120 × 96, centred on the points' box.
    const double least = std::min(whole.Width, whole.Height) / 10;
    const double width = std::max(maxX - minX, least) * 1.2;
    const double height = std::max(maxY - minY, least) * 1.2;
    extent_ = {(minX + maxX - width) / 2, (minY + maxY + height) / 2, width, height};
  }

  PlotExhibit Build() {
    Extent();
    // The panel is 80 mm wide unless 30% of the sheet is narrower; each of the listed sheets is
    // wide enough for the full 80 mm.
    const double panelWidth = std::min(80.0, exhibit_.Width * 0.3);
    panel_ = {exhibit_.Width - Margin - panelWidth, Margin, panelWidth,
              exhibit_.Height - 2 * Margin};
    // The northings' width decides the map's left edge, and the scale decides
    // the northings: a second pass settles it.
    double figures = Measure(AxisText(points_, -8888888, 0), TickSize);
    // The first pass sizes the map for a wide eight-digit northing. If the real widest northing is
    // no wider, the layout stands; otherwise the map is placed again with that width.
    for (int pass = 0; pass < 2; ++pass) {
      PlaceMap(figures);
      const double wider = TickFigures();
      if (wider <= figures) break;
      figures = wider;
    }
    // The map frame is drawn as an unfilled box.
    exhibit_.Boxes.push_back({exhibit_.Map, false});
    PlacePoints();
    Ticks();
    PlaceNames();
    Crosses();
    TitleBlock();
    return exhibit_;
  }

 private:
  double Measure(const std::string& text, double size, bool bold = false) const {
    return request_.TextWidth ? request_.TextWidth(text) * size * (bold ? BoldWidening : 1) : 0;
  }

  void Text(double x, double y, double size, std::string text,
            ExhibitText::Align anchor = ExhibitText::Align::Left, bool bold = false) {
    exhibit_.Texts.push_back({x, y, size, std::move(text), anchor, bold});
  }

  void Line(double x1, double y1, double x2, double y2, double width, bool grey = false) {
    exhibit_.Lines.push_back({x1, y1, x2, y2, width, grey});
  }

  void PlaceMap(double figures) {
    PlotRect& map = exhibit_.Map;
    // The figures' width and a 1.5 mm gap lie between the margin and the frame.
    map.Left = Margin + figures + 1.5;
    // The room above the frame holds the northing axis caption.
    map.Top = Margin + 2 * TickSize;
    map.Width = panel_.Left - PanelGap - map.Left;
    // The room below the frame holds a row of easting figures and the easting caption, each 1.6
    // font heights tall.
    map.Height = exhibit_.Height - Margin - 2 * (TickSize * 1.6) - map.Top;
    // The smaller ratio makes the extent fit both across and down; RoundScale may only lower it.
    const double fits = std::min(map.Width / extent_.Width, map.Height / extent_.Height);
    auto [perUnit, scale] = RoundScale(points_, fits);
    exhibit_.MillimetresPerUnit = perUnit;
    exhibit_.Scale = std::move(scale);
    // The ground origin is chosen so that the extent's centre lands at the map's centre, whatever
    // the rounded scale leaves over.
    exhibit_.GroundLeft = extent_.Left + extent_.Width / 2 - map.Width / 2 / perUnit;
    exhibit_.GroundTop = extent_.Top - extent_.Height / 2 + map.Height / 2 / perUnit;
    const double groundSpan = std::max(map.Width, map.Height) / perUnit;
    // The grid step is at least an eighth of the map's longer side in ground units, so that side
    // shows about eight grid lines.
    step_ = RoundStepAtLeast(groundSpan / 8);
  }

  // The grid figures in view, from west to east and south to north; returns
  // the widest northing's width.
  double TickFigures() {
    const PlotRect& map = exhibit_.Map;
    const double perUnit = exhibit_.MillimetresPerUnit;
    eastings_.clear();
    northings_.clear();
    const double right = exhibit_.GroundLeft + map.Width / perUnit;
    const double bottom = exhibit_.GroundTop - map.Height / perUnit;
    // Grid figures are the multiples of the step that lie between the map's left and right ground
    // edges, both edges included.
    for (double k = std::ceil(exhibit_.GroundLeft / step_.Value); k * step_.Value <= right; ++k)
      eastings_.push_back(k * step_.Value);
    for (double k = std::ceil(bottom / step_.Value); k * step_.Value <= exhibit_.GroundTop; ++k)
      northings_.push_back(k * step_.Value);
    double widest = 0;
    for (const double y : northings_)
      widest = std::max(widest, Measure(AxisText(points_, y, step_.Decimals), TickSize));
    return widest;
  }

  void PlacePoints() {
    const PlotRect& map = exhibit_.Map;
    const double cell = exhibit_.CellSize = 0.5;
    const int columns = static_cast<int>(std::ceil(map.Width / cell));
    const int rows = static_cast<int>(std::ceil(map.Height / cell));
    std::vector<std::uint8_t> fill(static_cast<std::size_t>(columns) * rows, 0);
    std::size_t inMap = 0;
    for (std::size_t i = 0; i < points_.Size(); ++i) {
      // Positions are taken relative to the frame's corner so that they index the cell grid
      // directly.
      const double x = exhibit_.PageX(points_.X(i)) - map.Left;
      const double y = exhibit_.PageY(points_.Y(i)) - map.Top;
      if (!(x >= 0 && x < map.Width && y >= 0 && y < map.Height)) continue;
      ++inMap;
      // Marks are collected only while there are few; if the limit is passed they are dropped
      // below and cells are used instead.
      if (exhibit_.Marks.size() <= PlotViewModel::MarkLimit) {
        exhibit_.Marks.push_back({static_cast<std::uint32_t>(i), x + map.Left, y + map.Top});
      }
      const auto column = std::min(static_cast<int>(x / cell), columns - 1);
      const auto row = std::min(static_cast<int>(y / cell), rows - 1);
      std::uint8_t& at = fill[static_cast<std::size_t>(row) * columns + column];
      // A cell keeps the higher of its values, so one far-outside point marks the whole cell far
      // outside.
      at = std::max<std::uint8_t>(at, points_.FarOutside(i) ? 2 : 1);
    }
    // Past the mark limit each occupied 0.5 mm cell becomes a small square, which keeps the
    // exhibit's size bounded however many points the map holds.
    if (inMap <= PlotViewModel::MarkLimit) return;
    exhibit_.Marks.clear();
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const std::uint8_t at = fill[static_cast<std::size_t>(row) * columns + column];
        if (at != 0) {
          exhibit_.Cells.push_back({map.Left + column * cell, map.Top + row * cell, at == 2});
        }
      }
    }
  }

  // Ticks on the frame with their figures outside it, and the axis captions.
  void Ticks() {
    const PlotRect& map = exhibit_.Map;
    const int decimals = step_.Decimals;
    for (const double x : eastings_) {
      const double px = exhibit_.PageX(x);
      // Easting ticks point into the frame from the bottom and top edges, with the figure centred
      // below the frame.
      Line(px, map.Bottom(), px, map.Bottom() - TickLength, ThinLine);
      Line(px, map.Top, px, map.Top + TickLength, ThinLine);
      // A figure that would reach past the frame's corner is left out.
      const std::string figure = AxisText(points_, x, decimals);
      const double half = Measure(figure, TickSize) / 2;
      // A figure may overhang a side of the frame by at most 1 mm.
      if (px - half < map.Left - 1 || px + half > map.Right() + 1) continue;
      Text(px, map.Bottom() + 1.2 + TickSize, TickSize, figure, ExhibitText::Align::Centre);
    }
    for (const double y : northings_) {
      const double py = exhibit_.PageY(y);
      Line(map.Left, py, map.Left + TickLength, py, ThinLine);
      Line(map.Right(), py, map.Right() - TickLength, py, ThinLine);
      if (py - TickSize / 2 < map.Top - 1 || py + TickSize / 2 > map.Bottom() + 1) continue;
      // The northing figure ends 1.5 mm left of the frame; shifting the baseline by 0.35 font
      // heights centres the digits on the tick.
      Text(map.Left - 1.5, py + 0.35 * TickSize, TickSize, AxisText(points_, y, decimals),
           ExhibitText::Align::Right);
    }
    const bool degrees = points_.LatLong();
    const std::string units = degrees ? "" : " (" + points_.UnitsLabel() + ")";
    Text(map.Left + map.Width / 2, map.Bottom() + 2.6 * TickSize + 1.2, TickSize,
         (degrees ? "Longitude (\u00B0)" : "Easting" + units), ExhibitText::Align::Centre, true);
    // The northing caption sits above the frame, ending at its left edge, over the column of
    // figures.
    Text(map.Left, Margin + TickSize * 0.7, TickSize,
         (degrees ? "Latitude (\u00B0)" : "Northing" + units), ExhibitText::Align::Right, true);
  }

  // A small cross where the grid lines meet inside the frame, but over no
  // mark or name.
  void Crosses() {
    const PlotRect& map = exhibit_.Map;
    // A cross is drawn only where its square avoids every mark's square (radius on each side) and
    // every name's box.
    const auto clear = [&](const PlotRect& cross) {
      const double r = exhibit_.MarkRadius;
      for (const PlotSpot& mark : exhibit_.Marks) {
        if (cross.Overlaps({mark.X - r, mark.Y - r, 2 * r, 2 * r})) return false;
      }
      for (const PlotLabel& label : exhibit_.Labels) {
        if (cross.Overlaps(label.Box)) return false;
      }
      return true;
    };
    for (const double x : eastings_) {
      for (const double y : northings_) {
        const double px = exhibit_.PageX(x);
        const double py = exhibit_.PageY(y);
        const PlotRect cross{px - CrossArm, py - CrossArm, 2 * CrossArm, 2 * CrossArm};
        // Crosses that would reach past the frame are skipped, as well as those that would cover a
        // mark or name.
        if (!cross.Inside(map) || !clear(cross)) continue;
        Line(px - CrossArm, py, px + CrossArm, py, ThinLine, true);
        Line(px, py - CrossArm, px, py + CrossArm, ThinLine, true);
      }
    }
  }

  void PlaceNames() {
    if (exhibit_.Marks.empty()) return;
    std::vector<double> widths;
    widths.reserve(exhibit_.Marks.size());
    for (const PlotSpot& mark : exhibit_.Marks) {
      // Names are measured only for the drawn marks, so a sheet that shows cells places no names.
      widths.push_back(Measure(points_.NameText(mark.Index), exhibit_.NameSize));
    }
    const PlotRect& map = exhibit_.Map;
    const double inset = 0.4;
    // The labels are kept 0.4 mm inside the frame, off its line.
    const PlotRect bounds{map.Left + inset, map.Top + inset, map.Width - 2 * inset,
                          map.Height - 2 * inset};
    // The name's box is its line: the font's size and a little below the baseline.
    exhibit_.Labels = PlaceLabels(exhibit_.Marks, widths, exhibit_.NameSize * 1.15,
                                  exhibit_.MarkRadius, bounds, {});
  }

  // Lines of a title block entry; returns the y below them.
  double Entry(double y, const std::string& heading, const std::string& value) {
    const double left = panel_.Left + Padding;
    const double width = panel_.Width - 2 * Padding;
    // Each text is placed one font size below the running y, as its baseline, so its top sits near
    // y.
    Text(left, y + HeadingSize, HeadingSize, heading, ExhibitText::Align::Left, true);
    y += HeadingSize * 1.5;
    for (const std::string& line : Wrapped(value, width, BodySize, false, request_.TextWidth)) {
      Text(left, y + BodySize, BodySize, line);
      y += BodySize * 1.35;
    }
    // The gap after an entry is 0.6 body heights, so entries stay apart.
    return y + BodySize * 0.6;
  }

  void Rule(double y) { Line(panel_.Left, y, panel_.Right(), y, ThinLine); }

  void TitleBlock() {
    exhibit_.Boxes.push_back({panel_, false});
    const PlotSource& source = points_.Source();
    const double left = panel_.Left + Padding;
    const double width = panel_.Width - 2 * Padding;
    // A source without a title gets a fixed title, which is also what the exhibit reports.
    exhibit_.Title = source.Title.empty() ? "Plot of the converted points" : source.Title;
    double y = panel_.Top + Padding;
    for (const std::string& line :
         Wrapped(exhibit_.Title, width, TitleSize, true, request_.TextWidth)) {
      Text(left, y + TitleSize, TitleSize, line, ExhibitText::Align::Left, true);
      y += TitleSize * 1.3;
    }
    // The count text from the view follows the title, above the first rule.
    Text(left, y + BodySize + 0.5, BodySize, view_.CountText());
    y += BodySize * 1.35 + 2.5;
    Rule(y);
    y += 2.5;
    y = Entry(y, "Target system", source.TargetSystem);
    y = Entry(y, "Datum", source.TargetDatum);
    y = Entry(y, "Units", source.Units);
    y = Entry(y, "Source system", source.SourceSystem);
    y = Entry(y, "Source file", source.SourceFile.empty() ? "Points typed in" : source.SourceFile);
    y = Entry(y, "Date", request_.Date);
    y = Entry(y, "Scale", exhibit_.Scale);
    y = Entry(y, "Sheet", request_.Paper.Name);
    Rule(y);
    y += 2.5;
    Legend(y);
    NorthArrowAndScaleBar();
  }

  void Legend(double y) {
    const double left = panel_.Left + Padding;
    Text(left, y + HeadingSize, HeadingSize, "Legend", ExhibitText::Align::Left, true);
    y += HeadingSize * 1.5;
    // The in-zone count is every plotted point less the far-outside ones, including points outside
    // the map frame.
    const std::size_t far = points_.FarOutsideCount();
    const struct {
      bool farOutside;
      std::string text;
    } entries[] = {
        {false, "In zone (" + PlotFigure(double(points_.Size() - far), 0) + ")"},
        {true, "Far outside the zone (" + PlotFigure(double(far), 0) + ")"},
    };
    for (const auto& entry : entries) {
      exhibit_.LegendDots.push_back({left + 1.5, y + BodySize * 0.65, entry.farOutside});
      Text(left + 4, y + BodySize, BodySize, entry.text);
      y += BodySize * 1.5;
    }
  }

  void NorthArrowAndScaleBar() {
    const double left = panel_.Left + Padding;
    const double width = panel_.Width - 2 * Padding;
    // The scale bar along the block's foot: four parts of a round length.
    const double barBase = panel_.Bottom() - Padding - BodySize * 1.6;
    const double barHeight = 1.5;
    // The figures at 0, half and the whole length, the units after the last
    // ("1,000 ft"; a degree sign on the figure itself).
    const bool degrees = points_.LatLong();
    const std::string units = degrees ? "" : points_.UnitsLabel();
    const double unitsRoom = Measure("0000 " + units, BodySize);
    // The bar must leave room for a four-digit figure with its units and 2 mm; dividing by the
    // scale gives that room in ground units, and the length is the round step at most that.
    const PlotStep length = RoundStepAtMost((width - unitsRoom - 2) / exhibit_.MillimetresPerUnit);
    const double barWidth = length.Value * exhibit_.MillimetresPerUnit;
    const double barLeft = left + 1;
    // The four parts alternate, filled first, so that each quarter reads on the sheet.
    for (int part = 0; part < 4; ++part) {
      exhibit_.Boxes.push_back(
          {{barLeft + part * barWidth / 4, barBase - barHeight, barWidth / 4, barHeight},
           part % 2 == 0});
    }
    const double half = length.Value / 2;
    const double figuresY = barBase + BodySize * 1.3;
    const std::string whole = AxisText(points_, length.Value, length.Decimals);
    Text(barLeft, figuresY, BodySize, "0", ExhibitText::Align::Centre);
    // Half a round length can need one more decimal than the length itself (25 halves to 12.5), so
    // its decimals are worked out anew.
    Text(barLeft + barWidth / 2, figuresY, BodySize, AxisText(points_, half, DecimalsOf(half)),
         ExhibitText::Align::Centre);
    Text(barLeft + barWidth, figuresY, BodySize, whole, ExhibitText::Align::Centre);
    if (!units.empty()) {
      Text(barLeft + barWidth + Measure(whole, BodySize) / 2 + 1, figuresY, BodySize, units);
    }
    Text(left, barBase - barHeight - 2, HeadingSize, "Scale bar", ExhibitText::Align::Left, true);

    // Grid north up, above the scale bar.
    const double arrowHeight = 14;
    // The arrow's foot sits 6 mm above the scale bar's heading.
    const double arrowBottom = barBase - barHeight - 2 - HeadingSize - 6;
    const double x = left + 6;
    const double top = arrowBottom - arrowHeight;
    // Four corners: the tip, the right barb, a notch 3.5 mm above the foot on the axis, and the
    // left barb.
    exhibit_.NorthArrow = {
        {x, top}, {x + 3.5, arrowBottom}, {x, arrowBottom - 3.5}, {x - 3.5, arrowBottom}};
    Text(x, top - 1.5, BodySize + 0.8, "N", ExhibitText::Align::Centre, true);
    Text(x + 7, arrowBottom - arrowHeight / 2 + BodySize * 0.35, BodySize, "Grid north");
  }

  const PlotViewModel& view_;
  const PlotPoints& points_;
  const ExhibitRequest& request_;
  PlotExhibit exhibit_;
  PlotRect panel_;
  PlotRect extent_;  // see Extent()
  PlotStep step_;
  std::vector<double> eastings_;
  std::vector<double> northings_;
};

}  // namespace

const std::vector<ExhibitPaper>& ExhibitPapers() {
  // Each sheet's name, then its width and height in millimetres, in landscape order (width the
  // larger). The list is built once, at first call.
  static const std::vector<ExhibitPaper> papers = {
      {"Letter, 11 \u00D7 8.5 in", 279.4, 215.9},
      {"Tabloid, 17 \u00D7 11 in", 431.8, 279.4},
      {"A4, 297 \u00D7 210 mm", 297, 210},
      {"A3, 420 \u00D7 297 mm", 420, 297},
  };
  return papers;
}

int ExhibitPixels(double millimetres) {
  // Millimetres become inches, then pixels at the PNG resolution, rounded to the nearest pixel:
  // 25.4 mm is exactly ExhibitPngDpi pixels.
  return static_cast<int>(std::lround(millimetres / MillimetresPerInch * ExhibitPngDpi));
}

PlotExhibit LayOutExhibit(const PlotViewModel& view, const ExhibitRequest& request) {
  return Layout(view, request).Build();
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  if (path.empty()) return {};
  // Only ASCII letters are folded, so the ending is compared without regard to case: "PLOT.PNG"
  // keeps its ending.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  // The path must be longer than the extension, so a path that is only ".png" still gets one
  // added.
  if (path.size() > extension.size() &&
      std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
                 [&](char a, char b) { return lower(a) == lower(b); })) {
    return std::string(path);
  }
  // The extension is expected to begin with its dot, so a path that already ends in a dot takes
  // the extension without it: "plot." becomes "plot.png".
  if (path.back() == '.') return std::string(path) + std::string(extension.substr(1));
  return std::string(path) + std::string(extension);
}

}  // namespace ostrel
