/*
 * Clones an object together with its components and children. Clone and CloneAt both get an
 * inactive copy from Cloner, then settle its pose, and call Reconcile last, so that the scene
 * graph meets the clone where it is meant to be. A clone that is given a parent by Clone keeps the
 * source's local pose, not its place in the world.
 */
#include "platform/scene/Object.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneGraph.h"

namespace fathom {

/// Copies a tree in two rounds: every twin exists before any field is copied, so that references can be remapped.
class Object::Cloner {
 public:
  /// The copy hangs under its parent, but is not yet active.
  static Object& Copy(const Object& source, Ref<Object> parent) {
    Cloner cloner;
    std::unique_ptr<Object> copy = cloner.CopyStructure(source);
    for (const auto& [from, to] : cloner.components_) CopyFields(*from, *to, cloner.twins_);
    copy->name_ += "(Clone)";
    copy->persistent_ = source.persistent_ && source.IsWithin(Global<SceneGraph>().Shelf());  // as its file says
    // Adopted only once complete: if the parent lies inside the source tree, an earlier adoption
    // would make the copy part of what is being copied.
    Object& adopted = (parent ? *parent : Global<SceneGraph>().Top()).Adopt(std::move(copy));
    adopted.AnnounceTreeAttached();
    return adopted;
  }

 private:
  std::unique_ptr<Object> CopyStructure(const Object& source) {
    std::unique_ptr<Object> copy(new Object(source.name_));
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->localPosition_ = source.localPosition_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    twins_[&source] = copy.get();

    for (const auto& component : source.components_) {
      // Made from its registered type alone; the source's field values arrive in the second round.
      auto* made = static_cast<Component*>(RegisteredType::Of(*component).create().release());
      twins_[component.get()] = &copy->Attach(std::unique_ptr<Component>(made));
      components_.emplace_back(component.get(), made);
    }
    for (const auto& child : source.children_) copy->Adopt(CopyStructure(*child));
    return copy;
  }

  CloneMap twins_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

Ref<Object> Object::Clone(Ref<Object> parent) const {
  Object& clone = Cloner::Copy(*this, parent);
  // The copied local pose was relative to the source's parent. A source at 1 under an unscaled,
  // unturned parent at 10 lies at 11, so its clone at the top is put at 11 as well.
  if (!parent && Parent()) clone.SetWorldPose(World());
  Global<SceneGraph>().Reconcile(clone);
  return &clone;
}

Ref<Object> Object::CloneAt(Vec3 position, Quat rotation, Ref<Object> parent) const {
  Object& clone = Cloner::Copy(*this, parent);
  // Both setters take world values, whatever the parent; the scale stays the source's local one.
  clone.SetPosition(position);
  clone.SetRotation(rotation);
  Global<SceneGraph>().Reconcile(clone);
  return &clone;
}

}  // namespace fathom
