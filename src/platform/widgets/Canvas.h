#pragma once

#include <optional>

#include "platform/input/Screen.h"
#include "platform/widgets/Widget.h"

namespace fathom {

class Camera;

FATHOM_ENUM(CanvasMode, Overlay, Camera);

/// The root of a tree of widgets. It covers the screen: over everything, with world units as screen pixels, or hanging
/// in front of a camera and drawn with it. A canvas inside another only gives its branch an order of its own.
class Canvas : public Influence {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// The outermost canvas at or above the object, if there is one.
  static Ref<Canvas> RootOf(const Object& object);

  CanvasMode Mode() const { return Root().mode_; }
  void SetMode(CanvasMode mode);

  /// The camera that it is seen through. None for an overlay, which a camera canvas is too until it is given one.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);

  /// Higher covers lower, among the canvases of one camera.
  int Order() const { return order_.value_or(0); }

  /// Screen pixels to one unit of the layout.
  float ScaleFactor() const;

  bool IsRoot() const { return &Root() == this; }

  /// Sizes and poses a root canvas so that it covers the screen.
  void CoverScreen();

  void Affect(Surroundings& surroundings) const override;

 private:
  void OnAttached(Keep) override;
  void OnEnabled() override;
  void OnDisabled() override;

  const Canvas& Root() const { return *RootOf(GetObject()); }

  CanvasMode mode_ = CanvasMode::Camera;
  Ref<Camera> camera_;
  std::optional<int> order_;
};

FATHOM_ENUM(ScreenMatch, WidthOrHeight, Expand, Shrink);

/// Lets a canvas be laid out for a screen of another size.
class CanvasScaler : public Component {
 public:
  static void Describe(Schema<CanvasScaler>& schema);

  void SetReferenceSize(Vec2 size);
  ScreenMatch MatchMode() const { return matchMode_; }

  /// For WidthOrHeight: 0 matches the widths, 1 the heights.
  float Match() const { return match_; }

  float ScaleFactor() const;

 private:
  Vec2 reference_ = Screen::Size();
  ScreenMatch matchMode_ = ScreenMatch::WidthOrHeight;
  float match_ = 0;
};

}  // namespace fathom
