/*
 * Backs the DeLorme label symbology dialog. The constructor copies the job's symbology with
 * accepted cleared and selects its rows. Continue checks the typed symbol and only then writes all
 * four choices.
 */
#include "app/delorme_model.h"

#include <cmath>

#include "text/number_text.h"

namespace ostrel {

DelormeModel::DelormeModel(const DelormeSymbology& current, Ui& ui) : ui_(ui), answer_(current) {
  answer_.accepted = false;
  SelectSymbolRow(current.symbolRow);
  // Rows outside their lists become -1, which selects none.
  SizeRow = Row(current.sizeRow, SizeRows.size());
  ColorRow = Row(current.colorRow, ColorRows.size());
}

void DelormeModel::SelectSymbolRow(int row) {
  symbolRow_ = Row(row, SymbolRows.size());
  if (symbolRow_ >= 0) Symbol = std::to_string(SymbolRows[static_cast<std::size_t>(row)].Number);
}

bool DelormeModel::Continue() {
  double typed = 0;
  // The nearest whole number, a half to the even neighbour.
  const double symbol = ParseStrict(Symbol, typed) ? std::nearbyint(typed) : NAN;
  // Text that does not parse gives NaN, which fails both comparisons; "13.5" rounds to 14, and
  // "0.4" rounds to 0 and is refused.
  if (!(symbol >= LowestSymbol && symbol <= HighestSymbol)) {
    ui_.ShowMessage({"Data entry error", "Please enter a DeLorme symbol number from 1 to 56",
                     MessageIcon::Warning});
    return false;
  }
  answer_.symbol = static_cast<std::int16_t>(symbol);
  answer_.symbolRow = static_cast<std::int16_t>(symbolRow_);
  answer_.sizeRow = static_cast<std::int16_t>(SizeRow);
  answer_.colorRow = static_cast<std::int16_t>(ColorRow);
  answer_.accepted = true;
  return true;
}

}  // namespace ostrel
