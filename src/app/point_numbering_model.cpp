#include "app/point_numbering_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "text/number_text.h"

namespace ostrel {

namespace {

// True when text, read as the lenient parse reads it (blanks left out), opens
// with a sign and digits: a number that failed to read was then too large.
bool BeginsWithDigits(std::string_view text) {
  std::string packed;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') packed.push_back(c);
  }
  std::string_view rest = packed;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
  return !rest.empty() && rest.front() >= '0' && rest.front() <= '9';
}

// The number at the start of text rounded to the nearest 32-bit integer (a
// half to the even neighbour); text without a leading number gives 0. No
// value when the number lies outside the range, or is too large to read.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
  double value = 0;
  if (!ParseLenientNumber(text, value)) {
    if (BeginsWithDigits(text)) return std::nullopt;
    return 0;
  }
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

PointNumberingModel::PointNumberingModel(const PointNumbering& current, Ui& ui)
    : NextText(std::to_string(current.next)),
      IncrementText(std::to_string(current.increment)),
      ui_(ui),
      openedNextLength_(static_cast<int>(NextText.size())),
      openedIncrementLength_(static_cast<int>(IncrementText.size())),
      answer_(current) {
  answer_.accepted = false;
}

int PointNumberingModel::MaxLengthOf(Box box) const {
  return std::max(MaxLength, box == Box::Next ? openedNextLength_ : openedIncrementLength_);
}

bool PointNumberingModel::Continue() {
  const auto next = WholeNumber(NextText);
  const auto increment = WholeNumber(IncrementText);
  if (!next || !increment) {
    focus_ = next ? Box::Increment : Box::Next;
    ui_.ShowMessage({"Data entry error",
                     "Please enter a whole number from -2147483648 to 2147483647",
                     MessageIcon::Warning});
    return false;
  }
  answer_.next = *next;
  answer_.increment = *increment;
  answer_.accepted = true;
  return true;
}

}  // namespace ostrel
