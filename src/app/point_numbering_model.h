#pragma once

#include <string>
#include <string_view>

#include "session/ui.h"

namespace ostrel {

// frmOstrelDefPtNo, the numbering of points read without a number, without
// its window.
class PointNumberingModel {
 public:
  static constexpr std::string_view Caption = "  Default Point Numbering Setup";
  static constexpr int MaxLength = 8;  // characters a user types into each box

  // The boxes a refusal sends the focus to.
  enum class Box { Next, Increment };

  // Loading the dialog: both boxes show the current numbers.
  PointNumberingModel(const PointNumbering& current, Ui& ui);

  // The boxes as the user leaves them.
  std::string NextText;       // defPN
  std::string IncrementText;  // defPInc

  // cmdContinue: true when both numbers are taken (accepted) and the dialog
  // closes. A number outside the 32-bit range is refused with a "Data entry
  // error" box; Focus() then names the box to mend.
  bool Continue();
  // cmdReturn, or the dialog closed by its title bar: nothing changes.
  void Back() { answer_.accepted = false; }

  // Room in a box: MaxLength, or more when the number it opened with is
  // longer, so that a number is never shown cut short.
  int MaxLengthOf(Box box) const;

  Box Focus() const { return focus_; }
  const PointNumbering& Answer() const { return answer_; }

 private:
  Ui& ui_;
  int openedNextLength_;
  int openedIncrementLength_;
  Box focus_ = Box::Next;
  PointNumbering answer_;
};

}  // namespace ostrel
