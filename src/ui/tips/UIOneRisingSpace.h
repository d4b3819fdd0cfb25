#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace fathom {

class FadeGroup;
class Text;

/// One line of the lobby's news. It fades in, rises, fades out, and is then free for the next.
class UIOneRisingSpace : public Component {
 public:
  static void Describe(Schema<UIOneRisingSpace>& schema);

  /// From `Open` until it has faded out.
  bool InUse() const { return bUse; }

  /// An empty text hides the description.
  void Open(const std::string& title, const std::string& text, float delay, std::optional<Color> titleColor);
  /// Stops it and frees it, back in its authored place and colour.
  void KillTweens();

 private:
  void OnCreated() override;

  float distance = 1.5f;  // world units
  Ease ease = Ease::InOutCubic;
  Ref<Text> TopText;
  Ref<Text> DescribeText;
  Ref<FadeGroup> canvasGroup;

  bool bUse = false;
  Color color;
  Vec2 Pos{0.0f};
  TweenHandle rising_;
};

}  // namespace fathom
