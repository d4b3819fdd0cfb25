#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

/// The `T` of each child that has one, in order. Those children are hidden, ready to be filled and shown anew.
template <class T>
std::vector<Ref<T>> HiddenItems(const Object& parent) {
  std::vector<Ref<T>> items;
  for (const Ref<Object>& child : parent.Children()) {
    const Ref<T> item = child->Find<T>();
    if (!item) continue;
    child->SetActive(false);
    items.push_back(item);
  }
  return items;
}

}  // namespace fathom
