#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/Node.h"
#include "platform/scene/Object.h"

namespace fathom {

/// Builds the dormant object tree that a scene or template file describes. All objects and components come first and
/// their fields afterwards, so that a field can refer to anything in the tree. A tree whose fields were not all read
/// is freed with the builder, so a mistake leaves nothing behind.
class TreeBuilder {
 public:
  /// Makes the objects and components of the file `path`.yaml.
  explicit TreeBuilder(const std::string& path);
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  void ReadFields();
  Ref<Object> Root() const { return root_; }

 private:
  /// The fields that one file gives one component. A base's come before those of what starts from it.
  struct Authoring {
    Ref<Component> component;
    const Node* fields;
    Object* fileRoot;
  };

  void ApplyFile(const std::string& path, Object& object);
  void Apply(const Node& description, Object& object, Object& fileRoot);
  void ApplyComponent(const Node& entry, Object& object, Object& fileRoot);
  void ApplyChild(const Node& entry, Object& holder, Object& fileRoot);

  Ref<Object> root_;
  std::unordered_map<const Object*, const Node*> namedAt_;  // where each object's name is written
  bool finished_ = false;
  std::vector<Authoring> authorings_;
  std::vector<std::string> openFiles_;
};

}  // namespace fathom
