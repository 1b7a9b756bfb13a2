/*
 * Buffers text in a 1 MiB block and sends it to a staged file, to a work file, or to a caller's
 * string, keeping only the first failure message. Create, CreateWorkFile and CreateInText each go
 * through Start, which discards any file still open and clears the failure. Finish flushes and
 * closes, and Place commits the staged file only when nothing failed. Once a failure is set, Flush
 * and WriteAfterFlush write nothing more, and Finish drops the staged file.
 */
#include "formats/line_writer.h"

#include <cerrno>
#include <cstring>

namespace ostrel {

namespace {
constexpr std::size_t BlockSize = 1 << 20;
}  // namespace

LineWriter::LineWriter() { buffer_.Reserve(BlockSize); }

LineWriter::~LineWriter() { Discard(); }

bool LineWriter::Create(const std::string& path) {
  Start(path);
  file_ = staged_.Begin(path);
  return Opened();
}

bool LineWriter::CreateWorkFile(const std::string& path) {
  Start(path);
  file_ = staged_.BeginWorkFile(path);
  return Opened();
}

void LineWriter::CreateInText(std::string& text) {
  Start("");
  text_ = &text;
}

void LineWriter::Start(const std::string& path) {
  Discard();
  text_ = nullptr;
  path_ = path;
  failure_.clear();
  used_ = 0;
}

bool LineWriter::Opened() {
  if (file_ != nullptr) return true;
  FailStaged("create");
  return false;
}

void LineWriter::Fail(const char* what) {
  if (!failure_.empty()) return;
  failure_ =
      std::string("Ostrel could not ") + what + " " + path_ + " (" + std::strerror(errno) + ").";
}

void LineWriter::FailStaged(const char* what) {
  if (!failure_.empty()) return;
  if (staged_.Refusal().empty()) {
    Fail(what);
  } else {
    failure_ = staged_.Refusal();
  }
}

void LineWriter::WriteAfterFlush(std::string_view text) {
  Flush();
  // A text shorter than the emptied buffer is buffered; a longer one goes straight to the string
  // or file, so the buffer never grows.
  if (text.size() < buffer_.size()) {
    std::memcpy(buffer_.data(), text.data(), text.size());
    used_ = text.size();
  } else if (text_ != nullptr) {
    text_->append(text);
  } else if (Ok() && file_ != nullptr &&
             std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    Fail("write");
  }
}

void LineWriter::Flush() {
  if (used_ > 0 && Ok()) {
    if (text_ != nullptr) {
      text_->append(buffer_.data(), used_);
    } else if (file_ == nullptr) {
      // With no open file a buffered write cannot land, and EBADF gives strerror a reason for the
      // message.
      errno = EBADF;
      Fail("write");
    } else if (std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
      Fail("write");
    }
  }
  used_ = 0;
}

bool LineWriter::Finish() {
  // Text mode has no file, so this flush is its only chance to append the buffered rest.
  if (text_ != nullptr) Flush();
  if (file_ == nullptr) {
    used_ = 0;
    return Ok();
  }
  Flush();
  if (std::fflush(file_) != 0) Fail("write");
  if (std::fclose(file_) != 0) Fail("close");
  file_ = nullptr;
  // A failed file is dropped here, so a later Place has nothing to commit.
  if (!Ok()) staged_.Discard();
  return Ok();
}

bool LineWriter::Place() {
  if (Ok() && !staged_.Commit()) FailStaged("replace");
  return Ok();
}

void LineWriter::Discard() {
  used_ = 0;
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  staged_.Discard();
}

}  // namespace ostrel
