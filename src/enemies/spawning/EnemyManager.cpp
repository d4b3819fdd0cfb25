/*
 * Keeps a queue of idle copies for each `enemyId` and hands them out, so that most spawns need no
 * cloning. Setup has two stages: `OnCreated` makes the two parent objects and indexes the
 * templates, and `OnInitEnemyPools`, run from `OnStarted`, fills the queues from that index. After
 * that a copy leaves from the front of its queue, moves under `RunningEnemyObjectPool`, and
 * rejoins at the back when it is recycled.
 */
#include "enemies/spawning/EnemyManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

constexpr char kSection[] = "EnemySection";

/// Only the first entry of a kind counts, so a second is a slip: it is named with the first.
void RefuseAKindListedTwice(const Schema<EnemyManager>& schema) {
  // Entries and authored nodes are matched by position, so both sizes bound the loop. With the ids
  // 7, 9, 7 the search at index 2 looks only at the two before it, finds index 0, and the third
  // node is refused with the place of the first.
  const Node* list = schema.Authored() ? schema.Authored()->Find("ObjectStuffNumByID") : nullptr;
  if (!list) return;
  const std::vector<EnemyUnit>& entries = schema.Self().ObjectStuffNumByID;
  const std::vector<Node>& items = list->Items();
  for (size_t i = 0; i < entries.size() && i < items.size(); ++i) {
    const auto first = std::ranges::find(entries.begin(), entries.begin() + i, entries[i].EnemyID, &EnemyUnit::EnemyID);
    if (first == entries.begin() + i) continue;
    schema.RefuseAt(
        items[i], "ObjectStuffNumByID",
        fmt::format("gives {} twice, first at {}", Names::Said(kEnemyId, std::to_string(entries[i].EnemyID)),
                    items[first - entries.begin()].Place()));
  }
}

}  // namespace

FATHOM_REGISTER(EnemyManager);

void EnemyManager::Describe(Schema<EnemyManager>& schema) {
  schema.Field("AllEnemyPrefabs", &EnemyManager::AllEnemyPrefabs).NotEmpty();
  // There is no lower limit: zero or a negative number simply makes no copies beforehand.
  schema.Field("ObjectStuffNum", &EnemyManager::ObjectStuffNum).Range(std::numeric_limits<int>::lowest(), 500);
  schema.Field("ObjectStuffNumByID", &EnemyManager::ObjectStuffNumByID);
  RefuseAKindListedTwice(schema);
  if (schema.Complete()) {
    schema.Needs(static_cast<bool>(schema.Self().GetObject().FindChild(kSection)),
                 fmt::format("a child \"{}\" to hold its enemies", kSection));
  }
}

void EnemyManager::OnCreated() {
  PublishInstance();
  OnInit();
}

void EnemyManager::OnInit() {
  const Ref<Object> section = GetObject().FindChild(kSection);
  // Leaving here keeps `EnemyPrefabsDic` empty, so `OnInitEnemyPools` later has nothing to copy.
  if (!section) return Log::Error("敌人管理器初始化失败,没有找到EnemySection");
  EnemyObjectPool = Object::Create("EnemyObjectPool", section);
  RunningEnemyObjectPool = Object::Create("RunningEnemyObjectPool", section);
  OnInitEnemyDic();
  if (EnemyPrefabsDic.empty()) Log::Error("敌人管理器初始化失败");
  CheckObjectStuffNumByID();
}

void EnemyManager::OnInitEnemyDic() {
  for (const Ref<Object>& prefab : AllEnemyPrefabs) {
    if (!prefab) continue;
    // The key is the `enemyId` on the template's own component. A template without that component
    // is passed over silently.
    if (const auto enemy = prefab->Find<EnemySceneRunningTimeInfo>()) EnemyPrefabsDic.Add(enemy->enemyId, prefab);
  }
}

