#pragma once

// Requests to the publisher's bridge.

#include <any>
#include <functional>
#include <string>
#include <variant>

#include "platform/core/OrderedMap.h"
#include "sdk/analytics/SubmitType.h"

namespace fathom {

class TavoBaseAd;

/// Asks for a rewarded advert. The callback gets `kStatusObj` back, and whether the reward was earned.
struct E_VRLCreateAndPlayRewardAD {
  std::any kStatusObj{};
  std::function<void(const std::any&, bool, TavoBaseAd*)> kInvokeFun;
  float fTimeOutMaxLen = 0.0f;  // seconds
};

/// An analytics record.
struct E_VRLDataSubmit {
  fathom::SubmitType SubmitType{};
  OrderedMap<std::string, std::variant<int, std::string>> SubmitData{};  // an enumeration goes in as its integer
};

}  // namespace fathom
