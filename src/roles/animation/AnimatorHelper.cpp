/*
 * Drives an object's animator by parameter and state names, for other code and for events in
 * animation clips. The AE_ operations parse an event's text and pass it to the matching setter,
 * while CheckGraphs tests the same texts beforehand against the parameters of each graph that may
 * play. Speed changes are kept as a list of units, from which the animator's speed is computed
 * anew whenever one is added or removed. Swapping the graph also rebuilds the table of state
 * behaviours, because that table is filled from the animator's current ones.
 */
#include "roles/animation/AnimatorHelper.h"

#include <algorithm>
#include <optional>

#include "foundation/utilities/ConvertHelper.h"
#include "foundation/utilities/UT_Helper.Text.h"
#include "movement/states/RoleStateBehaviourBase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"

namespace fathom {
namespace {

// A floor for both factors of the speed, so that strong slowing neither stops the animator nor
// runs it backwards.
constexpr float kSlowest = 0.01f;

// The name is a view into the event's text, so a setting must not outlive that text.
template <class Value>
struct Setting {
  std::string_view name;
  Value value;
};

/// Reads "name$value" for the event of that kind: 'f', 'i' or 'b'.
template <class Value>
std::optional<Setting<Value>> ParseSetting(std::string_view text, char kind, bool (*parse)(std::string_view, Value&)) {
  // The number in the message tells which test failed: 1 for no text, 2 for a wrong count of
  // parts, 4 for an empty part and 5 for a value that doesn't parse. The caller gets nothing and
  // leaves the animator as it was.
  const auto reject = [kind](int mistake) {
    Log::Error("PauseAE_ChangeAPs_{}InP 错误{}~", kind, mistake);
    Log::Error("AE_ChangeAPs_{} 1", kind);
    return std::nullopt;
  };
  if (text.empty()) return reject(1);
  const std::vector<std::string_view> parts = Split(text, '$');
  if (parts.size() != 2) return reject(2);
  if (parts[0].empty() || parts[1].empty()) return reject(4);
  Value value{};
  if (!parse(parts[1], value)) return reject(5);
  return Setting<Value>{parts[0], value};
}

using ParameterType = AnimatorParameter::Type;

/// The clip events that set a parameter, with the type of parameter that each sets.
constexpr std::pair<std::string_view, ParameterType> kSettingEvents[] = {{"AE_ChangeAPs_f", ParameterType::kFloat},
                                                                         {"AE_ChangeAPs_i", ParameterType::kInt},
                                                                         {"AE_ChangeAPs_b", ParameterType::kBool},
                                                                         {"AE_ChangeAPs_t", ParameterType::kTrigger}};

std::string_view NameOf(ParameterType type) {
  switch (type) {
    case ParameterType::kBool: return "bool";
    case ParameterType::kInt: return "int";
    case ParameterType::kFloat: return "float";
    case ParameterType::kTrigger: return "trigger";
  }
  return {};
}

/// The text of an event that sets a parameter of `type` must name one of the graph's, and give a value it can take.
void CheckSetting(const AnimatorGraph& graph, const AnimationClip::Event& event, ParameterType type) {
  // A trigger's text is the bare name, while the other types need a name and a value parted by
  // "$".
  const std::string example = type == ParameterType::kTrigger ? "tONHIT" : "b2ATTACK$1";
  if (!event.argument.IsText() || event.argument.Text().empty()) {
    event.call.Fail(fmt::format("{} needs a parameter, as in \"with: {}\"", event.operation, example));
  }
  const Node& text = event.argument;
  std::string_view name = text.Text();
  if (type != ParameterType::kTrigger) {
    const std::vector<std::string_view> parts = Split(name, '$');
    // The code below reads parts[1], so it counts on Fail not returning here.
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
      text.Fail(fmt::format("expected a parameter and its value, as in \"{}\"", example));
    }
    // A bool is written as an integer, just as AE_ChangeAPs_b reads it, so "b2ATTACK$1" passes and
    // "b2ATTACK$true" doesn't.
    const bool parses = type == ParameterType::kFloat ? ConvertHelper::Parse<float>(parts[1]).has_value()
                                                      : ConvertHelper::Parse<int>(parts[1]).has_value();
    if (!parses) text.Fail(fmt::format("\"{}\" is not a number", parts[1]));
    name = parts[0];
  }
  const std::optional<size_t> parameter = graph.FindParameter(name);
  // The type must match as well as the name: an AE_ChangeAPs_i event that names a float parameter
  // is refused.
  if (!parameter || graph.Parameters()[*parameter].type != type) {
    text.Fail(fmt::format("{} has no {} parameter \"{}\"", graph.Path(), NameOf(type), name));
  }
}

/// What a graph's clips and behaviours name of the graph itself: the parameters that its events set, and the states
/// that its behaviours are looked up by.
void CheckNamesWithin(const AnimatorGraph& graph) {
  for (const AnimatorState& state : graph.States()) {
    for (const AnimationClip::Event& event : state.clip.events) {
      // Events with other operations aren't in the table and are passed over here.
      const auto setting =
          std::ranges::find(kSettingEvents, event.operation, &std::pair<std::string_view, ParameterType>::first);
      if (setting != std::end(kSettingEvents)) CheckSetting(graph, event, setting->second);
    }
    for (const Node& entry : state.behaviours) {
      // A behaviour's state name can be read only from an instance, so one is made for the check
      // and dropped at the end of the turn.
      const std::unique_ptr<StateBehaviour> made = AnimatorGraph::MakeBehaviour(entry);
      const auto* behaviour = dynamic_cast<const RoleStateBehaviourBase*>(made.get());
      // Passes over behaviours of other kinds, those that name no state, and those whose state the
      // graph has.
      if (!behaviour || behaviour->kMyStateName.empty() || graph.FindState(behaviour->kMyStateName)) continue;
      entry.At("kMyStateName").Fail(fmt::format("{} has no state \"{}\"", graph.Path(), behaviour->kMyStateName));
    }
  }
}

}  // namespace

