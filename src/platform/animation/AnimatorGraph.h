#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/content/Asset.h"

namespace fathom {

class Object;
class StateBehaviour;

struct AnimatorParameter {
  enum class Type { kBool, kInt, kFloat, kTrigger };

  std::string name;
  Type type;
  double initial = 0;  // a double holds each of the types exactly
};

struct AnimatorCondition {
  enum class Test { kEqual, kNotEqual, kLess, kAtMost, kGreater, kAtLeast };

  bool HoldsFor(double value) const;

  size_t parameter;
  Test test;
  double operand;
};

struct AnimatorTransition {
  size_t target;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float exitTime = 0.0f;                      // not before the state has played this many seconds
  float fade = 0.0f;                          // seconds
};

struct AnimatorState {
  std::string name;
  float speed = 1.0f;
  AnimationClip clip;
  /// In the order they are tried: those from any state, then its own.
  std::vector<AnimatorTransition> transitions;
  /// Each is keyed by its class and holds its authored fields.
  std::vector<Node> behaviours;
};

/// States, the transitions between them and the parameters that those test: content/animators/*.yaml, whose format is
/// in docs/content/format.md. It is shared and never changes; all that changes is in the Animator.
class AnimatorGraph : public Asset {
 public:
  static std::unique_ptr<AnimatorGraph> Load(const std::string& path);

  /// A fresh instance for an entry of a state's `behaviours`.
  static std::unique_ptr<StateBehaviour> MakeBehaviour(const Node& entry);

  /// Refuses, at its line, a clip event that no component of `player` answers, or whose argument that component's
  /// operation can't take. The clips' calls go to the components of the object whose animator plays the graph.
  void CheckCalls(const Object& player) const;

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<PoseChannel>& Channels() const { return channels_; }
  /// Where each channel's node is first named, in the same order.
  const std::vector<Node>& ChannelsNamed() const { return channelsNamed_; }
  size_t StartState() const { return startState_; }

  std::optional<size_t> FindParameter(std::string_view name) const;
  std::optional<size_t> FindState(std::string_view name) const;

 private:
  class Reader;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<PoseChannel> channels_;
  std::vector<Node> channelsNamed_;
  size_t startState_ = 0;
};

}  // namespace fathom
