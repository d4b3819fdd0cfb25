#include <cstdio>

#include "devtools/LaunchInto.h"
#include "platform/host/Host.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: fathom_dev [scene]\n", stderr);
    return 2;
  }
  fathom::HostOptions options{.title = "Fathom", .dataFolderName = "fathom", .developerKeys = true};
  if (argc == 2) options.begin = [scene = argv[1]] { fathom::LaunchInto(scene); };
  return fathom::RunInWindow(options);
}
