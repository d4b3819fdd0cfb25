#pragma once

#include <string>
#include <string_view>

#include "foundation/events/EventOwners.h"

namespace fathom {

class Rect;

/// The overlay of one tutorial step, on an object named "FreshGuid_" and the step's id. A press on its click area
/// finishes the step, and so does waiting. It only watches the pointer, so the press also reaches the button beneath.
class UIFreshGuidingUnitHoster : public EventRegeisterWrapMono<UIFreshGuidingUnitHoster> {
 public:
  static constexpr std::string_view kNamePrefix = "FreshGuid_";

  static void Describe(Schema<UIFreshGuidingUnitHoster>& schema);
  /// The name of the object that shows that step.
  static std::string NameFor(int step) { return std::string(kNamePrefix) + std::to_string(step); }

  int MyStepID() const { return stepId_; }
  /// Whether it has read its id and offered itself to its step.
  bool Inited() const { return inited_; }

  void OpenSelf() { GetObject().SetActive(true); }
  void CloseSelf() { GetObject().SetActive(false); }
  bool SelfOpen() const { return GetObject().IsActiveSelf(); }

  float DelayClickCheck = -1;  // seconds for which clicks are still ignored

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  bool HoldClicksBack();
  bool IsClicked() const;

  bool bIfClickAreaFullOfScreen = false;
  float fAutoShutTimeLen = 10;  // seconds

  Ref<Object> GuidingSection;
  Ref<Rect> kMyRectClickTarget;
  Ref<Object> kForDelayClickCheckBlockImage;
  float fAutoShutTimer = -1;
  int stepId_ = -1;
  bool inited_ = false;
};

}  // namespace fathom
