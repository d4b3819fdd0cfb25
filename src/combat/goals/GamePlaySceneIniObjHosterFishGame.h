#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// An unseen marker of a place in the level. It registers itself, and then switches its own object off.
class GamePlaySceneIniObjHosterBase : public EventRegeisterWrapMono<GamePlaySceneIniObjHosterBase> {
 public:
  static const OrderedMap<int, Ref<GamePlaySceneIniObjHosterBase>>& SGetAllAgents();
  static Ref<GamePlaySceneIniObjHosterBase> SFindAgent(int sid);

  /// Leaves in `result` the first `limit` markers of `source` that lie in the box, faces included. Gives their number.
  template <class T>
  static int SFindInBoxRangeWithCount(const std::vector<Ref<T>>& source, std::vector<Ref<T>>& result, Vec3 center,
                                      Vec3 halfSize, int limit) {
    result.clear();
    for (const Ref<T>& marker : source) {
      if (std::ssize(result) >= limit) break;
      if (marker && UT_Helper::IfVector3InRange(marker->MyWorldPos(), center, halfSize)) result.push_back(marker);
    }
    return static_cast<int>(result.size());
  }

  Vec3 MyWorldPos() const { return GetObject().Position(); }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  virtual void OnPutSelf2SuitableList() {}
  virtual void OnRemoveSelfFromSuitableList() {}
};

/// A place where the pickups of a collection goal may appear: those of one kind of goal, or of both.
class GamePlaySceneIniObjHosterFishGame final : public GamePlaySceneIniObjHosterBase {
 public:
  using Markers = std::vector<Ref<GamePlaySceneIniObjHosterFishGame>>;

  static void Describe(Schema<GamePlaySceneIniObjHosterFishGame>& schema);

  // The oldest `limit` markers of the kind in the box. When there are fewer, none unless `acceptFewer`.
  static Markers SFindInBoxRangeGemPos(Vec3 center, Vec3 halfSize, int limit, bool acceptFewer);
  static Markers SFindInBoxRangeDifferentThingPos(Vec3 center, Vec3 halfSize, int limit, bool acceptFewer);

 private:
  void OnPutSelf2SuitableList() override;
  void OnRemoveSelfFromSuitableList() override;

  bool bSupportCollectionGemPlay = false;
  bool bSupportCollectionDifferentThingPlay = false;
};

}  // namespace fathom
