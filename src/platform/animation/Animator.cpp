/*
 * Plays a graph of states on an object. A pass advances the current state's clip and fires its
 * events, then takes a request or a transition, shows the pose and updates the state's behaviours.
 * Parameter writes and CrossFade only store what a later pass reads. Behaviours are made by
 * Prepare and outlast disabling, until SetGraph hands them to the runner. Since hooks and clip
 * events can call back into the animator, Stop raises a counter that RunPass, PlayClip and Enter
 * compare after calling out.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "platform/animation/AnimatorRunner.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Owner.h"
#include "platform/tween/Reaches.h"

namespace fathom {

FATHOM_REGISTER(Animator);

template <>
struct Codec<Animator::Overrides> {
  static void Read(const Node& node, Animator::Overrides& overrides, const ReadScope&) {
    // Appends, so that each layer read adds to those before it. Only the address is kept, so the
    // node has to outlive its use in MakeBehaviours.
    overrides.layers.push_back(&node);
  }
};

namespace {

std::string_view TextOf(const Node& node) { return node.IsText() ? node.Text() : std::string_view(); }

/// A call that names a state, or a trigger, names one of the graph's.
void CheckState(const Animator& animator, const Node& name) {
  const Ref<AnimatorGraph> graph = animator.Graph();
  if (!graph || graph->FindState(TextOf(name))) return;
  name.Fail(fmt::format("{} has no state \"{}\"", graph->Path(), TextOf(name)));
}

void CheckTrigger(const Animator& animator, const Node& name) {
  const Ref<AnimatorGraph> graph = animator.Graph();
  if (!graph) return;
  const std::optional<size_t> parameter = graph->FindParameter(TextOf(name));
  if (parameter && graph->Parameters()[*parameter].type == AnimatorParameter::Type::kTrigger) return;
  name.Fail(fmt::format("{} has no trigger \"{}\"", graph->Path(), TextOf(name)));
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("graph", &Animator::graph_);
  schema.Field("speed", &Animator::speed_);
  schema.Field("states", &Animator::overrides_);
  schema.Operation("Play", &Animator::Play).Checks(&CheckState);
  schema.Operation("SetTrigger", &Animator::SetTrigger).Checks(&CheckTrigger);

  const Node* authored = schema.Authored();
  if (const Node* graph = authored ? authored->Find("graph") : nullptr) schema.Self().CheckGraph(*graph);
  if (const Node* states = authored ? authored->Find("states") : nullptr) schema.Self().CheckOverrides(*states);
  if (schema.Complete() && schema.Self().graph_) schema.Self().graph_->CheckCalls(schema.Self().GetObject());
}

void Animator::CheckGraph(const Node& given) const {
  if (!graph_) return;
  for (size_t i = 0; i < graph_->Channels().size(); ++i) {
    const std::string& path = graph_->Channels()[i].path;
    if (!GetObject().FindChild(path)) {
      // ChannelsNamed is indexed like Channels, so the failure is reported where the graph names
      // the path.
      graph_->ChannelsNamed()[i].Fail(
          fmt::format("there is no node \"{}\" below the animator of {}", path, given.Place()));
    }
  }
  // The graph is read once, and what its behaviours name is looked up again with each build that takes it in.
  for (const AnimatorState& state : graph_->States()) {
    // The result is dropped at once: making the behaviour is the check.
    for (const Node& behaviour : state.behaviours) AnimatorGraph::MakeBehaviour(behaviour);
  }
}

void Animator::CheckOverrides(const Node& states) const {
  for (const Node& entry : states.Entries()) {
    const std::optional<size_t> state = graph_ ? graph_->FindState(entry.Key()) : std::nullopt;
    if (!state) entry.FailAtKey(fmt::format("the graph has no state \"{}\"", entry.Key()));
    for (const Node& behaviour : entry.Entries()) {
      if (std::ranges::count(graph_->States()[*state].behaviours, behaviour.Key(), &Node::Key) == 0) {
        behaviour.FailAtKey(fmt::format("{} has no behaviour \"{}\"", entry.Key(), behaviour.Key()));
      }
      // Checked as it will be made: the graph's behaviour with these changes read over it.
      const auto base = std::ranges::find(graph_->States()[*state].behaviours, behaviour.Key(), &Node::Key);
      ReadFields(behaviour, *AnimatorGraph::MakeBehaviour(*base), {});
    }
  }
}

void Animator::Prepare() {
  // The behaviours are stored last, so a list that isn't empty means that the values are set up
  // too.
  if (!graph_ || !behaviours_.empty()) return;
  std::vector<BehaviourList> made;
  for (const AnimatorState& state : graph_->States()) made.push_back(MakeBehaviours(state));
  // Only once every state has its behaviours: one that can't be made leaves the animator standing still.
  for (const AnimatorParameter& parameter : graph_->Parameters()) values_.push_back(parameter.initial);
  behaviours_ = std::move(made);
}

Animator::BehaviourList Animator::MakeBehaviours(const AnimatorState& state) const {
  BehaviourList list;
  for (const Node& entry : state.behaviours) {
    StateBehaviour& behaviour = *list.emplace_back(AnimatorGraph::MakeBehaviour(entry));
    behaviour.animator_ = this;
    // Layers run base first, so where two change the same field the later one wins. Fields that no
    // layer names keep the graph's value.
    for (const Node* layer : overrides_.layers) {
      const Node* changes = layer->Find(state.name);
      if (const Node* fields = changes ? changes->Find(entry.Key()) : nullptr) ReadFields(*fields, behaviour, {});
    }
  }
  return list;
}

void Animator::OnEnabled() {
  Prepare();
  // There is a poser only after an earlier pass, whose last pose would otherwise still show.
  if (poser_) poser_->ShowRest();
  Global<AnimatorRunner>().List(*this);
}

void Animator::OnDisabled() { Stop(); }

// The counter goes up first, to end a pass that is under way. Exit comes before the resets, so
// exit hooks still read the parameters as they were, and a state they request is dropped along
// with any other.
void Animator::Stop() {
  ++stops_;
  Exit();
  requested_.reset();
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = graph_->Parameters()[i].initial;
}

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
  // Stop needs the old graph for its exit hooks and initial values, and the old poser has to
  // restore the nodes it moved before it goes.
  Stop();
  if (poser_) poser_->ShowRest();
  poser_.reset();
  values_.clear();
  for (BehaviourList& list : std::exchange(behaviours_, {})) {
    // A behaviour may be calling this from its own hook, so it is handed over instead of being
    // destroyed here.
    for (auto& behaviour : list) Global<AnimatorRunner>().Retire(std::move(behaviour));
  }
  graph_ = graph;
  Prepare();
}

std::optional<size_t> Animator::FindParameter(std::string_view name, Type type) const {
  const std::optional<size_t> index = graph_ ? graph_->FindParameter(name) : std::nullopt;
  return index && graph_->Parameters()[*index].type == type ? index : std::nullopt;
}

double Animator::Read(std::string_view name, Type type) const {
  const std::optional<size_t> index = FindParameter(name, type);
  if (!index) return 0;
  // Before Prepare has run there are no values yet, and the graph's initial one answers.
  return values_.empty() ? graph_->Parameters()[*index].initial : values_[*index];
}

void Animator::Write(std::string_view name, Type type, double value) {
  const std::optional<size_t> index = FindParameter(name, type);
  // Stop has put a disabled animator back to its defaults, and a write now would carry over into
  // the next start.
  if (!index || !IsActiveAndEnabled()) return;
  Prepare();
  values_[*index] = value;
}

void Animator::CrossFade(std::string_view state, float seconds, float offset) {
  if (!graph_ || !IsActiveAndEnabled()) return;
  if (const std::optional<size_t> index = graph_->FindState(state)) {
    // There is room for one request, so a second call before the next pass replaces the first. A
    // negative offset becomes 0.
    requested_ = Switch{*index, seconds, std::max(0.0f, offset)};
  }
}

float Animator::LayerWeight(int layer) const {
  const auto stored = std::ranges::find(layerWeights_, layer, &std::pair<int, float>::first);
  if (stored != layerWeights_.end()) return stored->second;
  // A layer that was never set has full weight if it is the base layer, and none otherwise.
  return layer == 0 ? 1.0f : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Removing the old entry first keeps one per layer, so LayerWeight can't find an outdated one.
  std::erase_if(layerWeights_, [&](const auto& stored) { return stored.first == layer; });
  layerWeights_.emplace_back(layer, weight);
}

void Animator::RunPass(float delta) {
  // If a behaviour couldn't be made, Prepare has left the list empty, and the sizes differ.
  if (!graph_ || behaviours_.size() != graph_->States().size()) return;
  if (!poser_) poser_.emplace(graph_->Channels(), GetObject());
  const unsigned stops = stops_;

  // With a request waiting, the state about to be left no longer advances or fires events.
  if (state_ && !requested_) PlayClip(delta * speed_);
  if (stops != stops_) return;
  // A request goes before any transition. It is cleared before the hooks run, so one made by a
  // hook waits for the next pass.
  if (const std::optional<Switch> next = requested_ ? std::exchange(requested_, {}) : TakeTransition()) {
    Exit();
    if (stops != stops_) return;
    Enter(*next);
    if (stops != stops_) return;
  }
  // There is a state by now: without one, TakeTransition has returned the start state.
  poser_->Show(state_->clip, stateTime_);
  Update();
}

void Animator::PlayClip(float delta) {
  const AnimationClip& clip = state_->clip;
  // The state's own speed applies to its clip but not to the fade: a delta of 0.1 at speed 2 moves
  // the clip by 0.2 and the fade by 0.1.
  stateTime_ += delta * state_->speed;
  poser_->AdvanceFade(delta);
  // One long step can fire several events, even across loops. With length 1 and one event at 0.5,
  // going from 0.4 to 2.6 fires it for 0.5, 1.5 and 2.5.
  for (const unsigned stops = stops_; stops == stops_ && Reaches(stateTime_, clip.TimeOfEvent(eventsFired_));) {
    Fire(clip.events[eventsFired_++ % clip.events.size()]);
  }
}

void Animator::Fire(const AnimationClip::Event& event) {
  bool heard = false;
  for (const Ref<Component>& component : GetObject().FindAll<Component>()) {
    if (!HasOperation(*component, event.operation)) continue;
    heard = true;
    Guarded(component.Get(), [&] { CallOperation(*component, event.operation, event.argument); });
  }
  if (!heard) Log::Error("{} has no operation \"{}\" for its clip to call", GetObject().Path(), event.operation);
}

std::optional<Animator::Switch> Animator::TakeTransition() {
  if (!state_) return Switch{graph_->StartState()};
  const auto holds = [this](const AnimatorCondition& each) { return each.HoldsFor(values_[each.parameter]); };
  // The first transition that fits wins, so their order in the graph is their priority.
  for (const AnimatorTransition& transition : state_->transitions) {
    if (!Reaches(stateTime_, transition.exitTime) || !std::ranges::all_of(transition.conditions, holds)) continue;
    for (const AnimatorCondition& condition : transition.conditions) {
      // Triggers are used up only by the transition taken; one that fails on another condition
      // leaves its triggers set.
      if (graph_->Parameters()[condition.parameter].type == Type::kTrigger) values_[condition.parameter] = 0;
    }
    return Switch{transition.target, transition.fade};
  }
  return std::nullopt;
}

void Animator::Enter(const Switch& next) {
  const AnimatorState& state = graph_->States()[next.state];
  state_ = &state;
  stateTime_ = next.offset;
  eventsFired_ = 0;
  while (state.clip.TimeOfEvent(eventsFired_) < stateTime_) ++eventsFired_;
  poser_->BeginFade(next.fade);

  const unsigned stops = stops_;
  for (size_t i = 0; stops == stops_ && i < state.behaviours.size(); ++i) {
    // Listed before its hook runs, so a behaviour that stops the animator while entering still
    // gets its exit. Those after it are neither entered nor exited.
    StateBehaviour* behaviour = entered_.emplace_back(behaviours_[next.state][i].get());
    Guarded(behaviour, [&] { behaviour->OnAnimStateEnter(*this, state); });
  }
}

void Animator::Update() {
  // The size is read anew each round: a hook that stops the animator empties the list, and the
  // loop ends before the cleared state is used.
  for (size_t i = 0; i < entered_.size(); ++i) {
    StateBehaviour* behaviour = entered_[i];
    Guarded(behaviour, [&] { behaviour->OnAnimStateUpdate(*this, *state_); });
  }
}

void Animator::Exit() {
  // State and list are both emptied before the hooks run, so an exit hook that stops the animator
  // again finds nothing left, and no behaviour exits twice.
  const AnimatorState* left = std::exchange(state_, nullptr);
  for (StateBehaviour* behaviour : std::exchange(entered_, {})) {
    Guarded(behaviour, [&] { behaviour->OnAnimStateExit(*this, *left); });
  }
}

}  // namespace fathom
