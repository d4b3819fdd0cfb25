#include "app/save/SaveFiles.h"

#include <filesystem>

#include "app/save/SaveBody.h"
#include "platform/storage/Files.h"

namespace fathom {
namespace {

constexpr char GAME_DATA_NAME_THREAD[] = "GameRXDataThreadSave";

std::string PathIn(const std::string& folder, const std::string& suffix) {
  return folder + "/" + GAME_DATA_NAME_THREAD + suffix + ".sav";
}

/// Only a regular file is left by a write, so anything else at a name beside the save is none, even a link to one: it
/// is deleted unopened when that name is next used, and the save is never read from outside the folder.
bool IsLeftByAWrite(const std::string& path) {
  std::error_code unknown;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, unknown));
}

/// A file that can't be read may be the only whole save, so that is no answer: UnreadableFile goes on to the caller.
bool HoldsSave(const std::string& path) {
  if (!IsLeftByAWrite(path)) return false;
  try {
    return DecodeSaveInAnyEncoding(ReadFile(path), {}) != nullptr;
  } catch (const UnreadableFile&) {
    throw;
  } catch (const StorageError&) {
    return false;
  }
}

}  // namespace

SaveFiles::SaveFiles(const std::string& folder)
    : ThreadSavePath(PathIn(folder, "")),
      ThreadSavePathPre(PathIn(folder, "_Pre")),
      ThreadSavePathTemp(PathIn(folder, "_Temp")),
      folder_(folder) {}

const std::string& SaveFiles::Survivor() const {
  if (FileExists(ThreadSavePath)) return ThreadSavePath;
  if (HoldsSave(ThreadSavePathPre)) return ThreadSavePathPre;
  return IsLeftByAWrite(ThreadSavePathTemp) ? ThreadSavePathTemp : ThreadSavePath;
}

void SaveFiles::Recover() {
  if (const std::string& survivor = Survivor(); survivor != ThreadSavePath) RenameFile(survivor, ThreadSavePath);
  RemoveFile(ThreadSavePathTemp);
}

void SaveFiles::Replace(ByteView body) {
  if (damaged_) KeepDamaged();
  Recover();  // should that have failed before, the only save may be in a file that is about to be reused
  WriteFile(ThreadSavePathPre, body);
  SwapInPreFile();
}

void SaveFiles::SwapInPreFile() {
  if (FileExists(ThreadSavePath)) RenameFile(ThreadSavePath, ThreadSavePathTemp);
  try {
    RenameFile(ThreadSavePathPre, ThreadSavePath);
  } catch (const StorageError&) {
    if (FileExists(ThreadSavePathTemp)) RenameFile(ThreadSavePathTemp, ThreadSavePath);
    throw;
  }
  RemoveFile(ThreadSavePathTemp);
}

void SaveFiles::KeepDamaged() {
  damaged_ = true;
  std::string path = PathIn(folder_, "_Damaged");
  for (int number = 2; FileExists(path); ++number) path = PathIn(folder_, "_Damaged" + std::to_string(number));
  if (const std::string& survivor = Survivor(); FileExists(survivor)) RenameFile(survivor, path);
  damaged_ = false;
}

// The save file goes last, or a stop half-way would bring an older save back from the other two.
void SaveFiles::DeleteAll() {
  RemoveFile(ThreadSavePathTemp);
  RemoveFile(ThreadSavePathPre);
  RemoveFile(ThreadSavePath);
}

}  // namespace fathom
