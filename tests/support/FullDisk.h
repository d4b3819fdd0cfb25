#pragma once

#include <sys/resource.h>

#include <csignal>

namespace fathom {

/// While it lives, no file that this process writes can grow, and each write fails as it would on a full disk.
class FullDisk {
 public:
  FullDisk() : handling_(std::signal(SIGXFSZ, SIG_IGN)) {  // or the first write would end the process
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handling_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*const handling_)(int);
  rlimit before_{};
};

}  // namespace fathom
