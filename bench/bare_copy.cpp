// The floor for delimited_copy: the same file copied by a bare loop that
// splits each line at the commas, reads the numeric fields with from_chars
// and writes them with to_chars and three decimals, and copies the other
// fields. No rules of the program, so it is not a converter; it shows what
// the delimited reader and writer cost above plain parsing and formatting.
// Used by delimited_throughput.sh.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t BlockSize = 1 << 20;

// Kinds of the standard layout's eight fields: numeric or copied.
constexpr bool NumericField[] = {true, true, false, false, true, true, true, false};

class Output {
 public:
  explicit Output(std::FILE* file) : file_(file), buffer_(BlockSize) {}
  void Write(const char* text, std::size_t length) {
    if (used_ + length > buffer_.size()) Flush();
    std::memcpy(buffer_.data() + used_, text, length);
    used_ += length;
  }
  void Flush() {
    std::fwrite(buffer_.data(), 1, used_, file_);
    used_ = 0;
  }

 private:
  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

void CopyLine(std::string_view line, Output& out) {
  char text[64];
  std::size_t field = 0;
  while (field < 8) {
    const std::size_t comma = field == 7 ? std::string_view::npos : line.find(',');
    const std::string_view value = line.substr(0, comma);
    if (NumericField[field]) {
      double number = 0;
      std::from_chars(value.data(), value.data() + value.size(), number);
      char* end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, 3).ptr;
      out.Write(text, static_cast<std::size_t>(end - text));
    } else {
      out.Write(value.data(), value.size());
    }
    ++field;
    if (comma == std::string_view::npos) break;
    out.Write(",", 1);
    line.remove_prefix(comma + 1);
  }
  out.Write("\r\n", 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bare_copy source target\n");
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* target = std::fopen(argv[2], "wb");
  if (in == nullptr || target == nullptr) return 1;
  Output out(target);
  std::vector<char> block(BlockSize);
  std::size_t kept = 0;
  for (;;) {
    const std::size_t read = std::fread(block.data() + kept, 1, block.size() - kept, in);
    const std::size_t size = kept + read;
    std::size_t start = 0;
    while (const void* end = std::memchr(block.data() + start, '\n', size - start)) {
      const std::size_t stop =
          static_cast<std::size_t>(static_cast<const char*>(end) - block.data());
      std::size_t length = stop - start;
      if (length > 0 && block[start + length - 1] == '\r') --length;
      CopyLine(std::string_view(block.data() + start, length), out);
      start = stop + 1;
    }
    kept = size - start;
    std::memmove(block.data(), block.data() + start, kept);
    if (read == 0) break;
  }
  if (kept > 0) CopyLine(std::string_view(block.data(), kept), out);
  out.Flush();
  return std::fclose(target) == 0 && std::fclose(in) == 0 ? 0 : 1;
}
