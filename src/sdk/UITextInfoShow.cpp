/*
 * Keeps a numbered list of text lines and shows them all in one text widget that pages up and
 * down. Code elsewhere calls the static Print, which finds the console and appends; each new line
 * rebuilds the whole text.
 */
#include "sdk/UITextInfoShow.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/input/Screen.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

namespace fathom {
namespace {
// Less than the screen's height, so a page step moves by less than a full screen.
constexpr float kPageHeight = Screen::kHeight - 100;
}

FATHOM_REGISTER(UITextInfoShow);

void UITextInfoShow::Describe(Schema<UITextInfoShow>& schema) {
  schema.Field("kRoot", &UITextInfoShow::kRoot).NotEmpty();
  schema.Field("kTextInfo", &UITextInfoShow::kTextInfo).NotEmpty();
  schema.Field("kOpenButton", &UITextInfoShow::kOpenButton).NotEmpty();
  schema.Field("bShutSelfInGame", &UITextInfoShow::bShutSelfInGame);
  schema.Operation("OpenSelf", &UITextInfoShow::OpenSelf);
  schema.Operation("CloseSelf", &UITextInfoShow::CloseSelf);
  schema.Operation("PageNext", &UITextInfoShow::PageNext);
  schema.Operation("PagePre", &UITextInfoShow::PagePre);
}

void UITextInfoShow::OnCreated() {
  PublishInstance();
  // Sets panel and button to the closed state first, so the console starts closed if its object is
  // activated later.
  CloseSelf();
  if (bShutSelfInGame) GetObject().SetActive(false);
  GetObject().SetPersistent(true);
}

void UITextInfoShow::Print(std::string_view text) {
  if (const Ref<UITextInfoShow> console = skInstance()) console->AddString(text);
}

void UITextInfoShow::AddString(std::string_view text) {
  if (text.empty()) return;
  // The size before the push is the line's number, so counting starts at 0.
  kAllString.push_back(fmt::format("<color=#ff0000>{}</color>:{}\n", kAllString.size(), text));
  RefreshText();
}

void UITextInfoShow::RefreshText() {
  std::string all;
  for (const std::string& line : kAllString) all += line;
  kTextInfo->SetText(std::move(all));
}

void UITextInfoShow::PageNext() { ScrollBy(-kPageHeight); }
void UITextInfoShow::PagePre() { ScrollBy(kPageHeight); }

void UITextInfoShow::SetOpen(bool open) {
  kRoot->GetObject().SetActive(open);
  kOpenButton->GetObject().SetActive(!open);
}

void UITextInfoShow::ScrollBy(float pixels) {
  Rect& page = Rect::Of(kTextInfo->GetObject());
  const Vec2 position = page.AnchoredPosition();
  // Stops at 0, the top: PagePre from there changes nothing.
  page.SetAnchoredPosition({position.x, std::min(position.y + pixels, 0.0f)});
}

}  // namespace fathom
