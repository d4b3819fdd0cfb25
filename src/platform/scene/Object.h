#pragma once

#include <glm/ext/matrix_double3x3.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class Component;

/// Whether a search enters the branches below its starting object whose own active flag is off.
enum class Hidden { kSkip, kInclude };

/// What stays the same when an object changes its parent.
enum class Keep { kWorldPose, kLocalPose };

/// Where an object lies in the world. It is in double because pools hang 100,000 units away.
struct WorldPose {
  glm::dvec3 position;
  glm::dquat rotation;
  glm::dmat3 axes{1.0};  // the object's own axes in the world, with rotation and scale in them
};

/// A node of the scene: a name, a pose, ordered children, and the components that make it something.
/// Its parent owns it. It is freed only at the end of a frame, so a plain reference is good until then.
class Object final : public Referable {
 public:
  /// An empty, active object; without a parent it is a root of the current scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
  ~Object() override;

  /// Copies this template or live object with all below it. References within the tree follow into the copy, whose
  /// creation hooks have run on return if it is active. It keeps the local pose under a parent, else the world pose.
  Ref<Object> Clone(Ref<Object> parent = nullptr) const;
  Ref<Object> CloneAt(Vec3 position, Quat rotation, Ref<Object> parent = nullptr) const;

  /// Destroys it at the end of the frame, or of the first frame after `delay` scaled seconds.
  void Destroy(float delay = 0);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "UIRoot/UIHUD/Root"
  std::string Path() const;
  std::string DebugName() const override { return Path(); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  /// Its own flag.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Its own flag and those of all its ancestors. A template is never active.
  bool IsActive() const { return active_; }
  /// The enable or disable hooks below have run on return.
  void SetActive(bool active);

  /// A persistent root, with all below it, survives scene loads.
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  bool IsPersistent() const { return persistent_; }

  // The tree.

  /// None for a root.
  Ref<Object> Parent() const;
  /// The topmost ancestor, or the object itself.
  Ref<Object> Root() const;
  /// It becomes the last child. None makes it a root, which is persistent if its old root was.
  void SetParent(Ref<Object> parent, Keep keep = Keep::kWorldPose);
  /// Whether `ancestor` is this object or lies above it.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// None for an index out of range.
  Ref<Object> Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr; }
  /// A copy, so a walk over it may change the tree.
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);

  /// By name or by a path such as "Model/Mouth" or "../Glow". It sees inactive objects.
  Ref<Object> FindChild(std::string_view path) const;
  /// The first object of that name at any depth below, in hierarchy order. It sees inactive objects.
  Ref<Object> FindDescendant(std::string_view name) const;

  /// Visits this object, whatever its flag, and then those below it in hierarchy order, until `visit` returns true.
  template <class Visit>
  bool Search(Hidden hidden, Visit&& visit) const {
    if (visit(const_cast<Object&>(*this))) return true;
    for (size_t i = 0; i < children_.size(); ++i) {
      const Object& child = *children_[i];
      if ((child.activeSelf_ || hidden == Hidden::kInclude) && child.Search(hidden, visit)) return true;
    }
    return false;
  }

  // Components, found by class, base class or interface. Every search begins with this object, active or not.
  // The searches are defined in Component.h.

  /// On an active object, its creation hooks have run on return.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  Ref<T> Find() const;
  template <class T>
  Ref<T> FindOrAdd() {
    const Ref<T> found = Find<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> FindAbove() const;
  template <class T>
  Ref<T> FindBelow(Hidden hidden = Hidden::kSkip) const;
  template <class T>
  std::vector<Ref<T>> FindAll() const;
  template <class T>
  std::vector<Ref<T>> FindAllBelow(Hidden hidden = Hidden::kSkip) const;

  // The pose. Without "Local", it is in the world.

  Vec3 Position() const { return Vec3(World().position); }
  Quat Rotation() const { return Quat(World().rotation); }
  /// Approximate when an unevenly scaled ancestor is turned against it.
  Vec3 Scale() const;
  void SetPosition(Vec3 position) { SetPrecisePosition(glm::dvec3(position)); }
  void SetPrecisePosition(const glm::dvec3& position);
  void SetRotation(Quat rotation);

  Vec3 LocalPosition() const { return Vec3(localPosition_); }
  Quat LocalRotation() const { return Quat(localRotation_); }
  Vec3 LocalScale() const { return Vec3(localScale_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Points +z at a world point; does nothing when it is already there.
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 ToWorld(Vec3 localPoint) const;

  const WorldPose& World() const {
    if (worldIsStale_) RefreshWorld();
    return world_;
  }

 private:
  friend class SceneGraph;
  friend class TreeBuilder;
  class Cloner;

  explicit Object(std::string name);

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void MoveUnder(Object& parent, Keep keep);
  void AnnounceAttached(Keep keep);
  void AnnounceTreeAttached();

  void RefreshWorld() const;
  void InvalidateWorld();
  void TellPoseChanged();
  void SetWorldPose(const WorldPose& pose);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const;

  Object* parent_ = nullptr;  // null only for the scene graph's own two roots
  bool activeSelf_ = true;
  bool active_ = false;
  bool persistent_ = false;
  bool dying_ = false;
  mutable bool worldIsStale_ = true;  // then so is that of everything below
  bool componentsHearPose_ = true;    // false once every component has shown that it doesn't listen
  int layer_ = 0;
  mutable WorldPose world_;
  glm::dvec3 localPosition_;
  glm::dquat localRotation_;
  glm::dvec3 localScale_{1.0};
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

}  // namespace fathom