FATHOM_REGISTER(AnimatorHelper);

void AnimatorHelper::Describe(Schema<AnimatorHelper>& schema) {
  schema.Field("kAllCouldUseAnimatorController", &AnimatorHelper::kAllCouldUseAnimatorController);
  schema.Operation("AE_ChangeAPs_f", &AnimatorHelper::AE_ChangeAPs_f);
  schema.Operation("AE_ChangeAPs_i", &AnimatorHelper::AE_ChangeAPs_i);
  schema.Operation("AE_ChangeAPs_b", &AnimatorHelper::AE_ChangeAPs_b);
  schema.Operation("AE_ChangeAPs_t", &AnimatorHelper::AE_ChangeAPs_t);
  // The check looks for an Animator beside this component, so it waits until the schema reports
  // that it is complete.
  if (schema.Complete()) schema.Self().CheckGraphs();
}

void AnimatorHelper::CheckGraphs() const {
  // A graph swapped in later plays on this object, as the animator's own graph does, which the animator checks.
  for (const Ref<AnimatorGraph>& graph : kAllCouldUseAnimatorController) {
    if (graph) graph->CheckCalls(GetObject());
  }
  const Ref<Animator> animator = GetObject().Find<Animator>();
  // Names are checked in the animator's own graph as well as in the listed ones, since clips of
  // either may fire the events.
  if (animator && animator->Graph()) CheckNamesWithin(*animator->Graph());
  for (const Ref<AnimatorGraph>& graph : kAllCouldUseAnimatorController) {
    if (graph) CheckNamesWithin(*graph);
  }
}

void AnimatorHelper::OnCreated() {
  // This speed is the base for later speed units and what ResetAnimatorSpeed returns to, so it
  // must be read before anything changes the animator's speed.
  if (MyAnimator()) sourceSpeed_ = MyAnimator()->Speed();
  InitMyAllStateBehaviourScripts();
}

void AnimatorHelper::OnEnabled() {
  if (MyAnimator()) MyAnimator()->SetEnabled(true);
}

Ref<Animator> AnimatorHelper::MyAnimator() const {
  // The animator is kept once found. As long as there is none, each call looks again, so one that
  // is added later is picked up.
  if (!animator_) animator_ = GetObject().Find<Animator>();
  return animator_;
}

// Gives null for an empty name as well as for a missing animator, so its callers need one test for
// both and then do nothing or return a default.
Animator* AnimatorHelper::AnimatorFor(std::string_view name) const {
  return name.empty() ? nullptr : MyAnimator().Get();
}

void AnimatorHelper::SetAnimatorStateParemeter_b(std::string_view name, bool value) {
  if (Animator* animator = AnimatorFor(name)) animator->SetBool(name, value);
}

