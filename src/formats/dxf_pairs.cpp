#include "formats/dxf_pairs.h"

#include <string>
#include <string_view>

namespace ostrel {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(Blanks) - first + 1);
}

bool IsGroupCode(std::string_view line) {
  std::string_view code = Trimmed(line);
  if (!code.empty() && code.front() == '-') code.remove_prefix(1);
  if (code.empty() || code.size() > 9) return false;
  for (const char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Blank lines, or the end-of-file mark some programs add, after the last pair.
bool OnlyBlanksFollow(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (Trimmed(line).find_first_not_of("\r\x1a") != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

bool DxfPairsWellFormed(std::istream& in) {
  constexpr std::string_view BinarySentinel = "AutoCAD Binary DXF";
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string line;
  std::string code;
  bool first = true;
  bool anyPair = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      if (line.starts_with(BinarySentinel)) return true;
      if (line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
      first = false;
    }
    if (!IsGroupCode(line)) return anyPair && Trimmed(line).empty() && OnlyBlanksFollow(in);
    code = Trimmed(line);
    if (!std::getline(in, line)) return false;  // a group code without its value
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\0') != std::string::npos) return false;
    anyPair = true;
    // The file's own end: what follows is not read.
    if (code == "0" && Trimmed(line) == "EOF") return true;
  }
  return anyPair;
}

}  // namespace ostrel
