/*
 * Runs the overlay of one tutorial step, from reading the step id out of its object's name to
 * reporting the step finished. On start it offers itself to FreshGuidingSystemFishGame and hides,
 * and showing it again restarts the countdown. While it shows, frame updates run down that
 * countdown and the click delay, and either a timeout or an accepted press calls
 * OnFinishStepCalled.
 */
#include "meta/tutorial/UIFreshGuidingUnitHoster.h"

#include "foundation/ContentNames.h"
#include "foundation/utilities/ConvertHelper.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Rect.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

// The prefix may be absent: "FreshGuid_601" and "601" both give 601.
std::optional<int> StepIdIn(std::string_view name) {
  constexpr std::string_view kPrefix = UIFreshGuidingUnitHoster::kNamePrefix;
  if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
  return ConvertHelper::Parse<int>(name);
}

}  // namespace

FATHOM_REGISTER(UIFreshGuidingUnitHoster);

void UIFreshGuidingUnitHoster::Describe(Schema<UIFreshGuidingUnitHoster>& schema) {
  schema.Field("bIfClickAreaFullOfScreen", &UIFreshGuidingUnitHoster::bIfClickAreaFullOfScreen);
  schema.Field("fAutoShutTimeLen", &UIFreshGuidingUnitHoster::fAutoShutTimeLen);
  schema.NeedsInScene<FreshGuidingSystemFishGame>();
  // The overlay's name says which step it shows, and a step has one overlay.
  const Node* named = schema.HolderNamed();
  if (!named) return;
  const std::string& name = schema.Self().GetObject().Name();
  const std::optional<int> step = StepIdIn(name);
  if (!step) {
    named->Fail(fmt::format("UIFreshGuidingUnitHoster is on \"{}\", whose name is not \"{}\" and a step's id", name,
                            kNamePrefix));
  }
  Names::Use(kTutorialStep, std::to_string(*step), *named);
  Names::Define(kTutorialOverlay, NameFor(*step), *named);
}

void UIFreshGuidingUnitHoster::OnCreated() {
  GuidingSection = GetObject().FindChild("GuidingSection");
  if (!GuidingSection) return;
  if (const auto area = GuidingSection->FindChild("AlphaBlack_Center/ClickArea")) kMyRectClickTarget = &Rect::Of(*area);
  kForDelayClickCheckBlockImage = GuidingSection->FindChild("ForDelayClickCheckBlockImage");
}

void UIFreshGuidingUnitHoster::OnStarted() {
  const std::optional<int> id = StepIdIn(GetObject().Name());
  if (!id) return Log::Error("UIFreshGuidingUnitHoster :{}", GetObject().Name());
  stepId_ = *id;
  // stepId_ has to be set by now, as the system is handed this overlay and can ask it for
  // MyStepID.
  FreshGuidingSystemFishGame::kInstance()->InitSrcFromGuidingUI(this);
  CloseSelf();
  inited_ = true;
}

// An overlay shown once more still has the block that its last delay lifted, and a press in its first frame would
// pass under it to the button.
void UIFreshGuidingUnitHoster::OnEnabled() {
  fAutoShutTimer = fAutoShutTimeLen;
  if (kForDelayClickCheckBlockImage) kForDelayClickCheckBlockImage->SetActive(DelayClickCheck > 0);
}

void UIFreshGuidingUnitHoster::OnFrameUpdate() {
  // IsClicked needs the manager's UI camera. Until there is a manager, both timers stand still.
  if (!UIFunctionManager::kInstance()) return;
  fAutoShutTimer -= Time::Delta();
  // HoldClicksBack has to come before IsClicked, because it also counts the delay down, and must
  // do so in frames without a press.
  if (fAutoShutTimer < 0 || (!HoldClicksBack() && IsClicked())) {
    FreshGuidingSystemFishGame::kInstance()->OnFinishStepCalled(stepId_);
  }
}

// With a delay of 0.5 and frames of 0.2 seconds, the delay goes to 0.3, 0.1, then below 0. That
// third frame lifts the block but still returns true, so a press counts from the fourth.
bool UIFreshGuidingUnitHoster::HoldClicksBack() {
  DelayClickCheck -= Time::Delta();
  const bool waiting = DelayClickCheck > 0;
  if (!waiting) DelayClickCheck = -1;
  // With no block, a press reaches the button even during the delay, so it counts.
  if (!kForDelayClickCheckBlockImage) return false;

  // A press in the frame that lifts the block has already landed on it, and never reached the button.
  const bool wasBlocking = kForDelayClickCheckBlockImage->IsActiveSelf();
  kForDelayClickCheckBlockImage->SetActive(waiting);
  return waiting || wasBlocking;
}

bool UIFreshGuidingUnitHoster::IsClicked() const {
  if (!Input::PointerWentDown()) return false;
  return bIfClickAreaFullOfScreen ||
         UT_Helper::SCheckIfScreenPosInRectTransformRect(Input::PointerPosition(), kMyRectClickTarget,
                                                         UIFunctionManager::kInstance()->kUICamera());
}

}  // namespace fathom
