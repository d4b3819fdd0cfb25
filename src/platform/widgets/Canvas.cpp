/*
 * Keeps a root canvas sized and posed so that its rectangle covers the screen, and works out how
 * many pixels one unit of the layout takes. Mode, camera and scale are read from the outermost
 * canvas, so a nested one adds only its order, through Affect. The setters and hooks here go
 * through CoverScreen, and Interface calls it again at each layout.
 */
#include "platform/widgets/Canvas.h"

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Surroundings.h"

namespace fathom {

FATHOM_REGISTER(Canvas);
FATHOM_REGISTER(CanvasScaler);

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("mode", &Canvas::mode_);
  schema.Field("camera", &Canvas::camera_);
  schema.Field("order", &Canvas::order_);
}

Ref<Canvas> Canvas::RootOf(const Object& object) {
  // The parent is asked first, so the outermost canvas wins and the object's own counts only when
  // there is none above.
  const Ref<Canvas> above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return above ? above : object.Find<Canvas>();
}

void Canvas::SetMode(CanvasMode mode) {
  mode_ = mode;
  CoverScreen();
}

Ref<Camera> Canvas::GetCamera() const { return Mode() == CanvasMode::Camera ? Root().camera_ : nullptr; }

void Canvas::SetCamera(Ref<Camera> camera) {
  camera_ = camera;
  CoverScreen();
}

float Canvas::ScaleFactor() const {
  const Ref<CanvasScaler> scaler = Root().GetObject().Find<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::CoverScreen() {
  if (!IsRoot()) return;
  // A screen of 1920 by 1080 at a factor of 1.5 gives a layout of 1280 by 720.
  GetRect().SetSize(Screen::Size() / ScaleFactor());

  Vec3 position(Screen::Whole().At(GetRect().Pivot()), 0);
  Quat rotation;
  float scale = ScaleFactor();
  if (const Ref<Camera> camera = GetCamera()) {
    // Halfway between the planes: 1 and 9 give 5. The scale must use this depth before
    // ScreenToWorld overwrites the position.
    position.z = (camera->Near() + camera->Far()) / 2;
    scale *= camera->ViewHeightAt(position.z) / Screen::kHeight;
    position = camera->ScreenToWorld(position);
    rotation = camera->GetObject().Rotation();
  }

  Object& object = GetObject();
  object.SetPosition(position);
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  const Vec3 inherited = object.Parent() ? object.Parent()->Scale() : Vec3(1);
  // Divides out the parent's scale, so a parent at 2 halves the local one. The floor avoids
  // dividing by zero.
  object.SetLocalScale(scale / glm::max(inherited, kTinyLength));
}

void Canvas::Affect(Surroundings& surroundings) const { surroundings.order = order_.value_or(surroundings.order); }

void Canvas::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  CoverScreen();
}

void Canvas::OnEnabled() {
  CoverScreen();
  Global<Interface>().Add(*this);
}

void Canvas::OnDisabled() { Global<Interface>().Remove(*this); }

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
  schema.Field("reference", &CanvasScaler::reference_);
  schema.Field("matchMode", &CanvasScaler::matchMode_);
  schema.Field("match", &CanvasScaler::match_);
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
  reference_ = size;
  if (const Ref<Canvas> canvas = GetObject().Find<Canvas>()) canvas->CoverScreen();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / glm::max(reference_, 1.0f);
  if (matchMode_ == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  if (matchMode_ == ScreenMatch::Shrink) return std::max(ratio.x, ratio.y);
  // A weighted geometric mean: ratios of 2 and 0.5 at a match of 0.5 give 1.
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

}  // namespace fathom
