#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace ostrel {

// A block of bytes for the line reader and writer. Unlike a vector it does
// not fill the block with zeros: a job on a small file touches only the
// pages it uses, and the next job's block costs no pass over a megabyte.
class ByteBuffer {
 public:
  std::size_t size() const { return size_; }
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  char& operator[](std::size_t i) { return bytes_[i]; }

  // Makes room for size bytes; the bytes kept are unspecified.
  void Reserve(std::size_t size) {
    if (size_ == size) return;
    bytes_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
  }
  // Makes room for size bytes, keeping the first `keep` bytes.
  void Grow(std::size_t size, std::size_t keep) {
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (keep > 0) std::memcpy(bytes.get(), bytes_.get(), keep);
    bytes_ = std::move(bytes);
    size_ = size;
  }
  void Assign(std::string_view text) {
    Reserve(text.size());
    if (!text.empty()) std::memcpy(bytes_.get(), text.data(), text.size());
  }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
};

}  // namespace ostrel
