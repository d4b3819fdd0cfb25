#pragma once

#include <functional>
#include <vector>

#include "platform/core/Owner.h"

namespace fathom {

/// A notice from the platform to whoever listens: a click, a scene load. Each handler lives as long as its owner.
template <class... Args>
class Signal {
 public:
  void Connect(Owner owner, std::function<void(Args...)> handler) { listeners_.push_back({owner, std::move(handler)}); }

  void Disconnect(const Referable& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.Get() == &owner; });
  }

  /// Tells those who were listening when it was called.
  void Emit(Args... args) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    for (const Listener& listener : std::vector(listeners_)) {
      Guarded(listener.owner.Get(), [&] { listener.handler(args...); });
    }
  }

 private:
  struct Listener {
    Owner owner;
    std::function<void(Args...)> handler;
  };

  std::vector<Listener> listeners_;
};

}  // namespace fathom
