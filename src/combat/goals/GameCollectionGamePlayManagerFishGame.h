#pragma once

#include <string>

#include "combat/goals/GameCollectionGamePlayManagerBase.h"

namespace fathom {

/// The game's goal service. It opens both kinds of collection goal, and fails those that are left when a level is.
class GameCollectionGamePlayManagerFishGame final : public GameCollectionGamePlayManagerBase {
 public:
  static Ref<GameCollectionGamePlayManagerFishGame> sFishGameInstance() {
    return sInstance().As<GameCollectionGamePlayManagerFishGame>();
  }

  // None unless both the count and the seconds are above 0.
  Goal GenerateSingleGemCollectionGamePlay(std::string comment, int need, float limit, bool startNow);
  Goal GenerateSingleDifferentThingCollectionGamePlay(std::string comment, int need, float limit, bool startNow);

  // Each fails and removes the goals of its kind, and gives how many those were.
  int ClearAllGemCollection();
  int ClearAllDifferentCollection();

 private:
  void OnStarted() override;
  void OnBeforeLevelLoad2Do();

  template <class Kind>
  Goal Open(std::string comment, int need, float limit, bool startNow, const char* logLine);
  template <class Kind>
  int Clear();
};

}  // namespace fathom
