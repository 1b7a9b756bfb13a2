#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "session/ui.h"

namespace ostrel {

// One row of the DeLorme symbol list: its text and the symbol number it stands for.
struct DelormeSymbolRow {
  std::string_view Text;
  std::int16_t Number;
};

// frmOstrelDelorme, the label symbology of a DeLorme import file, without its
// window.
class DelormeModel {
 public:
  static constexpr std::string_view Caption = "Label Symbology for DeLorme Input File";
  static constexpr std::array<DelormeSymbolRow, 11> SymbolRows = {{{"Arrow (Down)", 3},
                                                                   {"Arrow (Left)", 4},
                                                                   {"Arrow (Right)", 5},
                                                                   {"Arrow (Up)", 6},
                                                                   {"Circle", 12},
                                                                   {"Cross", 14},
                                                                   {"Diamond", 16},
                                                                   {"Square", 46},
                                                                   {"Star", 47},
                                                                   {"Triangle (Down)", 50},
                                                                   {"Triangle (Up)", 51}}};
  static constexpr std::array<std::string_view, 5> SizeRows = {"Extra Small", "Small", "Medium",
                                                               "Large", "Extra Large"};
  static constexpr std::array<std::string_view, 5> ColorRows = {"Black", "Red", "Blue", "Green",
                                                                "Yellow"};
  static constexpr int LowestSymbol = 1;
  static constexpr int HighestSymbol = 56;

  // Loading the dialog (not accepted until Continue), then the job's presets:
  // the symbol, size and color rows of `current` are selected, which fills
  // Symbol.
  DelormeModel(const DelormeSymbology& current, Ui& ui);

  // Combo1: a chosen row replaces the text of Symbol with its number.
  void SelectSymbolRow(int row);
  int SymbolRow() const { return symbolRow_; }

  // The controls as the user leaves them.
  std::string Symbol;  // the Symbol box
  int SizeRow = -1;    // Combo2
  int ColorRow = -1;   // Combo3

  // cmdContinue: true when the symbol is taken and the dialog closes.
  // Otherwise a "Data entry error" box has been shown and the focus belongs
  // on Symbol.
  bool Continue();
  // cmdCancel, or the dialog closed by its title bar: not accepted.
  void Back() { answer_.accepted = false; }

  const DelormeSymbology& Answer() const { return answer_; }

 private:
  static int Row(int row, std::size_t count) {
    return row >= 0 && static_cast<std::size_t>(row) < count ? row : -1;
  }

  Ui& ui_;
  int symbolRow_ = -1;
  DelormeSymbology answer_;
};

}  // namespace ostrel
