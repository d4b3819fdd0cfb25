#include <cstdio>
#include <cstdlib>

#include "devtools/LaunchInto.h"
#include "devtools/RunReport.h"
#include "platform/content/Content.h"
#include "platform/host/Host.h"
#include "platform/scene/Scene.h"

namespace {

/// FATHOM_DEV_PLAY_SECONDS makes the run say how far it got and quit after that long where it was headed.
float PlaySeconds() {
  const char* given = std::getenv("FATHOM_DEV_PLAY_SECONDS");
  return given ? std::strtof(given, nullptr) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: fathom_dev [scene]\n", stderr);
    return 2;
  }
  fathom::HostOptions options{.title = "Fathom", .dataFolderName = "fathom", .developerKeys = true};
  const char* scene = argc == 2 ? argv[1] : nullptr;
  if (const float seconds = PlaySeconds(); seconds > 0 || scene) {
    options.begin = [scene, seconds] {
      if (seconds > 0) fathom::ReportRun(seconds, scene != nullptr);
      scene ? fathom::LaunchInto(scene) : fathom::Scene::Load(0);
    };
  }
  // FATHOM_DEV_READ_LIST names a file that gets, once the run ends however it ends, every content file it read.
  const char* readList = std::getenv("FATHOM_DEV_READ_LIST");
  if (readList) fathom::Content::RecordFilesRead();
  const int status = fathom::RunInWindow(options);
  if (readList && !fathom::WriteFilesRead(readList)) return EXIT_FAILURE;
  return status;
}