void AnimatorHelper::SetAnimatorStateParemeter_i(std::string_view name, int value) {
  if (Animator* animator = AnimatorFor(name)) animator->SetInt(name, value);
}

void AnimatorHelper::SetAnimatorStateParemeter_f(std::string_view name, float value, float lerpTime) {
  Animator* animator = AnimatorFor(name);
  if (!animator) return;
  // Without a positive time the value is set at once. Otherwise a tween carries the parameter from
  // its current value to the new one.
  if (lerpTime <= 0) return animator->SetFloat(name, value);
  // The tween runs on after this call returns, so both functions hold their own copy of the name
  // and not the view.
  const auto get = [animator, name = std::string(name)] { return animator->GetFloat(name); };
  const auto set = [animator, name = std::string(name)](float step) { animator->SetFloat(name, step); };
  Tween::Value(animator, get, set, value, lerpTime);
}

void AnimatorHelper::SetAnimatorStateParemeter_t(std::string_view name, bool activate) {
  // Passing false withdraws a trigger that was set and has not been used yet.
  if (Animator* animator = AnimatorFor(name)) activate ? animator->SetTrigger(name) : animator->ResetTrigger(name);
}

bool AnimatorHelper::GetAnimatorStateParemeter_b(std::string_view name) const {
  const Animator* animator = AnimatorFor(name);
  return animator && animator->GetBool(name);
}

int AnimatorHelper::GetAnimatorStateParemeter_i(std::string_view name) const {
  const Animator* animator = AnimatorFor(name);
  // Without an animator or a name the answer is -1, which a parameter may also hold, so it doesn't
  // prove that something is missing.
  return animator ? animator->GetInt(name) : -1;
}

float AnimatorHelper::GetAnimatorStateParemeter_f(std::string_view name) const {
  const Animator* animator = AnimatorFor(name);
  return animator ? animator->GetFloat(name) : 0.0f;
}

void AnimatorHelper::AE_ChangeAPs_f(std::string_view text) {
  const auto setting = ParseSetting(text, 'f', UT_Helper::SafeParseString2Float);
  if (setting) SetAnimatorStateParemeter_f(setting->name, setting->value);
}

void AnimatorHelper::AE_ChangeAPs_i(std::string_view text) {
  const auto setting = ParseSetting(text, 'i', UT_Helper::SafeParseString2Int);
  if (setting) SetAnimatorStateParemeter_i(setting->name, setting->value);
}

void AnimatorHelper::AE_ChangeAPs_b(std::string_view text) {
  const auto setting = ParseSetting(text, 'b', UT_Helper::SafeParseString2Int);
  // Whatever number isn't 0 counts as true, so "b2ATTACK$2" sets the parameter just as
  // "b2ATTACK$1" does.
  if (setting) SetAnimatorStateParemeter_b(setting->name, setting->value != 0);
}

void AnimatorHelper::AE_ChangeAPs_t(std::string_view text) {
  // The whole text is the trigger's name; it isn't split at "$".
  if (text.empty()) return Log::Error("AE_ChangeAPs_t 1");
  SetAnimatorStateParemeter_t(text);
}

void AnimatorHelper::SetLayerWeight(int layer, float weight) {
  if (MyAnimator()) MyAnimator()->SetLayerWeight(layer, weight);
}

void AnimatorHelper::CrossFade2DstState(std::string_view state, float offset, float duration, int /*layer*/) {
  // The animator takes the duration before the offset, the reverse of this method's order. The
  // layer is ignored.
  if (Animator* animator = AnimatorFor(state)) animator->CrossFade(state, duration, offset);
}

void AnimatorHelper::SetAnimatorSpeed(float speed) {
  if (MyAnimator()) MyAnimator()->SetSpeed(speed);
}

// Adds one influence on the speed and returns its id, which the caller must keep to remove it
// again. Equal units add up as separate entries, so several effects can overlap and end in any
// order.
int AnimatorHelper::AddSingleAnimatorSpeedOverlapUnit(float value, bool byPercent) {
  const int sid = NextId();
  kMyAllSpeedOverlapUnits.push_back({sid, byPercent, value});
  SetAnimatorSpeed(MyAnimatorShouldSpeed());
  return sid;
}

void AnimatorHelper::RemoveSingleAnimatorSpeedOverlapUnit(int sid) {
  const auto hasId = [sid](const cAnimatorSpeedOverlapUnit& unit) { return unit.MySID == sid; };
  // An unknown id, or one removed before, changes nothing and leaves the animator's speed
  // untouched.
  if (std::erase_if(kMyAllSpeedOverlapUnits, hasId) > 0) SetAnimatorSpeed(MyAnimatorShouldSpeed());
}

