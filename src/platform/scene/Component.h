#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenHandle.h"

namespace fathom {

template <class T>
class Schema;

/// One aspect of an object: a body, a renderer, a fish's appetite. The engine drives it through its hooks, any of
/// which may hide, re-parent, clone or destroy anything. An exception from a hook is logged, and the frame goes on.
class Component : public Referable {
 public:
  /// Lists `enabled`, which content can give for every component whether or not its class takes in this base.
  static void DescribeCommon(Schema<Component>& schema);

  /// Not yet available in the constructor: use `OnCreated`.
  Object& GetObject() const { return *object_; }
  std::string DebugName() const override;

  /// Its own flag.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsActiveAndEnabled() const { return enabled_ && !dying_ && object_->IsActive(); }

  /// Removes this component alone from its object, at the end of the frame.
  void DestroyComponent();

  /// Calls back once, after `seconds` of game time and in the next frame at the earliest. This component owns the call.
  TweenHandle After(float seconds, std::function<void()> callback);

 protected:
  /// At the object's first activation, even if this is disabled, once its whole tree exists with its authored fields.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before its first update of any kind.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// Only if it was created. Every `Ref` is still good.
  virtual void OnDestroyed() {}
  /// Before the disable and destroy hooks of an orderly quit.
  virtual void OnAppQuit() {}
  virtual void OnAppPause(bool /*paused*/) {}

  /// For the platform's own components, created or not, active or not: the component has its fields and its object has
  /// a parent, after a load, a clone, an `Add` or a change of parent. Parents hear it before their children.
  virtual void OnAttached(Keep) {}

  // For the platform's own components, once created. They should only take note: the tree may be in mid-change.

  /// The object's world pose has changed. It isn't told again until someone has read that pose. A class that doesn't
  /// override this isn't asked again.
  virtual void OnPoseChanged() { deafToPose_ = true; }
  /// The object has a new parent, or a new place among its siblings.
  virtual void OnParentChanged() {}
  /// The object, or one above it, has a new parent.
  virtual void OnAncestryChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Object;
  friend class SceneGraph;

  enum Pass : uint8_t { kPhysicsPass, kFramePass, kLatePass, kPassCount };
  enum class Wakefulness : uint8_t { kAsleep, kWaking, kAwake };  // waking: created while active, not yet enabled
  static constexpr int kUnlisted = -1;

  // A class that doesn't override one of these drops out of that pass at the first call, and costs nothing from then
  // on. They are private so that no override can call them.
  virtual void OnPhysicsUpdate() { LeavePass(kPhysicsPass); }
  virtual void OnFrameUpdate() { LeavePass(kFramePass); }
  virtual void OnLateFrameUpdate() { LeavePass(kLatePass); }

  void LeavePass(Pass pass);

  Object* object_ = nullptr;
  int placeInPass_[kPassCount] = {kUnlisted, kUnlisted, kUnlisted};
  bool skipsPass_[kPassCount] = {};
  Wakefulness wakefulness_ = Wakefulness::kAsleep;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool deafToPose_ = false;
};

template <class T>
Ref<T> Object::Find() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::FindAbove() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (const Ref<T> found = object->Find<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::FindBelow(Hidden hidden) const {
  Ref<T> found;
  Search(hidden, [&](const Object& object) { return static_cast<bool>(found = object.Find<T>()); });
  return found;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
}

template <class T>
std::vector<Ref<T>> Object::FindAll() const {
  std::vector<Ref<T>> found;
  Collect(found);
  return found;
}

template <class T>
std::vector<Ref<T>> Object::FindAllBelow(Hidden hidden) const {
  std::vector<Ref<T>> found;
  Search(hidden, [&](const Object& object) {
    object.Collect(found);
    return false;
  });
  return found;
}

}  // namespace fathom
