#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

class Joystick;
class Mask;

/// The window that holds the stick. It takes the stick and the action buttons away while the fish is ranking up or
/// dying, and gives them back afterwards.
class UIJoyPart : public UISystemBase<UIJoyPart> {
 public:
  static void Describe(Schema<UIJoyPart>& schema);

  bool JoyStickDetailInactived() const { return JoyStickDetail && !JoyStickDetail->IsActiveSelf(); }
  Ref<Joystick> MyJoy() const { return stick_; }
  Ref<Mask> MyJoyMask() const { return mask_; }
  Ref<Rect> BackGround() const { return stickBase_; }

  /// Shows or hides the stick and the action buttons together.
  void JoyControl(bool show);
  void OnMainRoleRankUPStar() { TakeControlsAway(); }
  void OnMainRoleRankUPFinish();

  /// Sizes the stick's base.
  void SetMyJoyMaskWidth(float width);
  void OnSaveDataLoadFinish2Init();

 private:
  void OnCreated() override;

  /// The error to log when a part is missing, or null.
  const char* FindParts();
  void OnFishLoaded();
  void SetFishDown(bool down);
  void TakeControlsAway();

  Ref<Object> JoyStickDetail;
  Ref<Joystick> stick_;
  Ref<Mask> mask_;
  Ref<Rect> stickBase_;
  bool fishIsDown_ = false;  // from its dying until a revival or the next run
};

}  // namespace fathom
