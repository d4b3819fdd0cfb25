/*
 * Brings up the app root and gets the save loaded. Creation makes the object persistent, publishes
 * the instance and subscribes to the bus; the start then schedules the load, which SaveLoadData
 * carries out, and the finished-load event leads back here to log the save's times. Every frame
 * updates the time scale, and the first late update stamps the start time.
 */
#include "app/ClientApp.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/animation/Animator.h"
#include "platform/content/Reloadable.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Device.h"
#include "platform/scene/Scene.h"
#include "sdk/VarunelSDKContents.h"

namespace fathom {
namespace {

constexpr int kUnlimitedFrameRate = 3200;
constexpr float kSaveLoadDelay = 1.5f;  // seconds

}  // namespace

FATHOM_REGISTER(ClientApp);

void ClientApp::Describe(Schema<ClientApp>& schema) {
  schema.Field("bModeLimitTargetFrameCount", &ClientApp::bModeLimitTargetFrameCount);
  schema.Field("bNeverLockScreen", &ClientApp::bNeverLockScreen);
  schema.Field("bReallyChargeTimeScallChange", &ClientApp::bReallyChargeTimeScallChange);
  // Start-up waits at its real-name gate until the publisher's bridge opens it, even with the SDK switched off.
  schema.NeedsInScene<VarunelSDKContents>();
  // The pools hang their clones below the app section, which they find by its tag.
  if (schema.Complete()) {
    schema.Needs(schema.Self().GetObject().Tag() == PublicConst::cStrTag_AppSection,
                 fmt::format("its object to be tagged {}", PublicConst::cStrTag_AppSection));
  }
}

Ref<Object> ClientApp::MainRoleFish() const {
  // The search by tag runs only while the cached reference is empty, so a call made before the
  // fish exists doesn't stop a later one from finding it.
  if (!kMainRoleFish) kMainRoleFish = Scene::FindByTag(PublicConst::cStrTag_MainPlayerRoot);
  return kMainRoleFish;
}

void ClientApp::ChargeLoadGameSaveData() {
  Log::Warning("Start Load Game Data~!");
  if (const Ref<SaveLoadData> saves = SaveLoadData::kInstance()) saves->LoadGameSaveData();
}

// This bypasses GameSceneManager::LoadDstSceneAsync, so neither of its two events is posted and
// UnderLoadingSceneIndex() keeps its earlier value.
void ClientApp::ReStart() { Scene::Load(Scene::Current().value().name); }

void ClientApp::OnCreated() {
  if (bNeverLockScreen) Device::SetScreenMaySleep(false);
  GetObject().SetPersistent(true);
  InitStateMachine();
  Time::SetTargetFrameRate(bModeLimitTargetFrameCount ? PublicConst::ciFrameRate : kUnlimitedFrameRate);
  PublishInstance();
  effectSection_ = GetObject().FindChild("EffectionSection");
  flyingBulletsSection_ = GetObject().FindChild("FlyingBulletsSection");
  AddRegeistID(&ClientApp::OnSystemPauseEvent);
  // This handler takes no argument, so the event type has to be spelled out.
  AddRegeistID<E_LoadDataFinished>(&ClientApp::OnLoadDataFinished);
  AddRegeistID<E_UnLoadedGameLevelSuccessful>([](const E_UnLoadedGameLevelSuccessful& unloaded) {
    // Leaving level scene 5 frees unused assets, while leaving lobby scene 1 or 2 doesn't.
    if (!GameSceneManager::IfIndexLobby(unloaded.iSceneIndex)) ReleaseUnusedAssets();
  });
}

void ClientApp::OnStarted() {
  Log::Info("Game Start~");
  UT_Helper::SequenceSingleOP(
      this, [this] { ChargeLoadGameSaveData(); }, kSaveLoadDelay);
}

void ClientApp::OnFrameUpdate() { OnLoopChargeSystemTimeScall(); }

void ClientApp::OnLateFrameUpdate() {
  // A negative value means unset, so later frames leave the first stamp alone.
  if (startTime_ < 0.0) startTime_ = Time::Real();
}

void ClientApp::InitStateMachine() {
  Log::Warning("初始化游戏状态机内容");
  animator_ = GetObject().Find<Animator>();
  // Start-up carries on without an animator, and MyAnimator() then gives none.
  if (!animator_) Log::Error("CLIENT APP ANOMATOR ERROR~~");
}

void ClientApp::OnLoadDataFinished() {
  using namespace TimeSystemHelper;
  const auto save = SaveLoadData::LiveSave();
  if (!save) return;
  Log::Info("Current Save Data Created Time stamp:{}", ConvertLongDateTime(save->lFirstCreateSaveTimeStamp).ToString());
  Log::Info("距离上一次离线,时间已经过去了:{}", Get2DatesSenconds(GetCurrentNowDateTime(), save->GetLastSaveTime()));
  Log::Info("Load Finished~!");
}

}  // namespace fathom
