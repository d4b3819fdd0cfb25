#pragma once

#include <string>
#include <vector>

#include "platform/content/Codec.h"

namespace fathom {

class Component;

/// What content has a widget do: operations to call by name. It is an operation's name, found on the nearest component
/// at or above the widget that has it, or `{call: Name, on: path, with: argument}`, or a list of either.
class Binding {
 public:
  bool IsEmpty() const { return calls_.empty(); }

  /// An operation that content gave no argument gets this one.
  void Fire(const Node& argument = {}) const;

 private:
  friend struct Codec<Binding>;

  struct Call {
    Ref<Component> target;
    std::string operation;
    Node argument;
  };

  static Call ReadCall(const Node& node, const ReadScope& scope);

  std::vector<Call> calls_;
};

template <>
struct Codec<Binding> {
  static void Read(const Node& node, Binding& binding, const ReadScope& scope);
  static void Copy(const Binding& from, Binding& to, const CloneMap& twins);
};

}  // namespace fathom
