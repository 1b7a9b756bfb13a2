#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/zone_catalogue.h"
#include "session/ui.h"

namespace ostrel {

// frmOstrelUserDef, the dialog of the NAD27 project zone whose constants the
// user types in, without its window. The answer's members outlive the
// dialog: each showing starts from the last answer with empty boxes.
class UserZoneModel {
 public:
  static constexpr std::string_view Caption = "NAD27 User Defined Project Zone Parameters";
  static constexpr std::array<std::string_view, 3> StatePlaneRows = {
      "North State Plane", "Central State Plane", "South State Plane"};

  // The controls a refusal sends the focus to.
  enum class Control { StatePlane, YConst, XConst, CombFact };

  // Loading the dialog: Done := 0; the boxes empty, no row selected. A
  // refusal is shown through `ui`.
  UserZoneModel(const UserDefinedZoneAnswer& last, Ui& ui);

  // The controls as the user leaves them.
  std::string ProjZoneName;  // txtProjZoneName
  int StatePlane = -1;       // row of lstStatePlane, -1 none
  std::string YConst;        // txtYConst
  std::string XConst;        // txtXConst
  std::string CombFact;      // txtCombFact

  // cmdContinue: true when the entry is accepted and the dialog closes (the
  // name box then holds the trimmed name). Otherwise a "Data entry error" box
  // has been shown and Focus() names the control to mend.
  bool Continue();
  // cmdReturn, or the dialog closed by its title bar: the job gives up and
  // the members keep their values.
  void Back() { answer_.Back = true; }

  Control Focus() const { return focus_; }
  const UserDefinedZoneAnswer& Answer() const { return answer_; }

 private:
  bool Refuse(std::string_view text, Control control);

  Ui& ui_;
  Control focus_ = Control::StatePlane;
  UserDefinedZoneAnswer answer_;
};

}  // namespace ostrel
