#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

class Camera;
class Canvas;
class CanvasScaler;
class Image;
class Rect;
class TweenPlayer;

/// What every window does alike: it keeps its child "Root" clear of the notch, hangs its canvas before the interface
/// camera, and plays its authored tweens and sounds as it opens and closes. A closed window still hears the bus.
///
/// Windows derive from `UISystemBase`, and an override of a hook calls this one's. A window that hides itself at
/// creation gets `OnDisabled` from within that call, before the rest of its own `OnCreated`.
class UIWindow : public EventIDDestroierAndRecorder {
 public:
  /// A window's own `Describe` takes this in with `schema.Base<UIWindow>()`.
  static void Describe(Schema<UIWindow>& schema);

  bool SelfActived() const { return GetObject().IsActiveSelf(); }

  void OpenSelf();
  void CloseSelf();
  void OpenOrCloseSelf(bool open) { open ? OpenSelf() : CloseSelf(); }

  // Each of these latches once it has seen the object in its state, whoever put it there.
  bool OpeningOrOpen() const;
  bool ClosingOrClosed() const;
  void SetOpeningOrOpen(bool value) { bOpeningOrOpen = value; }
  void SetClosingOrClosed(bool value) { bClosingOrClosed = value; }

  Ref<Object> MyRootObject() const { return GetObject().Root(); }
  Rect& MyRectTransform() const;
  Ref<Canvas> MyCanvas() const { return canvas_; }
  Ref<CanvasScaler> MyCanvasScaler() const { return scaler_; }
  Ref<Image> MyPureColorBackGround() const { return background_; }

  void ChargePlayPauseTweenAnimations(bool play);
  void ChargeOnEnableSoundEffect() const;
  void ChargeOnDisableSoundEffect() const;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool bSingletonThis = false;  // whether it becomes its class's `Instance`, and lives through scene loads

 private:
  /// False when another window of the class has the place.
  virtual bool ClaimInstance() = 0;

  void FitToSafeArea();
  void AddBackground();
  void MaskBackground();
  Rect& AddBackmostChild(std::string name, Vec2 size);

  bool bAwakeThenShut = false;
  bool bNeedPureColorBG = false;
  Vec2 kPureColorBGSize{20000.0f};
  Color kPureColorBGColor{0, 0, 0, 1};
  bool bPureColorBGNeedBeMasked = false;
  bool bAutoAddjustRefrenceResolution = false;
  bool bForce2Set2ScreenSpaceCamera = true;
  bool bUseSafeArea = true;
  Ref<Camera> kPointedUICamera;  // used only where there is no UIFunctionManager
  bool bTweenAutoPlayWhenOnEnable = true;
  bool bTweenAutoStopWhenOnDisable = true;
  bool bTweenAutoStopWhenAwaked = true;
  std::string kSoundEffectWhenOnEnable;
  std::string kSoundEffectWhenOnDisable;

  mutable bool bOpeningOrOpen = false;
  mutable bool bClosingOrClosed = false;
  bool hasBeenShown_ = false;
  Ref<Canvas> canvas_;
  Ref<CanvasScaler> scaler_;
  Ref<Image> background_;
  std::vector<Ref<TweenPlayer>> kAllTweenAnimaions;
};

/// The base of the window class `T`. With `bSingletonThis`, others reach the window as `T::Instance()`.
template <class T>
class UISystemBase : public UIWindow, public Singleton<T> {
 private:
  bool ClaimInstance() final {
    if (Singleton<T>::Instance()) return false;
    this->PublishInstance();
    return true;
  }
};

}  // namespace fathom
