#pragma once

#include <string>

#include "platform/storage/Bytes.h"

// Whole-file operations that survive a power cut. Each may be called from any thread and throws StorageError.
namespace fathom {

bool FileExists(const std::string& path);

/// A file that is there but can't be read: its content is unknown, not damaged.
class UnreadableFile : public StorageError {
 public:
  using StorageError::StorageError;
};

/// Throws UnreadableFile for anything but a regular file, and never waits for a writer, as a pipe would. Refuses a
/// file larger than kMaxStoredBytes.
Bytes ReadFile(const std::string& path);

/// Creates the file, and its folder if need be, in place of whatever had the name: a link or a pipe there is replaced,
/// never opened. Returns once every byte is on the disk. A write that fails leaves no part of the file.
void WriteFile(const std::string& path, ByteView content);

/// Like WriteFile, but whenever the process stops the file holds either its old content or the new.
void WriteFileAtomically(const std::string& path, ByteView content);

/// Fails when the target exists. Returns once the new name is on the disk.
void RenameFile(const std::string& from, const std::string& to);

/// A file that is already gone is no error, even on a disk that can't be changed.
void RemoveFile(const std::string& path);

}  // namespace fathom
