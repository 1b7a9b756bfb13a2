#pragma once

#include <string>
#include <vector>

#include "reports/printer.h"

namespace ostrel {

// A printer that keeps every item with its page, line, column and font.
// Column 0 marks text that follows the previous item; a logo is kept as the
// item "<logo>" at the column of its left edge in twips.
class RecordingPrinter : public Printer {
 public:
  struct Item {
    int Page;
    int Line;  // line ends since the top of the page
    int Column;
    PrinterFont Font;
    std::string Text;
  };

  void SetFont(const PrinterFont& font) override { font_ = font; }
  void PrintAt(int column, std::string_view text) override {
    Items.push_back({page_, line_, column, font_, std::string(text)});
  }
  void Print(std::string_view text) override { PrintAt(0, text); }
  void EndLine() override { ++line_; }
  void DrawLogo(const TwipsBox& box) override {
    Items.push_back({page_, line_, box.Left, font_, "<logo>"});
    Logo = box;
  }
  void NewPage() override {
    ++page_;
    line_ = 0;
  }
  int PageNumber() const override { return page_; }
  bool EndDocument() override {
    ++DocumentsEnded;
    return true;
  }
  std::string Failure() const override { return {}; }

  std::vector<Item> Items;
  TwipsBox Logo;
  int DocumentsEnded = 0;

 private:
  PrinterFont font_;
  int page_ = 1;
  int line_ = 0;
};

}  // namespace ostrel
