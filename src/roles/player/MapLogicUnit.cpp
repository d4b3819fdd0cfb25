/*
 * Finds the map of a wanted type among the tagged objects of the scene and hands out one of its
 * birth points, at random or by index, with null for failure.
 */
#include "roles/player/MapLogicUnit.h"

#include "foundation/PublicConst.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"

namespace fathom {

FATHOM_REGISTER(MapLogicUnit);

void MapLogicUnit::Describe(Schema<MapLogicUnit>& schema) {
  schema.Field("mapType", &MapLogicUnit::mapType);
  schema.Field("bornPosRootTran", &MapLogicUnit::bornPosRootTran);
  // It is found by its object's tag.
  if (schema.Complete()) {
    // A map on an object without this tag would be passed over by Find.
    schema.Needs(schema.Self().GetObject().Tag() == PublicConst::cStrTag_MapRoot,
                 fmt::format("its object to be tagged {}", PublicConst::cStrTag_MapRoot));
  }
  // The player is born on the map into its water.
  schema.NeedsInScene<WaterHorizontalPlaneManager>();
}

Ref<MapLogicUnit> MapLogicUnit::Find(MAP_TYPE type) {
  const std::vector<Ref<Object>> roots = Scene::FindAllByTag(PublicConst::cStrTag_MapRoot);
  // Tells tagged objects without any map apart from maps of the wrong type, so that the error
  // below names what is really lacking. If several maps share a type, the first found wins.
  bool anyMap = false;
  for (const Ref<Object>& root : roots) {
    const auto map = root->Find<MapLogicUnit>();
    if (map && map->mapType == type) return map;
    anyMap = anyMap || map;
  }

  if (roots.empty()) {
    Log::Error("没有找到地图配置节点");
  } else if (!anyMap) {
    Log::Error("没有获取到地图配置");
  } else {
    Log::Error("没有找到对应类型的地图：{}", type);
  }
  return nullptr;
}

Ref<Object> MapLogicUnit::GetBornPointByRandom() const {
  // The count is also 0 when no root is set, so this test protects the use of the root below.
  if (BornPointCount() == 0) return nullptr;
  return bornPosRootTran->Child(Random::Int(0, BornPointCount()));
}

Ref<Object> MapLogicUnit::GetFixedBornPoint(int index) const {
  if (BornPointCount() == 0) return nullptr;
  const Ref<Object> point = bornPosRootTran->Child(index);
  if (!point) Log::Error("使用固定生成位置错误！！！");
  return point;
}

}  // namespace fathom
