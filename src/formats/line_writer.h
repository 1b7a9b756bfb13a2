#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// Writes an 8-bit text file through one large buffer, every line ended with
// CR LF. The first failed write (a full disk, a vanished device) is kept:
// later writes are dropped and Ok() stays false, so no failure goes unseen.
class LineWriter {
 public:
  LineWriter();
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Creates or replaces the file; false (with Failure()) when it cannot.
  bool Create(const std::string& path);
  // Flushes and closes; false when anything written since Create was lost.
  bool Close();

  void Write(std::string_view text);
  void Put(char c) {
    if (used_ == buffer_.size()) Flush();
    buffer_[used_++] = c;
  }
  void EndLine() {
    Put('\r');
    Put('\n');
  }
  void WriteLine(std::string_view text) {
    Write(text);
    EndLine();
  }

  bool Ok() const { return failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  void Flush();
  void Fail(const char* what);

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  std::string path_;
  std::string failure_;
};

}  // namespace ostrel
