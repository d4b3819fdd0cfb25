#pragma once

#include <functional>

#include "ui/framework/UISystemBase.h"
#include "ui/waiting/TimedProgress.h"

namespace fathom {

/// The title screen, which covers start-up and the way into a run. Any scene that loads closes it.
/// It can be armed with an action for one scene, to run no earlier than a given time.
class UILoading : public UISystemBase<UILoading> {
 public:
  static void Describe(Schema<UILoading>& schema);

  using LoadedAction = std::function<void(int sceneIndex)>;

  void ForceFinishTweenderDoValue() { progress_.Finish(); }
  void SetPerValue(float fraction) { progress_.ShowPercent(fraction); }

  /// `earliest` is a real time. An empty action only disarms.
  void SetLoadSceneEvent(LoadedAction action, int sceneIndex, double earliest);
  void ClearDstLoadedCharge() { armed_ = {}; }

  /// Opens with a bar of `length` seconds, and arms the action for just after that.
  void SetAutoShowLoadingAndThenCloseIt(float length, int sceneIndex, LoadedAction action, bool autoClose);

  void OnGameLevelLoaded(int sceneIndex);

  float DoValueDuration = 1.0f;  // seconds for the bar to fill

 private:
  struct Armed {
    LoadedAction action;
    int sceneIndex = 0;
    double earliest = 0;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrameUpdate() override { progress_.RefreshPercent(); }

  TimedProgress progress_;
  Armed armed_;
};

}  // namespace fathom
