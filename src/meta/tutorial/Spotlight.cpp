#include "platform/content/Schema.h"
#include "platform/widgets/Rect.h"

namespace fathom {

/// Keeps the bright hole of a tutorial overlay over the widget that it points at, wherever that is laid out or
/// scrolled to, and the guide's speech on the side of the hole that has more room.
class Spotlight : public Component {
 public:
  static void Describe(Schema<Spotlight>& schema) {
    schema.Field("target", &Spotlight::target_);
    schema.Field("hole", &Spotlight::hole_);
    schema.Field("speech", &Spotlight::speech_);
    schema.Field("gapAbove", &Spotlight::gapAbove_);
    schema.Field("gapBelow", &Spotlight::gapBelow_);
  }

 private:
  void OnEnabled() override { Follow(); }
  void OnLateFrameUpdate() override { Follow(); }

  void Follow() {
    const std::optional<Area> lit = TargetArea();
    if (!lit) return;
    hole_->SetSize(lit->Size());
    hole_->SetAnchoredPosition(lit->Center());

    const float half = speech_->Height() / 2;
    const bool roomAbove = lit->Center().y < 0;
    speech_->SetAnchoredPosition({0, roomAbove ? lit->max.y + gapAbove_ + half : lit->min.y - gapBelow_ - half});
  }

  /// From the middle of the overlay.
  std::optional<Area> TargetArea() const {
    const Rect& overlay = Rect::Of(GetObject());
    const Rect& target = Rect::Of(*target_);
    const auto min = overlay.ScreenToLocal(target.LocalToScreen(target.LocalArea().min));
    const auto max = overlay.ScreenToLocal(target.LocalToScreen(target.LocalArea().max));
    return min && max ? std::optional(Area{*min, *max}) : std::nullopt;
  }

  Ref<Object> target_;
  Ref<Rect> hole_;
  Ref<Rect> speech_;

  // Pixels between the hole and the speech.
  float gapAbove_ = 0;
  float gapBelow_ = 0;
};

FATHOM_REGISTER(Spotlight);

}  // namespace fathom
