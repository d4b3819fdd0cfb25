/*
 * Holds the rules of a single goal: its time, the entries it needs and how it ends. The manager
 * feeds it time through `OnUpdate` and pickups through `OnRecvCollection`. A timeout ends the goal
 * from inside, whereas completion is only returned, and the caller must then end it.
 */
#include "combat/goals/cCollectionGamePlayServerBase.h"

#include <algorithm>

#include "app/events/DropEvents.h"
#include "foundation/events/EventManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace fathom {
namespace {

using Goal = cCollectionGamePlayServerBase;

void LogEnd(std::string_view kind, bool successful, bool timedOut) {
  Log::Info("{}:{}是否超时:{}", kind, ToText(successful), ToText(timedOut));
}

}  // namespace

void Goal::cSatifiedNumUnitDefine::ChangeMyNum(int typeKey, int delta) {
  if (typeKey == MyTypeKey) MyNumOwned += delta;
}

Goal::cCollectionGamePlayServerBase(int typeKey, int need, std::string comment, float limit)
    : MyComent(std::move(comment)), MyNeedGoal{{.MyTypeKey = typeKey, .MyNumNeed = need}}, LeftTime(limit) {}

// True means that the goal goes on, which includes one that hasn't started.
bool Goal::OnUpdate(float dt) {
  if (!Started) return true;
  if (Ended) return false;
  LeftTime -= dt;
  if (TimeOut()) OnCollectionEnd2Do(false, true);
  return !Ended;
}

bool Goal::OnRecvCollection(int goalSID, int typeKey, int count) {
  if (goalSID != MySID()) return false;
  // Skips entries already met, so surplus pickups of that type change nothing.
  const auto wanted = std::ranges::find_if(
      MyNeedGoal, [typeKey](const auto& entry) { return entry.MyTypeKey == typeKey && !entry.NumAchieved(); });
  if (wanted != MyNeedGoal.end()) {
    wanted->ChangeMyNum(typeKey, count);
    RefreshCollectFinished();
  }
  return CollectFinished;
}

void Goal::RefreshCollectFinished() {
  CollectFinished = std::ranges::all_of(MyNeedGoal, &cSatifiedNumUnitDefine::NumAchieved);
}

void Goal::OnCollectionEnd2Do(bool successful, bool /*timedOut*/) {
  // Set before the event goes out, so that listeners see the goal as ended and the manager's
  // checks keep it from ending twice.
  Ended = true;
  EventManager::Call(E_CollectionEnd{MySID(), successful});
}

void cCollectionGamePlayServerGem::OnCollectionEnd2Do(bool successful, bool timedOut) {
  Goal::OnCollectionEnd2Do(successful, timedOut);
  LogEnd("收集宝石", successful, timedOut);
}

void cCollectionGamePlayServerDifferentThing::OnCollectionEnd2Do(bool successful, bool timedOut) {
  Goal::OnCollectionEnd2Do(successful, timedOut);
  LogEnd("收集不同类型物件", successful, timedOut);
}

}  // namespace fathom
