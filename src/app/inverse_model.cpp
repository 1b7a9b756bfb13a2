/*
 * Keeps the Inverse window's state without a window system: the catalogue row, units and notation
 * choices, the two points as typed and an optional height. SurveyArguments turns that state into
 * the surveyor's tool command line. ShowAnswer or ShowRefusal then records what the tool returned,
 * and each one clears the other's result.
 */
#include "app/inverse_model.h"

namespace ostrel {

namespace {

// An empty text or one of only spaces is blank. A TAB counts as content.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

InverseModel::InverseModel(int row, bool feet, int notation)
    : row_(row), feet_(feet), notation_(notation) {}

void InverseModel::SetRow(int row) { row_ = row; }
void InverseModel::SetFeet(bool feet) { feet_ = feet; }
void InverseModel::SetNotation(int row) { notation_ = row; }
void InverseModel::SetNorthText(int point, std::string text) {
  // point & 1 keeps any index inside the two slots: 2 writes slot 0 and 3 writes slot 1.
  north_[point & 1] = std::move(text);
}
void InverseModel::SetEastText(int point, std::string text) { east_[point & 1] = std::move(text); }
void InverseModel::SetHeightText(std::string text) { height_ = std::move(text); }

bool InverseModel::Complete() const {
  return !Blank(north_[0]) && !Blank(east_[0]) && !Blank(north_[1]) && !Blank(east_[1]);
}

std::vector<std::string> InverseModel::SurveyArguments() const {
  // Row and notation are held zero-based and the tool takes them one-based, so row 0 gives "-SP1"
  // and notation 2 gives "-F3".
  std::vector<std::string> arguments{"--inverse",
                                     north_[0],
                                     east_[0],
                                     north_[1],
                                     east_[1],
                                     "-SP" + std::to_string(row_ + 1),
                                     feet_ ? "-SUE" : "-SUM",
                                     "-F" + std::to_string(notation_ + 1)};
  // A blank height leaves out --height, so the tool falls back to its default of 0.
  if (!Blank(height_)) {
    arguments.push_back("--height");
    arguments.push_back(height_);
  }
  arguments.push_back("--json");
  return arguments;
}

void InverseModel::ShowAnswer(InverseFigures figures) {
  figures_ = std::move(figures);
  hasFigures_ = true;
  message_.clear();
}

void InverseModel::ShowRefusal(std::string message) {
  // Clearing the figures as well as hasFigures_ makes Figures() return empty strings after a
  // refusal.
  figures_ = {};
  hasFigures_ = false;
  message_ = std::move(message);
}

}  // namespace ostrel
