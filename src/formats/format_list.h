#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "formats/format_spec.h"
#include "formats/message.h"

namespace ostrel {

// The user's delimited layouts, in list order; position 0 is the standard
// layout. At most MaxFormats of them.
class FormatList {
 public:
  static constexpr std::size_t MaxFormats = 26;

  std::size_t Count() const { return specs_.size(); }
  const FormatSpec& operator[](std::size_t position) const { return specs_[position]; }
  FormatSpec& operator[](std::size_t position) { return specs_[position]; }
  const std::vector<FormatSpec>& Specs() const { return specs_; }

  // Appends a layout; a 27th is refused with the message to show.
  std::optional<Message> Add(FormatSpec layout);
  void Remove(std::size_t position);

 private:
  friend std::optional<Message> LoadFormats(const std::filesystem::path&, FormatList&);
  std::vector<FormatSpec> specs_;
};

// Fills the list from "Ostrel.cdf" in the folder, writing the file with the
// standard layout first when it is missing. A file that cannot be read, holds
// more than MaxFormats layouts or ends inside one still gives every complete
// layout (the standard one first); the returned message tells the user once,
// and the file as it was is kept beside it as "Ostrel.cdf.bak".
std::optional<Message> LoadFormats(const std::filesystem::path& folder, FormatList& formats);

// Rewrites "Ostrel.cdf" in the folder from the list. The old file is replaced
// only once the new one is completely written.
std::optional<Message> SaveFormats(const std::filesystem::path& folder, const FormatList& formats);

}  // namespace ostrel
