#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/byte_buffer.h"

namespace ostrel {

// Reads an 8-bit text file line by line through one large buffer. A line ends
// at CR LF, CR or LF; in CarriageReturn mode a lone LF is text, which layouts
// that use the line feed as their field delimiter need.
class LineReader {
 public:
  enum class LineEnds { Any, CarriageReturn };

  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens the file for reading; false (with Failure()) when it cannot.
  bool Open(const std::string& path);
  // Reads from text held in memory instead of a file.
  void OpenText(std::string_view text);
  void Close();

  void SetLineEnds(LineEnds ends) { ends_ = ends; }

  // The next line without its line end, valid until the next call; false at
  // the end of the file or after a read error (then Failure() is set).
  bool ReadLine(std::string_view& line);

  bool AtEnd();
  // The share of the file handed out as lines so far, 0 to 100.
  int PercentRead() const;
  const std::string& Failure() const { return failure_; }

 private:
  bool Fill();

  std::FILE* file_ = nullptr;
  ByteBuffer buffer_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // one past the last byte read
  std::uint64_t filled_ = 0;  // bytes taken from the file into the buffer
  std::uint64_t size_ = 0;    // size of the file when it was opened
  bool eof_ = true;
  LineEnds ends_ = LineEnds::Any;
  std::string path_;
  std::string failure_;
};

}  // namespace ostrel
