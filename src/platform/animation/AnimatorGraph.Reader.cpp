/*
 * Builds an AnimatorGraph from a YAML document and the chain of bases it names. Load merges the
 * bases first, then a Reader fills the graph in an order that matters: parameters, then states
 * with their clips, then transitions, because conditions look up parameters and targets look up
 * states by index. Those lookups go to the graph being filled, so they find only what has been
 * read so far. A mistake is reported at the node that holds it and ends the load.
 */
#include <algorithm>
#include <initializer_list>
#include <span>

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/content/Codec.h"
#include "platform/content/Content.h"
#include "platform/core/Text.h"

namespace fathom {
namespace {

using Type = AnimatorParameter::Type;
using Test = AnimatorCondition::Test;
using Words = std::span<const std::string_view>;

constexpr std::pair<std::string_view, Type> kTypes[] = {
    {"bool", Type::kBool}, {"int", Type::kInt}, {"float", Type::kFloat}, {"trigger", Type::kTrigger}};
constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::kEqual},  {"!=", Test::kNotEqual},
                                                        {"<", Test::kLess},    {"<=", Test::kAtMost},
                                                        {">", Test::kGreater}, {">=", Test::kAtLeast}};
constexpr std::pair<std::string_view, PoseChannel::Part> kParts[] = {{"position", PoseChannel::Part::kPosition},
                                                                     {"rotation", PoseChannel::Part::kRotation},
                                                                     {"scale", PoseChannel::Part::kScale}};

// Gathers the names it has passed, so that the message can list every choice once none has
// matched. Nothing is returned after the failure: callers here rely on Fail not returning.
template <class T, size_t N>
T Choose(const std::pair<std::string_view, T> (&choices)[N], std::string_view word, const Node& place) {
  std::string names;
  for (const auto& [name, choice] : choices) {
    if (name == word) return choice;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
  }
  place.Fail(fmt::format("\"{}\" is none of {}", word, names));
}

// A graph cancels an inherited entry by giving its key the bare text "remove", as in "Run:
// remove". The merged document still holds such entries, so whoever reads it has to skip them.
bool IsRemoval(const Node& entry) { return entry.IsText() && entry.Text() == "remove"; }

/// The entries of the map under `key`, without those that drop what a base brought.
std::vector<Node> EntriesOf(const Node& holder, std::string_view key) {
  const Node* map = holder.Find(key);
  std::vector<Node> entries = map ? map->Entries() : std::vector<Node>();
  std::erase_if(entries, IsRemoval);
  return entries;
}

// Refuses an unknown key at the key itself; a misspelt option would otherwise go unread without a
// word.
void AllowOnly(const Node& map, std::string_view what, std::initializer_list<std::string_view> keys) {
  for (const Node& entry : map.Entries()) {
    if (std::ranges::count(keys, entry.Key()) == 0) entry.FailAtKey(fmt::format("{} has no \"{}\"", what, entry.Key()));
  }
}

template <class V>
void ReadIfGiven(const Node& map, std::string_view key, V& value) {
  if (const Node* entry = map.Find(key)) ReadValue(*entry, value);
}

float NotNegative(const Node& node) {
  const float value = ValueOf<float>(node);
  if (value < 0) node.Fail("this can't be negative");
  return value;
}

/// A word of the text at `place`, read as a value of that type.
double ValueFor(Type type, std::string_view word, const Node& place) {
  // This node comes from no file, so Blame ties a failure to read it to the node that the word
  // came from. A bool or a trigger comes out as 0 or 1.
  const Node text = Node::OfText(std::string(word));
  return place.Blame([&]() -> double {
    if (type == Type::kInt) return ValueOf<int>(text);
    return type == Type::kFloat ? ValueOf<float>(text) : ValueOf<bool>(text);
  });
}

std::vector<std::string_view> WordsOf(const Node& node) {
  std::vector<std::string_view> words = Split(node.Text(), ' ');
  std::erase(words, "");
  return words;
}

