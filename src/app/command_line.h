#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/conversion_settings.h"

namespace ostrel {

// The refusal of a line whose double quote is never closed.
inline constexpr const char* UnclosedQuoteText = "A Quoted Name Has No Closing Quote.";

// The most cores -J may name.
inline constexpr int MostThreads = 64;

// A row value that does not fit a 16-bit row; the check refuses it.
inline constexpr int NotARow = 1 << 20;

// What a command line asks for. Rows count from 0 (the options count from 1);
// -1 means the line did not name one.
struct CommandLine {
  std::string SourceFile;
  std::string TargetFile;
  std::optional<std::string> InitialFolder;  // the folder of the source name, when it has one
  int SourceZone = -1;
  int TargetZone = -1;
  int SourceFormat = -1;
  int TargetFormat = -1;
  UnitOption SourceUnits = UnitOption::None;
  UnitOption TargetUnits = UnitOption::None;
  std::optional<int> Accuracy;  // -A
  std::optional<int> Notation;  // -F
  std::string ReportFile;       // -R, trimmed; empty when not given
  std::string PrintFile;        // -P, trimmed; empty when not given
  std::string LayerName;        // -L: a GIS source's layer; empty when not given
  std::optional<int> Threads;   // -J, the cores of a file job
  NadAdjustment Adjustment = NadAdjustment::None;
  ostrel::BatchMode BatchMode = ostrel::BatchMode::Interactive;
  bool ClearPrint = false;     // -B or -Q
  bool UnclosedQuote = false;  // a quoted name ran to the end of the line
};

// The arguments of the program as one command text: an argument holding a
// blank and no double quote is put in double quotes (a report option -R or -P,
// or a layer option -L, keeps its letters before the quote), so the parser
// sees the same names the shell passed.
std::string JoinArguments(const std::vector<std::string>& arguments);

// True when a blank-separated word outside double quotes begins with -h, -H
// or -?, or is --help. A file name that merely contains "-h" does not ask for
// help.
bool AsksForHelp(std::string_view commandText);

// Reads the command text: file names and options in any letter case. An
// option's value ends at the blank that ends the option.
CommandLine ParseCommandLine(std::string_view commandText);

// The checks of a command line, in order, each failure one message line.
// Refused rows are reset to -1 and a missing source file to empty, so that
// what is left can be selected safely.
std::vector<std::string> CheckCommandLine(CommandLine& line);

}  // namespace ostrel
