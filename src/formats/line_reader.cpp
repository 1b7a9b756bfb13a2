#include "formats/line_reader.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace ostrel {

namespace {
constexpr std::size_t BlockSize = 1 << 20;
}  // namespace

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& path) {
  Close();
  path_ = path;
  failure_.clear();
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    failure_ = "Ostrel could not open " + path + " (" + std::strerror(errno) + ").";
    return false;
  }
  buffer_.Reserve(BlockSize);
  begin_ = end_ = 0;
  filled_ = 0;
  struct stat status {};
  size_ = fstat(fileno(file_), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
  eof_ = false;
  return true;
}

void LineReader::OpenText(std::string_view text) {
  Close();
  failure_.clear();
  buffer_.Assign(text);
  begin_ = 0;
  end_ = buffer_.size();
  filled_ = size_ = buffer_.size();
  eof_ = true;
}

int LineReader::PercentRead() const {
  if (size_ == 0) return 100;
  const std::uint64_t handedOut = filled_ - (end_ - begin_);
  return handedOut >= size_ ? 100 : static_cast<int>(handedOut * 100 / size_);
}

void LineReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  begin_ = end_ = 0;
  eof_ = true;
}

bool LineReader::Fill() {
  if (eof_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  // Only a line longer than the whole buffer makes it grow.
  if (end_ == buffer_.size()) buffer_.Grow(buffer_.size() * 2, end_);
  const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  end_ += got;
  filled_ += got;
  if (got == 0) {
    eof_ = true;
    if (std::ferror(file_)) failure_ = "Ostrel could not read " + path_ + ".";
    return false;
  }
  return true;
}

bool LineReader::ReadLine(std::string_view& line) {
  std::size_t scanned = 0;  // bytes of the pending line already searched
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const std::size_t size = end_ - begin_;
    const char* from = start + scanned;
    const std::size_t left = size - scanned;
    // An empty buffer may have no storage at all, which memchr must not see.
    const char* stop =
        left > 0 ? static_cast<const char*>(std::memchr(from, '\r', left)) : nullptr;
    if (ends_ == LineEnds::Any && left > 0) {
      const std::size_t upTo = stop ? static_cast<std::size_t>(stop - from) : left;
      if (const void* lf = std::memchr(from, '\n', upTo)) stop = static_cast<const char*>(lf);
    }
    if (stop != nullptr) {
      const std::size_t length = static_cast<std::size_t>(stop - start);
      // A CR at the very end of the buffer may be the first half of CR LF.
      if (*stop == '\r' && length + 1 == size && !eof_) {
        scanned = length;
        Fill();
        continue;
      }
      line = std::string_view(buffer_.data() + begin_, length);
      std::size_t next = begin_ + length + 1;
      if (*stop == '\r' && next < end_ && buffer_[next] == '\n') ++next;
      begin_ = next;
      return true;
    }
    scanned = size;
    if (Fill()) continue;
    if (begin_ == end_) return false;
    line = std::string_view(buffer_.data() + begin_, end_ - begin_);
    begin_ = end_;
    return true;
  }
}

bool LineReader::AtEnd() {
  if (begin_ < end_) return false;
  return !Fill();
}

}  // namespace ostrel
