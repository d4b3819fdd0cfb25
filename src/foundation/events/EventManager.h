#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace fathom {

/// An event record is a small value, named `E_...` and declared in app/events. It has no base class, so that it can be
/// built in place: `E_SoulLvUp{level}`.
template <class E>
concept IEvent = std::is_class_v<E> && std::copyable<E>;

/// Names one registration on the bus. Never 0.
using EventID = std::uint64_t;

/// The bus on which the parts of the game announce things without knowing who listens. It belongs to the main thread
/// and tracks no lifetimes: subscribe through one of the owners in EventOwners.h, which do.
///
/// A channel is a record type and an optional key. A keyed channel is separate from the plain one of its type.
class EventManager {
 public:
  static constexpr int ciEventIDMin = 999;
  static constexpr int ciEventIDMax = 99999999;  // excluded

  /// An empty callback takes an id like any other, and is passed over.
  template <IEvent E>
  static EventID Register(std::function<void(const E&)> callback, std::string_view key = {}) {
    return Add(typeid(E), key, [callback = std::move(callback)](const void* event) {
      if (callback) callback(*static_cast<const E*>(event));
    });
  }

  /// Runs the channel's handlers before returning, oldest first. A handler may post, register and remove: one that is
  /// added meanwhile still runs in this post, and one that is removed before its turn does not. Nothing is caught.
  template <IEvent E>
  static void Call(E event, std::string_view key = {}) {
    Dispatch(typeid(E), key, &event);
  }

  /// Ids that the bus doesn't hold are ignored.
  static void Remove(EventID id);
  static void Remove(std::span<const EventID> ids);

 private:
  static EventID Add(const std::type_info& type, std::string_view key, std::function<void(const void*)> callback);
  static void Dispatch(const std::type_info& type, std::string_view key, const void* event);
};

}  // namespace fathom
