/*
 * Runs the skill button from events. A skill event resets the button and stores the new skill's
 * settings; a press and a release each raise an event, and one of the two spends the skill, which
 * starts the cool-down and empties the power. Power events fill it again. In a game scene each
 * late frame then settles whether a button with a power meter may be pressed, and updates the
 * effects to match.
 */
#include "ui/controls/UIJoyOPButtons.h"

#include <algorithm>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "movement/input/UIUserDefinedBaseButton.h"
#include "platform/content/Schema.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/map/UIGuidingMap.h"

namespace fathom {
namespace {

// Power added up from fractions can end a rounding error short of 1, and still has to count as
// full.
constexpr float kFullPower = 0.9999f;  // anything above it
constexpr float kPowerFillSeconds = 0.2f;

// The parts, below the window.
constexpr std::string_view kRootPath = "Root";
constexpr std::string_view kRushButtonPath = "Root/RushButton";
constexpr std::string_view kSkillSectionPath = "Root/SkillButtonSection";
constexpr std::string_view kPowerMaskPath = "Root/SkillButtonSection/SkillButtonPowerMask";
constexpr std::string_view kPowerValuePath = "Root/SkillButtonSection/SkillButtonPowerMask/SkillButtonPowerValue";
constexpr std::string_view kEffectSectionPath = "Root/SkillButtonSection/SkillButtonEffectSection";
constexpr std::string_view kSkillButtonPath = "Root/SkillButtonSection/SkillButtonZi";
constexpr std::string_view kColdTextPath = "Root/SkillButtonSection/SkillButtonZi/ColdDownTxt";

}  // namespace

FATHOM_REGISTER(UIJoyOPButtons);

void UIJoyOPButtons::Describe(Schema<UIJoyOPButtons>& schema) {
  schema.Base<UIWindow>();
  schema.Field("kDstEffectWhenRelease", &UIJoyOPButtons::kDstEffectWhenRelease);
  schema.Field("kDstEffectWhenPressed", &UIJoyOPButtons::kDstEffectWhenPressed);
  schema.Field("bRushButtonUseEffect", &UIJoyOPButtons::bRushButtonUseEffect);
  schema.Field("kSkillSpriteICON", &UIJoyOPButtons::kSkillSpriteICON).Defines(kSkillIcon);
  // FindParts uses these parts without testing for null, so the two lists have to stay in step.
  schema.NeedsChild<UIUserDefinedBaseButton>(kRushButtonPath);
  for (const std::string_view part : {kPowerMaskPath, kPowerValuePath, kEffectSectionPath}) schema.NeedsChild(part);
  schema.NeedsChild<Button>(kSkillButtonPath);
  schema.NeedsChild<Image>(kSkillButtonPath);
  schema.NeedsChild<Text>(kColdTextPath);
  schema.Operation("OnSkillImageDown", &UIJoyOPButtons::OnSkillImageDown);
  schema.Operation("OnSkillImageUp", &UIJoyOPButtons::OnSkillImageUp);
  schema.Operation("OnDownGUIDINGMap", &UIJoyOPButtons::OnDownGUIDINGMap);
}

bool UIJoyOPButtons::PressDownOnMyButton() const {
  if (rushButton_->DownFlag()) return true;
  return UT_Helper::IfCurrentPCSystem() && (Input::IsHeld(Key::kLeftShift) || Input::IsHeld(Key::kRightShift));
}

void UIJoyOPButtons::SetSkillSectionActive(bool active) { kSkillSection->SetActive(active); }

// The press and release handlers do not ask whether the button is interactable, so the picture
// must stop catching the pointer as well.
void UIJoyOPButtons::SetSkillInteractable(bool interactable) {
  kSkillButttonForClickOrHold->SetInteractable(interactable);
  skillIcon_->SetCatchesPointer(interactable);
}

// Empty entries are skipped, and the first of two icons with the same name wins.
Ref<Texture> UIJoyOPButtons::FindSkillSpriteICONByName(std::string_view name) const {
  const auto isNamed = [name](const Ref<Texture>& icon) { return icon && icon->Name() == name; };
  const auto found = std::ranges::find_if(kSkillSpriteICON, isNamed);
  return found == kSkillSpriteICON.end() ? nullptr : *found;
}

// An unknown name passes null to the image, unlike SetNamedSprite, which keeps the old sprite.
void UIJoyOPButtons::ChangeSkillICON(std::string_view name) { skillIcon_->SetSprite(FindSkillSpriteICONByName(name)); }

void UIJoyOPButtons::SetSkillPowerActive(bool active) { kSkillPowerMask->SetActive(active); }

// A skill without a power meter is never full here, even though its power_ may be 1.
bool UIJoyOPButtons::CurrentSkillPowerFull() const { return kSkillPowerMask->IsActiveSelf() && power_ > kFullPower; }

void UIJoyOPButtons::SetSkillPowerPer(float power) {
  power_ = power;
  // Clamped before it is drawn: a change of 0.3 from 0.9 gives 1.2, which is kept as 1.
  AddjustCurrentSkillPowerPer();
  RefreshSkillPowerImagePer();
}

void UIJoyOPButtons::RefreshSkillPowerImagePer() {
  // The earlier tween is stopped so that two do not pull at the same scale. Only the bar takes
  // time to move; power_ has already changed, so the button may count as full before the bar looks
  // it.
  powerFill_.Kill();
  powerFill_ = Tween::Scale(*kSkillPowerImage, {1.0f, power_, 1.0f}, kPowerFillSeconds);
}

void UIJoyOPButtons::ActivateSingleSkillCold() {
  // A length of 0 still counts as a cool-down. With -1 the text is hidden and the button's state
  // is left alone.
  SetSkillTextActive(coolDownLength_ >= 0);
  if (coolDownLength_ < 0) return;

  SetSkillInteractable(false);
  ShowCoolDown(coolDownLength_);
  // A countdown left running would end before the new one and unlock the button too early.
  coolDown_.Kill();
  // The number falls from the length to 0 over that same length, so with linear easing it equals
  // the seconds left.
  coolDown_ = Tween::Number(this, coolDownLength_, 0, coolDownLength_, [this](float left) { ShowCoolDown(left); });
  coolDown_.Eased(Ease::Linear).OnComplete(this, [this] {
    SetSkillTextActive(false);
    // For a skill with a power meter this does not last: the next late frame in a game scene locks
    // the button again unless the power is full.
    SetSkillInteractable(true);
  });
}

void UIJoyOPButtons::SetSkillTextActive(bool active) { kSkillColdText->GetObject().SetActive(active); }

void UIJoyOPButtons::OnSkillImageDown() {
  skillIsHeld_ = true;
  // Raised before the skill is spent, so a listener that runs within the call still finds the old
  // power.
  EventManager::Call(E_SkillButtonTriggered{});
  if (!spentAtRelease_) SpendSkill();
}

void UIJoyOPButtons::OnSkillImageUp() {
  skillIsHeld_ = false;
  EventManager::Call(E_SkillButtonReleaseTriggered{});
  // Exactly one of the two handlers spends the skill for a given setting of spentAtRelease_, so a
  // press and its release cost one use.
  if (spentAtRelease_) SpendSkill();
}

void UIJoyOPButtons::OnDownGUIDINGMap() { UIGuidingMap::Instance()->OpenSelf(); }

void UIJoyOPButtons::OnCreated() {
  UIWindow::OnCreated();
  FindParts();
  CloseSkillSection();
  AddRegeistID(&UIJoyOPButtons::OnSceneLoaded);
  AddRegeistID(&UIJoyOPButtons::ConfigureSkill);
  // The value is taken as the new power itself, not as a change to it.
  AddRegeistID([this](const E_MainPlayerSkillUIPowerDstInfo& event) { SetSkillPowerPer(event.fDstPerDlt); });
}

void UIJoyOPButtons::OnLateFrameUpdate() {
  if (!GameSceneManager::kInstance()->CurrentInGameScene()) return;
  ShowRushEffects();
  // A skill with both waits for both: no tap may act while the button counts down.
  if (kSkillPowerMask->IsActiveSelf()) SetSkillInteractable(CurrentSkillPowerFull() && !coolDown_.IsRunning());
  // Comes after the line above, so that the effect matches this frame's state of the button.
  kSkillButtonEffectSection->SetActive(usesSkillEffect_ && !kSkillButttonForClickOrHold->IsInteractable());
}

void UIJoyOPButtons::FindParts() {
  const Object& self = GetObject();
  root_ = self.FindChild(kRootPath);
  rushButton_ = self.FindChild(kRushButtonPath)->Find<UIUserDefinedBaseButton>();
  kSkillSection = self.FindChild(kSkillSectionPath);
  kSkillPowerMask = self.FindChild(kPowerMaskPath);
  kSkillPowerImage = self.FindChild(kPowerValuePath);
  kSkillButtonEffectSection = self.FindChild(kEffectSectionPath);

  const Ref<Object> button = self.FindChild(kSkillButtonPath);
  kSkillButttonForClickOrHold = button->Find<Button>();
  skillIcon_ = button->Find<Image>();
  kSkillColdText = self.FindChild(kColdTextPath)->Find<Text>();
}

void UIJoyOPButtons::OnSceneLoaded(const E_LoadedGameLevelSuccessful& event) {
  root_->SetActive(GameSceneManager::IfIndexForGameFight(event.iSceneIndex));
  // The section stays closed until the next skill event opens it, so a skill configured before
  // this event would be hidden again.
  CloseSkillSection();
}

void UIJoyOPButtons::ConfigureSkill(const E_MainPlayerSkillUIOPInfo& skill) {
  ResetSkillButton();
  SetSkillSectionActive(skill.bUseSkillSection);
  SetSkillPowerActive(skill.bUseSkillPowerFunction);
  ChangeSkillICON(skill.kSkillButtonICONName);
  coolDownLength_ = skill.fSkillColdTimeLen;
  spentAtRelease_ = skill.bIfHoldingUsingKind;
  usesSkillEffect_ = skill.bSkillButtonHostedEffect;
}

/// The window outlives the run, and nothing of the last fish's skill may be left on the button.
void UIJoyOPButtons::ResetSkillButton() {
  // A countdown still running would go on writing coolDownLeft_ and the text after the reset.
  coolDown_.Kill();
  coolDownLeft_ = -1.0f;
  skillIsHeld_ = false;
  SetSkillTextActive(false);
  SetSkillInteractable(true);
  // Each new skill starts with full power.
  SetSkillPowerPer(1.0f);
}

// The power is emptied for every skill. Without a meter the late frame ignores it, so the button
// is not locked by it.
void UIJoyOPButtons::SpendSkill() {
  ActivateSingleSkillCold();
  ClearSkillPowerPer();
}

void UIJoyOPButtons::ShowCoolDown(float secondsLeft) {
  coolDownLeft_ = secondsLeft;
  // Rounded up: 2.1 seconds shows as 3, and 0 appears only at the very end.
  kSkillColdText->SetText(ToText(CeilToInt(secondsLeft)));
}

void UIJoyOPButtons::ShowRushEffects() {
  const bool held = PressDownOnMyButton();
  if (kDstEffectWhenRelease) kDstEffectWhenRelease->SetActive(bRushButtonUseEffect && !held);
  if (kDstEffectWhenPressed) kDstEffectWhenPressed->SetActive(bRushButtonUseEffect && held);
}

}  // namespace fathom
