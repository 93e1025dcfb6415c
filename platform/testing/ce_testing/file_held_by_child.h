// For tests: a second process that holds a device file open until told to let go.
#pragma once

#include <ce/file.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace ce::testing {

class FileHeldByChild {
 public:
  // Forks a child that opens `path` with CreateFileW (OPEN_ALWAYS) and keeps it open.
  FileHeldByChild(const WCHAR* path, DWORD access, DWORD share_mode) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) std::abort();
    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      HANDLE h = CreateFileW(path, access, share_mode, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      char status = h == INVALID_HANDLE_VALUE ? '0' : '1';
      if (write(ready[1], &status, 1) != 1) _exit(2);
      char ignored;
      while (read(release[0], &ignored, 1) > 0) {
      }
      _exit(0);  // the open file goes with the process
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    // Wait for the child's answer, with a time-out in case it never comes.
    pollfd p{ready[0], POLLIN, 0};
    char status = 0;
    if (poll(&p, 1, 10000) == 1 && read(ready[0], &status, 1) == 1) opened_ = status == '1';
    close(ready[0]);
  }
  ~FileHeldByChild() { Release(); }
  FileHeldByChild(const FileHeldByChild&) = delete;
  FileHeldByChild& operator=(const FileHeldByChild&) = delete;

  bool opened() const { return opened_; }

  // Lets the child close the file and end, and waits until it has.
  void Release() {
    if (pid_ <= 0) return;
    close(release_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int release_ = -1;
  bool opened_ = false;
};

}  // namespace ce::testing
