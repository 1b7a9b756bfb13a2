/*
 * Installs a GDAL file system under its own prefix whose callbacks work through C stdio, and
 * reports write, seek, flush, truncate and close failures to the CheckedFiles that installed it.
 * Each opened file becomes a CheckedFile keyed by the normalised folder of its name. The owner
 * lists it under that folder only while the folder is watched and keeps the folder's first errno.
 * Abandon closes the listed streams and nulls them, so GDAL's later calls on them fail or return
 * zero without touching a stream. The owner's bookkeeping runs under its mutex.
 */
#include "formats/gis/checked_files.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// GDAL hands the callbacks the names without the prefix. It keeps the
// prefix by its address, so it lives as long as the program.
constexpr const char* Prefix = "/vsiostrel/";

// A bare file name has an empty parent, which becomes "." so that it meets Watch on the current
// folder; normalising makes "out/../out" and "out" one key.
std::string FolderKey(const fs::path& folder) {
  return (folder.empty() ? fs::path(".") : folder).lexically_normal().string();
}

}  // namespace

struct CheckedFile {
  std::FILE* File = nullptr;  // null once abandoned
  std::string Folder;
  CheckedFiles* Owner = nullptr;

  // A failed step of writing; the system's reason, or a generic one where
  // the C library gave none.
  void Fail() { Owner->Record(*this, errno != 0 ? errno : EIO); }
};

namespace {

CheckedFile* Of(void* file) { return static_cast<CheckedFile*>(file); }

void* Open(void* owner, const char* name, const char* access) {
  // The added "e" asks glibc's fopen for close-on-exec, so started processes do not inherit the
  // descriptor.
  const std::string mode = std::string(access) + "e";
  std::FILE* file = std::fopen(name, mode.c_str());
  if (file == nullptr) return nullptr;
  auto* opened = new CheckedFile{file, FolderKey(fs::path(name).parent_path()),
                                 static_cast<CheckedFiles*>(owner)};
  opened->Owner->Opened(opened);
  return opened;
}

size_t Write(void* file, const void* bytes, size_t size, size_t count) {
  if (Of(file)->File == nullptr) return 0;
  // errno is cleared first so that Fail records this call's reason, not one left by an earlier
  // call.
  errno = 0;
  const size_t written = std::fwrite(bytes, size, count, Of(file)->File);
  if (written != count) Of(file)->Fail();
  return written;
}

// Reads are not recorded; only failures of writing are watched.
size_t Read(void* file, void* bytes, size_t size, size_t count) {
  if (Of(file)->File == nullptr) return 0;
  return std::fread(bytes, size, count, Of(file)->File);
}

// A seek flushes what waits to be written, so its failure is one of writing.
int Seek(void* file, vsi_l_offset offset, int whence) {
  if (Of(file)->File == nullptr) return -1;
  errno = 0;
  const int done = ::fseeko(Of(file)->File, static_cast<off_t>(offset), whence);
  if (done != 0) Of(file)->Fail();
  return done;
}

vsi_l_offset Tell(void* file) {
  if (Of(file)->File == nullptr) return 0;
  return static_cast<vsi_l_offset>(::ftello(Of(file)->File));
}

// An abandoned file reads as ended, so a reader stops at once.
int Eof(void* file) { return Of(file)->File == nullptr || std::feof(Of(file)->File); }

int Flush(void* file) {
  if (Of(file)->File == nullptr) return -1;
  errno = 0;
  const int done = std::fflush(Of(file)->File);
  if (done != 0) Of(file)->Fail();
  return done;
}

int Truncate(void* file, vsi_l_offset size) {
  if (Of(file)->File == nullptr) return -1;
  errno = 0;
  // Buffered bytes are flushed before the descriptor is cut, or a later flush could write them
  // back past the new size; either step failing gives -1.
  const int done = std::fflush(Of(file)->File) == 0 &&
                           ::ftruncate(::fileno(Of(file)->File), static_cast<off_t>(size)) == 0
                       ? 0
                       : -1;
  if (done != 0) Of(file)->Fail();
  return done;
}

int Close(void* file) {
  CheckedFile* closed = Of(file);
  // The owner drops its pointer before the object is deleted below. An abandoned file was already
  // closed, so only its record is freed and 0 returned.
  closed->Owner->Closed(closed);
  int done = 0;
  if (closed->File != nullptr) {
    errno = 0;
    done = std::fclose(closed->File);
    if (done != 0) closed->Fail();
  }
  delete closed;
  return done;
}

// These calls are not tracked and return the system's own results.
int Stat(void*, const char* name, VSIStatBufL* status, int) { return ::stat64(name, status); }

int Unlink(void*, const char* name) { return ::unlink(name); }

int Rename(void*, const char* from, const char* to) { return ::rename(from, to); }

int MakeFolder(void*, const char* name, long mode) {
  return ::mkdir(name, static_cast<mode_t>(mode));
}

int RemoveFolder(void*, const char* name) { return ::rmdir(name); }

char** ReadFolder(void*, const char* name, int) {
  DIR* folder = ::opendir(name);
  if (folder == nullptr) return nullptr;
  CPLStringList names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view entryName = entry->d_name;
    if (entryName != "." && entryName != "..") names.AddString(entry->d_name);
  }
  ::closedir(folder);
  // The list leaves out "." and "..", and is null when the folder cannot be opened.
  return names.StealList();
}

}  // namespace

