#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace fathom {

class Object;
class Slider;
class Text;

/// The bar of a waiting screen, with its percentage. It measures nothing: it fills over a set time.
class TimedProgress {
 public:
  /// Where the bar and its percentage are, below the window.
  static constexpr std::string_view kBarPath = "Root/Progress";
  static constexpr std::string_view kPercentPath = "Root/PerTxt";

  /// Takes the bar and the percentage of the window.
  void Attach(const Object& window);

  void Start(float seconds);
  /// Completes the filling, if that is under way.
  void Finish();
  void ShowFull();

  /// Writes a fraction as whole percent, rounded down.
  void ShowPercent(float fraction);
  void RefreshPercent();

 private:
  Ref<Slider> kProgressSlider;
  Ref<Text> kPer;
  TweenHandle kTweenerDoValue;
};

}  // namespace fathom
