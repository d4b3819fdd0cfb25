/*
 * Looks up a graph's names, tests its conditions, creates its state behaviours and checks its clip
 * events. The index that a lookup returns is what transitions and conditions store in place of the
 * name. CheckCalls is separate from loading because it needs the object that plays the graph.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/animation/StateBehaviour.h"
#include "platform/content/Schema.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace fathom {
namespace {

/// A graph has a dozen names at most, and most differ in length: a scan beats hashing.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace

// Compares exactly, floats included, so "==" on a computed float rarely holds.
bool AnimatorCondition::HoldsFor(double value) const {
  switch (test) {
    case Test::kEqual: return value == operand;
    case Test::kNotEqual: return value != operand;
    case Test::kLess: return value < operand;
    case Test::kAtMost: return value <= operand;
    case Test::kGreater: return value > operand;
    case Test::kAtLeast: return value >= operand;
  }
  return false;
}

std::unique_ptr<StateBehaviour> AnimatorGraph::MakeBehaviour(const Node& entry) {
  const RegisteredType* type = RegisteredType::Find(entry.Key());
  // An unknown name leaves this null and a registered type of another kind fails the cast, so both
  // end in the same message. After that check a static_cast is enough.
  std::unique_ptr<Referable> made = type ? type->create() : nullptr;
  if (!dynamic_cast<StateBehaviour*>(made.get())) {
    entry.FailAtKey(fmt::format("there is no state behaviour \"{}\"", entry.Key()));
  }
  ReadFields(entry, *made, {});
  return std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(made.release()));
}

void AnimatorGraph::CheckCalls(const Object& player) const {
  for (const AnimatorState& state : states_) {
    for (const AnimationClip::Event& event : state.clip.events) {
      // CheckCall stands before "|| answered" so that it runs for every component; the other way
      // round, the first answer would keep later components from checking the argument.
      bool answered = false;
      for (const auto& component : player.Components()) {
        // A mistake in an argument that isn't written is the call's.
        answered = event.call.Blame([&] { return CheckCall(*component, event.operation, event.argument); }) || answered;
      }
      if (!answered)
        event.call.Fail(fmt::format("nothing on {} has an operation \"{}\"", player.Name(), event.operation));
    }
  }
}

std::optional<size_t> AnimatorGraph::FindParameter(std::string_view name) const { return IndexOf(parameters_, name); }

std::optional<size_t> AnimatorGraph::FindState(std::string_view name) const { return IndexOf(states_, name); }

}  // namespace fathom
