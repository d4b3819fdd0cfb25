#pragma once

#include "platform/core/Global.h"
#include "platform/core/Ref.h"

namespace fathom {

/// The static instance of a service. The service derives from this, next to its component base, and calls
/// `PublishInstance()` when it is created. The instance reads as none before that, and again once it is destroyed.
template <class T>
class Singleton {
 public:
  static Ref<T> kInstance() { return Global<Slot>().instance; }

  // The same instance under the other two spellings that services go by.
  static Ref<T> Instance() { return kInstance(); }
  static Ref<T> KInstance() { return kInstance(); }

 protected:
  void PublishInstance() { Global<Slot>().instance = static_cast<T*>(this); }

  /// Makes the instance none ahead of destruction. Does nothing when another one has been published since.
  void WithdrawInstance() {
    if (kInstance().Get() == static_cast<T*>(this)) Global<Slot>().instance = nullptr;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace fathom
