#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

class Toggle;

/// The pause menu. The game stands still while it is open; it switches music and sound, and lets the player give up.
class UIOnPause : public UISystemBase<UIOnPause> {
 public:
  static void Describe(Schema<UIOnPause>& schema);

  void OnPause() { OpenSelf(); }
  void OnClickSettlement();
  void OnClickReturnGame() { CloseSelf(); }

  // The switches are volumes in the live save, and reach the disk with its next write.
  static bool MusicState();
  static bool SoundState();
  static void MusicSwitch(bool on);
  static void SoundSwitch(bool on);
  static void CallVoiceChange();

  void OnChangeMusicSwitch();
  void OnChangeSoundSwitch();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void OnSaveDataFinished();

  // Each pair is one switch, authored as on.
  Ref<Toggle> musicToggleOpen;
  Ref<Toggle> musicToggleClose;
  Ref<Toggle> soundToggleOpen;
  Ref<Toggle> soundToggleClose;
};

}  // namespace fathom
