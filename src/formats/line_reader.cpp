#include "formats/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace ostrel {

namespace {
constexpr std::size_t BlockSize = 1 << 20;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// What a name that cannot be read as a text file is ("a folder"), or an empty
// text when it can be. A named pipe can, when it is read only once.
std::string_view NotATextFile(mode_t mode, LineReader::Passes passes) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISFIFO(mode) && passes == LineReader::Passes::Twice) return "a named pipe";
  return {};
}

// The wide encoding that the first bytes of a file show, or null for 8-bit
// text: a byte-order mark, or without one a first line (the first line
// feed after some text) of which a quarter or more of the bytes are NUL, as
// in letters of UTF-16 or UTF-32. A few NUL bytes are left to the readers,
// for which they make a field invalid.
const char* WideEncoding(std::string_view head) {
  using namespace std::string_view_literals;
  if (head.starts_with("\xFF\xFE\0\0"sv) || head.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (head.starts_with("\xFF\xFE"sv) || head.starts_with("\xFE\xFF"sv)) return "UTF-16";
  std::size_t end = 0;
  std::size_t nuls = 0;
  bool text = false;
  for (; end < head.size(); ++end) {
    const char c = head[end];
    if (c == '\n' && text) break;
    if (c == '\0') {
      ++nuls;
    } else if (c != '\n' && c != '\r') {
      text = true;
    }
  }
  if (nuls == 0 || nuls * 4 < end) return nullptr;
  const bool fourBytes = head.size() >= 4 && std::count(head.begin(), head.begin() + 4, '\0') == 3;
  return fourBytes ? "UTF-32" : "UTF-16";
}

}  // namespace

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& path, Passes passes) {
  Close();
  path_ = path;
  failure_.clear();
  linesRead_ = 0;
  const auto refused = [&](const struct stat& status) {
    const std::string_view kind = NotATextFile(status.st_mode, passes);
    if (!kind.empty()) failure_ = path + " is " + std::string(kind) + ", not a file.";
    return !kind.empty();
  };
  struct stat status {};
  // Looked at before opening, since opening a pipe waits for its writer; and
  // again after, as the name may have changed in between.
  if (::stat(path.c_str(), &status) == 0 && refused(status)) return false;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    failure_ = "Ostrel could not open " + path + " (" + std::strerror(errno) + ").";
    return false;
  }
  if (fstat(fileno(file_), &status) != 0) status = {};
  if (refused(status)) {
    Close();
    return false;
  }
  buffer_.Reserve(BlockSize);
  begin_ = end_ = 0;
  filled_ = 0;
  size_ = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
  eof_ = false;
  if (!TakeEncoding()) {
    Close();
    return false;
  }
  return true;
}

bool LineReader::TakeEncoding() {
  Fill();
  if (!failure_.empty()) return false;
  const std::string_view head(buffer_.data() + begin_, end_ - begin_);
  if (const char* wide = WideEncoding(head)) {
    failure_ = path_ + " is " + wide + " text; save it as ANSI or UTF-8.";
    return false;
  }
  if (head.starts_with(Utf8Mark)) begin_ += Utf8Mark.size();
  return true;
}

void LineReader::OpenText(std::string_view text) {
  Close();
  failure_.clear();
  linesRead_ = 0;
  if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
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

const char* LineReader::FindLineEnd(const char* from, std::size_t left) const {
  if (ends_ == LineEnds::CarriageReturn) {
    return static_cast<const char*>(std::memchr(from, '\r', left));
  }
  // Either end may be the one the file never uses, so each is looked for a
  // window at a time: a search for the other over the whole buffer, on every
  // line, made a file of LF line ends seven times slower than one of CR LF.
  constexpr std::size_t Window = 256;
  while (left > 0) {
    const std::size_t size = std::min(left, Window);
    const char* cr = static_cast<const char*>(std::memchr(from, '\r', size));
    const std::size_t upTo = cr ? static_cast<std::size_t>(cr - from) : size;
    if (const void* lf = std::memchr(from, '\n', upTo)) return static_cast<const char*>(lf);
    if (cr) return cr;
    from += size;
    left -= size;
  }
  return nullptr;
}

bool LineReader::ReadLine(std::string_view& line) {
  std::size_t scanned = 0;  // bytes of the pending line already searched
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const std::size_t size = end_ - begin_;
    const char* from = start + scanned;
    const std::size_t left = size - scanned;
    // An empty buffer may have no storage at all, which memchr must not see.
    const char* stop = left > 0 ? FindLineEnd(from, left) : nullptr;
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
      ++linesRead_;
      return true;
    }
    scanned = size;
    if (Fill()) continue;
    if (begin_ == end_) return false;
    line = std::string_view(buffer_.data() + begin_, end_ - begin_);
    begin_ = end_;
    ++linesRead_;
    return true;
  }
}

bool LineReader::AtEnd() {
  if (begin_ < end_) return false;
  return !Fill();
}

}  // namespace ostrel
