/*
 * Plays one line of news as a single tween sequence and gives the line back when that ends.
 * `OnCreated` records the authored colour and position, `Open` claims the line, and `KillTweens`
 * restores what was recorded, so `OnCreated` has to run before either.
 */
#include "ui/tips/UIOneRisingSpace.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Text.h"
#include "ui/framework/Fade.h"

namespace fathom {
namespace {

// Seconds.
constexpr float kFadeTime = 1.0f;
// As long as the fade in and the fade out together, so the line stops rising just as it vanishes.
constexpr float kRiseTime = 2 * kFadeTime;

}  // namespace

FATHOM_REGISTER(UIOneRisingSpace);

void UIOneRisingSpace::Describe(Schema<UIOneRisingSpace>& schema) {
  schema.Field("distance", &UIOneRisingSpace::distance);
  schema.Field("ease", &UIOneRisingSpace::ease);
  schema.Field("TopText", &UIOneRisingSpace::TopText);
  schema.Field("DescribeText", &UIOneRisingSpace::DescribeText);
  schema.Field("canvasGroup", &UIOneRisingSpace::canvasGroup);
}

void UIOneRisingSpace::Open(const std::string& title, const std::string& text, float delay,
                            std::optional<Color> titleColor) {
  // Claimed before the delay begins, so a line that is still waiting out of sight isn't given away
  // twice.
  bUse = true;
  TopText->SetText(title);
  TopText->SetColor(titleColor.value_or(color));
  DescribeText->SetText(text);
  DescribeText->GetObject().SetActive(!text.empty());
  canvasGroup->SetAlpha(0);

  const TweenHandle fading =
      Tween::Sequence(this).Then(FadeTo(*canvasGroup, 1, kFadeTime)).Then(FadeTo(*canvasGroup, 0, kFadeTime));
  // With a delay of 0.5 the line appears at 0.5 s, is opaque at 1.5 s and is free again at 2.5 s.
  rising_ = Tween::Sequence(this)
                .Wait(delay)
                .Call([this] { GetObject().SetActive(true); })
                .Then(Tween::MoveY(GetObject(), distance, kRiseTime).Relative().Eased(ease))
                .With(fading)
                .OnComplete(this, [this] {
                  KillTweens();
                  GetObject().SetActive(false);
                });
}

// Doesn't hide the line; callers do that themselves. The position has to be put back because the
// rise is relative and would otherwise start higher each time.
void UIOneRisingSpace::KillTweens() {
  rising_.Kill();
  GetObject().SetLocalPosition({Pos, 0});
  TopText->SetColor(color);
  bUse = false;
}

void UIOneRisingSpace::OnCreated() {
  color = TopText->GetColor();
  Pos = GetObject().LocalPosition();
}

}  // namespace fathom
