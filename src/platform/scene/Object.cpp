/*
 * Carries out the tree operations of a scene node: making, moving, ordering and finding nodes, and
 * hanging components on them. `Detach` and `Adopt` only relink ownership; `MoveUnder` adds the
 * pose and the announcements, and `SetParent` then has the scene graph settle what is active. Live
 * roots hang under an object of the graph's own, which `Parent`, `Root` and `Path` leave out.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneGraph.h"

namespace fathom {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& holder = parent ? *parent : Global<SceneGraph>().Top();
  Object& object = holder.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  // A new object has its own flag on and no components, so taking the holder's state is enough and
  // no hook is due.
  object.active_ = holder.active_;
  return &object;
}

void Object::Destroy(float delay) { Global<SceneGraph>().Doom(*this, delay); }

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) return Log::Error("{}: there is no layer {}", Path(), layer);
  if (layer_ == layer) return;
  layer_ = layer;
  for (const auto& component : components_) {
    if (component->created_) component->OnLayerChanged();
  }
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Global<SceneGraph>().Reconcile(*this);
}

Ref<Object> Object::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

Ref<Object> Object::Root() const { return Parent() ? parent_->Root() : const_cast<Object*>(this); }

void Object::SetParent(Ref<Object> parent, Keep keep) {
  Object& holder = parent ? *parent : Global<SceneGraph>().Top();
  if (&holder == parent_) return;
  // This must come before the move: hung under its own descendant, the branch would own itself and
  // be cut off from the tree.
  if (holder.IsWithin(*this)) return Log::Error("{} can't hang under {}", Path(), holder.Path());
  // Read before the move, while `Root` still finds the old root. Under a parent the flag is
  // cleared, as `DestroyScene` looks only at the flags of roots.
  persistent_ = !parent && Root()->persistent_;
  MoveUnder(holder, keep);
  Global<SceneGraph>().Reconcile(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  // The index is the final place. Among A, B and C, moving A to 9 clamps to 2; with A taken out,
  // inserting at 2 gives B, C, A.
  index = Clamp(index, 0, parent.ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Object> self = Detach();
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  for (const auto& component : components_) {
    if (component->created_) component->OnParentChanged();
  }
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const auto follow = [&](const Object& next) {
    return slash == path.npos ? const_cast<Object*>(&next) : next.FindChild(path.substr(slash + 1));
  };
  // An empty step stays where it is, so "A//B" finds the same as "A/B".
  if (name.empty() || name == ".") return follow(*this);
  if (name == "..") return Parent() ? follow(*parent_) : nullptr;
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // A namesake that lacks the rest of the path is passed over, so "Model/Mouth" may be found in
    // a second "Model".
    if (const Ref<Object> found = follow(*child)) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
  Ref<Object> found;
  Search(Hidden::kInclude, [&](Object& object) {
    if (&object != this && object.name_ == name) found = &object;
    return static_cast<bool>(found);
  });
  return found;
}

Component& Object::Add(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added.OnAttached(Keep::kLocalPose);
  if (active_) Global<SceneGraph>().Wake({&added});
  return added;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // `parent_` keeps its old value, which lets `SetSiblingIndex` put the object back without
  // `Adopt`.
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  componentsHearPose_ = true;
  return *components_.emplace_back(std::move(component));
}

void Object::MoveUnder(Object& parent, Keep keep) {
  // This is a copy, taken while the old parent still determines the pose.
  const WorldPose pose = World();
  parent.Adopt(Detach());
  if (keep == Keep::kWorldPose) SetWorldPose(pose);
  InvalidateWorld();
  AnnounceAttached(keep);
  for (const auto& component : components_) {
    if (component->created_) component->OnParentChanged();
  }
  Search(Hidden::kInclude, [](Object& object) {
    for (const auto& component : object.components_) {
      if (component->created_) component->OnAncestryChanged();
    }
    return false;
  });
}

void Object::AnnounceAttached(Keep keep) {
  // The count is fixed first, because a component that a hook adds is announced by its own `Add`.
  // Indexing also survives a reallocation of the vector.
  for (size_t i = 0, count = components_.size(); i < count; ++i) components_[i]->OnAttached(keep);
}

void Object::AnnounceTreeAttached() {
  AnnounceAttached(Keep::kLocalPose);
  for (const auto& child : children_) child->AnnounceTreeAttached();
}

}  // namespace fathom
