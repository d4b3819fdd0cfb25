#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/goals/GamePlaySceneIniObjHosterFishGame.h"
#include "combat/goals/cCollectionGamePlayServerBase.h"
#include "combat/triggers/FishGameLogicHitTriggerSystemTriggerCommon.h"

namespace fathom {

/// The spot that starts a collection goal. When the player's fish swims in, it opens the goal and scatters the
/// pickups: on the markers around it if there are any, and otherwise at random in a box.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon
    : public FishGameLogicHitTriggerSystemTriggerCommon {
 public:
  static void Describe(Schema<FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon>& schema);

  bool ListPrePointedPrefabValid() const;
  bool GemNumValid() const;
  bool SinglePrefabOfGBTriggerNumValid() const;

  void CreateGBTriggerByIniSet();

 protected:
  using Goal = std::shared_ptr<cCollectionGamePlayServerBase>;
  using Markers = GamePlaySceneIniObjHosterFishGame::Markers;

  virtual int GetMyCollectionGroupKeyID() const { return 0; }
  virtual Markers GetPreInitBornPosition(int /*limit*/) const { return {}; }
  virtual Goal CreateCollectionGamePlay(int /*need*/) const { return nullptr; }

  /// The box reaches this far from the generator in one direction. Markers are looked for this far in both.
  Vec3 kBoxRange{10.0f, 10.0f, 0.0f};
  float fTimeLimit = 30.0f;
  std::string kGamePlayComent;

 private:
  struct Placement {
    Vec3 position;
    int count = 0;
  };

  void OnTriggeredByThisTrigger(Agent& agent) override;

  bool CheckSettings() const;
  /// Always false.
  bool Refuse(std::string_view reason, std::string_view code) const;
  Ref<Object> FindOrMakeHolder() const;
  std::vector<Placement> Scatter(int total, int each) const;
  void MakePickup(const Object& kind, const Placement& placement, int goalSID, Ref<Object> holder) const;

  // Pickups that are all alike. A range leaves out its upper end, unless both ends are the same.
  Ref<Object> kPrefabForCollectionGBTrigger;
  Vec2Int kGemNumIni{10, 10};                    // what they are worth together
  Vec2Int kNumPerSinglePrefabOfGBTrigger{1, 1};  // what each is worth
  float fPerInRealCoolectPer = 0.8f;             // the share that the goal needs

  // Or one of each of these, all of which the goal needs.
  bool bUsePointedPrefab2CreateTrigger = false;
  std::vector<Ref<Object>> kListPrePointedPrefab;
};

/// Starts the goal of gathering gems.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateGEM final
    : public FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon {
  std::span<const int> MyFliterValidTypeForAgent() const override { return OnlyThePlayer(); }
  int GetMyCollectionGroupKeyID() const override { return cCollectionGamePlayServerGem::kTypeKey; }
  Markers GetPreInitBornPosition(int limit) const override;
  Goal CreateCollectionGamePlay(int need) const override;
};

/// Starts the goal of finding one of each keepsake.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateDifferentThing final
    : public FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateCommon {
  std::span<const int> MyFliterValidTypeForAgent() const override { return OnlyThePlayer(); }
  int GetMyCollectionGroupKeyID() const override { return cCollectionGamePlayServerDifferentThing::kTypeKey; }
  Markers GetPreInitBornPosition(int limit) const override;
  Goal CreateCollectionGamePlay(int need) const override;
};

}  // namespace fathom