// Gives at least one piece, and an empty one wherever a separator has nothing beside it: "a and"
// yields {a} and {}, and ReadCondition refuses the empty one. The pieces point into the storage
// behind `words`, which must outlive them.
std::vector<Words> SplitAt(Words words, std::string_view separator) {
  std::vector<Words> pieces;
  for (auto start = words.begin();;) {
    const auto end = std::find(start, words.end(), separator);
    pieces.emplace_back(start, end);
    if (end == words.end()) return pieces;
    start = end + 1;
  }
}

// `derived` holds the paths that led here, and each call has its own copy. If a names b and b
// names a, the third call finds a in {a, b} and throws instead of recursing for ever.
Node WithBases(const std::string& path, std::vector<std::string> derived = {}) {
  if (std::ranges::count(derived, path)) throw ContentError(path + " is its own base");
  const Node& document = Content::Document(path);
  const Node* base = document.Find("base");
  if (!base) return document;
  derived.push_back(path);
  return Node::Merged(base->Blame([&] { return WithBases(base->Text(), derived); }), document);
}

}  // namespace

/// Turns a graph's YAML, with its bases merged in, into the graph.
class AnimatorGraph::Reader {
 public:
  Reader(AnimatorGraph& graph, Node document) : graph_(graph), document_(std::move(document)) {}

  void Read() {
    AllowOnly(document_, "a graph", {"base", "parameters", "start", "fade", "fromAnyState", "states"});
    for (const Node& entry : EntriesOf(document_, "parameters")) ReadParameter(entry);

    // This list and graph_.states_ have the same order and length, so `from` indexes both in the
    // loops below.
    const std::vector<Node> states = EntriesOf(document_, "states");
    if (states.empty()) document_.Fail("a graph needs a state");
    for (const Node& entry : states) graph_.states_.push_back(ReadState(entry));
    // Without "start" the graph begins in state 0, the first one listed. Naming a removed state
    // fails, as it never got into the graph.
    if (const Node* start = document_.Find("start")) graph_.startState_ = StateNamed(start->Text(), *start);

    // Has to come before the loop below, since Add appends and transitions are tried in list
    // order. Both need all states read, because a target may be listed after the state that leads
    // to it.
    for (const Node& entry : EntriesOf(document_, "fromAnyState")) ReadAnyStateTransition(entry);
    for (size_t from = 0; from < states.size(); ++from) {
      for (const Node& entry : EntriesOf(states[from], "transitions")) {
        if (entry.IsMap()) AllowOnly(entry, "a state's transition", {"when", "exitTime", "fade"});
        for (AnimatorTransition& transition : ReadTransitions(entry, from)) Add(from, std::move(transition));
      }
    }
  }

 private:
  void ReadParameter(const Node& entry) {
    const std::vector<std::string_view> words = WordsOf(entry);
    // "float = 0.5" is three words, and "float" alone starts at 0. The spaces count: "float=0.5"
    // is a single word that names no type.
    const bool hasDefault = words.size() == 3 && words[1] == "=";
    if (words.size() != 1 && !hasDefault) entry.Fail("expected a type, or a type and a default: \"float = 0.5\"");
    const Type type = Choose(kTypes, words[0], entry);
    graph_.parameters_.push_back({entry.Key(), type, hasDefault ? ValueFor(type, words[2], entry) : 0});
  }

  // Leaves the transitions empty, as their targets may not have been read yet; Read adds them
  // afterwards.
  AnimatorState ReadState(const Node& entry) {
    AllowOnly(entry, "a state", {"speed", "clip", "behaviours", "transitions"});
    AnimatorState state{.name = entry.Key(), .behaviours = EntriesOf(entry, "behaviours")};
    if (const Node* speed = entry.Find("speed")) state.speed = NotNegative(*speed);
    if (const Node* clip = entry.Find("clip"); clip && !IsRemoval(*clip)) state.clip = ReadClip(*clip);
    for (const Node& behaviour : state.behaviours) MakeBehaviour(behaviour);  // so that its mistakes show now
    return state;
  }

