#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// A font as the printed report asks for it: by name, size in points and
// weight (400 normal, 700 bold).
struct PrinterFont {
  std::string Name = "Arial";
  double Size = 10;
  int Weight = 400;
  bool Italic = false;
  bool Underline = false;
  bool StrikeThrough = false;
  int Charset = 0;

  friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

// A rectangle on the page in twips (1440 to the inch), from the top left
// corner of the printable area.
struct TwipsBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// An item of the report at its widest: a text at a column of a font.
struct PrinterItem {
  PrinterFont Font;
  int Column = 1;
  std::string Text;
};

// The page printer as the printed report sees it: one document of pages,
// filled line by line from the top. Text is UTF-8. A column is counted in
// average character widths of the current font: column n starts (n - 1) of
// them right of the printable area's left edge. The desktop program
// implements it for a printer and for a PDF file; tests record the calls.
class Printer {
 public:
  virtual ~Printer() = default;

  // The widest items of the report's pages, told before anything is drawn,
  // so that a page printer can fit the whole frame into its printable area.
  virtual void FitWidth(const std::vector<PrinterItem>& /*widest*/) {}

  // The font of the items that follow; a line advances by its height.
  virtual void SetFont(const PrinterFont& font) = 0;
  // Text starting at a column; when the line has already passed that point,
  // the text starts at that column of the next line.
  virtual void PrintAt(int column, std::string_view text) = 0;
  // Text right after the previous item.
  virtual void Print(std::string_view text) = 0;
  // A row of hyphens starting at a column, as PrintAt would put them. Reports
  // repeat the same row many times, so a page printer may lay it out once.
  virtual void PrintHyphens(int column, int count) {
    PrintAt(column, std::string(static_cast<std::size_t>(std::max(count, 0)), '-'));
  }
  virtual void EndLine() = 0;
  // The program's logo, scaled into the box.
  virtual void DrawLogo(const TwipsBox& box) = 0;
  virtual void NewPage() = 0;
  // The number of the current page, 1 on the first.
  virtual int PageNumber() const = 0;
  // Sends the document to the printer or finishes the file. False when it
  // could not be completed; Failure() then tells why.
  virtual bool EndDocument() = 0;
  // Puts a finished file in place of the old file of its name, once the
  // job's other files are written too; false (with Failure()) when it cannot.
  // A printer has nothing to put in place.
  virtual bool Place() { return true; }
  virtual std::string Failure() const = 0;
};

}  // namespace ostrel
