#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "formats/byte_buffer.h"
#include "formats/staged_file.h"

namespace ostrel {

// Writes an 8-bit text file through one large buffer, every line ended with
// CR LF. The first failed write (a full disk, a vanished device) is kept:
// later writes are dropped and Ok() stays false, so no failure goes unseen.
// The file is staged (see StagedFile): an existing file of the name is
// replaced only by Close after everything was written; Discard, or a writer
// destroyed without Close, leaves it as it was.
class LineWriter {
 public:
  LineWriter();
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // Opens the file to create or replace; false (with Failure()) when it cannot.
  bool Create(const std::string& path);
  // Opens a work file of the job beside `path` under a name of its own (see
  // StagedFile::BeginWorkFile): after Finish it is read from WorkPath(), and
  // Discard removes it; it is never put in place.
  bool CreateWorkFile(const std::string& path);
  const std::string& WorkPath() const { return staged_.WritePath(); }
  // Writes into `text` instead of a file: every flush appends to it, and
  // Finish flushes. For lines made ahead of the file they go to.
  void CreateInText(std::string& text);
  // The bytes written since CreateInText.
  std::size_t TextSize() const { return text_->size() + used_; }
  // Flushes and closes, and puts the file in place when everything written
  // since Create reached it; false (and the old file kept) otherwise.
  bool Close() { return Finish() && Place(); }
  // The two halves of Close, for a job that writes several files and puts
  // them in place only when every one of them was written: Finish flushes and
  // closes (false when anything was lost), Place puts the file in place.
  bool Finish();
  bool Place();
  // Closes and drops what was written: the old file stays as it was.
  void Discard();

  void Write(std::string_view text) {
    if (text.size() <= buffer_.size() - used_) {
      std::memcpy(buffer_.data() + used_, text.data(), text.size());
      used_ += text.size();
      return;
    }
    WriteAfterFlush(text);
  }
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
  // Create's steps before and after the file is opened.
  void Start(const std::string& path);
  bool Opened();
  void Flush();
  // Write's path for a text that does not fit in what is left of the buffer.
  void WriteAfterFlush(std::string_view text);
  void Fail(const char* what);
  // The staged file's own words for its failure, else Fail(what).
  void FailStaged(const char* what);

  std::FILE* file_ = nullptr;
  std::string* text_ = nullptr;  // the text written instead of a file, if any
  StagedFile staged_;
  ByteBuffer buffer_;
  std::size_t used_ = 0;
  std::string path_;
  std::string failure_;
};

}  // namespace ostrel
