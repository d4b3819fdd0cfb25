/*
 * Keeps a global register of the level's markers and answers searches for places to put pickups.
 * Every marker is registered by id, and pickup markers also join a list for each kind of goal they
 * support. Creation and destruction keep the register and lists in step, and the searches read
 * only the lists.
 */
#include "combat/goals/GamePlaySceneIniObjHosterFishGame.h"

#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

using Marker = GamePlaySceneIniObjHosterBase;
using PickupMarker = GamePlaySceneIniObjHosterFishGame;
using Markers = PickupMarker::Markers;

// The container finds any marker by id. The two lists keep the order of registration, which
// decides who is found first when a search reaches its limit.
struct MarkerRegistry {
  SimpleObjectContainer<Marker> AllGamePlaySceneIniObjHoster;
  Markers sAllSupportCollectionGemPlay;
  Markers sAllSupportCollectionDifferentThingPlay;
};

MarkerRegistry& Registry() { return Global<MarkerRegistry>(); }

// With a limit of 5 and 3 markers in the box, the result is those 3 if `acceptFewer` is set, and
// otherwise empty.
Markers Search(const Markers& source, Vec3 center, Vec3 halfSize, int limit, bool acceptFewer) {
  Markers found;
  if (Marker::SFindInBoxRangeWithCount(source, found, center, halfSize, limit) < limit && !acceptFewer) found.clear();
  return found;
}

}  // namespace

FATHOM_REGISTER(GamePlaySceneIniObjHosterBase);
FATHOM_REGISTER(GamePlaySceneIniObjHosterFishGame);

const OrderedMap<int, Ref<Marker>>& Marker::SGetAllAgents() {
  return Registry().AllGamePlaySceneIniObjHoster.DicObjects;
}

Ref<Marker> Marker::SFindAgent(int sid) { return Registry().AllGamePlaySceneIniObjHoster.FindObject(sid); }

void Marker::OnCreated() {
  Registry().AllGamePlaySceneIniObjHoster.AddObject(this);
  // A virtual call, so that the derived class chooses its lists; from the base constructor it
  // would not reach the override.
  OnPutSelf2SuitableList();
  GetObject().SetActive(false);
}

void Marker::OnDestroyed() {
  Registry().AllGamePlaySceneIniObjHoster.RemoveObject(Id());
  OnRemoveSelfFromSuitableList();
  EventRegeisterWrapMono::OnDestroyed();
}

void PickupMarker::Describe(Schema<PickupMarker>& schema) {
  schema.Field("bSupportCollectionGemPlay", &PickupMarker::bSupportCollectionGemPlay);
  schema.Field("bSupportCollectionDifferentThingPlay", &PickupMarker::bSupportCollectionDifferentThingPlay);
}

Markers PickupMarker::SFindInBoxRangeGemPos(Vec3 center, Vec3 halfSize, int limit, bool acceptFewer) {
  return Search(Registry().sAllSupportCollectionGemPlay, center, halfSize, limit, acceptFewer);
}

Markers PickupMarker::SFindInBoxRangeDifferentThingPos(Vec3 center, Vec3 halfSize, int limit, bool acceptFewer) {
  return Search(Registry().sAllSupportCollectionDifferentThingPlay, center, halfSize, limit, acceptFewer);
}

// A marker with both flags joins both lists. One with neither can be found by id, but not by these
// searches.
void PickupMarker::OnPutSelf2SuitableList() {
  if (bSupportCollectionGemPlay) Registry().sAllSupportCollectionGemPlay.emplace_back(this);
  if (bSupportCollectionDifferentThingPlay) Registry().sAllSupportCollectionDifferentThingPlay.emplace_back(this);
}

// Erases from both lists without asking the flags, so a flag changed since registration can't
// leave an entry behind.
void PickupMarker::OnRemoveSelfFromSuitableList() {
  std::erase(Registry().sAllSupportCollectionGemPlay, this);
  std::erase(Registry().sAllSupportCollectionDifferentThingPlay, this);
}

}  // namespace fathom
