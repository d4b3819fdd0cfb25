#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// Remembers searches for the components on and below its object. An answer stands until the cache is cleared, even
/// when the tree changes.
class ComponentQueryHelper : public EventRegeisterWrapMono<ComponentQueryHelper> {
 public:
  /// A miss isn't remembered.
  template <class T>
  Ref<T> QueryComponent(bool includeChildren = true) {
    const auto cached = MyAllNeedComponents.find(typeid(T));
    if (cached != MyAllNeedComponents.end()) return std::any_cast<Ref<T>>(cached->second);
    const Ref<T> found = includeChildren ? GetObject().FindBelow<T>() : GetObject().Find<T>();
    if (found) MyAllNeedComponents.emplace(typeid(T), found);
    return found;
  }

  /// An empty answer is remembered like any other.
  template <class T>
  const std::vector<Ref<T>>& QueryComponents(bool includeChildren = true) {
    std::any& cached = MyAllNeedComponentsArray[typeid(T)];
    if (!cached.has_value()) cached = includeChildren ? GetObject().FindAllBelow<T>() : GetObject().FindAll<T>();
    return std::any_cast<const std::vector<Ref<T>>&>(cached);
  }

  void ClearMyComponentCache();

 protected:
  void OnCreated() override;
  virtual void OnInitAllMyNeedComponents() {}

 private:
  std::map<std::type_index, std::any> MyAllNeedComponents;
  std::map<std::type_index, std::any> MyAllNeedComponentsArray;
};

}  // namespace fathom
