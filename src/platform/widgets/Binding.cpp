/*
 * Reads the calls that content gives a widget and runs them. Operation names are matched to
 * components while reading, so a wrong name fails then and not when the widget is used; `Fire`
 * just goes through the stored list.
 */
#include "platform/widgets/Binding.h"

#include "platform/content/Schema.h"
#include "platform/core/Owner.h"
#include "platform/scene/Component.h"

namespace fathom {
namespace {

// Takes the first component in the object's order that has the operation, then tries the parent,
// up to the root. Gives null if none has it.
Ref<Component> FindPerformer(const Object& object, std::string_view operation) {
  for (const auto& component : object.Components()) {
    if (HasOperation(*component, operation)) return component.get();
  }
  return object.Parent() ? FindPerformer(*object.Parent(), operation) : nullptr;
}

}  // namespace

void Binding::Fire(const Node& argument) const {
  for (const Call& call : calls_) {
    // The target may have gone since reading; the other calls still run.
    if (!call.target) continue;
    Guarded(call.target.Get(),
            [&] { CallOperation(*call.target, call.operation, call.argument.IsNull() ? argument : call.argument); });
  }
}

Binding::Call Binding::ReadCall(const Node& node, const ReadScope& scope) {
  Call call{nullptr, (node.IsMap() ? node.At("call") : node).Text(), {}};
  Ref<Object> start = scope.holder;
  for (const Node& entry : node.IsMap() ? node.Entries() : std::vector<Node>()) {
    if (entry.Key() == "on") {
      ReadValue(entry, start, scope);
    } else if (entry.Key() == "with") {
      call.argument = entry;
    } else if (entry.Key() != "call") {
      entry.FailAtKey(fmt::format("a call has no \"{}\"", entry.Key()));
    }
  }
  // Searched for after the loop, so `on` counts wherever it stands in the map.
  call.target = start ? FindPerformer(*start, call.operation) : nullptr;
  if (!call.target) node.Fail(fmt::format("nothing there or above has an operation \"{}\"", call.operation));
  // Without `with`, a toggle, a slider or a field gives the call its own value, known only in play.
  if (!call.argument.IsNull()) node.Blame([&] { CheckCall(*call.target, call.operation, call.argument); });
  return call;
}

void Codec<Binding>::Read(const Node& node, Binding& binding, const ReadScope& scope) {
  binding.calls_.clear();
  // A single call is wrapped in a list, so both forms take the same path.
  for (const Node& call : node.IsList() || node.IsNull() ? node.Items() : std::vector{node}) {
    binding.calls_.push_back(Binding::ReadCall(call, scope));
  }
}

void Codec<Binding>::Copy(const Binding& from, Binding& to, const CloneMap& twins) {
  to = from;
  // The plain assignment leaves the targets on the original's components, so each is then mapped
  // through `twins`.
  for (Binding::Call& call : to.calls_) CopyValue(call.target, call.target, twins);
}

}  // namespace fathom
