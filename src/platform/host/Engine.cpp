/*
 * Prepares the global state for a run, advances it one frame at a time and tears it down. Step
 * sets the order in which the subsystems run: time and input, owed physics steps, frame updates,
 * tweens, animators, late updates, and finally destruction, layout and sound. Moving a stage
 * changes which results of the same frame the others see.
 */
#include "platform/host/Engine.h"

#include <filesystem>

#include "platform/animation/AnimatorRunner.h"
#include "platform/audio/Mixer.h"
#include "platform/content/Content.h"
#include "platform/core/Global.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGraph.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Interface.h"

namespace fathom {
namespace {
struct EngineState {
  EngineSettings settings;
  bool quitRequested = false;
};
}  // namespace

std::vector<std::string> EngineSettings::ContentBesideProgram() {
  // The link names the running binary, so the folders don't depend on the working directory. It
  // exists on Linux, and read_symlink throws if it can't be read.
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {folder / "content", folder / "assets"};
}

Engine::Engine(const Clock& clock, EngineSettings settings) {
  // Comes first, since the lines below store the clock, the seed and the settings in globals that
  // a reset would wipe.
  ResetGlobals();
  Global<Time>().Start(clock);
  Random::Seed(settings.seed);
  Content::SetFolders(settings.contentFolders);
  // Moved last, because the lines above still read from settings.
  Global<EngineState>().settings = std::move(settings);
}

Engine::~Engine() {
  // Runs before the reset, while the scene's objects can still reach the other globals.
  Global<SceneGraph>().Shutdown();
  ResetGlobals();
}

void Engine::Step() {
  Time& time = Global<Time>();
  SceneGraph& graph = Global<SceneGraph>();
  PhysicsWorld& physics = Global<PhysicsWorld>();

  time.BeginFrame();
  Input::BeginFrame();
  graph.AdvanceDelayedDooms(Time::Delta());  // first, so that no delay is charged for time before it began
  Scene::CompleteLoad();
  graph.RunStarts();
  Global<Interface>().RouteInput();

  // At scale 1 a frame runs from 0 to 13 steps: at most 0.25 s of new time, plus a remainder of
  // less than one 0.02 s step.
  while (time.NextPhysicsStep()) {
    physics.PrepareStep();
    graph.RunPhysicsUpdates();
    physics.Step();
  }
  // By now less than one step is owed, which is what keeps PhysicsBlend within its range.
  physics.Interpolate();

  graph.RunFrameUpdates();
  Global<TweenRunner>().Step();

  // A second round, so that starts that came due during the updates and tweens run before the
  // animators and late updates.
  graph.RunStarts();
  Global<AnimatorRunner>().Step();

  graph.RunLateUpdates();

  graph.DestroyDoomed();
  Global<Interface>().LayOut();

  Global<Mixer>().Step();
}

void Engine::AnnouncePause(bool paused) { Global<SceneGraph>().AnnouncePause(paused); }

const EngineSettings& Engine::Settings() { return Global<EngineState>().settings; }
void Engine::RequestQuit() { Global<EngineState>().quitRequested = true; }
bool Engine::QuitRequested() { return Global<EngineState>().quitRequested; }

}  // namespace fathom
