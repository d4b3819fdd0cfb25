#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class GameLogicHitTriggerSystemBaseTrigger;

/// Something that can set off hit triggers: a few check points, and a type by which triggers choose whom they notice.
/// It is registered from its creation to its destruction, active or not.
class GameLogicHitTriggerSystemBaseAgent : public EventRegeisterWrapMono<GameLogicHitTriggerSystemBaseAgent> {
 public:
  using Registry = OrderedMap<int, Ref<GameLogicHitTriggerSystemBaseAgent>>;

  static void Describe(Schema<GameLogicHitTriggerSystemBaseAgent>& schema);

  static const Registry& SGetAllAgents_GameLogicHitTriggerSystemBaseAgent();
  static Ref<GameLogicHitTriggerSystemBaseAgent> SFindAgent_GameLogicHitTriggerSystemBaseAgent(int sid);

  int MyGameLogicHitTriggerSystemBaseAgentHSID() const { return Id(); }
  int MyGBSID() const { return GetObject().Id(); }

  virtual int MyAgentType() const { return 0; }
  virtual void OnAgentTriggeredThisTrigger(GameLogicHitTriggerSystemBaseTrigger&) {}

  /// Its own object joins these when it is created.
  std::vector<Ref<Object>> kAllBeCheckedPostion;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace fathom
