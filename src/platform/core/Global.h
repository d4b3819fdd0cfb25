#pragma once

namespace fathom {

namespace detail {
template <class T>
inline T* global = nullptr;

void OnResetGlobals(void (*release)());

template <class T>
T& MakeGlobal() {
  global<T> = new T();
  OnResetGlobals([] {
    T* released = global<T>;
    global<T> = nullptr;
    delete released;
  });
  return *global<T>;
}
}  // namespace detail

/// The one `T` of the running engine, made on first use. All state that outlives scenes lives in such a holder, so
/// that the game can quit and start again in one process. Main thread only.
template <class T>
T& Global() {
  return detail::global<T> ? *detail::global<T> : detail::MakeGlobal<T>();
}

/// Destroys every holder, newest first. The engine does this when it is torn down.
void ResetGlobals();

}  // namespace fathom
