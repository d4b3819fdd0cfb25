#pragma once

#include <utility>

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace fathom {

/// A registry of live things by identity, in the order they registered. A class keeps its own as
/// `Global<SimpleObjectContainer<T>>()`. Plain records are registered with a shared pointer as their `Handle`.
template <class T, class Handle = Ref<T>>
class SimpleObjectContainer {
 public:
  /// As a key, this stands for the object's own `Id()`.
  static constexpr int kOwnId = 0xDEAD;

  /// Replaces an entry under the same key. False for none.
  bool AddObject(Handle object, int key = kOwnId) {
    if (!object) return false;
    if constexpr (requires { object->Id(); }) {
      if (key == kOwnId) key = object->Id();
    }
    DicObjects[key] = std::move(object);
    return true;
  }

  Handle FindObject(int key) const {
    const Handle* found = DicObjects.Find(key);
    return found ? *found : nullptr;
  }

  bool RemoveObject(int key) { return DicObjects.Erase(key); }
  void RemoveAll() { DicObjects.clear(); }

  OrderedMap<int, Handle> DicObjects;
};

}  // namespace fathom
