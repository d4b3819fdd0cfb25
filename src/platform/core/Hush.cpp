/*
 * Swaps descriptor 2 itself, so output from C libraries is silenced too.
 */
#include "platform/core/Hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace fathom {

Hush::Hush() : stream_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  // Without a copy to restore, the stream stays untouched.
  const int nowhere = stream_ < 0 ? -1 : open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

Hush::~Hush() {
  if (stream_ < 0) return;
  dup2(stream_, STDERR_FILENO);
  close(stream_);
}

}  // namespace fathom
