#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace fathom {

/// A fresh identity (SID). It never repeats, and is never 0, -1 or 57005, which the game keeps as markers.
int NextId();

/// A class's name as it is written in the code.
std::string NameOfType(const std::type_info& type);

class Referable;

namespace detail {
struct RefSlot {
  Referable* target;
  uint32_t generation;
  uint32_t nextFree;
};
extern RefSlot* refSlots;

[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

/// Anything that a `Ref` can point at: objects, components, state behaviours, assets. Main thread only.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  int Id() const { return id_; }

  /// What to call this in an error message.
  virtual std::string DebugName() const;

 protected:
  /// Makes every `Ref` to this read as none, ahead of its destructor.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  uint32_t slot_;
  int id_ = NextId();
};

/// A checked weak handle. It reads as none once its target is destroyed, and following none throws.
/// `T` may be an interface of a `Referable`, and need only be forward-declared where the handle is held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Referable, U>) {
      slot_ = static_cast<const Referable*>(target)->slot_;
    } else {
      slot_ = dynamic_cast<const Referable&>(*target).slot_;
    }
    if (slot_ == 0) return;
    target_ = target;
    generation_ = detail::refSlots[slot_].generation;
  }

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), slot_(other.slot_), generation_(other.generation_) {}

  /// The target, or null. Don't keep the pointer beyond the frame.
  T* Get() const { return target_ && detail::refSlots[slot_].generation == generation_ ? target_ : nullptr; }

  /// The target as the `Referable` that it is, or null.
  Referable* Anchor() const { return Get() ? detail::refSlots[slot_].target : nullptr; }

  /// The same target as a `U`; none if it isn't one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef();
    return *target;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace fathom
