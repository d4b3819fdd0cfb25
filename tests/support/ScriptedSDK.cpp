#include "support/ScriptedSDK.h"

#include "platform/content/Schema.h"
#include "platform/tween/TweenHandle.h"
#include "support/Stage.h"

namespace fathom {

FATHOM_REGISTER(ScriptedSDK);

void ScriptedSDK::Describe(Schema<ScriptedSDK>& schema) { schema.Field("verifies", &ScriptedSDK::verifies_); }

void ScriptedSDK::Install(Stage& stage, bool verifies) {
  stage.Write("templates/services/publisher", fmt::format(R"(
base: templates/services/service
components:
  VarunelSDKContents: {{bUseThis: true, kADID: unit}}
  ScriptedSDK: {{verifies: {}}}
)",
                                                          verifies));
}

ScriptedSDK& ScriptedSDK::Installed() { return *Scene::FindComponent<ScriptedSDK>(); }

void ScriptedSDK::Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) {
  start = std::move(onStarted);
  if (verifies_) After(0, [this] { start({.DeviceID = "device"}); });
}

void ScriptedSDK::CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError onFail) {
  answerRealName = std::move(onSuccess);
  failRealName = std::move(onFail);
  if (verifies_) After(0, [this] { answerRealName(true, true); });
}

std::shared_ptr<TavoAbsRewardVideoAd> ScriptedSDK::CreateRewardVideoAd() {
  return outOfAdverts ? nullptr : adverts.emplace_back(std::make_shared<Advert>());
}

}  // namespace fathom
