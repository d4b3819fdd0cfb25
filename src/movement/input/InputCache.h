#pragma once

#include <any>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

struct E_JoyClicked;

FATHOM_ENUM(INPUT_CAHCE_TYPE, INPUT_CAHCE_TYPE_DEFAULT, INPUT_CAHCE_TYPE_CLICK);

/// Remembers the stick's clicks for a second, so that an action that wasn't ready for one can still take it.
/// Taking one input spends them all. Times are real.
class InputCache : public EventIDDestroierAndRecorder, public Singleton<InputCache> {
 public:
  struct cCacheUnit {
    static float GetValidTimeLenByType(INPUT_CAHCE_TYPE type);

    bool IfValid(double now) const { return bValid && now <= fTimeStamp + GetValidTimeLenByType(kType); }
    void SetSelf2InValid() { bValid = false; }

    INPUT_CAHCE_TYPE kType{};
    std::any kCacheData;  // a click's is its screen position
    double fTimeStamp = -1.0;
    bool bValid = true;
  };

  /// The oldest valid input of a kind, or the newest.
  std::optional<cCacheUnit> GetValidCachUnit(INPUT_CAHCE_TYPE type, bool oldest);
  /// The one farthest from that time. The cache is emptied even when there is none.
  std::optional<cCacheUnit> GetValidCachUnitEarly(INPUT_CAHCE_TYPE type, double time);
  /// The one nearest to that time.
  std::optional<cCacheUnit> GetValidCachUnitlate(INPUT_CAHCE_TYPE type, double time);

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  void OnEventJoyClick(const E_JoyClicked& event);
  std::optional<cCacheUnit> Take(INPUT_CAHCE_TYPE type, double time, bool farthest);

  std::vector<cCacheUnit> kAllCacheUnit;
};

}  // namespace fathom
