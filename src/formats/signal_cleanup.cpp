#include "formats/signal_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace ostrel {

namespace {

constexpr int CleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// The names of the temporary files and folders that exist now. A signal
// handler can reach nothing but static storage, so this one table is shared
// by the process; a job has a handful at once, far fewer than it holds.
constexpr std::size_t CleanupSlots = 32;
std::atomic<const char*> PendingNames[CleanupSlots];
static_assert(std::atomic<const char*>::is_always_lock_free);

// Removes a work folder and the files in it with calls a signal handler may
// make. A work folder holds files only.
void RemoveFolder(const char* name) {
  const int folder = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    alignas(dirent64) char entries[4096];
    for (;;) {
      const ssize_t got = ::getdents64(folder, entries, sizeof entries);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        const char* entryName = entry->d_name;
        if (std::strcmp(entryName, ".") != 0 && std::strcmp(entryName, "..") != 0) {
          ::unlinkat(folder, entryName, 0);
        }
        at += entry->d_reclen;
      }
    }
    ::close(folder);
  }
  ::rmdir(name);
}

// A library loaded into the program (the GIS plugin) holds a table of its
// own: its handler runs the one it replaced, the program's, after its own.
using Handler = void (*)(int);
std::atomic<Handler> Replaced[NSIG];

extern "C" void RemovePendingAndEnd(int signal) {
  const int savedErrno = errno;
  for (std::atomic<const char*>& slot : PendingNames) {
    const char* name = slot.load();
    if (name != nullptr && ::unlink(name) != 0 && (errno == EISDIR || errno == EPERM)) {
      RemoveFolder(name);
    }
  }
  errno = savedErrno;
  if (const Handler replaced = Replaced[signal].load()) replaced(signal);
  // The handler was reset to the default action on entry: the program now
  // ends as the signal would have ended it.
  ::raise(signal);
}

}  // namespace

void CleanupRecord::Record(const std::string& path) {
  Forget();
  name_ = std::make_unique<char[]>(path.size() + 1);
  std::memcpy(name_.get(), path.c_str(), path.size() + 1);
  for (std::size_t slot = 0; slot < CleanupSlots; ++slot) {
    const char* empty = nullptr;
    if (PendingNames[slot].compare_exchange_strong(empty, name_.get())) {
      slot_ = static_cast<int>(slot);
      return;
    }
  }
}

void CleanupRecord::Forget() {
  if (slot_ >= 0) PendingNames[slot_].store(nullptr);
  slot_ = -1;
  name_.reset();
}

SignalsHeld::SignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : CleanupSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void RemoveStagedFilesOnSignals() {
  for (int signal : CleanupSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    const bool chained = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler != SIG_DFL &&
                         current.sa_handler != RemovePendingAndEnd;
    if (chained) Replaced[signal].store(current.sa_handler);
    struct sigaction action {};
    action.sa_handler = RemovePendingAndEnd;
    sigemptyset(&action.sa_mask);
    for (int other : CleanupSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace ostrel
