#pragma once

#include <string>
#include <vector>

namespace ostrel {

// The figures between two points as the surveyor's tool writes them; the
// grid ones are empty on a latitude-longitude row.
struct InverseFigures {
  std::string GridDistance;
  std::string GridAzimuth;  // "D MM SS.sss"
  std::string CombinedFactor1;
  std::string CombinedFactor2;
  std::string GroundDistance;
  std::string GeodesicDistance;
  std::string ForwardAzimuth;
  std::string BackAzimuth;
  std::string Convergence1;
  std::string Convergence2;
};

// The Inverse window without a window system: two points of one catalogue
// row as typed, the tool's command line for them and what it answered.
class InverseModel {
 public:
  InverseModel(int row, bool feet, int notation);

  void SetRow(int row);
  void SetFeet(bool feet);
  void SetNotation(int row);
  // Point 1 or 2 (index 0 or 1).
  void SetNorthText(int point, std::string text);
  void SetEastText(int point, std::string text);
  void SetHeightText(std::string text);

  int Row() const { return row_; }
  bool Feet() const { return feet_; }
  int Notation() const { return notation_; }
  // Both points typed.
  bool Complete() const;
  // --inverse N1 E1 N2 E2 -SPn -SUE|-SUM -Fn [--height H] --json
  std::vector<std::string> SurveyArguments() const;

  void ShowAnswer(InverseFigures figures);
  void ShowRefusal(std::string message);
  bool HasFigures() const { return hasFigures_; }
  const InverseFigures& Figures() const { return figures_; }
  const std::string& Message() const { return message_; }
  // "ft" or "m".
  const char* UnitsLabel() const { return feet_ ? "ft" : "m"; }

 private:
  int row_;
  bool feet_;
  int notation_;
  std::string north_[2];
  std::string east_[2];
  std::string height_;
  bool hasFigures_ = false;
  InverseFigures figures_;
  std::string message_;
};

}  // namespace ostrel