void EnemyManager::OnInitEnemyPools() {
  for (const auto& [enemyID, prefab] : EnemyPrefabsDic) {
    // With the default of 20 and an entry giving kind 7 a count of 50, kind 7 gets 50 copies and
    // the others 20 each.
    for (int i = 0; i < ObjectStuffNumOf(enemyID); ++i) {
      const Ref<Object> copy = prefab->Clone(EnemyObjectPool);
      copy->SetName(fmt::format("{}_{}", prefab->Name(), i));
      copy->SetActive(false);
      EnemiesObjectPools[enemyID].push_back(copy);
    }
  }
}

void EnemyManager::CheckObjectStuffNumByID() const {
  for (auto entry = ObjectStuffNumByID.begin(); entry != ObjectStuffNumByID.end(); ++entry) {
    if (!EnemyPrefabsDic.Contains(entry->EnemyID)) {
      Log::Error("ObjectStuffNumByID 中没有该ID的敌人：{}", entry->EnemyID);
    }
    // The search stops short of `entry` itself and returns `entry` when nothing earlier matches,
    // so any other result is an earlier duplicate.
    if (std::ranges::find(ObjectStuffNumByID.begin(), entry, entry->EnemyID, &EnemyUnit::EnemyID) != entry) {
      Log::Error("ObjectStuffNumByID 中该ID重复，只用第一个：{}", entry->EnemyID);
    }
  }
}

int EnemyManager::ObjectStuffNumOf(int enemyID) const {
  const auto own = std::ranges::find(ObjectStuffNumByID, enemyID, &EnemyUnit::EnemyID);
  return own == ObjectStuffNumByID.end() ? ObjectStuffNum : own->EnemyNum;
}

Ref<Object> EnemyManager::GetOneEnemyObjectByID(int enemyID) {
  const auto found = EnemiesObjectPools.find(enemyID);
  if (found == EnemiesObjectPools.end()) {
    Log::Error("对象池中没有该ID的对象：{}", enemyID);
    return nullptr;
  }
  Ref<Object> enemy;
  // The pop also runs after the pass that found a copy, which is what takes the lent one out of
  // the queue. Empty references are dropped on the way: from [null, A, B] this returns A and
  // leaves [B].
  for (auto& idle = found->second; !enemy && !idle.empty(); idle.pop_front()) enemy = idle.front();
  // A clone made here belongs to no queue yet. It joins one when it is recycled, so the pool grows
  // to the largest number in use at once.
  if (!enemy) enemy = CreateOneEnemyByID(enemyID);
  if (!enemy) {
    Log::Error("对象池预制中找不到该ID的敌人对象，无法创建：{}", enemyID);
    return nullptr;
  }
  enemy->SetParent(RunningEnemyObjectPool);
  return enemy;
}

// `enemyID` must be the object's own kind, because it alone chooses the queue and later requests
// for that id are served from it.
void EnemyManager::RecycleEnemyObject(int enemyID, Ref<Object> enemy) {
  if (!enemy) return;
  enemy->SetParent(EnemyObjectPool);
  enemy->SetActive(false);
  auto& idle = EnemiesObjectPools[enemyID];
  // Queued twice, one object could be lent to two borrowers at the same time.
  if (std::ranges::find(idle, enemy) == idle.end()) idle.push_back(enemy);
}

// This is the shared template itself, not a copy, so a change made to it would show up in later
// clones.
Ref<Object> EnemyManager::GetOneEnemyByID(int enemyID) const {
  if (const Ref<Object>* prefab = EnemyPrefabsDic.Find(enemyID)) return *prefab;
  Log::Error("没有找到对应id的敌人：{}", enemyID);
  return nullptr;
}

Ref<Object> EnemyManager::CreateOneEnemyByID(int enemyID) const {
  const Ref<Object>* prefab = EnemyPrefabsDic.Find(enemyID);
  // An unknown kind gives null without a log entry; `GetOneEnemyObjectByID` reports it instead.
  return prefab ? (*prefab)->Clone(EnemyObjectPool) : nullptr;
}

const std::vector<Ref<EnemySceneRunningTimeInfo>>& EnemyManager::AllEnemySceneRunningTimeInfoList() const {
  return EnemyGenenteControler::KInstance()->AllEnemySceneRunningTimeInfoList();
}

}  // namespace fathom
