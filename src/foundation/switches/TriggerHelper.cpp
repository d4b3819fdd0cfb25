/*
 * Keeps a map of the colliders inside the trigger, filled and emptied by the contact callbacks.
 * The public questions all go through Holds, which also removes entries whose collider is gone.
 * Asking can therefore change the map.
 */
#include "foundation/switches/TriggerHelper.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace fathom {

FATHOM_REGISTER(TriggerHelper);

// Needs a live collider, as does HosterTag. Holds checks for that before it calls either.
int TriggerHelper::cTriggerColliderInfo::HosterLayer() const { return kColliderIn->GetObject().Layer(); }

const std::string& TriggerHelper::cTriggerColliderInfo::HosterTag() const { return kColliderIn->GetObject().Tag(); }

bool TriggerHelper::IfExistLayer(int layer) { return Holds(layer, std::nullopt, "IfExistLayer 存在空1"); }

bool TriggerHelper::IfExistLayer(std::string_view layerName) {
  return !layerName.empty() && Holds(Layers::Index(layerName), std::nullopt, "IfExistLayer2 存在空2");
}

bool TriggerHelper::IfExistTag(std::string_view tag) {
  return !tag.empty() && Holds(std::nullopt, tag, "IfExistTag 存在空2");
}

bool TriggerHelper::IfExistLayerAndTag(int layer, std::string_view tag) {
  return !tag.empty() && Holds(layer, tag, "IfExistLayerAndTag 存在空2");
}

bool TriggerHelper::IfExistLayerAndTag(std::string_view layerName, std::string_view tag) {
  return !layerName.empty() && !tag.empty() && Holds(Layers::Index(layerName), tag, "IfExistLayerAndTag s 存在空2：");
}

// A condition that is left out matches everything: layer 8 without a tag accepts any object on
// layer 8. The search ends at the first match, so dead entries behind it stay until a later
// question reaches them.
bool TriggerHelper::Holds(std::optional<int> layer, std::optional<std::string_view> tag, std::string_view goneWarning) {
  // The index moves on only past an entry that is kept. After an erasure the next entry has slid
  // into place i, and a step would skip it.
  for (size_t i = 0; i < kExistColliderInfo.size();) {
    const auto [sid, inside] = kExistColliderInfo.At(i);
    if (!inside.kColliderIn) {
      Log::Warning("{}", goneWarning);
      kExistColliderInfo.Erase(sid);
      continue;
    }
    if ((!layer || inside.HosterLayer() == *layer) && (!tag || inside.HosterTag() == *tag)) return true;
    ++i;
  }
  return false;
}

void TriggerHelper::OnContactEnter(Collider& other) {
  const Object& object = other.GetObject();
  if (!kExistColliderInfo.Add(object.Id(), {&other, Time::Real()})) {
    Log::Warning("已经存在同样的COLLIDER:{}", object.Name());
  }
}

void TriggerHelper::OnContactExit(Collider& other) {
  const Object& object = other.GetObject();
  if (!kExistColliderInfo.Erase(object.Id())) Log::Warning("没有存在同样的COLLIDER:{}", object.Name());
}

}  // namespace fathom
