#pragma once

#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

FATHOM_ENUM(MAP_TYPE, DEMON_WORLD, HUMAN_WORLD, GOD_WORLD, Devil_WORLD, BUDDHA_WORLD, DARK_WORLD);

/// The places in a map where the player's fish may be born. It sits on an object tagged "MapRoot".
class MapLogicUnit : public EventRegeisterWrapMono<MapLogicUnit> {
 public:
  static void Describe(Schema<MapLogicUnit>& schema);

  /// The scene's first map of that type. Having none is an error.
  static Ref<MapLogicUnit> Find(MAP_TYPE type);

  // None for a map without birth points.
  Ref<Object> GetBornPointByRandom() const;
  Ref<Object> GetFixedBornPoint(int index) const;

  MAP_TYPE mapType = MAP_TYPE::DEMON_WORLD;

 private:
  int BornPointCount() const { return bornPosRootTran ? bornPosRootTran->ChildCount() : 0; }

  Ref<Object> bornPosRootTran;  // its children are the birth points
};

}  // namespace fathom
