#pragma once

#include <memory>
#include <vector>

#include "combat/goals/cCollectionGamePlayServerBase.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

struct E_CollectThingTriggered;

/// Keeps the collection goals that are under way: it runs their clocks in game time, and counts pickups towards them.
class GameCollectionGamePlayManagerBase : public EventRegeisterWrapMono<GameCollectionGamePlayManagerBase>,
                                          public Singleton<GameCollectionGamePlayManagerBase> {
 public:
  using Goal = std::shared_ptr<cCollectionGamePlayServerBase>;

  /// What one pickup is worth, and to which goal.
  struct cCollectionSingleUnitBase {
    int KeyCodeForCollectionGamePlaySingleInstance = 0;
    int KeyTypeOfCollection = 0;
    int CollectionNumOfSelf = 0;
  };

  static Ref<GameCollectionGamePlayManagerBase> sInstance() { return kInstance(); }

  Goal FindcCollectionGamePlayServerBase(int sid) const;

  /// Oldest first. One that has been met stays until the next tick.
  std::vector<Goal> CurrentAllGamePlayForCollection;

 protected:
  void OnCreated() override { PublishInstance(); }
  void OnStarted() override;

  virtual void LoopAllCollectionGamePlay(float dt);
  virtual void On_E_CollectThingTriggered(const E_CollectThingTriggered& event);

 private:
  void OnLateFrameUpdate() override;
};

}  // namespace fathom
