/*
 * Finds or adds the object's rectangle on first use and keeps it.
 */
#include "platform/widgets/Widget.h"

namespace fathom {

Rect& Widget::GetRect() const {
  if (!rect_) rect_ = &Rect::Of(GetObject());
  return *rect_;
}

}  // namespace fathom
