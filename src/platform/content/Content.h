#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Node.h"

/// The authored files, and those that the build makes from them, under names such as "models/sardine.glb".
namespace fathom::Content {

/// The first folder that has a file supplies it.
void SetFolders(std::vector<std::string> folders);

/// Supplies a file from memory, ahead of the folders. It must not have been read yet.
void Provide(const std::string& file, std::string bytes);

bool Exists(const std::string& file);

/// The size in bytes of the file that `ReadFile` would read, or 0 when there is none.
std::uintmax_t SizeOf(const std::string& file);

/// Throws a `ContentError` when the file can't be read.
std::string ReadFile(const std::string& file);

/// The names, sorted and without their ending, of the files in and below a folder that have that ending.
std::vector<std::string> List(const std::string& folder, std::string_view ending);

/// From now on, for the rest of the process, keeps the name of each file read, across engines: a developer's record
/// of what a run leaned on. Until it is called, reading keeps nothing.
void RecordFilesRead();

/// The files read since `RecordFilesRead`, sorted.
std::vector<std::string> FilesRead();

/// The YAML file `name`.yaml, parsed once and kept. `!include other/name` stands for that file's value.
const Node& Document(const std::string& name);

}  // namespace fathom::Content
