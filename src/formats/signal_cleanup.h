#pragma once

#include <signal.h>

#include <memory>
#include <string>

namespace ostrel {

// The temporary files and work folders of a job, recorded where the cleanup
// signals (SIGINT, SIGTERM, SIGHUP, SIGXFSZ) find them: a signal removes each
// one that is recorded (a folder with the files in it) before the program
// ends as the signal would end it.
class CleanupRecord {
 public:
  CleanupRecord() = default;
  ~CleanupRecord() { Forget(); }
  CleanupRecord(const CleanupRecord&) = delete;
  CleanupRecord& operator=(const CleanupRecord&) = delete;

  // Records `path`; call it with the signals held, right after making it.
  void Record(const std::string& path);
  // Forgets the name; call it with the signals held, right after it is gone
  // or has been put in place.
  void Forget();

 private:
  int slot_ = -1;
  std::unique_ptr<char[]> name_;
};

// Holds the cleanup signals back for its lifetime: while a temporary file is
// made or removed and recorded or forgotten, so that none is ever left
// unrecorded, and while a set of files is put in place, so that the visible
// set is always whole.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Makes the cleanup signals remove every recorded temporary file and work
// folder before the program ends as the signal would end it. A signal the
// program was started with ignored stays ignored.
void RemoveStagedFilesOnSignals();

}  // namespace ostrel
