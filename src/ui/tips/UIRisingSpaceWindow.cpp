/*
 * Hands news to a fixed set of lines found below this object, and staggers them with
 * `TimerForDelay`. Each line opened from a list adds `TimeInterval` to that timer, and every frame
 * wears it down towards zero, so a list that arrives soon after another queues up behind it.
 */
#include "ui/tips/UIRisingSpaceWindow.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "ui/tips/UIOneRisingSpace.h"

namespace fathom {

FATHOM_REGISTER(UIRisingSpaceWindow);

void UIRisingSpaceWindow::Describe(Schema<UIRisingSpaceWindow>& schema) {
  schema.Field("TimeInterval", &UIRisingSpaceWindow::TimeInterval);
  schema.Operation("Close", &UIRisingSpaceWindow::Close);
}

void UIRisingSpaceWindow::Open(const std::vector<std::string>& titles, const std::vector<std::string>& texts,
                               std::optional<Color> color) {
  if (titles.size() != texts.size()) return;
  for (size_t i = 0; i < titles.size(); ++i) {
    // At an interval of 0.5, three titles on an idle window wait 0, 0.5 and 1 s, and the timer is
    // left at 1.5. A dropped line adds nothing, so it leaves no gap.
    if (OpenFreeLine(titles[i], texts[i], color)) TimerForDelay += TimeInterval;
  }
}

void UIRisingSpaceWindow::Open(const std::vector<std::string>& titles, std::optional<Color> color) {
  // The empty texts make each line hide its description.
  Open(titles, std::vector<std::string>(titles.size()), color);
}

void UIRisingSpaceWindow::Open(const std::string& title, const std::string& text, std::optional<Color> color) {
  OpenFreeLine(title, text, color);
}

void UIRisingSpaceWindow::Close() {
  for (const Ref<UIOneRisingSpace>& line : uIOneRisingSpaces) {
    line->GetObject().SetActive(false);
    line->KillTweens();
  }
  TimerForDelay = 0;
}

void UIRisingSpaceWindow::OnCreated() { uIOneRisingSpaces = GetObject().FindAllBelow<UIOneRisingSpace>(); }

void UIRisingSpaceWindow::OnFrameUpdate() { TimerForDelay = std::max(0.0f, TimerForDelay - Time::Delta()); }

bool UIRisingSpaceWindow::OpenFreeLine(const std::string& title, const std::string& text, std::optional<Color> color) {
  const auto free = std::ranges::find_if(uIOneRisingSpaces, [](const auto& line) { return !line->InUse(); });
  // `Open` marks the line as used at once, so the next title of the same list finds a different
  // one.
  if (free == uIOneRisingSpaces.end()) return false;
  (*free)->Open(title, text, TimerForDelay, color);
  return true;
}

}  // namespace fathom
