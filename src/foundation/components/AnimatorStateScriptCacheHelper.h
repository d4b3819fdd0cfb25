#pragma once

#include <set>
#include <typeindex>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// Keeps an animator's state behaviours by class, and forgets those that have been destroyed.
class AnimatorStateScriptCacheHelper : public EventRegeisterWrapMono<AnimatorStateScriptCacheHelper> {
 public:
  /// A behaviour is kept once, under the class that it was first added as.
  template <class T>
  void AddStateScript2Dic(Ref<T> behaviour) {
    Add(typeid(T), behaviour);
  }

  template <class T>
  Ref<T> GetFirstNotEmptySMB() const {
    return FirstAlive(typeid(T)).template As<T>();
  }

  void RefreshMyDicStateScripts();

 private:
  struct Script {
    Ref<StateBehaviour> behaviour;
    int id = 0;
  };

  void Add(const std::type_info& type, Ref<StateBehaviour> behaviour);
  Ref<StateBehaviour> FirstAlive(const std::type_info& type) const;
  void Refresh2DleEmptyOfListSMB(std::vector<Script>& scripts);

  OrderedMap<std::type_index, std::vector<Script>> scripts_;
  std::set<int> kExistedDicSMB;
};

}  // namespace fathom
