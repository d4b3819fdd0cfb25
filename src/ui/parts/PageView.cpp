/*
 * Works out a scroll position for each page on creation, then moves the view towards the current
 * page every frame. A drag suspends that movement, and a snap restarts it with a fresh clock.
 */
#include "ui/parts/PageView.h"

#include <algorithm>

#include "meta/lobby/SoundEffectDreb.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"

namespace fathom {

FATHOM_REGISTER(PageView);

void PageView::Describe(Schema<PageView>& schema) {
  schema.Field("speed", &PageView::speed);
  schema.Field("sensitivity", &PageView::sensitivity);
  schema.Field("ToggleOne", &PageView::ToggleOne);
  schema.Field("ToggleTwo", &PageView::ToggleTwo);
  schema.Operation("PageToOne", &PageView::PageToOne);
  schema.Operation("PageToTwo", &PageView::PageToTwo);
  schema.Operation("pageTo", &PageView::pageTo);
}

void PageView::pageTo(int index) {
  PlayLobbySound(SoundEffectDreb::K);
  SnapTo(index);
}

void PageView::OnEndDrag(const PointerEvent&) {
  const float position = rect->HorizontalPosition();
  const auto nearest = std::ranges::min_element(posList, {}, [&](float page) { return std::abs(page - position); });
  SnapTo(static_cast<int>(nearest - posList.begin()));

  // A drag can change the page without touching the toggles, so they are brought in line here.
  if (curIndex == 0 && ToggleTwo->IsOn()) ToggleOne->SetOn(true);
  if (curIndex == 1 && ToggleOne->IsOn()) ToggleTwo->SetOn(true);
}

void PageView::OnCreated() {
  rect = GetObject().Find<ScrollView>();
  const Rect& content = rect->GetContent();
  const float pageWidth = rect->GetRect().Width();
  const float travel = content.Width() - pageWidth;
  for (int page = 0; page < content.GetObject().ChildCount(); ++page) {
    // Three pages of 1000 in a content of 3000 leave 2000 to travel, which gives 0, 0.5 and 1.
    // Content no wider than the view gives 0 and avoids the division.
    posList.push_back(travel > 0 ? pageWidth * page / travel : 0);
  }
}

void PageView::OnFrameUpdate() {
  if (isDrag) return;
  startTime += Time::Delta();
  rect->SetHorizontalPosition(Lerp(rect->HorizontalPosition(), posList[curIndex], startTime * speed));
}

void PageView::SnapTo(int index) {
  // With no pages isDrag stays true, so OnFrameUpdate does not read the empty list.
  if (index < 0 || index >= std::ssize(posList)) return;
  curIndex = index;
  isDrag = false;
  startTime = 0;
}

}  // namespace fathom
