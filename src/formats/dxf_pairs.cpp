#include "formats/dxf_pairs.h"

#include <fstream>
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

// Reads the next line without its line end. A carriage return as the file's
// last byte is a fault of its own: GDAL's reader never returns from it.
enum class Line { Read, End, Fault };
Line NextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return Line::End;
  if (!line.empty() && line.back() == '\r') {
    if (in.eof()) return Line::Fault;
    line.pop_back();
  }
  return Line::Read;
}

// Blank lines, or the end-of-file mark some programs add, after the last pair.
bool OnlyBlanksFollow(std::istream& in) {
  std::string line;
  Line read;
  while ((read = NextLine(in, line)) == Line::Read) {
    if (Trimmed(line).find_first_not_of('\x1a') != std::string_view::npos) return false;
  }
  return read == Line::End;
}

}  // namespace

bool DxfPairsWellFormed(std::istream& in) {
  constexpr std::string_view BinarySentinel = "AutoCAD Binary DXF";
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::string line;
  std::string code;
  bool first = true;
  bool anyPair = false;
  Line read;
  while ((read = NextLine(in, line)) == Line::Read) {
    if (first) {
      if (line.starts_with(BinarySentinel)) return true;
      if (line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
      first = false;
    }
    if (!IsGroupCode(line)) return anyPair && Trimmed(line).empty() && OnlyBlanksFollow(in);
    code = Trimmed(line);
    // A group code without its value, or a value that breaks the file.
    if (NextLine(in, line) != Line::Read) return false;
    if (line.find('\0') != std::string::npos) return false;
    anyPair = true;
    // The file's own end: what follows is not read.
    if (code == "0" && Trimmed(line) == "EOF") return true;
  }
  if (read == Line::Fault) return false;
  return anyPair;
}

bool SetDxfHeaderInteger(const std::filesystem::path& file, std::string_view variable, int value) {
  std::fstream dxf(file, std::ios::binary | std::ios::in | std::ios::out);
  std::string code;
  std::string line;
  bool named = false;
  while (true) {
    if (NextLine(dxf, code) != Line::Read) return false;
    const std::streamoff valueAt = dxf.tellg();
    if (NextLine(dxf, line) != Line::Read) return false;
    const std::string_view groupCode = Trimmed(code);
    const std::string_view text = Trimmed(line);
    if (groupCode == "0" && (text == "ENDSEC" || text == "EOF")) return false;
    if (named) {
      const std::string number = std::to_string(value);
      if (number.size() > line.size()) return false;
      dxf.seekp(valueAt);
      dxf << std::string(line.size() - number.size(), ' ') << number;
      return static_cast<bool>(dxf.flush());
    }
    named = groupCode == "9" && text == variable;
  }
}

}  // namespace ostrel
