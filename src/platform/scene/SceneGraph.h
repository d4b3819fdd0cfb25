#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

/// Owns every object and runs the components' hooks in their order. Game code reaches it only through `Object`,
/// `Component` and `Scene`. Nothing is freed outside `DestroyDoomed`, which is what makes plain pointers safe here.
class SceneGraph {
 public:
  SceneGraph();

  /// The unseen parent of the live roots.
  Object& Top() { return *top_; }
  /// The unseen, inactive parent of templates and of scenes that are being built.
  Object& Shelf() { return *shelf_; }

  /// Makes the children of a built scene live roots, and wakes them together.
  void Enter(Object& scene);

  /// Runs the hooks that a changed flag or parent calls for.
  void Reconcile(Object& object);
  void Reconcile(Component& component);
  /// Creates those that are new, then enables those that are still active.
  void Wake(const std::vector<Component*>& components);

  void RunStarts();
  void RunPhysicsUpdates();
  void RunFrameUpdates();
  void RunLateUpdates();
  void Unlist(Component& component, Component::Pass pass);

  void Doom(Object& object, float delay = 0);
  void Doom(Component& component);
  void AdvanceDelayedDooms(float delta);
  void DestroyDoomed();
  /// Destroys every root that isn't persistent, and any that their hooks leave behind.
  void DestroyScene();
  /// Frees at once a tree on the shelf that could not be finished. None of its hooks has run, and only Refs reach it.
  void Discard(Object& unfinished);

  void AnnouncePause(bool paused);
  /// Announces the quit, then destroys everything.
  void Shutdown();

 private:
  struct DelayedDoom {
    Ref<Object> object;
    float remaining;
  };

  static void Propagate(Object& object, std::vector<Component*>& affected);
  void RunPass(Component::Pass pass, void (Component::*hook)());
  std::vector<Component*> CreatedComponents() const;
  static std::vector<Component*> MarkDying(const std::vector<Object*>& trees, std::vector<Object*>& marked);
  static void Free(const std::vector<Object*>& objects, const std::vector<Component*>& components);

  std::unique_ptr<Object> shelf_;
  std::unique_ptr<Object> top_;
  std::vector<Component*> passes_[Component::kPassCount];  // in the order enabled; null where one has left
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<DelayedDoom> delayedDooms_;
};

}  // namespace fathom
