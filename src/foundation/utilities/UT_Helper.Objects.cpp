/*
 * Searches the object tree, compares layers and disposes of objects for the rest of the game.
 * Layer checks share one global cache from layer name to number, which fills as objects are
 * checked.
 */
#include "foundation/utilities/UT_Helper.Objects.h"

#include <map>

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/scene/Layers.h"

namespace fathom::UT_Helper {
namespace {

struct LayerCache {
  // The transparent comparison lets a `string_view` be looked up without building a string.
  std::map<std::string, int, std::less<>> skLayerNameInt;
};

}  // namespace

Ref<Object> FindFirstRightChildTransByName(Ref<Object> parent, std::string_view name) {
  return parent && !name.empty() ? parent->FindDescendant(name) : nullptr;
}

int FindAllTagGBInChildren(Ref<Object> object, std::string_view tag, std::vector<Ref<Object>>& found) {
  if (!object || tag.empty()) return 0;
  // The list may already hold entries, so just the growth counts: 3 before and 5 after give 2.
  const size_t before = found.size();
  object->Search(Hidden::kInclude, [&](Object& candidate) {
    if (candidate.Tag() == tag) found.emplace_back(&candidate);
    return false;
  });
  return static_cast<int>(found.size() - before);
}

void DeleteEffectObjectAndMoveAwayFromWorld(Ref<Object> object) {
  if (!object) return;
  object->SetParent(nullptr);
  object->SetPosition(kParkingPosition);
  object->Destroy();
}

std::string GetLayerNameByInt(int layer) { return Layers::Name(layer); }

bool IfGBLayerEqulGiven(Ref<Object> object, std::string_view layerName) {
  if (!object || layerName.empty()) return false;
  // A known name is settled by comparing numbers. Otherwise the object's own layer is remembered
  // and the names are compared, so a name that matches no object so far stays uncached.
  const auto& cache = Global<LayerCache>().skLayerNameInt;
  if (const auto cached = cache.find(layerName); cached != cache.end()) return cached->second == object->Layer();
  RefreshAddNewLayer(object->Layer());
  return layerName == Layers::Name(object->Layer());
}

void RefreshAddNewLayer(int layer) {
  std::string name = Layers::Name(layer);
  // A layer without a name isn't stored, and a name already stored keeps its first number.
  if (!name.empty()) Global<LayerCache>().skLayerNameInt.try_emplace(std::move(name), layer);
}

bool SInvokePointedInstancePointedMethord(Ref<Referable> instance, std::string_view name, const Node& argument) {
  return instance && CallOperation(*instance, name, argument);
}

}  // namespace fathom::UT_Helper
