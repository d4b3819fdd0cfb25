#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/events/EventManager.h"

namespace fathom {

/// The record that a member function or a lambda takes.
template <class Handler>
struct EventTakenBy : EventTakenBy<decltype(&Handler::operator())> {};
template <class Result, class Class, class E>
struct EventTakenBy<Result (Class::*)(E)> : std::remove_cvref<E> {};
template <class Result, class Class, class E>
struct EventTakenBy<Result (Class::*)(E) const> : std::remove_cvref<E> {};

/// The bookkeeping of every subscription owner: it records its registrations, so that none of them outlives it.
///
///     AddRegeistID(&UIHUD::OnMainRoleGetExp);                                // the record type is deduced
///     AddRegeistID([this](const E_SoulLvUp& event) { Show(event.currentLv); });
///     AddRegeistID<E_OnPause>(&UIOnPause::Open);                             // a handler that needs no record
///     AddRegeistID(&RoleSkillLogicBase::OnEnterDeath, ToText(sid));          // a keyed channel
class Subscriber {
 public:
  Subscriber(const Subscriber&) = delete;
  Subscriber& operator=(const Subscriber&) = delete;

  void RemoveAllRegeists();

  /// Leaves the bus alone unless this owner recorded the id.
  void RemoveSingleRegeist(EventID id);

 protected:
  Subscriber() = default;
  virtual ~Subscriber();

  /// Gives the registration's id, or 0 when it could not be recorded.
  template <IEvent E, class Handler>
  EventID AddRegeistID(Handler handler, std::string_view key = {}) {
    const EventID id = EventManager::Register<E>(Bind<E>(std::move(handler)), key);
    return AddMyRegeistID(id) ? id : 0;
  }

  template <int = 0, class Handler>  // the leading parameter keeps a named record type away from this overload
  EventID AddRegeistID(Handler handler, std::string_view key = {}) {
    return AddRegeistID<typename EventTakenBy<Handler>::type>(std::move(handler), key);
  }

  /// Takes over a registration that was made on the bus directly. An id that is already held is an error.
  bool AddMyRegeistID(EventID id);

 private:
  virtual std::string DuplicateIDMessage() const;

  template <class E, class Member, class Class>
  auto Bind(Member Class::*member) {
    return [self = static_cast<Class*>(this), member]([[maybe_unused]] const E& event) {
      if constexpr (std::is_invocable_v<Member Class::*, Class*>) {
        (self->*member)();
      } else {
        (self->*member)(event);
      }
    };
  }

  template <class E, class Function>
  auto Bind(Function function) {
    if constexpr (std::is_invocable_v<Function>) {
      return [function = std::move(function)](const E&) mutable { function(); };
    } else {
      return function;
    }
  }

  std::vector<EventID> kMyRegeistSceneID;
};

}  // namespace fathom
