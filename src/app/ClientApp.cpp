#include "app/ClientApp.h"

#include "app/events/AppEvents.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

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
}

Ref<Object> ClientApp::MainRoleFish() const {
  if (!kMainRoleFish) kMainRoleFish = Scene::FindByTag(PublicConst::cStrTag_MainPlayerRoot);
  return kMainRoleFish;
}

void ClientApp::ChargeLoadGameSaveData() {
  Log::Warning("Start Load Game Data~!");
  // WIRE: SaveLoadData::LoadGameSaveData with no callback
}

void ClientApp::ReStart() { Scene::Load(Scene::Current().value().name); }

void ClientApp::OnCreated() {
  // WIRE: Device::screenMaySleep = false if bNeverLockScreen
  GetObject().SetPersistent(true);
  InitStateMachine();
  Time::SetTargetFrameRate(bModeLimitTargetFrameCount ? PublicConst::ciFrameRate : kUnlimitedFrameRate);
  PublishInstance();
  effectSection_ = GetObject().FindChild("EffectionSection");
  flyingBulletsSection_ = GetObject().FindChild("FlyingBulletsSection");
  AddRegeistID(&ClientApp::OnSystemPauseEvent);
  AddRegeistID<E_LoadDataFinished>(&ClientApp::OnLoadDataFinished);
}

void ClientApp::OnStarted() {
  Log::Info("Game Start~");
  UT_Helper::SequenceSingleOP(
      this, [this] { ChargeLoadGameSaveData(); }, kSaveLoadDelay);
}

void ClientApp::OnFrameUpdate() { OnLoopChargeSystemTimeScall(); }

void ClientApp::OnLateFrameUpdate() {
  if (startTime_ < 0.0) startTime_ = Time::Real();
}

void ClientApp::InitStateMachine() {
  Log::Warning("初始化游戏状态机内容");
  // WIRE: Animator: animator_ = GetObject().Find<Animator>(); if none, log error "CLIENT APP ANOMATOR ERROR~~"
}

void ClientApp::OnLoadDataFinished() {
  // WIRE: SaveLoadData: log the save's creation date and the seconds since it was last written
  Log::Info("Load Finished~!");
}

}  // namespace fathom
