/*
 * Shows the title window with a timed bar and closes it when a scene loads. Arming stores an
 * action, a scene index and a time; the load event compares the index, schedules the action if it
 * matches, and in either case disarms and closes. Enabling the window starts the bar, so the
 * duration must be set before the window opens.
 */
#include "ui/waiting/UILoading.h"

#include <utility>

#include "app/events/AppEvents.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace fathom {
namespace {

constexpr double kLingerWhenFull = 0.1;  // seconds

}  // namespace

FATHOM_REGISTER(UILoading);

void UILoading::Describe(Schema<UILoading>& schema) {
  schema.Base<UIWindow>();
  schema.NeedsChild("Root/LoadingText");
  schema.NeedsChild<Slider>(TimedProgress::kBarPath);
  schema.NeedsChild<Text>(TimedProgress::kPercentPath);
}

void UILoading::SetLoadSceneEvent(LoadedAction action, int sceneIndex, double earliest) {
  armed_ = {std::move(action), sceneIndex, earliest};
}

void UILoading::SetAutoShowLoadingAndThenCloseIt(float length, int sceneIndex, LoadedAction action, bool autoClose) {
  if (length <= 0 || (!autoClose && !action)) return;
  auto onLoaded = [this, action = std::move(action), autoClose](int index) {
    if (action) action(index);
    if (autoClose) CloseSelf();
  };
  // With a length of 1 at real time 20 the action may run from 21.1, so a scene loaded at 20.4
  // makes it wait 0.7 seconds.
  SetLoadSceneEvent(std::move(onLoaded), sceneIndex, Time::Real() + length + kLingerWhenFull);
  DoValueDuration = length;
  OpenSelf();
}

void UILoading::OnGameLevelLoaded(int sceneIndex) {
  if (armed_.action && armed_.sceneIndex == sceneIndex) {
    // Takes a copy of the action, since the record is emptied below, before a delayed run.
    auto run = [this, action = armed_.action, sceneIndex] {
      action(sceneIndex);
      progress_.ShowFull();
    };
    UT_Helper::SequenceSingleOP(this, std::move(run), static_cast<float>(armed_.earliest - Time::Real()));
  }
  ClearDstLoadedCharge();
  CloseSelf();
}

void UILoading::OnCreated() {
  bSingletonThis = true;
  UIWindow::OnCreated();

  const Ref<Object> root = GetObject().FindChild("Root");
  if (!root) return Log::Error("UILoading ROOT ERROR~!");
  if (!root->FindChild("LoadingText")) return Log::Error("UILoading kLoadingText ERROR~!");
  progress_.Attach(GetObject());

  Log::Warning("!!!!~~ui loading");
  AddRegeistID([this](const E_LoadedGameLevelSuccessful& event) { OnGameLevelLoaded(event.iSceneIndex); });
}

void UILoading::OnEnabled() {
  UIWindow::OnEnabled();
  progress_.Start(DoValueDuration);
}

}  // namespace fathom
