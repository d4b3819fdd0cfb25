/*
 * Decides when components' hooks run and when objects are freed. A changed flag or parent goes
 * through `Propagate`, which collects the affected components before any hook runs; `Wake` or
 * `Reconcile` then creates, enables or disables them and keeps the pass lists in step. Destruction
 * is queued by `Doom` and carried out by `DestroyDoomed`, which runs the hooks until no new
 * component turns up and only then frees memory. Hooks may call back into this class, so state is
 * set before a hook is called.
 */
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Owner.h"

namespace fathom {

// The active flag of the top is what lets live roots be active; the shelf's stays off, and so does
// all that hangs under it.
SceneGraph::SceneGraph() : shelf_(new Object("")), top_(new Object("")) { top_->active_ = true; }

void SceneGraph::Enter(Object& scene) {
  std::vector<Component*> woken;
  for (const Ref<Object>& root : scene.Children()) {
    root->MoveUnder(*top_, Keep::kLocalPose);
    Propagate(*root, woken);
  }
  scene.Detach();
  // All roots are woken together, so a creation hook finds the whole scene in place.
  Wake(woken);
}

void SceneGraph::Propagate(Object& object, std::vector<Component*>& affected) {
  const bool active = object.activeSelf_ && object.parent_->active_ && !object.dying_;
  // If this object's state stands, nothing below it can change either. A child switched off by its
  // own flag thus shields its branch when its parent goes on or off.
  if (object.active_ == active) return;
  object.active_ = active;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (const auto& child : object.children_) Propagate(*child, affected);
}

void SceneGraph::Reconcile(Object& object) {
  std::vector<Component*> affected;
  Propagate(object, affected);
  if (object.active_) return Wake(affected);
  for (Component* component : affected) {
    if (component->created_) Reconcile(*component);
  }
}

void SceneGraph::Wake(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // Marked before the hook runs, so a nested wake can't create the component twice.
    if (std::exchange(component->created_, true)) continue;
    if (component->IsActiveAndEnabled()) component->wakefulness_ = Component::Wakefulness::kWaking;
    Guarded(component, [&] { component->OnCreated(); });
  }
  // A second loop, so that every creation hook in the group has run before this loop enables the
  // first component. The state is worked out again, as a hook may have switched something off.
  for (Component* component : components) Reconcile(*component);
}

void SceneGraph::Reconcile(Component& component) {
  using enum Component::Wakefulness;
  const auto wanted = component.IsActiveAndEnabled() ? kAwake : kAsleep;
  if (std::exchange(component.wakefulness_, wanted) == wanted) return;

  for (const auto pass : {Component::kPhysicsPass, Component::kFramePass, Component::kLatePass}) {
    // Leaving first, even when waking, keeps a component from holding two slots in one pass.
    Unlist(component, pass);
    if (wanted == kAsleep || component.skipsPass_[pass]) continue;
    component.placeInPass_[pass] = static_cast<int>(passes_[pass].size());
    passes_[pass].push_back(&component);
  }
  if (wanted == kAwake && !component.started_) unstarted_.push_back(&component);
  Guarded(&component, [&] { wanted == kAwake ? component.OnEnabled() : component.OnDisabled(); });
}

void SceneGraph::Unlist(Component& component, Component::Pass pass) {
  const int place = std::exchange(component.placeInPass_[pass], Component::kUnlisted);
  // The slot is emptied rather than erased, so other components' places stay right and a pass now
  // walking the list skips nobody.
  if (place != Component::kUnlisted) passes_[pass][place] = nullptr;
}

void SceneGraph::RunStarts() {
  // The size is read anew each turn, so components enabled by a start hook are started in this
  // same call.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // One that fell asleep before its start is dropped here, and is listed again when it is next
    // enabled. A component listed twice is started once.
    if (!component || component->started_ || component->wakefulness_ != Component::Wakefulness::kAwake) continue;
    component->started_ = true;
    Guarded(component, [&] { component->OnStarted(); });
  }
  unstarted_.clear();
}

void SceneGraph::RunPhysicsUpdates() { RunPass(Component::kPhysicsPass, &Component::OnPhysicsUpdate); }
void SceneGraph::RunFrameUpdates() { RunPass(Component::kFramePass, &Component::OnFrameUpdate); }
void SceneGraph::RunLateUpdates() { RunPass(Component::kLatePass, &Component::OnLateFrameUpdate); }

void SceneGraph::RunPass(Component::Pass pass, void (Component::*hook)()) {
  RunStarts();
  std::vector<Component*>& members = passes_[pass];
  if (std::erase(members, nullptr) > 0) {
    // Places must follow the compaction. From A, null, C, the list becomes A, C, and C's place
    // goes from 2 to 1; with the old place, `Unlist` would write past the end.
    for (size_t i = 0; i < members.size(); ++i) members[i]->placeInPass_[pass] = static_cast<int>(i);
  }
  // Those that are enabled during the pass join at the end, and wait for the next one.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    Component* component = members[i];
    if (!component) continue;
    try {
      (component->*hook)();
    } catch (const std::exception& error) {
      detail::ReportEscape(component, error);
    }
  }
}

