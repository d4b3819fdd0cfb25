/*
 * Turns a request for a scene into the scene that is playing, and searches the live tree. `Load`
 * only stores the request in the shared state; `CompleteLoad` later takes it out, builds the scene
 * aside, and replaces the old one only if building and all checks succeed. The searches start at
 * the unseen parent of the live roots.
 */
#include "platform/scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "platform/content/Codec.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/content/TreeBuilder.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneGraph.h"

namespace fathom {
namespace {

std::vector<std::string> SceneNames() {
  const Node& table = Content::Document("tables/scenes");
  // The order of the table matters, since `Load` uses a position in this list as the scene's
  // index.
  auto names = ValueOf<std::vector<std::string>>(table);
  if (names.empty()) table.Fail("there are no scenes");
  // A scene is loaded by its place in the table, so one listed twice moves every scene after it.
  std::set<std::string, std::less<>> listed;
  for (const Node& name : table.Items()) {
    const std::string file = "scenes/" + name.Text() + ".yaml";
    if (!Content::Exists(file)) name.Fail("there is no content/" + file);
    if (!listed.insert(name.Text()).second) name.Fail(fmt::format("scene \"{}\" is listed twice", name.Text()));
  }
  return names;
}

/// Filled before `main` and constant afterwards.
std::vector<Scene::Check>& Checks() {
  // A local static is constructed on the first call, so `AddCheck` can be used by initializers in
  // other files, whatever order they run in.
  static std::vector<Scene::Check> checks;
  return checks;
}

struct SceneState {
  std::vector<std::string> names = SceneNames();
  std::optional<SceneInfo> current;
  std::optional<SceneInfo> requested;
  Signal<const SceneInfo&> loaded;
  Signal<const SceneInfo&> unloaded;
  Signal<const SceneInfo&> failed;
};

Ref<Object> Build(const SceneInfo& scene) {
  const std::string path = "scenes/" + scene.name;
  const TemplatesOnTrial trial;
  TreeBuilder builder(path, TreeBuilder::Built::kScene);
  // `SceneGraph::Enter` moves only the children and then frees this root, so components on it
  // would be lost.
  if (!builder.Root()->Components().empty()) Content::Document(path).Fail("a scene has only children, no components");
  builder.ReadFields();
  try {
    for (const Scene::Check check : Checks()) check(scene, *builder.Root());
  } catch (...) {
    // The built tree still hangs on the shelf, so it is freed here. The rethrow keeps the error's
    // type, which `CompleteLoad` needs to recognize a `ContentError`.
    Global<SceneGraph>().Discard(*builder.Root());
    throw;
  }
  return builder.Root();
}

/// Like `FindChild`, but it passes over a hidden object to a namesake that is showing.
Ref<Object> FindActiveChild(const Object& holder, std::string_view path) {
  const size_t slash = path.find('/');
  for (int i = 0; i < holder.ChildCount(); ++i) {
    const Ref<Object> child = holder.Child(i);
    if (!child->IsActive() || child->Name() != path.substr(0, slash)) continue;
    if (const Ref<Object> found = slash == path.npos ? child : FindActiveChild(*child, path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

}  // namespace

void Scene::Load(int index) {
  SceneState& state = Global<SceneState>();
  // A bad index leaves an earlier request standing.
  if (index < 0 || index >= std::ssize(state.names)) return Log::Error("there is no scene {}", index);
  state.requested = {index, state.names[index]};
}

void Scene::Load(std::string name) {
  SceneState& state = Global<SceneState>();
  const auto listed = std::ranges::find(state.names, name);
  // An unlisted name is still requested, with index -1, and is built from its file like any other.
  const int index = listed == state.names.end() ? -1 : static_cast<int>(listed - state.names.begin());
  state.requested = {index, std::move(name)};
}

void Scene::CompleteLoad() {
  SceneState& state = Global<SceneState>();
  // Taking the request out first means that one found afterwards was made by a listener or hook
  // during this load. The local copy also stays intact when that happens.
  const std::optional<SceneInfo> next = std::exchange(state.requested, std::nullopt);
  if (!next) return;
  Ref<Object> built;
  try {
    built = Build(*next);
  } catch (const ContentError& error) {
    state.failed.Emit(*next);
    if (!state.requested) throw;  // nothing can take its place
    return Log::Error("{}", error.what());
  }

  SceneGraph& graph = Global<SceneGraph>();
  // Nothing of the old scene is touched before this point, so a failed build leaves it playing.
  graph.DestroyScene();
  if (state.current) state.unloaded.Emit(*state.current);
  // Set before `Enter`, so that creation and enable hooks already see the new scene as the current
  // one.
  state.current = next;
  graph.Enter(*built);
  state.loaded.Emit(*next);
}

bool Scene::AddCheck(Check check) {
  Checks().push_back(check);
  return true;
}

int Scene::Count() { return static_cast<int>(Global<SceneState>().names.size()); }

const std::optional<SceneInfo>& Scene::Current() { return Global<SceneState>().current; }
Signal<const SceneInfo&>& Scene::Loaded() { return Global<SceneState>().loaded; }
Signal<const SceneInfo&>& Scene::Unloaded() { return Global<SceneState>().unloaded; }
Signal<const SceneInfo&>& Scene::Failed() { return Global<SceneState>().failed; }
const Object& Scene::Top() { return Global<SceneGraph>().Top(); }

Ref<Object> Scene::Find(std::string_view nameOrPath, Hidden hidden) {
  // `FindChild` takes an empty path to mean the object itself, which here would hand out the
  // unseen top.
  if (nameOrPath.empty()) return nullptr;
  Ref<Object> found;
  Top().Search(hidden, [&](const Object& object) {
    // Each visited object is asked for a matching child, so nearer matches can win. With roots A
    // and B, and another B under A, "B" gives the root.
    found = hidden == Hidden::kInclude ? object.FindChild(nameOrPath) : FindActiveChild(object, nameOrPath);
    return static_cast<bool>(found);
  });
  return found;
}

Ref<Object> Scene::FindByTag(std::string_view tag) {
  Ref<Object> found;
  Top().Search(Hidden::kSkip, [&](Object& object) {
    // An object being destroyed keeps its own flag on, so the search can still reach it;
    // `IsActive` leaves it out.
    if (!tag.empty() && object.Tag() == tag && object.IsActive()) found = &object;
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<Object>> Scene::FindAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  Top().Search(Hidden::kSkip, [&](Object& object) {
    if (!tag.empty() && object.Tag() == tag && object.IsActive()) found.push_back(&object);
    return false;
  });
  return found;
}

}  // namespace fathom