void AnimatorHelper::ResetAnimatorSpeed() {
  // The units go as well as the speed. If they stayed, the next unit added would bring their
  // effect back.
  RemoveAllAnimatorSpeedOverlapUnit();
  SetAnimatorSpeed(sourceSpeed_);
}

float AnimatorHelper::MyAnimatorShouldSpeed() const {
  // With no units the source speed is returned as it is, without the floor, so an animator that
  // started at 0 stays at 0.
  if (kMyAllSpeedOverlapUnits.empty()) return sourceSpeed_;
  // Sums are applied before factors. From a source speed of 1, a unit that adds 0.5 and one that
  // multiplies by 2 give 2 * 1.5 = 3. If a unit adds -2 instead, the second factor is held at 0.01
  // and the result is 0.02.
  return std::max(kSlowest, MyOverlapUnitsSpeedByTotal()) *
         std::max(kSlowest, sourceSpeed_ + MyOverlapUnitsSpeedAddTotal());
}

float AnimatorHelper::MyOverlapUnitsSpeedAddTotal() const {
  float sum = 0;
  for (const cAnimatorSpeedOverlapUnit& unit : kMyAllSpeedOverlapUnits) {
    if (!unit.bByPer) sum += unit.fValue;
  }
  return sum;
}

float AnimatorHelper::MyOverlapUnitsSpeedByTotal() const {
  // Starts at 1, so that without percentage units the speed isn't scaled. The values are plain
  // factors: 1.2 makes it a fifth faster.
  float product = 1;
  for (const cAnimatorSpeedOverlapUnit& unit : kMyAllSpeedOverlapUnits) {
    if (unit.bByPer) product *= unit.fValue;
  }
  return product;
}

bool AnimatorHelper::ChangeRuntimeAnimatorController(int index) {
  if (!MyAnimator()) return false;
  // An index outside the list and an empty entry end the same way, with an error and false, and
  // the current graph plays on.
  const bool listed = index >= 0 && index < std::ssize(kAllCouldUseAnimatorController);
  const Ref<AnimatorGraph> graph = listed ? kAllCouldUseAnimatorController[index] : nullptr;
  if (!graph) {
    Log::Error("找不到目的ANIMATORCONTROLLER");
    return false;
  }
  // The graph chosen last time counts as success and needs no refresh.
  if (index == runIndex_) return true;

  // A graph that the animator plays already isn't set again. In that case runIndex_ keeps its
  // value and only the table is refreshed.
  if (graph != Graph()) {
    runIndex_ = index;
    MyAnimator()->SetGraph(graph);
  }
  // Must follow SetGraph, or the table would still hold the behaviours of the graph before.
  RefreshMyAllStateBehaviourScripts();
  return true;
}

Ref<AnimatorGraph> AnimatorHelper::Graph() const { return MyAnimator() ? MyAnimator()->Graph() : nullptr; }

// An id of 0 stands for no graph, whether the animator or only its graph is missing.
int AnimatorHelper::CurrentUsingRuntimeAnimatorControllerSID() const { return Graph() ? Graph()->Id() : 0; }

std::string_view AnimatorHelper::CurrentUsingRuntimeAnimatorControllerName() const {
  return Graph() ? Graph()->Name() : std::string_view();
}

Ref<RoleStateBehaviourBase> AnimatorHelper::FindRoleStateBehaviourBaseByName(std::string_view name) const {
  const auto found = kMyAllStateBehaviourScripts.find(name);
  // The iterator is read only once both tests have passed, so an empty or unknown name gives null.
  return name.empty() || found == kMyAllStateBehaviourScripts.end() ? nullptr : found->second;
}

void AnimatorHelper::RefreshMyAllStateBehaviourScripts() {
  // Clearing comes before the test for an animator, so without one the table ends up empty and not
  // out of date.
  kMyAllStateBehaviourScripts.clear();
  if (!MyAnimator()) return;
  for (const Ref<RoleStateBehaviourBase>& behaviour : MyAnimator()->Behaviours<RoleStateBehaviourBase>()) {
    kMyAllStateBehaviourScripts.emplace(behaviour->kMyStateName, behaviour);
  }
}

}  // namespace fathom
