#pragma once

#include <string>

#include "ui/framework/UISystemBase.h"

namespace fathom {

class FadeGroup;
class Text;

/// A bubble with a title and a text. It appears where the screen was last touched, and fades away by itself.
class UIPromptWindow : public UISystemBase<UIPromptWindow> {
 public:
  static void Describe(Schema<UIPromptWindow>& schema);

  void Open(std::string title, std::string message);

 private:
  Ref<Text> topText;
  Ref<Text> text;
  Ref<Rect> BubbleRect;  // anchored at the screen's bottom left
  Ref<FadeGroup> BubbleFadeGroup;

  TweenHandle showing_;
};

}  // namespace fathom
