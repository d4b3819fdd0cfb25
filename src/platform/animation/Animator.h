#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Poser.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"

namespace fathom {

template <class V>
struct Codec;

/// Runs a graph on its object. Once a frame, between the frame updates and the late updates, it plays the current
/// state's clip, takes at most one transition and updates the state's behaviours.
///
/// Disabling it leaves the state. Enabled again, it starts over with default parameters and the same behaviours.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  // A missing parameter, or one of another type, reads as zero. Writing it, or to an inactive animator, does nothing.

  bool GetBool(std::string_view name) const { return Read(name, Type::kBool) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(Read(name, Type::kInt)); }
  float GetFloat(std::string_view name) const { return static_cast<float>(Read(name, Type::kFloat)); }
  bool IsTriggerSet(std::string_view name) const { return Read(name, Type::kTrigger) != 0; }
  void SetBool(std::string_view name, bool value) { Write(name, Type::kBool, value); }
  void SetInt(std::string_view name, int value) { Write(name, Type::kInt, value); }
  void SetFloat(std::string_view name, float value) { Write(name, Type::kFloat, value); }
  /// It stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name) { Write(name, Type::kTrigger, true); }
  void ResetTrigger(std::string_view name) { Write(name, Type::kTrigger, false); }

  /// Enters the state in the next pass, even if it is the current one. An unknown name does nothing.
  void Play(std::string_view state) { CrossFade(state, 0.0f); }
  /// The same, with the pose blending over `seconds` and the clip starting `offset` seconds in.
  void CrossFade(std::string_view state, float seconds, float offset = 0.0f);

  /// Empty before the first pass, and while disabled.
  std::string_view StateName() const { return state_ ? state_->name : std::string_view(); }

  /// A factor on the clips' time. At 0, transitions and behaviours still go on.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

  Ref<AnimatorGraph> Graph() const { return graph_; }
  /// Leaves the current state at once, and starts the new graph with its default parameters and fresh behaviours.
  void SetGraph(Ref<AnimatorGraph> graph);

  /// This animator's behaviours of a class, in the order of the graph's states.
  template <class T = StateBehaviour>
  std::vector<Ref<T>> Behaviours();

  // Stored for those who ask: nothing here acts on them.

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  bool RootMotion() const { return rootMotion_; }
  void SetRootMotion(bool rootMotion) { rootMotion_ = rootMotion; }

 private:
  friend class AnimatorRunner;

  using Type = AnimatorParameter::Type;
  using BehaviourList = std::vector<std::unique_ptr<StateBehaviour>>;

  /// What templates have changed in the behaviours' fields, base first. Each is a map of states, kept by the content.
  struct Overrides {
    std::vector<const Node*> layers;
  };
  friend struct Codec<Overrides>;

  struct Switch {
    size_t state;
    float fade = 0.0f;
    float offset = 0.0f;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void CheckGraph(const Node& given) const;
  void CheckOverrides(const Node& states) const;
  /// Others may reach for this animator in their creation hooks before its own have run, so it sets up on first use.
  void Prepare();
  BehaviourList MakeBehaviours(const AnimatorState& state) const;
  void Stop();

  std::optional<size_t> FindParameter(std::string_view name, Type type) const;
  double Read(std::string_view name, Type type) const;
  void Write(std::string_view name, Type type, double value);

  void RunPass(float delta);
  void PlayClip(float delta);
  void Fire(const AnimationClip::Event& event);
  std::optional<Switch> TakeTransition();
  void Enter(const Switch& next);
  void Update();
  void Exit();

  Ref<AnimatorGraph> graph_;
  Overrides overrides_;
  float speed_ = 1.0f;
  bool rootMotion_ = false;
  std::vector<std::pair<int, float>> layerWeights_;

  std::vector<double> values_;             // by parameter
  std::vector<BehaviourList> behaviours_;  // by state; empty until prepared
  std::optional<Poser> poser_;             // from the first pass on
  std::optional<Switch> requested_;

  const AnimatorState* state_ = nullptr;
  std::vector<StateBehaviour*> entered_;  // those of its behaviours that are owed an exit
  double stateTime_ = 0;
  size_t eventsFired_ = 0;
  unsigned stops_ = 0;  // a pass that finds this changed after calling out is over
  bool isListed_ = false;
};

template <class T>
std::vector<Ref<T>> Animator::Behaviours() {
  Prepare();
  std::vector<Ref<T>> found;
  for (const BehaviourList& list : behaviours_) {
    for (const auto& behaviour : list) {
      if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    }
  }
  return found;
}

}  // namespace fathom
