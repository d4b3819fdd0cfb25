#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace fathom {

class Viewpoint;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// An eye that looks along its object's +z and draws the layers that it sees. Its object's scale plays no part.
class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  static constexpr std::string_view kMainTag = "MainCamera";

  /// The first enabled camera whose object is tagged `kMainTag`.
  static Ref<Camera> Main();

  /// From the bottom of the screen to its top.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  /// The depths between which it sees.
  float Near() const { return near_; }
  float Far() const { return far_; }
  /// World units from the bottom of the screen to its top, that far ahead.
  float ViewHeightAt(float depth) const;
  bool Sees(int layer) const { return layers_.Has(layer); }
  /// Base cameras draw from the lowest order to the highest.
  float Order() const { return order_; }
  /// What a base camera starts from. A transparent one keeps what earlier cameras drew.
  Color Background() const { return background_; }
  /// An overlay draws only as a member of a base camera's stack.
  bool IsOverlay() const;

  /// x and y in screen pixels; z is the depth along the camera's forward, negative behind it.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// It starts on the near plane.
  Ray RayThrough(Vec2 screen) const;
  Viewpoint GetViewpoint() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool orthographic_ = false;
  float fieldOfView_ = 60;
  float halfHeight_ = 5;  // of an orthographic view, in world units
  float near_ = 0.3f;
  float far_ = 1000;
  LayerMask layers_ = LayerMask::All();
  Color background_{0, 0, 0, 1};
  float order_ = 0;
};

}  // namespace fathom
