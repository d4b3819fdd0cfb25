#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

struct E_LoadedGameLevelSuccessful;

/// Four unseen walls around the part of the screen in which a finger takes hold of the stick. It also knows where in
/// that part the stick's idle picture belongs.
class JoyRaycastMask : public UISystemBase<JoyRaycastMask> {
 public:
  static void Describe(Schema<JoyRaycastMask>& schema);

  Ref<Object> MyRootTrans() const { return root_; }

  /// Puts the walls against the sides of the opening.
  void AddjusstMySizedPos();
  /// Takes the idle picture's height from the reference object, if there is one. It does so only once.
  void RefreshAddjustedSamplePosition();
  Vec2 JoyDefaultPositionOnScreen();
  void InitJoySamplePos();

 private:
  void OnCreated() override;

  void OnSceneLoaded(const E_LoadedGameLevelSuccessful& event);

  Ref<Object> kSamplePositionYReferendeTrans;

  Ref<Object> root_;
  Ref<Object> opening_;
  Ref<Object> kJoyDefaultPosition;
  bool bRefreshAddjustedSamplePositioned = false;
};

}  // namespace fathom