CheckedFiles::CheckedFiles() {
  VSIFilesystemPluginCallbacksStruct* callbacks = VSIAllocFilesystemPluginCallbacksStruct();
  // GDAL passes this pointer back as Open's first argument, which is how each file finds its
  // owner.
  callbacks->pUserData = this;
  callbacks->open = Open;
  callbacks->write = Write;
  callbacks->read = Read;
  callbacks->seek = Seek;
  callbacks->tell = Tell;
  callbacks->eof = Eof;
  callbacks->flush = Flush;
  callbacks->truncate = Truncate;
  callbacks->close = Close;
  callbacks->stat = Stat;
  callbacks->unlink = Unlink;
  callbacks->rename = Rename;
  callbacks->mkdir = MakeFolder;
  callbacks->rmdir = RemoveFolder;
  callbacks->read_dir = ReadFolder;
  // GDAL keeps a copy of the callbacks for the rest of the run.
  VSIInstallPluginHandler(Prefix, callbacks);
  VSIFreeFilesystemPluginCallbacksStruct(callbacks);
}

std::string CheckedFiles::GdalName(const fs::path& path) {
  return std::string(Prefix) + path.string();
}

void CheckedFiles::Watch(const fs::path& folder) {
  const std::lock_guard lock(mutex_);
  // Watching again resets the folder: its error returns to 0 and files opened earlier are no
  // longer listed.
  watched_[FolderKey(folder)] = {};
}

int CheckedFiles::Failure(const fs::path& folder) {
  const std::lock_guard lock(mutex_);
  const auto watched = watched_.find(FolderKey(folder));
  // An unwatched folder answers 0, the same as one without failure.
  return watched == watched_.end() ? 0 : watched->second.Error;
}

int CheckedFiles::Forget(const fs::path& folder) {
  const std::lock_guard lock(mutex_);
  const auto watched = watched_.find(FolderKey(folder));
  if (watched == watched_.end()) return 0;
  const int error = watched->second.Error;
  watched_.erase(watched);
  return error;
}

void CheckedFiles::Abandon(const fs::path& folder, const void* dataset) {
  const std::lock_guard lock(mutex_);
  // The dataset is kept even when the folder is not watched.
  abandoned_.push_back(dataset);
  const auto watched = watched_.find(FolderKey(folder));
  if (watched == watched_.end()) return;
  for (CheckedFile* file : watched->second.Open) {
    if (file->File != nullptr) std::fclose(file->File);
    file->File = nullptr;
  }
}

void CheckedFiles::Opened(CheckedFile* file) {
  const std::lock_guard lock(mutex_);
  const auto watched = watched_.find(file->Folder);
  // A file in an unwatched folder is never listed, so Abandon cannot reach it.
  if (watched != watched_.end()) watched->second.Open.push_back(file);
}

void CheckedFiles::Closed(CheckedFile* file) {
  const std::lock_guard lock(mutex_);
  const auto watched = watched_.find(file->Folder);
  if (watched == watched_.end()) return;
  std::erase(watched->second.Open, file);
}

void CheckedFiles::Record(const CheckedFile& file, int error) {
  const std::lock_guard lock(mutex_);
  const auto watched = watched_.find(file.Folder);
  // Only the first failure is kept; later ones are dropped until Watch or Forget.
  if (watched != watched_.end() && watched->second.Error == 0) watched->second.Error = error;
}

}  // namespace ostrel
