/*
 * Turns one touch by an agent into a running goal and its pickups. The settings are checked first,
 * then the total, the need and the placements are worked out, then the goal is opened, and last
 * the pickups are cloned with its SID. The base class does all of this, while the gem and keepsake
 * generators supply the type key, the marker search and the call that opens the goal. From then on
 * the pickups and the goal meet only through events.
 */
#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon.h"

#include <algorithm>
#include <limits>

#include "combat/goals/FishGameLogicHitTriggerSystemTriggerCollectGamePlay.h"
#include "combat/goals/GameCollectionGamePlayManagerFishGame.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fathom {
namespace {

using Generator = FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon;
using GemGenerator = FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateGEM;
using SetGenerator = FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateDifferentThing;
using Pickup = FishGameLogicHitTriggerSystemTriggerCollectGamePlay;
using Marker = GamePlaySceneIniObjHosterFishGame;
using Goals = GameCollectionGamePlayManagerFishGame;

// Both ends must be at least 1 and in order: {10, 10} passes, {0, 5} and {5, 3} do not.
bool IsRangeOfCounts(Vec2Int range) { return range.x > 0 && range.y >= range.x; }
int DrawFrom(Vec2Int range) { return Random::Int(range.x, range.y); }

}  // namespace

FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateGEM);
FATHOM_REGISTER(FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateDifferentThing);

void Generator::Describe(Schema<Generator>& schema) {
  schema.Base<FishGameLogicHitTriggerSystemTriggerCommon>();
  schema.Field("kBoxRange", &Generator::kBoxRange);
  // The lower end is left open here; it is `GemNumValid` that turns down counts below 1.
  schema.Field("kGemNumIni", &Generator::kGemNumIni).Range(std::numeric_limits<int>::lowest(), 1000);
  schema.Field("fPerInRealCoolectPer", &Generator::fPerInRealCoolectPer);
  schema.Field("bUsePointedPrefab2CreateTrigger", &Generator::bUsePointedPrefab2CreateTrigger);
  schema.Field("kListPrePointedPrefab", &Generator::kListPrePointedPrefab);
  schema.Field("kNumPerSinglePrefabOfGBTrigger", &Generator::kNumPerSinglePrefabOfGBTrigger).Range(0, 1000);
  schema.Field("fTimeLimit", &Generator::fTimeLimit);
  schema.Field("kPrefabForCollectionGBTrigger", &Generator::kPrefabForCollectionGBTrigger);
  schema.Field("kGamePlayComent", &Generator::kGamePlayComent);
}

bool Generator::ListPrePointedPrefabValid() const {
  return !kListPrePointedPrefab.empty() && !UT_Helper::IfExistNullInListContainer(kListPrePointedPrefab);
}

// With one of each, the length of the list is the total, so `kGemNumIni` is not looked at.
bool Generator::GemNumValid() const {
  return bUsePointedPrefab2CreateTrigger ? ListPrePointedPrefabValid() : IsRangeOfCounts(kGemNumIni);
}

bool Generator::SinglePrefabOfGBTriggerNumValid() const { return IsRangeOfCounts(kNumPerSinglePrefabOfGBTrigger); }

bool Generator::CheckSettings() const {
  if (!GemNumValid()) return Refuse("总数量错误", "1");
  if (!SinglePrefabOfGBTriggerNumValid()) return Refuse("单个预制承载数量配置错误", "2");
  if (!bUsePointedPrefab2CreateTrigger && !kPrefabForCollectionGBTrigger) return Refuse("预制配置名错误", "2-1");
  return true;
}

bool Generator::Refuse(std::string_view reason, std::string_view code) const {
  Log::Error("{}[{}[[FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon ERROR {}", GetObject().Name(),
             reason, code);
  return false;
}

void Generator::OnTriggeredByThisTrigger(Agent& agent) {
  FishGameLogicHitTriggerSystemTriggerCommon::OnTriggeredByThisTrigger(agent);
  CreateGBTriggerByIniSet();
}

