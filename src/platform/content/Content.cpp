#include "platform/content/Content.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/Global.h"

namespace fathom {
namespace {

namespace fs = std::filesystem;

struct ContentStore {
  std::vector<std::string> folders;
  std::map<std::string, std::string> provided;
  std::map<std::string, std::optional<Node>> documents;  // by file; empty while it is being parsed
  std::set<std::string> fileNames;                       // what nodes point at
};

std::optional<fs::path> Locate(const std::string& file) {
  for (const std::string& folder : Global<ContentStore>().folders) {
    std::error_code ignored;
    if (fs::path path = fs::path(folder) / file; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

}  // namespace

/// Turns one file's YAML into nodes.
class YamlReader {
 public:
  explicit YamlReader(const std::string& file) : file_(*Global<ContentStore>().fileNames.insert(file).first) {}

  Node Read() {
    try {
      const std::vector<YAML::Node> documents = YAML::LoadAll(Content::ReadFile(std::string(file_)));
      if (documents.size() > 1) At(documents[1].Mark()).Fail("this stands outside the value above: a file holds one");
      const YAML::Node root = documents.empty() ? YAML::Node() : documents.front();
      return Convert(root, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
      At(error.mark).Fail(error.msg);
    }
  }

 private:
  static constexpr int kDeepest = 100;  // an alias can contain itself
  // An alias is written once but read wherever it is used, so a small file can stand for an enormous tree. The
  // largest table has a few thousand values.
  static constexpr int kMostValues = 250'000;

  static int CountValues(const Node& node) {
    int count = 1;
    for (const Node& child : node.children_) count += CountValues(child);
    return count;
  }

  void Count(const Node& node, int values) {
    values_ += values;
    if (values_ > kMostValues) node.Fail(fmt::format("it stands for more than {} values", kMostValues));
  }

  Node At(const YAML::Mark& mark) const {
    Node node;
    node.file_ = file_;
    node.line_ = std::max(mark.line, 0) + 1;
    return node;
  }

  Node Convert(const YAML::Node& yaml, const YAML::Mark& mark, int depth) {
    Node node = At(mark);
    if (depth > kDeepest) node.Fail("nested too deeply");
    if (yaml.Tag() == "!include") {
      Node included = node.Blame([&] { return Content::Document(yaml.Scalar()); });
      Count(node, CountValues(included));
      return included;
    }
    Count(node, 1);
    if (yaml.Tag().size() > 1) node.Fail(fmt::format("unknown tag {}", yaml.Tag()));

    if (yaml.IsScalar()) {
      node.kind_ = Node::Kind::kText;
      node.text_ = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind_ = Node::Kind::kList;
      for (const YAML::Node& item : yaml) node.children_.push_back(Convert(item, item.Mark(), depth + 1));
    } else if (yaml.IsMap()) {
      node.kind_ = Node::Kind::kMap;
      for (const auto& entry : yaml) AddEntry(node, entry.first, entry.second, depth + 1);
    }
    return node;
  }

  void AddEntry(Node& map, const YAML::Node& key, const YAML::Node& value, int depth) {
    if (!key.IsScalar()) At(key.Mark()).Fail("a key must be a single value");
    if (map.Find(key.Scalar())) At(key.Mark()).Fail(fmt::format("\"{}\" is given twice", key.Scalar()));
    map.children_.push_back(Convert(value, key.Mark(), depth));
    map.children_.back().key_ = key.Scalar();
  }

  std::string_view file_;
  int values_ = 0;
};

void Content::SetFolders(std::vector<std::string> folders) { Global<ContentStore>().folders = std::move(folders); }

void Content::Provide(const std::string& file, std::string bytes) {
  Global<ContentStore>().provided[file] = std::move(bytes);
}

bool Content::Exists(const std::string& file) {
  return Global<ContentStore>().provided.contains(file) || Locate(file).has_value();
}

std::string Content::ReadFile(const std::string& file) {
  const auto& provided = Global<ContentStore>().provided;
  if (const auto found = provided.find(file); found != provided.end()) return found->second;
  const std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
  if (!stream) throw ContentError(fmt::format("there is no content/{}", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Content::List(const std::string& folder, std::string_view ending) {
  std::set<std::string> names;
  const auto consider = [&](const std::string& file) {
    if (file.starts_with(folder + "/") && file.ends_with(ending)) {
      names.insert(file.substr(0, file.size() - ending.size()));
    }
  };
  for (const auto& [file, bytes] : Global<ContentStore>().provided) consider(file);
  for (const std::string& root : Global<ContentStore>().folders) {
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
      consider(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {names.begin(), names.end()};
}

const Node& Content::Document(const std::string& name) {
  auto& documents = Global<ContentStore>().documents;
  const auto [entry, isNew] = documents.try_emplace(name + ".yaml");
  if (!isNew && !entry->second) throw ContentError(fmt::format("{} includes itself", name));
  if (!isNew) return *entry->second;
  try {
    return entry->second.emplace(YamlReader(entry->first).Read());
  } catch (...) {
    documents.erase(entry);
    throw;
  }
}

}  // namespace fathom
