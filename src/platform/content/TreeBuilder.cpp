/*
 * Turns a description into objects and components, then fills in their fields. The constructor
 * walks the file through ApplyFile, Apply, ApplyComponent and ApplyChild, which recurse into bases
 * and children and set object properties at once, but only list component fields in `authorings_`.
 * ReadFields then goes through that list, so it must follow the constructor. Until it succeeds the
 * builder is responsible for discarding the tree.
 */
#include "platform/content/TreeBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "platform/content/Content.h"
#include "platform/content/Names.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/core/Text.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Tags.h"

namespace fathom {
namespace {

/// In place of a component's or a child's description, this drops the one that a base brought.
bool IsRemoval(const Node& entry) { return entry.IsText() && entry.Text() == "remove"; }

std::string NameIn(const Node& description, std::string_view fallback) {
  const Node* name = description.Find("name");
  return name ? name->Text() : std::string(fallback);
}

/// The value that names the object, or else the description that made it.
const Node* NamingIn(const Node& description) {
  const Node* name = description.Find("name");
  return name ? name : &description;
}

void ApplyProperty(const Node& entry, Object& object) {
  const std::string& key = entry.Key();
  if (key == "tag") return object.SetTag(Tags::Read(entry));
  if (key == "layer") return object.SetLayer(Layers::Read(entry));
  if (key == "active") return object.SetActive(ValueOf<bool>(entry));
  if (key == "persistent") return object.SetPersistent(ValueOf<bool>(entry));
  if (key == "position") return object.SetLocalPosition(ValueOf<Vec3>(entry));
  if (key == "rotation") return object.SetLocalRotation(ValueOf<Quat>(entry));
  if (key == "scale") return object.SetLocalScale(entry.IsText() ? Vec3(ValueOf<float>(entry)) : ValueOf<Vec3>(entry));
  // Both are dealt with elsewhere: Apply takes the base first, and the constructor or ApplyChild
  // sets the name.
  if (key != "base" && key != "name") entry.FailAtKey(fmt::format("an object has no \"{}\"", key));
}

}  // namespace

TreeBuilder::TreeBuilder(const std::string& path, Built built)
    : path_(path),
      isScene_(built == Built::kScene),
      root_(Object::Create(NameIn(Content::Document(path), LastSegment(path)), &Global<SceneGraph>().Shelf())) {
  properties_[root_.Get()]["name"] = NamingIn(Content::Document(path));
  try {
    ApplyFile(path, *root_);
  } catch (...) {
    // The destructor doesn't run when a constructor throws, so the partial tree has to be
    // discarded here.
    Global<SceneGraph>().Discard(*root_);
    throw;
  }
}

TreeBuilder::~TreeBuilder() {
  if (!finished_ && root_) Global<SceneGraph>().Discard(*root_);
}

void TreeBuilder::ReadFields() {
  Names::Reading reading;
  // The list is in the order of application, a base's entries first, so what a later file writes
  // for a field is read after it.
  for (const auto& [component, fields, fileRoot] : authorings_) {
    // A later entry may have removed the component after its fields were listed.
    if (!component) continue;
    const auto properties = properties_.find(&component->GetObject());
    fathom::ReadFields(
        *fields, *component,
        {&component->GetObject(), fileRoot, properties == properties_.end() ? nullptr : &properties->second});
  }
  // Gathers the nodes by component, in order of first appearance, so that needed fields are
  // checked once against all the files together. A component that a base describes and the file
  // adds to has two authorings, but one entry here with two nodes.
  std::unordered_map<const Component*, size_t> order;
  std::vector<std::pair<Component*, std::vector<const Node*>>> descriptions;
  for (const Authoring& authoring : authorings_) {
    if (!authoring.component) continue;
    const auto [at, isNew] = order.try_emplace(authoring.component.Get(), descriptions.size());
    if (isNew) descriptions.emplace_back(authoring.component.Get(), std::vector<const Node*>{});
    descriptions[at->second].second.push_back(authoring.fields);
  }
  for (const auto& [component, described] : descriptions)
    CheckNeededFields(*component, {component->GetObject(), isScene_ ? root_.Get() : nullptr, &Content::Document(path_)},
                      described);
  reading.Complete();
  root_->AnnounceTreeAttached();
  // Set last, so that a throw from any step above leaves the tree for the destructor to discard.
  finished_ = true;
}

void TreeBuilder::ApplyFile(const std::string& path, Object& object) {
  // Holds only the files still being applied. Two bases may therefore share a third, but a chain
  // such as a, b, a fails at the second a.
  if (std::ranges::count(openFiles_, path)) throw ContentError(path + " is its own base");
  openFiles_.push_back(path);
  const Node& description = Content::Document(path);
  if (description.IsNull()) description.Fail("the file is empty");
  Apply(description, object, object);
  openFiles_.pop_back();
}

void TreeBuilder::Apply(const Node& description, Object& object, Object& fileRoot) {
  // Bases go first, in the order listed, so that this file's own entries find what they brought
  // and override it.
  if (const Node* base = description.Find("base")) {
    for (const Node& file : base->IsList() ? base->Items() : std::vector{*base}) {
      file.Blame([&] { ApplyFile(file.Text(), object); });
    }
  }
  for (const Node& entry : description.Entries()) {
    if (entry.Key() == "components") {
      for (const Node& component : entry.Entries()) ApplyComponent(component, object, fileRoot);
    } else if (entry.Key() == "children") {
      for (const Node& child : entry.Entries()) ApplyChild(child, object, fileRoot);
    } else {
      ApplyProperty(entry, object);
      if (entry.Key() != "name") properties_[&object][entry.Key()] = &entry;  // a name is never inherited
    }
  }
}

void TreeBuilder::ApplyComponent(const Node& entry, Object& object, Object& fileRoot) {
  const std::vector<std::string_view> pieces = Split(entry.Key(), '#');
  const RegisteredType* type = RegisteredType::Find(pieces[0]);
  if (!type) entry.FailAtKey(fmt::format("there is no component \"{}\"", pieces[0]));

  // Counts down over components of this type only. With one present, "#2" leaves 1, which means
  // the next in line, and a new one is made; "#3" leaves 2 and fails, so numbering can't skip.
  // Text that is no number becomes 0, which never matches and fails too.
  int ordinal = pieces.size() == 1 ? 1 : ParseNumber<int>(pieces[1]).value_or(0);
  const auto existing = std::ranges::find_if(
      object.components_, [&](const auto& component) { return typeid(*component) == type->info && --ordinal == 0; });
  const bool exists = existing != object.components_.end();
  if (!exists && (ordinal != 1 || IsRemoval(entry))) entry.FailAtKey(fmt::format("there is no {} here", entry.Key()));
  if (IsRemoval(entry)) {
    object.components_.erase(existing);
    return;
  }

  Component* component = exists ? existing->get() : nullptr;
  if (!component) {
    std::unique_ptr<Referable> made = type->create();
    // Checked while `made` still owns the object, so a failure frees it and the cast below is sure
    // to hold.
    if (!dynamic_cast<Component*>(made.get())) entry.FailAtKey(fmt::format("{} is not a component", type->name));
    component = &object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
  }
  // Points into the loaded document, which must stay in place until ReadFields is done.
  authorings_.push_back({component, &entry, &fileRoot});
}

void TreeBuilder::ApplyChild(const Node& entry, Object& holder, Object& fileRoot) {
  // A path reaches what a base brought. It never makes an object, so a slip in it can't pass unnoticed.
  const std::string& path = entry.Key();
  if (path.empty() || path.starts_with('.') || path.starts_with('/')) entry.FailAtKey("a child's path must lead down");
  Ref<Object> child = holder.FindChild(path);
  if (!child && (IsRemoval(entry) || path.find('/') != path.npos)) {
    entry.FailAtKey(fmt::format("there is no object \"{}\"", path));
  }
  if (IsRemoval(entry)) {
    child->Detach();
    return;
  }
  const bool isNew = !child;
  if (isNew) child = Object::Create(path, &holder);
  // An existing child that isn't renamed keeps the naming node recorded when its base was applied.
  if (isNew || entry.Find("name")) properties_[child.Get()]["name"] = NamingIn(entry);
  child->SetName(NameIn(entry, child->Name()));
  Apply(entry, *child, fileRoot);
}

}  // namespace fathom