void Generator::CreateGBTriggerByIniSet() {
  // Nothing has been made yet at this point, so refused settings leave neither a holder nor a goal
  // behind.
  if (!CheckSettings()) return;
  const Ref<Object> holder = FindOrMakeHolder();

  const bool oneOfEach = bUsePointedPrefab2CreateTrigger;
  const int total = oneOfEach ? static_cast<int>(kListPrePointedPrefab.size()) : DrawFrom(kGemNumIni);
  // Rounds down: a total of 9 at a share of 0.8 gives 7.2, so 7 are needed. The minimum keeps a
  // share above 1 from asking for more than is scattered. A total of 1 at 0.8 gives 0, and for
  // that no goal is opened.
  const int need = oneOfEach ? total : std::min(total, FloorToInt(fPerInRealCoolectPer * static_cast<float>(total)));
  // One of each must be scattered singly, so that there are as many placements as prefabs and the
  // index below fits both lists.
  const std::vector<Placement> placements = Scatter(total, oneOfEach ? 1 : DrawFrom(kNumPerSinglePrefabOfGBTrigger));

  // The goal has to exist before the pickups, because each of them carries its SID.
  const Goal goal = CreateCollectionGamePlay(need);
  if (!goal) {
    Refuse("玩法服务实例创建失败", "4");
    return;
  }
  for (size_t i = 0; i < placements.size(); ++i) {
    const Ref<Object> kind = oneOfEach ? kListPrePointedPrefab[i] : kPrefabForCollectionGBTrigger;
    MakePickup(*kind, placements[i], goal->MySID(), holder);
  }
}

// The pickups hang beside the generator, which is about to vanish.
Ref<Object> Generator::FindOrMakeHolder() const {
  const Ref<Object> parent = GetObject().Parent();
  const std::string name = GetObject().Name() + "[TargetGBTrigger]";
  // Generators that share a parent and a name also share one holder, which stays where the first
  // of them put it. Without a parent there is nowhere to look, so a new one is made.
  if (const Ref<Object> holder = parent ? parent->FindChild(name) : nullptr) return holder;
  const Ref<Object> holder = Object::Create(name, parent);
  holder->SetLocalPosition(GetObject().LocalPosition());
  return holder;
}

// Splits the total into pickups worth `each`, with the rest in the last one: a total of 10 at 3
// each gives 3, 3, 3 and 1. `each` must be at least 1 or the loop would not end; the settings
// check sees to that.
std::vector<Generator::Placement> Generator::Scatter(int total, int each) const {
  const Vec3 corner = GetObject().Position();
  const Markers markers = GetPreInitBornPosition(total);
  std::vector<Placement> placements;
  for (int left = total; left > 0; left -= each) {
    // Only x and y are random. The depth stays that of the generator, whatever `kBoxRange.z` says.
    Vec3 position(Vec2(UT_Helper::SGetRangedRandomVector3(corner, corner + kBoxRange)), corner.z);
    // A marker replaces the whole position, depth included. Each pick is independent, so one
    // marker may get several pickups while another gets none.
    if (!markers.empty()) position = Random::Pick(markers)->MyWorldPos();
    placements.push_back({position, std::min(left, each)});
  }
  return placements;
}

// Something that isn't a pickup could be neither collected nor cleared away, so it isn't made.
void Generator::MakePickup(const Object& kind, const Placement& placement, int goalSID, Ref<Object> holder) const {
  if (!kind.Find<Pickup>()) return Log::Warning("Instantiate {}失败~！", kind.Name());
  Pickup& pickup = *kind.CloneAt(placement.position, kind.Rotation(), holder)->Find<Pickup>();
  pickup.KeyCodeForCollectKey = goalSID;
  // The goal counts a pickup only if this key matches an entry that it still needs.
  pickup.KeyTypeForCollection = GetMyCollectionGroupKeyID();
  pickup.NumForCollection = placement.count;
}

// The `true` accepts fewer markers than were asked for, so the random box is used only when none
// are found.
Generator::Markers GemGenerator::GetPreInitBornPosition(int limit) const {
  return Marker::SFindInBoxRangeGemPos(GetObject().Position(), kBoxRange, limit, true);
}

// The last argument starts the goal's clock at once.
Generator::Goal GemGenerator::CreateCollectionGamePlay(int need) const {
  return Goals::sFishGameInstance()->GenerateSingleGemCollectionGamePlay(kGamePlayComent, need, fTimeLimit, true);
}

Generator::Markers SetGenerator::GetPreInitBornPosition(int limit) const {
  return Marker::SFindInBoxRangeDifferentThingPos(GetObject().Position(), kBoxRange, limit, true);
}

Generator::Goal SetGenerator::CreateCollectionGamePlay(int need) const {
  return Goals::sFishGameInstance()->GenerateSingleDifferentThingCollectionGamePlay(kGamePlayComent, need, fTimeLimit,
                                                                                    true);
}

}  // namespace fathom
