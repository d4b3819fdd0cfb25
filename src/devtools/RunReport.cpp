/*
 * Logs how far a run got, each line under one prefix, and ends the run with a countdown that
 * starts over wherever the run settles. ReportRun makes the quitter and its event handlers share
 * it, so it lives as long as they do. The file-level weak pointer only lets ReportStartRefused
 * reach that same quitter; when no run is being reported, that call does nothing.
 */
#include "devtools/RunReport.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace fathom {
namespace {

constexpr char kPrefix[] = "fathom_dev:";

/// Quits that long after the last place the run settled in.
class Quitter {
 public:
  explicit Quitter(float seconds) : seconds_(seconds) {}

  void Restart() {
    // The old countdown has to go first, or it would still end the run: with 5 seconds, a restart
    // at second 3 quits at second 8.
    waiting_.Kill();
    waiting_ = Tween::After(Owner::TheEngine(), seconds_, [seconds = seconds_] {
                 const auto& scene = Scene::Current();
                 Log::Info("{} quits after {} s in {}", kPrefix, seconds, scene ? scene->name : "no scene");
                 Engine::RequestQuit();
               }).RealTime();
  }

 private:
  float seconds_;
  TweenHandle waiting_;
};

/// The quitter of the run that is being reported, if one is.
std::weak_ptr<Quitter> reported;

}  // namespace

void ReportRun(float seconds, bool intoLevel) {
  const auto quitter = std::make_shared<Quitter>(seconds);
  reported = quitter;
  Scene::Loaded().Connect(Owner::TheEngine(), [quitter](const SceneInfo& scene) {
    Log::Info("{} entered {}", kPrefix, scene.name);
    if (scene.index > GameSceneManager::StartSceneIndex) quitter->Restart();
  });
  Scene::Failed().Connect(Owner::TheEngine(),
                          [](const SceneInfo& scene) { Log::Info("{} could not build {}", kPrefix, scene.name); });
  EventManager::Register<E_UpdateGameFinished>([quitter, intoLevel](const E_UpdateGameFinished&) {
    Log::Info("{} lobby open", kPrefix);
    if (!intoLevel) quitter->Restart();
  });
}

void ReportStartRefused() {
  const std::shared_ptr<Quitter> quitter = reported.lock();
  if (!quitter) return;
  Log::Info("{} lobby open", kPrefix);
  quitter->Restart();
}

bool WriteFilesRead(const char* path) {
  std::ofstream list(path);
  for (const std::string& file : Content::FilesRead()) list << file << '\n';
  // Closing writes out what is still buffered, so the check after it also catches a write that
  // fails only at the end.
  list.close();
  if (list) return true;
  std::fprintf(stderr, "%s could not write the files read to %s\n", kPrefix, path);
  return false;
}

}  // namespace fathom
