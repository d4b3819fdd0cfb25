/*
 * Runs a real engine inside a test, on a temporary data folder and a clock that moves only when
 * told to. YAML from the test is provided as content files, and inline pieces get numbered names
 * so that they don't replace one another. The time functions all come down to Step, which moves
 * the clock before the engine plays the frame.
 */
#include "support/Stage.h"

#include <cstdlib>
#include <filesystem>

#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Text.h"

namespace fathom {
namespace {

std::string MakeTemporaryFolder() {
  // mkdtemp overwrites the X's in place, so afterwards the string holds the real folder name.
  std::string path = std::filesystem::temp_directory_path() / "fathom-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
  return path;
}

// Rounds, since a division by 1/60 can land just beside a whole number: 0.5s is 30 frames.
int FramesIn(Seconds time) { return static_cast<int>(std::lround(time.count() / Stage::kFrame)); }

}  // namespace

Stage::Stage(uint64_t seed) : settings_{.seed = seed, .dataFolder = MakeTemporaryFolder()} { Restart(); }

Stage::~Stage() {
  // The engine has to be gone before the folder that it was given is deleted.
  Quit();
  std::error_code ignored;
  std::filesystem::remove_all(settings_.dataFolder, ignored);
}

// emplace destroys the old engine before it builds the new one, so two never exist together.
void Stage::Restart() { engine_.emplace(clock, settings_); }

void Stage::Write(const std::string& name, std::string yaml) { Content::Provide(name + ".yaml", std::move(yaml)); }

void Stage::Play(const std::string& roots) {
  const std::string name = fmt::format("inline{}", ++inlineFiles_);
  // The roots go into a file of their own, so the caller's YAML needs no indenting to fit under
  // "children".
  Write("scenes/" + name, fmt::format("children: !include roots/{}", name));
  Write("roots/" + name, roots);
  Scene::Load(name);
  Step();
}

Ref<Object> Stage::Spawn(std::string yaml) {
  const std::string path = fmt::format("templates/inline{}", ++inlineFiles_);
  Write(path, std::move(yaml));
  const Ref<Object> source = LoadTemplate(path);
  const Ref<Object> object = source->Clone();
  object->SetName(source->Name());
  return object;
}

void Stage::Step(int frames, Seconds each) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(each.count());
    engine_.value().Step();
  }
}

void Stage::Advance(Seconds time) { Step(FramesIn(time)); }

bool Stage::AdvanceUntil(const std::function<bool()>& done, Seconds limit) {
  // The condition is tested before the first frame and again after the last, so a limit of 30
  // frames allows 31 tests.
  for (int frames = FramesIn(limit); !done(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

Object& Stage::At(std::string_view path) const {
  Ref<Object> object = Scene::Find(path);
  // Hidden objects come second, so an active one of the same path wins.
  if (!object) object = Scene::Find(path, Hidden::kInclude);
  if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
  return *object;
}

}  // namespace fathom
