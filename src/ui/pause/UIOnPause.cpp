/*
 * Pauses the game when enabled and resumes it when disabled, so the buttons that close the window
 * need no resume of their own. A toggle's handler hands its state to a static switch, which writes
 * a volume to the live save and announces it. Once the save has loaded, the toggles are set from
 * it.
 */
#include "ui/pause/UIOnPause.h"

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/SoundEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/content/Schema.h"
#include "platform/widgets/controls/Toggle.h"

namespace fathom {
namespace {

constexpr float kVolumeWhenOn = 0.5f;

void ShowAsOff(Toggle& open, Toggle& close) {
  // The closing half goes on first, so that the pair is not wholly off in between.
  close.SetOn(true);
  open.SetOn(false);
}

}  // namespace

FATHOM_REGISTER(UIOnPause);

void UIOnPause::Describe(Schema<UIOnPause>& schema) {
  schema.Base<UIWindow>();
  schema.Field("musicToggleOpen", &UIOnPause::musicToggleOpen);
  schema.Field("musicToggleClose", &UIOnPause::musicToggleClose);
  schema.Field("soundToggleOpen", &UIOnPause::soundToggleOpen);
  schema.Field("soundToggleClose", &UIOnPause::soundToggleClose);
  schema.Operation("OnChangeMusicSwitch", &UIOnPause::OnChangeMusicSwitch);
  schema.Operation("OnChangeSoundSwitch", &UIOnPause::OnChangeSoundSwitch);
  schema.Operation("OnClickSettlement", &UIOnPause::OnClickSettlement);
  schema.Operation("OnClickReturnGame", &UIOnPause::OnClickReturnGame);
}

void UIOnPause::OnClickSettlement() {
  CloseSelf();
  // This is the same refusal that the revival window sends, and UISettlement counts the negative
  // delay as none.
  EventManager::Call(E_MainRoleFishReLiveOrDeath{.ReLiveOrDeath = false, .Delay = -1});
}

bool UIOnPause::MusicState() { return SaveLoadData::LiveSave()->fMusicEffectVolume > 0; }
bool UIOnPause::SoundState() { return SaveLoadData::LiveSave()->fSoundEffectVolume > 0; }

void UIOnPause::MusicSwitch(bool on) {
  // A volume of 0.8 already counts as on, so switching on keeps it. The fixed volume is set only
  // when coming from 0.
  if (on == MusicState()) return;
  SaveLoadData::LiveSave()->SetMusicEffectVolume(on ? kVolumeWhenOn : 0);
  CallVoiceChange();
}

void UIOnPause::SoundSwitch(bool on) {
  if (on == SoundState()) return;
  SaveLoadData::LiveSave()->SetSoundEffectVolume(on ? kVolumeWhenOn : 0);
  CallVoiceChange();
}

void UIOnPause::CallVoiceChange() {
  const auto save = SaveLoadData::LiveSave();
  EventManager::Call(E_AnnounceChangedSystemSoundVolume{save->fMusicEffectVolume, save->fSoundEffectVolume});
}

void UIOnPause::OnChangeMusicSwitch() {
  // OnSaveDataFinished moves the toggles as well, and a change made while the window is inactive
  // must not write to the save.
  if (SelfActived()) MusicSwitch(musicToggleOpen->IsOn());
}

void UIOnPause::OnChangeSoundSwitch() {
  if (SelfActived()) SoundSwitch(soundToggleOpen->IsOn());
}

void UIOnPause::OnCreated() {
  UIWindow::OnCreated();
  AddRegeistID<E_OnPause>(&UIOnPause::OnPause);
  AddRegeistID<E_LoadDataFinished>(&UIOnPause::OnSaveDataFinished);
}

void UIOnPause::OnEnabled() {
  UIWindow::OnEnabled();
  ClientApp::kInstance()->PauseGame();
}

void UIOnPause::OnDisabled() {
  UIWindow::OnDisabled();
  if (const Ref<ClientApp> app = ClientApp::kInstance()) app->ResumeGame();
}

void UIOnPause::OnSaveDataFinished() {
  if (!MusicState()) ShowAsOff(*musicToggleOpen, *musicToggleClose);
  if (!SoundState()) ShowAsOff(*soundToggleOpen, *soundToggleClose);
}

}  // namespace fathom
