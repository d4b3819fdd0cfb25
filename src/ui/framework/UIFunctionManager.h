#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

class Camera;
class CameraStack;
class Joystick;
class Texture;
class VariableJoystick;
struct E_LoadedGameLevelSuccessful;

/// What the windows have in common: pictures by name, the interface camera, button sounds, and the stick, which it
/// shows in a run and hides in the lobby. It sits under the interface root, beside "UICamera" and "UIJoy".
class UIFunctionManager : public EventIDDestroierAndRecorder, public Singleton<UIFunctionManager> {
 public:
  static void Describe(Schema<UIFunctionManager>& schema);

  Ref<Object> UISectionRoot() const { return GetObject().Parent(); }
  Ref<Camera> kUICamera() const { return camera_; }
  Ref<CameraStack> UICameraAdditionalData() const { return cameraStack_; }
  Ref<Joystick> kMyJoyStick() const { return joystick_; }
  Ref<VariableJoystick> MyJoyStickAsVariableJoystick() const;

  // A picture goes by the last part of its path. An unknown name, or a number out of range, gives none.
  Ref<Texture> GetTexICON(std::string_view name) const;
  Ref<Texture> GetTexture(std::string_view name) const;
  /// Qualities 0 to 3.
  Ref<Texture> GetQualityFrame(int quality) const;
  Ref<Texture> GetQualityBg(int quality) const;
  /// Qualities 0 to 4.
  Ref<Texture> GetQualityIcon(int quality) const;
  /// Ranks 1 to 9.
  Ref<Texture> GetRankIcon(int rank) const;
  /// Types 0 to 4.
  Ref<Texture> GetDanIcon(int type) const;

  static void GenPlayPointedSoundEffectEvent(std::string_view name, float volume, float life);
  static void GenPlayPointedSoundEffectEvent(std::string_view name, Vec3 position, float volume, float life);

  // What the buttons play unless content says otherwise.
  static constexpr std::string_view kUsualClickSound = "ui_click";
  static constexpr std::string_view kUsualSpecialClickSound = "ui_upclick";

  // These play the whole clip at the player's own volume. An empty name plays nothing.
  void PlayPointedSoundEffect(std::string_view name);
  void PlayButtonClickDefaultSoundEffect();
  void PlayButtonClickSpecialSoundEffect();

 private:
  using PicturesByName = std::map<std::string, Ref<Texture>, std::less<>>;

  void OnCreated() override;

  void FindJoystick();
  void FindCamera();
  void OnSceneLoaded(const E_LoadedGameLevelSuccessful& event);
  void OnSaveLoaded();

  std::vector<Ref<Texture>> kAllTexICON;
  std::vector<Ref<Texture>> kAllTexture;
  std::vector<Ref<Object>> kNeedOpedAfterLoadGBFinished;  // activated once the save has loaded
  std::string kDefaultButtonClickSound{kUsualClickSound};
  std::string kSpecialButtonClickSound{kUsualSpecialClickSound};

  PicturesByName MyAllTexICON;
  PicturesByName MyAllTexture;
  Ref<Camera> camera_;
  Ref<CameraStack> cameraStack_;
  Ref<Joystick> joystick_;
};

}  // namespace fathom
