/*
 * Keeps a renderer's shared materials beside the copies it makes of them on demand, and lists the
 * renderer in the global roster while it is enabled. DrawnMaterial prefers the copy at an index,
 * so a change to one shows only here.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Material.h"
#include "platform/render/Roster.h"

namespace fathom {

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("materials", &Renderer::materials_);
  schema.Field("order", &Renderer::order_);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Ref<Material> Renderer::OwnMaterial(int index) {
  if (!DrawnMaterial(index)) return nullptr;
  own_.resize(materials_.size());
  // DrawnMaterial found something and there is no copy yet, so the shared entry can't be null.
  if (!own_[index]) own_[index] = materials_[index]->Copy();
  return own_[index].get();
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
  std::vector<Ref<Material>> all;
  for (int index = 0; index < MaterialCount(); ++index) all.push_back(OwnMaterial(index));
  return all;
}

void Renderer::SetMaterial(int index, Ref<Material> material) {
  if (index == MaterialCount()) materials_.emplace_back();
  own_.resize(materials_.size());
  // An index past the end, or below 0, throws from at(). Handing back this renderer's own copy
  // must stop here, or the shared entry would refer to a copy destroyed two lines on.
  if (own_.at(index) && material == own_[index].get()) return;
  materials_[index] = material;
  own_[index] = material ? material->Copy() : nullptr;
}

void Renderer::OnEnabled() { Global<Roster<Renderer>>().Join(*this); }

void Renderer::OnDisabled() { Global<Roster<Renderer>>().Leave(*this); }

const Material* Renderer::DrawnMaterial(int index) const {
  if (index < 0 || index >= MaterialCount()) return nullptr;
  return index < std::ssize(own_) && own_[index] ? own_[index].get() : materials_[index].Get();
}

glm::mat4 Renderer::ToWorld() const {
  const WorldPose& pose = GetObject().World();
  glm::mat4 toWorld{glm::mat3(pose.axes)};
  toWorld[3] = Vec4(pose.position, 1);
  return toWorld;
}

}  // namespace fathom
