/*
 * Adds the two concrete kinds of goal to the base manager, which ticks them and counts for them.
 * Both kinds are opened and cleared through shared templates, so they differ only in class and log
 * line.
 */
#include "combat/goals/GameCollectionGamePlayManagerFishGame.h"

#include "app/events/AppEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

using Manager = GameCollectionGamePlayManagerFishGame;

}  // namespace

FATHOM_REGISTER(GameCollectionGamePlayManagerFishGame);

void Manager::OnStarted() {
  // The base subscribes to the pickup events here; without this call no pickup would be counted.
  GameCollectionGamePlayManagerBase::OnStarted();
  AddRegeistID<E_BeforeCallLoadGameLevel>(&Manager::OnBeforeLevelLoad2Do);
}

template <class Kind>
Manager::Goal Manager::Open(std::string comment, int need, float limit, bool startNow, const char* logLine) {
  // Written as a negation so that a NaN limit is turned down too.
  if (need <= 0 || !(limit > 0.0f)) return nullptr;
  const auto goal = std::make_shared<Kind>(need, std::move(comment), limit);
  // A goal that isn't started is listed all the same, but its time stands still.
  goal->Started = startNow;
  CurrentAllGamePlayForCollection.push_back(goal);
  Log::Info("{}", logLine);
  return goal;
}

Manager::Goal Manager::GenerateSingleGemCollectionGamePlay(std::string comment, int need, float limit, bool startNow) {
  return Open<cCollectionGamePlayServerGem>(std::move(comment), need, limit, startNow, "创建了一个收集玩法");
}

Manager::Goal Manager::GenerateSingleDifferentThingCollectionGamePlay(std::string comment, int need, float limit,
                                                                      bool startNow) {
  return Open<cCollectionGamePlayServerDifferentThing>(std::move(comment), need, limit, startNow,
                                                       "创建了一个收集不同类型物件玩法");
}

template <class Kind>
int Manager::Clear() {
  int removed = 0;
  // Ending a goal raises an event whose listeners may change the list, so the loop walks a copy.
  const std::vector<Goal> goals = CurrentAllGamePlayForCollection;
  for (const Goal& goal : goals) {
    if (!dynamic_cast<const Kind*>(goal.get())) continue;
    // A goal that was met but not yet swept is removed and counted without being ended a second
    // time.
    if (!goal->Ended) goal->OnCollectionEnd2Do(false, false);
    removed += static_cast<int>(std::erase(CurrentAllGamePlayForCollection, goal));
  }
  return removed;
}

int Manager::ClearAllGemCollection() { return Clear<cCollectionGamePlayServerGem>(); }

int Manager::ClearAllDifferentCollection() { return Clear<cCollectionGamePlayServerDifferentThing>(); }

void Manager::OnBeforeLevelLoad2Do() {
  ClearAllGemCollection();
  ClearAllDifferentCollection();
}

}  // namespace fathom
