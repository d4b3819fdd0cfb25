/*
 * Places the bubble at the pointer and runs one sequence that fades it in, holds it, fades it out
 * and switches the window off, two seconds in all. Opening it again while it shows moves the
 * bubble, replaces both texts and starts the sequence afresh.
 */
#include "ui/tips/UIPromptWindow.h"

#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/widgets/Text.h"
#include "ui/framework/Fade.h"

namespace fathom {
namespace {

// Seconds.
constexpr float kFadeTime = 0.5f;
constexpr float kHoldTime = 1.0f;

}  // namespace

FATHOM_REGISTER(UIPromptWindow);

void UIPromptWindow::Describe(Schema<UIPromptWindow>& schema) {
  schema.Base<UIWindow>();
  schema.Field("topText", &UIPromptWindow::topText);
  schema.Field("text", &UIPromptWindow::text);
  schema.Field("BubbleRect", &UIPromptWindow::BubbleRect);
  schema.Field("BubbleFadeGroup", &UIPromptWindow::BubbleFadeGroup);
}

void UIPromptWindow::Open(std::string title, std::string message) {
  GetObject().SetActive(true);

  const Vec2 pointer = Input::PointerPosition();
  Log::Info("({:.2f}, {:.2f})", pointer.x, pointer.y);
  Log::Info("{}  {}", Screen::kWidth, Screen::kHeight);
  // Turns screen pixels into layout units: a pointer halfway across the screen lands at half the
  // reference width, whatever the real resolution.
  BubbleRect->SetAnchoredPosition(pointer / Screen::Size() * PublicConst::ReferenceResolution());

  topText->SetText(std::move(title));
  text->SetText(std::move(message));
  BubbleFadeGroup->SetAlpha(0);

  // Without this, the hiding step of the earlier sequence would close the window in the middle of
  // the new message.
  showing_.Kill();
  showing_ = Tween::Sequence(this)
                 .Then(FadeTo(*BubbleFadeGroup, 1, kFadeTime))
                 .Wait(kHoldTime)
                 .Then(FadeTo(*BubbleFadeGroup, 0, kFadeTime))
                 .Call([this] { GetObject().SetActive(false); });
}

}  // namespace fathom
