#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/Node.h"
#include "platform/scene/Object.h"

namespace fathom {
class Collider;
}

/// The game's toolbox: searching the scene, and odd jobs on objects and handles.
namespace fathom::UT_Helper {

/// Where something is put that must vanish at once.
inline constexpr Vec3 kParkingPosition{-99999.0f, -99999.0f, -99999.0f};

/// Depth first, so a grandchild comes before its parent's later siblings. Hidden objects count.
Ref<Object> FindFirstRightChildTransByName(Ref<Object> parent, std::string_view name);

/// Appends the object itself and those below it, hidden or not, that carry the tag. Gives how many those were.
int FindAllTagGBInChildren(Ref<Object> object, std::string_view tag, std::vector<Ref<Object>>& found);

/// Destroys the object, and parks it so that it isn't seen for the rest of the frame.
void DeleteEffectObjectAndMoveAwayFromWorld(Ref<Object> object);

std::string GetLayerNameByInt(int layer);
bool IfGBLayerEqulGiven(Ref<Object> object, std::string_view layerName);

/// Remembers a layer's name for `IfGBLayerEqulGiven`.
void RefreshAddNewLayer(int layer);

void SetRendererArrayOpenOrClose(const auto& renderers, bool open) {
  for (const auto& renderer : renderers) {
    if (renderer && renderer->IsEnabled() != open) renderer->SetEnabled(open);
  }
}

template <class T>
Ref<T> GetMyColliderDetail(const Ref<Collider>& collider) {
  return collider.As<T>();
}

bool IfExistNullInListContainer(const auto& list) {
  return std::ranges::any_of(list, [](const auto& element) { return !element; });
}

bool IfExistNullInArrayContainer(const auto& array) { return IfExistNullInListContainer(array); }

void Switch2ClassObj(auto& a, auto& b) { std::swap(a, b); }

bool SIfEnumStateEqual(auto state, int number) { return static_cast<int>(state) == number; }

/// Calls an operation that the instance's class lists in its `Describe`. False when there is none of that name.
bool SInvokePointedInstancePointedMethord(Ref<Referable> instance, std::string_view name, const Node& argument = {});

}  // namespace fathom::UT_Helper
