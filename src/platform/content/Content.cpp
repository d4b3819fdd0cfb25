/*
 * Finds content files by name, first among bytes provided in memory and then in the folders, in
 * their order. Document builds on this and keeps each parsed file, so providing other bytes later
 * doesn't change a document that was already read. The store belongs to the engine, but the record
 * of files read is shared by the process and stays off until RecordFilesRead.
 */
#include "platform/content/Content.h"

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "platform/content/YamlReader.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

namespace fs = std::filesystem;

struct ContentStore {
  std::vector<std::string> folders;
  std::map<std::string, std::string> provided;
  // A map keeps its entries in place, so a reference to one document holds while others are added.
  std::map<std::string, std::optional<Node>> documents;  // by file; empty while it is being parsed
  // Names are never taken out, not even when parsing fails, so those pointers stay good as long as
  // the store.
  std::set<std::string> fileNames;                       // what nodes point at
};

/// Outside the engine's holders, so that it spans every engine of the process.
std::optional<std::set<std::string>>& FilesReadSoFar() {
  static std::optional<std::set<std::string>> names;
  return names;
}

void NoteRead(const std::string& file) {
  if (auto& names = FilesReadSoFar()) names->insert(file);
}

std::optional<fs::path> Locate(const std::string& file) {
  for (const std::string& folder : Global<ContentStore>().folders) {
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (fs::path path = fs::path(folder) / file; fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

}  // namespace

void Content::SetFolders(std::vector<std::string> folders) { Global<ContentStore>().folders = std::move(folders); }

void Content::Provide(const std::string& file, std::string bytes) {
  Global<ContentStore>().provided[file] = std::move(bytes);
}

bool Content::Exists(const std::string& file) {
  return Global<ContentStore>().provided.contains(file) || Locate(file).has_value();
}

std::uintmax_t Content::SizeOf(const std::string& file) {
  const auto& provided = Global<ContentStore>().provided;
  if (const auto found = provided.find(file); found != provided.end()) return found->second.size();
  std::error_code unknown;
  // A missing file becomes an empty path, for which file_size reports an error, and the size is
  // given as 0.
  const std::uintmax_t size = fs::file_size(Locate(file).value_or(""), unknown);
  return unknown ? 0 : size;
}

std::string Content::ReadFile(const std::string& file) {
  const auto& provided = Global<ContentStore>().provided;
  if (const auto found = provided.find(file); found != provided.end()) {
    NoteRead(file);
    return found->second;
  }
  // An empty path can't be opened, so a missing file ends in the error below and isn't noted as
  // read.
  const std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
  if (!stream) throw ContentError(fmt::format("there is no content/{}", file));
  NoteRead(file);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Content::List(const std::string& folder, std::string_view ending) {
  // The set sorts the names and merges a file found in several places into one.
  std::set<std::string> names;
  const auto consider = [&](const std::string& file) {
    if (file.starts_with(folder + "/") && file.ends_with(ending)) {
      // The folder stays and the ending goes: listing "sounds" with ".wav" gives "sounds/bite".
      names.insert(file.substr(0, file.size() - ending.size()));
    }
  };
  for (const auto& [file, bytes] : Global<ContentStore>().provided) consider(file);
  for (const std::string& root : Global<ContentStore>().folders) {
    std::error_code absent;
    // A root without this folder gives an empty range, thanks to the error code.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
      // Relative to the root and with forward slashes, so that it has the same form as a provided
      // name.
      consider(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {names.begin(), names.end()};
}

void Content::RecordFilesRead() {
  // Calling this again keeps the names gathered so far.
  if (!FilesReadSoFar()) FilesReadSoFar().emplace();
}

std::vector<std::string> Content::FilesRead() {
  const auto& names = FilesReadSoFar();
  return names ? std::vector<std::string>(names->begin(), names->end()) : std::vector<std::string>();
}

const Node& Content::Document(const std::string& name) {
  auto& documents = Global<ContentStore>().documents;
  // The empty entry marks the document as being parsed; meeting it again before it is filled means
  // a cycle.
  const auto [entry, isNew] = documents.try_emplace(name + ".yaml");
  if (!isNew && !entry->second) throw ContentError(fmt::format("{} includes itself", name));
  if (!isNew) return *entry->second;
  try {
    return entry->second.emplace(ReadYaml(*Global<ContentStore>().fileNames.insert(entry->first).first));
  } catch (...) {
    // Taken out so that a later call parses afresh, instead of reporting that the document
    // includes itself.
    documents.erase(entry);
    throw;
  }
}

}  // namespace fathom