  AnimationClip ReadClip(const Node& node) {
    AllowOnly(node, "a clip", {"length", "loop", "ease", "nodes", "events"});
    // Read before the tracks and events, because MomentOf checks their times against it.
    AnimationClip clip{.length = NotNegative(node.At("length"))};
    if (clip.length == 0) node.At("length").Fail("a clip needs a length above 0");
    ReadIfGiven(node, "loop", clip.loop);
    ReadIfGiven(node, "ease", clip.ease);
    for (const Node& moved : EntriesOf(node, "nodes")) {
      for (const Node& track : moved.Entries())
        ReadTrack({moved.Key(), Choose(kParts, track.Key(), track)}, moved, track, clip);
    }
    if (const Node* events = node.Find("events")) {
      for (const Node& event : events->Items()) clip.events.push_back(ReadEvent(event, clip));
      // Stable, so that events at the same time keep the order in which they were written.
      std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
    }
    return clip;
  }

  // Channels belong to the whole graph, and a track sits in its clip at its channel's index. If
  // one clip moves two channels and the next only a third, the second clip gets three tracks, the
  // first two empty. Clips read earlier aren't resized, so they can hold fewer tracks than the
  // graph has channels.
  void ReadTrack(const PoseChannel& channel, const Node& named, const Node& track, AnimationClip& clip) {
    std::vector<PoseChannel>& channels = graph_.channels_;
    const size_t index = std::ranges::find(channels, channel) - channels.begin();
    if (index == channels.size()) {
      channels.push_back(channel);
      graph_.channelsNamed_.push_back(named);
    }
    clip.tracks.resize(channels.size());

    for (const Node& key : track.Entries()) {
      // A scale may be one number for all axes: "2" becomes (2, 2, 2).
      const bool isEvenScale = channel.part == PoseChannel::Part::kScale && key.IsText();
      // The time is the entry's key, so it is wrapped in a node to pass the same checks as an
      // event's time.
      const float time = key.Blame([&] { return MomentOf(Node::OfText(key.Key()), clip); });
      clip.tracks[index].push_back({time, isEvenScale ? Vec3(ValueOf<float>(key)) : ValueOf<Vec3>(key)});
    }
    std::ranges::sort(clip.tracks[index], {}, &AnimationClip::Key::time);
  }

  static AnimationClip::Event ReadEvent(const Node& node, const AnimationClip& clip) {
    AllowOnly(node, "an event", {"at", "call", "with"});
    const Node* argument = node.Find("with");
    const Node& call = node.At("call");
    return {MomentOf(node.At("at"), clip), call.Text(), argument ? *argument : Node(), call};
  }

  static float MomentOf(const Node& node, const AnimationClip& clip) {
    const float time = NotNegative(node);
    if (time > clip.length) node.Fail(fmt::format("{} is beyond the end of the clip", time));
    return time;
  }

  /// Folded into every state's own list, so that the pass has one list to try.
  void ReadAnyStateTransition(const Node& entry) {
    std::vector<size_t> exceptions;
    if (entry.IsMap()) {
      AllowOnly(entry, "a transition", {"when", "exitTime", "fade", "except"});
      if (const Node* except = entry.Find("except")) {
        for (const Node& item : except->Items()) {
          // A base may except a state that a derived graph removes. StateNamed would fail on it,
          // so it is passed over.
          if (!WasRemoved(item.Text())) exceptions.push_back(StateNamed(item.Text(), item));
        }
      }
    }
    // The entry is read anew for each state, because an exit time of "end" depends on that state's
    // clip. A state without a clip fails there unless it is excepted.
    for (size_t from = 0; from < graph_.states_.size(); ++from) {
      if (std::ranges::count(exceptions, from)) continue;
      for (AnimatorTransition& transition : ReadTransitions(entry, from)) {
        // Without a trigger to use up, a state would start itself over in every pass.
        if (transition.target != from || UsesTrigger(transition)) Add(from, std::move(transition));
      }
    }
  }

