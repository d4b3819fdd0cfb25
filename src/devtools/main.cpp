#include <cstdio>

#include "platform/host/Host.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: fathom_dev [scene]\n", stderr);
    return 2;
  }
  return fathom::RunInWindow(
      {.title = "Fathom", .dataFolderName = "fathom", .firstScene = argc == 2 ? argv[1] : "", .developerKeys = true});
}
