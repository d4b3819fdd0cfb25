#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace fathom {

/// A collection goal: gather so many things before the time is up. Its end is announced, and nothing more.
class cCollectionGamePlayServerBase {
 public:
  /// How many of one type of thing the goal needs, and has.
  struct cSatifiedNumUnitDefine {
    bool NumAchieved() const { return MyNumOwned >= MyNumNeed; }
    void ChangeMyNum(int typeKey, int delta);

    int MyTypeKey = 0;
    int MyNumNeed = 0;
    int MyNumOwned = 0;
  };

  virtual ~cCollectionGamePlayServerBase() = default;

  int MySID() const { return sid_; }
  bool TimeOut() const { return LeftTime < 0.0f; }
  bool IfTimeNoLimit() const { return LeftTime > 0x1p127f; }

  /// False once the goal is over.
  bool OnUpdate(float dt);

  /// Counts a pickup of this goal, and tells whether the goal is now met.
  virtual bool OnRecvCollection(int goalSID, int typeKey, int count);
  void RefreshCollectFinished();

  virtual void OnCollectionEnd2Do(bool successful, bool timedOut);

  std::string MyComent;
  std::vector<cSatifiedNumUnitDefine> MyNeedGoal;
  float LeftTime = std::numeric_limits<float>::max();  // seconds of game time
  bool Started = false;                                // the clock runs
  bool CollectFinished = false;
  bool Ended = false;

 protected:
  cCollectionGamePlayServerBase(int typeKey, int need, std::string comment, float limit);

 private:
  int sid_ = NextId();
};

/// Gather gems that are all alike.
class cCollectionGamePlayServerGem final : public cCollectionGamePlayServerBase {
 public:
  static constexpr int kTypeKey = 8000000;

  cCollectionGamePlayServerGem(int need, std::string comment, float limit)
      : cCollectionGamePlayServerBase(kTypeKey, need, std::move(comment), limit) {}

  void OnCollectionEnd2Do(bool successful, bool timedOut) override;
};

/// Gather a set of different things.
class cCollectionGamePlayServerDifferentThing final : public cCollectionGamePlayServerBase {
 public:
  static constexpr int kTypeKey = 8000001;

  cCollectionGamePlayServerDifferentThing(int need, std::string comment, float limit)
      : cCollectionGamePlayServerBase(kTypeKey, need, std::move(comment), limit) {}

  void OnCollectionEnd2Do(bool successful, bool timedOut) override;
};

}  // namespace fathom
