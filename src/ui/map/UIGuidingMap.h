#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

struct PointerEvent;

/// The chart of the level, with a marker where the player's fish is. It is larger than its window and can be dragged.
/// The game stands still while it is open, but runs while it grows and shrinks.
class UIGuidingMap : public UISystemBase<UIGuidingMap> {
 public:
  static void Describe(Schema<UIGuidingMap>& schema);

  /// From the world point at the map's origin to the fish; zero without a fish.
  Vec3 PosFromRealWorldCaculated() const;
  /// World units to map pixels.
  Vec2 GetUIPosFromRealPosCaculated(Vec2 world) const;

  float MapMaskWindowSizeW() const;
  float MapMaskWindowSizeH() const;
  /// The offsets at which the map still fills its window: (x min, x max, y min, y max).
  Vec4 MapSectionUIRange() const;

  void RefreshPlayerPosOnMap();
  /// Centres the map on the marker, as far as its edges allow.
  void RefreshMapSectionPosOfUI();
  void Refrsh2SetMapSectionPosUIDetail(Vec2 offset);

  void OnDragMapTotal(const PointerEvent& drag);
  void OnClosePanDown();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void AskForPause(bool pause) const;

  bool bUseScallMax2Open = true;
  bool bPauseGameWhenOnEnable = true;
  float fRatioMeter2Pix = 4;  // world units in a pixel of the map
  Vec3 kStartPosOfWorld{0};
  Vec2 kMapWHOfUI{3000};
  bool bUseScallMin2Close = true;

  Ref<Object> kRoot;
  Ref<Rect> kGuidingRoot;  // the window...
  Ref<Rect> kMapRoot;      // ...and the picture that moves behind it
  Ref<Rect> kPlayer;
  Ref<Image> kPlayerImage;

  TweenHandle opening_;  // ends in the pause
  TweenHandle closing_;
};

}  // namespace fathom
