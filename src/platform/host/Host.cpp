#include "platform/host/Host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/scene/Scene.h"

namespace fathom {
namespace {

std::string UserDataFolder() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return folder;
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share";
  throw std::runtime_error("there is nowhere to keep the save: neither XDG_DATA_HOME nor HOME is set");
}

void RequireContent() {
  for (const std::string& folder : EngineSettings::ContentBesideProgram()) {
    if (!std::filesystem::is_directory(folder))
      throw std::runtime_error("its content is missing: there is no " + folder);
  }
}

/// Holds the frames to the game's target rate. A frame that ran late isn't made up for.
class FramePacer {
 public:
  void AwaitNextFrame() {
    if (Time::TargetFrameRate() <= 0) return;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
    due_ = std::max(due_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::steady_clock::time_point due_;
};

void Play(const HostOptions& options) {
  RequireContent();
  Window window(options.title.c_str());  // outlives the engine, whose textures and meshes are in its context
  const SystemClock clock;
  Engine engine(clock, {.seed = std::random_device()(), .dataFolder = UserDataFolder() + "/" + options.dataFolderName});
  Global<Mixer>().OpenDevice();
  Input::SetDeveloperKeysLive(options.developerKeys);
  // The lobby has no colliders, but a mistake in which layers meet should stop the start, not a frame of a level.
  Global<LayerMatrix>();

  options.begin ? options.begin() : Scene::Load(0);
  for (FramePacer pacer; !Engine::QuitRequested(); pacer.AwaitNextFrame()) {
    window.PumpEvents(engine);
    engine.Step();
    if (!Scene::Current()) throw std::runtime_error("the first scene could not be loaded");
    window.Present();
  }
}

}  // namespace

int RunInWindow(const HostOptions& options) {
  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s can't run: %s\n", options.title.c_str(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace fathom
