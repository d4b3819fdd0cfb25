#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace fathom {

struct SceneInfo {
  int index = -1;  // its place in content/tables/scenes.yaml; -1 when it isn't listed
  std::string name;
};

/// The scene that is playing: loading the next one, and finding what is in it.
class Scene {
 public:
  /// The call returns first. At the start of the next frame the old scene is destroyed, `Unloaded` is emitted, the
  /// new scene is created and enabled, and `Loaded` is emitted; only then does it start. Of several requests in a
  /// frame the last holds. A scene with a mistake in it emits `Failed` while the old one still plays. If a listener
  /// asks for another scene, the mistake is logged and that one loads next; if none does, the mistake is thrown from
  /// the frame, since the program can't go on.
  static void Load(int index);
  /// Loads content/scenes/`name`.yaml.
  static void Load(std::string name);

  /// None until a scene has loaded.
  static const std::optional<SceneInfo>& Current();
  static Signal<const SceneInfo&>& Loaded();
  static Signal<const SceneInfo&>& Unloaded();
  static Signal<const SceneInfo&>& Failed();

  /// A step of every load, between building the scene and entering it: a check that the scene holds what the game
  /// needs of it, or the loading of what every scene leans on. A `ContentError` from it fails the load, as a mistake in
  /// the scene's own files does. Steps are added before `main`, and run in no set order.
  using Check = void (*)(const SceneInfo& scene, const Object& built);
  static bool AddCheck(Check check);

  /// The number of scenes in content/tables/scenes.yaml.
  static int Count();

  /// The first active object of that name, at any depth. A path ("UIHUD/Root") goes on from such an object.
  static Ref<Object> Find(std::string_view nameOrPath, Hidden hidden = Hidden::kSkip);
  /// Active objects only.
  static Ref<Object> FindByTag(std::string_view tag);
  static std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

  template <class T>
  static Ref<T> FindComponent(Hidden hidden = Hidden::kSkip) {
    return Top().FindBelow<T>(hidden);
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents(Hidden hidden = Hidden::kSkip) {
    return Top().FindAllBelow<T>(hidden);
  }

  static std::vector<Ref<Object>> Roots() { return Top().Children(); }

 private:
  friend class Engine;

  static const Object& Top();
  static void CompleteLoad();
};

}  // namespace fathom
