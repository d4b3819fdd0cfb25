/*
 * Checks a content value's kind before handing out its data, merges two values, and words mistakes
 * with the place they were written. `Find` and `At` go through `Entries`, so a lookup in a text or
 * a list throws, while one in a null finds nothing.
 */
#include "platform/content/Node.h"

#include <fmt/core.h>

#include <algorithm>

namespace fathom {

Node Node::OfText(std::string text) {
  Node node;
  node.kind_ = Kind::kText;
  node.text_ = std::move(text);
  return node;
}

Node Node::Merged(const Node& base, const Node& changes) {
  if (!base.IsMap() || !changes.IsMap()) return changes;
  // `changes` supplies the result's place and key, `base` the first children and their order: {a:
  // 1, b: 2} with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}. A null change replaces too, even a whole
  // map.
  Node merged = changes;
  merged.children_ = base.children_;
  for (const Node& change : changes.children_) {
    const auto old = std::ranges::find(merged.children_, change.key_, &Node::key_);
    if (old == merged.children_.end()) {
      merged.children_.push_back(change);
    } else {
      *old = Merged(*old, change);
    }
  }
  return merged;
}

const std::string& Node::Text() const {
  if (!IsText()) Fail("expected a single value");
  return text_;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children_;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return children_;
}

const Node* Node::Find(std::string_view key) const {
  for (const Node& entry : Entries()) {
    if (entry.key_ == key) return &entry;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* entry = Find(key);
  if (!entry) Fail(fmt::format("\"{}\" is missing", key));
  return *entry;
}

std::string Node::Place() const { return file_.empty() ? std::string() : fmt::format("content/{}:{}", file_, line_); }

void Node::Fail(std::string_view message) const {
  // Left unlocated, so that an enclosing `Blame` can still add its place.
  if (file_.empty()) throw ContentError(std::string(message));
  throw ContentError(fmt::format("{}: {}", Place(), message), true);
}

void Node::FailAtKey(std::string_view message) const {
  if (keyFile_.empty()) Fail(message);
  throw ContentError(fmt::format("content/{}:{}: {}", keyFile_, keyLine_, message), true);
}

}  // namespace fathom
