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
  /// A scene is checked for the parts that its components need from it; a template is not, as it may be a piece of
  /// a scene.
  enum class Built { kTemplate, kScene };

  /// Makes the objects and components of the file `path`.yaml.
  explicit TreeBuilder(const std::string& path, Built built = Built::kTemplate);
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

  std::string path_;
  bool isScene_;
  Ref<Object> root_;
  bool finished_ = false;
  std::vector<Authoring> authorings_;
  std::unordered_map<const Object*, std::unordered_map<std::string, const Node*>> properties_;
  std::vector<std::string> openFiles_;
};

}  // namespace fathom
