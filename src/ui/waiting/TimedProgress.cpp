/*
 * Fills a slider from a small head start to its end over a set time and writes its value as a
 * percentage. A tween moves the slider, but the label is written only by calls, so the owner has
 * to ask for a refresh as the bar moves.
 */
#include "ui/waiting/TimedProgress.h"

#include <fmt/core.h>

#include <utility>

#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace fathom {
namespace {

constexpr float kHeadStart = 0.03f;

}  // namespace

void TimedProgress::Attach(const Object& window) {
  kProgressSlider = window.FindChild(kBarPath)->Find<Slider>();
  kPer = window.FindChild(kPercentPath)->Find<Text>();
}

void TimedProgress::Start(float seconds) {
  if (!kProgressSlider) return;
  // The old tween has to end first, or completing it later would throw the new bar to its end.
  Finish();
  kProgressSlider->SetValue(kHeadStart);
  kTweenerDoValue = Tween::Property(*kProgressSlider, &Slider::Value, &Slider::SetValue, 1, seconds);
  ShowPercent(0);
}

void TimedProgress::Finish() { std::exchange(kTweenerDoValue, {}).Complete(); }

void TimedProgress::ShowFull() {
  Finish();
  kProgressSlider->SetValue(1);
  RefreshPercent();
}

void TimedProgress::ShowPercent(float fraction) { kPer->SetText(fmt::format("{}%", ToInt(fraction * 100))); }

void TimedProgress::RefreshPercent() {
  if (kProgressSlider) ShowPercent(kProgressSlider->Value());
}

}  // namespace fathom
