#pragma once

#include <exception>

#include "platform/core/Ref.h"

namespace fathom {

/// Whom a later call belongs to. The call goes on while its owner is hidden, and dies with it.
class Owner {
 public:
  Owner(const Referable* owner) : owner_(owner) {}
  template <class T>
  Owner(const Ref<T>& owner) : owner_(owner.Anchor()) {}

  /// The owner that lives as long as the game runs.
  static Owner TheEngine() { return Owner(); }

  bool IsAlive() const { return isEngine_ || owner_; }

  /// Null for the engine, and once the owner is gone.
  const Referable* Get() const { return owner_.Get(); }

 private:
  Owner() : isEngine_(true) {}

  Ref<const Referable> owner_;
  bool isEngine_ = false;
};

namespace detail {
void ReportEscape(const Referable* culprit, const std::exception& error);
}

/// Calls into game code. What it throws is logged under `culprit`'s name (null: the engine), and the frame goes on.
template <class Call>
void Guarded(const Referable* culprit, Call&& call) {
  const Ref<const Referable> survivor = culprit;
  try {
    call();
  } catch (const std::exception& error) {
    detail::ReportEscape(survivor.Get(), error);
  }
}

}  // namespace fathom