void SceneGraph::Doom(Object& object, float delay) {
  if (object.IsWithin(*shelf_)) return Log::Error("{} is a template, and can't be destroyed", object.Path());
  // The wait is held by a Ref, as something else may destroy the object before the time is up.
  if (delay > 0) return delayedDooms_.push_back({&object, delay});
  doomedObjects_.push_back(&object);
}

void SceneGraph::Doom(Component& component) { doomedComponents_.push_back(&component); }

void SceneGraph::DestroyScene() {
  const auto isOfScene = [](const std::unique_ptr<Object>& root) { return !root->persistent_; };
  // The first round also carries out destructions already queued, even if no scene root is left.
  do {
    for (const auto& root : top_->children_) {
      if (isOfScene(root)) Doom(*root);
    }
    DestroyDoomed();
  } while (std::ranges::any_of(top_->children_, isOfScene));
}

void SceneGraph::Discard(Object& unfinished) {
  std::vector<Object*> objects;
  const std::vector<Component*> components = MarkDying({&unfinished}, objects);
  Free(objects, components);
}

void SceneGraph::AdvanceDelayedDooms(float delta) {
  for (DelayedDoom& doom : delayedDooms_) {
    doom.remaining -= delta;
    // With a delay of 0.5 and steps of 0.2, the remainder goes 0.3, 0.1, -0.1, so the third call
    // dooms the object.
    if (doom.remaining <= 0) doomedObjects_.push_back(doom.object);
  }
  std::erase_if(delayedDooms_, [](const DelayedDoom& doom) { return doom.remaining <= 0 || !doom.object; });
}

void SceneGraph::DestroyDoomed() {
  std::vector<Object*> trees;
  std::vector<Object*> objects;
  std::vector<Component*> components;
  size_t farewelled = 0;

  // Hooks may doom more, or move things into and out of the dying trees, so this goes on until it all stands still.
  for (;;) {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
      // The queue is swapped out, so a hook that dooms more fills a fresh one, which the outer
      // loop then takes up.
      for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
        if (!object || std::exchange(object->dying_, true)) continue;
        trees.push_back(object.Get());
        objects.push_back(object.Get());
        // With `dying_` set, this switches the whole tree off, and its disable hooks run while it
        // is still complete.
        Reconcile(*object);
      }
      for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (!component || std::exchange(component->dying_, true)) continue;
        components.push_back(component.Get());
        if (component->created_) Reconcile(*component);
      }
    }
    for (Component* component : MarkDying(trees, objects)) components.push_back(component);
    // Only components past this mark are new. If three have been handled and a hook adds a fourth
    // to a dying object, the next round visits index 3 alone.
    if (farewelled == components.size()) break;
    for (; farewelled < components.size(); ++farewelled) {
      Component* component = components[farewelled];
      if (component->created_) Guarded(component, [&] { component->OnDestroyed(); });
    }
    // The next round searches from every marked object, so one that a hook moved out of its tree
    // is still covered, with anything hung under it.
    trees = objects;
  }
  Free(objects, components);
}

std::vector<Component*> SceneGraph::MarkDying(const std::vector<Object*>& trees, std::vector<Object*>& marked) {
  std::vector<Component*> components;
  for (const Object* tree : trees) {
    tree->Search(Hidden::kInclude, [&](Object& object) {
      // Objects already marked aren't reported again, but the search still goes below them, where
      // something new may hang.
      if (!std::exchange(object.dying_, true)) marked.push_back(&object);
      for (const auto& component : object.components_) {
        if (!std::exchange(component->dying_, true)) components.push_back(component.get());
      }
      return false;
    });
  }
  return components;
}

void SceneGraph::Free(const std::vector<Object*>& objects, const std::vector<Component*>& components) {
  // Everything expires before the first destructor runs, so no destructor runs while part of the
  // group has yet to expire.
  for (Component* component : components) component->Expire();
  for (Object* object : objects) object->Expire();
  for (Component* component : components) {
    auto& siblings = component->object_->components_;
    const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Held until the end of the turn, so the destructor runs when the vector is in order again.
    const std::unique_ptr<Component> freed = std::move(*place);
    siblings.erase(place);
  }
  std::vector<std::unique_ptr<Object>> freed;
  for (Object* object : objects) {
    // Only the top of each dying branch is detached; the rest is freed with it. The branches are
    // kept until the loop ends, because later objects still read their parent's flag.
    if (!object->parent_->dying_) freed.push_back(object->Detach());
  }
}

// The list is complete before the callers run any hook, so hooks that change the tree can't
// disturb the search.
std::vector<Component*> SceneGraph::CreatedComponents() const {
  std::vector<Component*> created;
  for (const Ref<Component>& component : top_->FindAllBelow<Component>(Hidden::kInclude)) {
    if (component->created_) created.push_back(component.Get());
  }
  return created;
}

void SceneGraph::AnnouncePause(bool paused) {
  for (Component* component : CreatedComponents()) Guarded(component, [&] { component->OnAppPause(paused); });
}

void SceneGraph::Shutdown() {
  for (Component* component : CreatedComponents()) Guarded(component, [&] { component->OnAppQuit(); });
  while (top_->ChildCount() > 0) {
    // Persistent roots go too. The outer loop repeats for roots that destruction hooks leave
    // behind.
    for (const auto& root : top_->children_) Doom(*root);
    DestroyDoomed();
  }
  shelf_->children_.clear();
}

}  // namespace fathom