  /// One transition for each side of an "or".
  std::vector<AnimatorTransition> ReadTransitions(const Node& entry, size_t from) const {
    // Keys of a map are unique, so what follows '#' only tells apart several transitions to one
    // state: "Run#2" leads to Run.
    const std::string_view target = Split(entry.Key(), '#').front();
    if (WasRemoved(target)) return {};
    AnimatorTransition plain{.target = StateNamed(target, entry)};

    const auto option = [&](std::string_view key) { return entry.IsMap() ? entry.Find(key) : nullptr; };
    // The entry's own fade wins, then the graph's; with neither it stays 0.
    if (const Node* fade = option("fade") ? option("fade") : document_.Find("fade")) plain.fade = NotNegative(*fade);
    if (const Node* exitTime = option("exitTime")) plain.exitTime = ExitTimeOf(*exitTime, graph_.states_[from]);
    // An entry that is plain text is itself the condition.
    const Node* when = entry.IsText() ? &entry : option("when");
    if (!when && !option("exitTime")) entry.Fail("a transition needs a condition or an exit time");
    if (!when) return {plain};

    std::vector<AnimatorTransition> transitions;
    const std::vector<std::string_view> words = WordsOf(*when);
    // "or" is split first, so "and" binds tighter: "a and b or c" gives one transition that needs
    // a and b, and another that needs c. Each starts as a copy of `plain`, with the same target,
    // fade and exit time.
    for (const Words alternative : SplitAt(words, "or")) {
      AnimatorTransition& transition = transitions.emplace_back(plain);
      for (const Words test : SplitAt(alternative, "and")) transition.conditions.push_back(ReadCondition(test, *when));
    }
    return transitions;
  }

  static float ExitTimeOf(const Node& node, const AnimatorState& state) {
    if (node.Text() != "end") return NotNegative(node);
    if (state.clip.length == 0) node.Fail(fmt::format("{} has no clip that could end", state.name));
    return state.clip.length;
  }

  AnimatorCondition ReadCondition(Words words, const Node& place) const {
    const bool negated = words.size() == 2 && words[0] == "not";
    const bool compares = words.size() == 3;
    if (words.size() != 1 && !negated && !compares) place.Fail("expected \"flag\", \"not flag\" or \"number > 1\"");

    const std::string_view name = words[negated ? 1 : 0];
    const std::optional<size_t> parameter = graph_.FindParameter(name);
    if (!parameter) place.Fail(fmt::format("there is no parameter \"{}\"", name));
    const Type type = graph_.parameters_[*parameter].type;
    const bool isNumber = type == Type::kInt || type == Type::kFloat;
    // Numbers must be compared, and flags and triggers can't be: a float "speed" is refused in
    // "speed" and in "not speed", but fits "speed > 1".
    if (compares != isNumber) place.Fail(fmt::format("{} is {} number", name, isNumber ? "a" : "not a"));

    if (compares) return {*parameter, Choose(kTests, words[1], place), ValueFor(type, words[2], place)};
    // A bare flag becomes "!= 0" and a negated one "== 0", so HoldsFor needs no case of its own
    // for flags.
    return {*parameter, negated ? Test::kEqual : Test::kNotEqual, 0};
  }

  // "not jump" doesn't count for a trigger "jump": it holds while the trigger is unset, so there
  // is nothing to use up.
  bool UsesTrigger(const AnimatorTransition& transition) const {
    return std::ranges::any_of(transition.conditions, [&](const AnimatorCondition& condition) {
      return graph_.parameters_[condition.parameter].type == Type::kTrigger && condition.test == Test::kNotEqual;
    });
  }

  size_t StateNamed(std::string_view name, const Node& place) const {
    const std::optional<size_t> state = graph_.FindState(name);
    if (!state) place.Fail(fmt::format("there is no state \"{}\"", name));
    return *state;
  }

  /// A state that is removed takes the transitions into it along.
  bool WasRemoved(std::string_view state) const {
    // "states" exists by now, since Read fails before any transition if there is no state.
    const Node* entry = document_.At("states").Find(state);
    return entry && IsRemoval(*entry);
  }

  void Add(size_t from, AnimatorTransition transition) {
    graph_.states_[from].transitions.push_back(std::move(transition));
  }

  AnimatorGraph& graph_;
  const Node document_;
};

std::unique_ptr<AnimatorGraph> AnimatorGraph::Load(const std::string& path) {
  auto graph = std::make_unique<AnimatorGraph>();
  // If this throws, the half-filled graph is freed with its unique_ptr and no caller sees it.
  Reader(*graph, WithBases(path)).Read();
  return graph;
}

}  // namespace fathom
