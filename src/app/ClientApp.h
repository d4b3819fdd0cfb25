#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/time/TimeScaleUnits.h"
#include "foundation/ClientAppGameState.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class Animator;
class Camera;
struct E_GamePauseResume;

/// The root of the app, which lives through every scene. It starts the loading of the save, knows how far the start-up
/// has come, keeps game time and the pause, and tells anyone where the cameras and the player's fish are.
class ClientApp : public EventIDDestroierAndRecorder, public Singleton<ClientApp> {
 public:
  static void Describe(Schema<ClientApp>& schema);

  bool InPreStart() const { return CurrentClientAppStatus == CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_PRE_START; }
  bool InUpdating() const { return CurrentClientAppStatus == CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_UPDATING; }
  bool InGaming() const { return CurrentClientAppStatus == CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_GAMING; }

  /// The real time of the first late update, and -1 before it.
  double fGameAppStartTime() const { return startTime_; }
  bool GameAppStarted() const { return startTime_ > 0.0; }

  /// It carries the start-up graph.
  Ref<Animator> MyAnimator() const { return animator_; }

  // The parents of pooled effects and of bullets in flight.
  Ref<Object> kEffectSection() const { return effectSection_; }
  Ref<Object> kFlyingBulletsSection() const { return flyingBulletsSection_; }

  /// The root of the player's fish, or none outside a run.
  Ref<Object> MainRoleFish() const;
  Ref<Object> MainRoleFishTrans() const { return MainRoleFish(); }

  void ChangeCertificationStage(bool finish) { ifCertificationFinish = finish; }
  void ChargeLoadGameSaveData();

  /// Loads the current scene again.
  void ReStart();

  /// Where checks of the configuration report a fatal mistake. The game plays on.
  static void EditorStopPlaying(std::string_view /*reason*/) {}

  /// The speed of game time: (1 + the addends) x the factors, from 0 to 10.
  float CurrentGameTimeScaleForSystemAddjustment() const;
  float CurrentTimeScall() const { return CurrentGameTimeScaleForSystemAddjustment(); }

  /// The same, or 1 while there is no app root.
  static float CurrentGameTimeScale();

  /// This frame's step of game time. With `bReallyChargeTimeScallChange` the scale is in it twice, as the frame's own
  /// step already carries it.
  float TimeDltByTimeScall() const;

  /// The same, or the frame's own step while there is no app root.
  static float GameDelta();

  /// Adds a factor or an addend for a span of real time, and gives its id.
  template <class Unit>
  int AddTimeScale(float per, float duration) {
    const int sid = Units<Unit>().emplace_back(per, duration).GetMySID();
    RefreshSystemTimeScaleRightNow();
    return sid;
  }

  void RemoveTimeScale(int sid);

  /// A unit that has run out is still found until the next frame.
  std::optional<cSystemTimeScaleUnitBase> FindTimeScallPublic(int sid);

  /// Drops every unit, the pause included. The engine's own scale follows in the next frame.
  void ClearAllTimeScaleAddjust();
  void RefreshSystemTimeScaleRightNow();

  bool Paused() const { return iPauseTimeScaleSID != 0; }
  void PauseGame();
  void ResumeGame();

  bool InBulletTime() const { return false; }

  // Written by the start-up states.
  CLIENT_APP_GAME_STATE CurrentClientAppStatus{};
  CLIENT_APP_GAME_STATE LastClientAppStatus{};

  /// Whether the real-name gate has finished. Written by the publisher's bridge.
  bool ifCertificationFinish = false;

  // Written by the camera rig.
  Ref<Camera> kSceneMainCamera;
  Ref<Camera> UICamera;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override;
  void OnLateFrameUpdate() override;

  void InitStateMachine();
  void OnLoadDataFinished();
  void OnSystemPauseEvent(const E_GamePauseResume& event);

  void OnLoopChargeSystemTimeScall();
  cSystemTimeScaleUnitBase* FindTimeScallUnit(int sid);

  template <class Unit>
  std::vector<Unit>& Units() {
    if constexpr (std::is_same_v<Unit, cSystemTimeScaleByUnit>) {
      return kAllBy;
    } else {
      return kAllAddSub;
    }
  }

  bool bModeLimitTargetFrameCount = false;
  bool bNeverLockScreen = true;
  bool bReallyChargeTimeScallChange = false;  // whether the engine's own clock follows the game's time scale

  Ref<Animator> animator_;
  Ref<Object> effectSection_;
  Ref<Object> flyingBulletsSection_;
  mutable Ref<Object> kMainRoleFish;
  double startTime_ = -1.0;

  std::vector<cSystemTimeScaleByUnit> kAllBy;
  std::vector<cSystemTimeScaleAddSubUnit> kAllAddSub;
  int iPauseTimeScaleSID = 0;
};

}  // namespace fathom
