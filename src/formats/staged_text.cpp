/*
 * Writes the whole text through a StagedFile's stream and then commits it, so the named file
 * changes only after every byte is written and the stream closed.
 */
#include "formats/staged_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "formats/staged_file.h"

namespace ostrel {

bool WriteStagedText(const std::string& path, std::string_view text, std::string& failure) {
  StagedFile file;
  std::FILE* stream = file.Begin(path);
  bool written = stream != nullptr;
  if (written) {
    written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    written = std::fclose(stream) == 0 && written;
  }
  if (written) written = file.Commit();
  // The StagedFile's own refusal comes first; otherwise the system's last error is given.
  if (!written) failure = file.Refusal().empty() ? std::strerror(errno) : file.Refusal();
  return written;
}

}  // namespace ostrel
