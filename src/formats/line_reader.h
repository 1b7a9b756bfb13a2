#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/byte_buffer.h"

namespace ostrel {

// Reads an 8-bit text file line by line through one large buffer. A line ends
// at CR LF, CR or LF; in CarriageReturn mode a lone LF is text, which layouts
// that use the line feed as their field delimiter need. A UTF-8 byte-order
// mark before the first line is no part of it; a file of UTF-16 or UTF-32
// text is refused when it is opened, since every reader takes one byte for
// one character.
class LineReader {
 public:
  enum class LineEnds { Any, CarriageReturn };
  // How often the job reads the file: a named pipe can be read only once.
  enum class Passes { Once, Twice };

  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens the file for reading; false (with Failure()) when it cannot, when
  // the name is a folder or a device, or a named pipe that the job would
  // read twice, or when the file holds UTF-16 or UTF-32 text.
  bool Open(const std::string& path, Passes passes = Passes::Once);
  // Reads from text held in memory instead of a file.
  void OpenText(std::string_view text);
  void Close();

  void SetLineEnds(LineEnds ends) { ends_ = ends; }

  // The next line without its line end, valid until the next call; false at
  // the end of the file or after a read error (then Failure() is set).
  bool ReadLine(std::string_view& line);

  bool AtEnd();
  // The lines handed out since the file was opened: the number of the last one.
  std::int64_t LinesRead() const { return linesRead_; }
  // The share of the file handed out as lines so far, 0 to 100.
  int PercentRead() const;
  const std::string& Failure() const { return failure_; }

 private:
  bool Fill();
  // The first line end in the `left` bytes from `from`, or nullptr.
  const char* FindLineEnd(const char* from, std::size_t left) const;
  // Skips a UTF-8 byte-order mark; false (with Failure()) for wide text.
  bool TakeEncoding();

  std::FILE* file_ = nullptr;
  ByteBuffer buffer_;
  std::size_t begin_ = 0;     // first unread byte
  std::size_t end_ = 0;       // one past the last byte read
  std::uint64_t filled_ = 0;  // bytes taken from the file into the buffer
  std::uint64_t size_ = 0;    // size of the file when it was opened
  std::int64_t linesRead_ = 0;
  bool eof_ = true;
  LineEnds ends_ = LineEnds::Any;
  std::string path_;
  std::string failure_;
};

}  // namespace ostrel
