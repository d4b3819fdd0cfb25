#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace fathom {

class ScrollView;
class Toggle;

/// Turns the scroll view beside it into two pages. A drag ends on the nearer page, and two toggles show which that is.
class PageView : public Component, public DragListener {
 public:
  static void Describe(Schema<PageView>& schema);

  int CurrentPage() const { return curIndex; }

  void PageToOne() { pageTo(0); }
  void PageToTwo() { pageTo(1); }
  void pageTo(int index);

  void OnBeginDrag(const PointerEvent&) override { isDrag = true; }
  void OnEndDrag(const PointerEvent&) override;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  void SnapTo(int index);

  float speed = 4.0f;        // a snap is over within its inverse, in seconds
  float sensitivity = 0.0f;  // has no effect
  Ref<Toggle> ToggleOne;
  Ref<Toggle> ToggleTwo;

  Ref<ScrollView> rect;
  std::vector<float> posList;  // each page's scroll position, from 0 to 1
  int curIndex = 0;
  bool isDrag = true;      // also until the first snap, so that nothing moves before it
  float startTime = 0.0f;  // seconds since the snap began
};

}  // namespace fathom
