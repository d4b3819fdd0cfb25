/*
 * Turns the fish's loading, death, revival and rank-ups into showing or hiding the stick, mostly
 * together with the action buttons. Dying and reviving also set a flag that the end of a rank-up
 * consults. The handlers are registered only after every part has been found, so they use the
 * parts without testing them.
 */
#include "ui/controls/UIJoyPart.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/PublicConst.h"
#include "movement/input/Joystick.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Mask.h"
#include "ui/controls/UIJoyOPButtons.h"

namespace fathom {

FATHOM_REGISTER(UIJoyPart);

void UIJoyPart::Describe(Schema<UIJoyPart>& schema) {
  schema.Base<UIWindow>();
  // What FindParts takes when the window opens.
  schema.NeedsChild<Joystick>("JoyStickDetail");
  schema.NeedsChild<Mask>("JoyStickDetail");
  schema.NeedsChild("JoyStickDetail/Background");
}

void UIJoyPart::JoyControl(bool show) {
  JoyStickDetail->SetActive(show);
  // The stick is switched even when the window with the action buttons does not exist.
  if (const Ref<UIJoyOPButtons> buttons = UIJoyOPButtons::Instance()) buttons->MyRoot()->SetActive(show);
}

// If the fish dies during a rank-up, the end of that rank-up must not bring the controls back.
void UIJoyPart::OnMainRoleRankUPFinish() {
  if (!fishIsDown_) JoyControl(true);
}

void UIJoyPart::SetMyJoyMaskWidth(float width) { stickBase_->SetSize({width, width}); }

void UIJoyPart::OnSaveDataLoadFinish2Init() {
  const Ref<SaveLoadData> save = SaveLoadData::kInstance();
  // A call that comes before the save has loaded or the base has been found does nothing and is
  // not remembered.
  if (save && save->LoadFinished && stickBase_) SetMyJoyMaskWidth(PublicConst::kInstance()->fUseDynamicJoyWidth);
}

void UIJoyPart::OnCreated() {
  UIWindow::OnCreated();
  if (const char* missing = FindParts()) return Log::Error("{}", missing);

  // Only the flag is cleared here; OnFishLoaded shows the stick.
  AddRegeistID<E_LoadedGameLevelSuccessful>([this] { fishIsDown_ = false; });
  AddRegeistID<E_MainRoleFishLoadFinish>(&UIJoyPart::OnFishLoaded);
  AddRegeistID<E_MainRoleFishOnDeathing>([this] { SetFishDown(true); });
  // True means a revival, hence the negation.
  AddRegeistID([this](const E_MainRoleFishReLiveOrDeath& event) { SetFishDown(!event.ReLiveOrDeath); });
  AddRegeistID<E_MainRoleRankUP>(&UIJoyPart::OnMainRoleRankUPStar);
  AddRegeistID<E_MainRoleRankUPFinish>(&UIJoyPart::OnMainRoleRankUPFinish);
}

const char* UIJoyPart::FindParts() {
  JoyStickDetail = GetObject().FindChild("JoyStickDetail");
  if (!JoyStickDetail) return "MyJoy == NULL 0";
  stick_ = JoyStickDetail->Find<Joystick>();
  if (!stick_) return "MyJoy == NULL 1";
  mask_ = JoyStickDetail->Find<Mask>();
  if (!mask_) return "MyJoyMask == NULL";
  const Ref<Object> base = JoyStickDetail->FindChild("Background");
  if (!base) return "BackGround == NULL";
  stickBase_ = &Rect::Of(*base);
  return nullptr;
}

void UIJoyPart::OnFishLoaded() {
  // The action buttons are left out, as their own window handles scene loads.
  if (GameSceneManager::kInstance()->CurrentInGameScene()) JoyStickDetail->SetActive(true);
}

void UIJoyPart::SetFishDown(bool down) {
  fishIsDown_ = down;
  down ? TakeControlsAway() : JoyControl(true);
}

void UIJoyPart::TakeControlsAway() {
  // The input is cleared first, while the stick is still active; JoyControl switches it off below.
  stick_->ClearJoyInputBeforeSet2Disable();
  stickBase_->GetObject().SetActive(false);
  JoyControl(false);
}

}  // namespace fathom
