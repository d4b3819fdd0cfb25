#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fathom {
namespace {

std::string Failure(const char* action, const std::string& path, int error) {
  return std::string("cannot ") + action + " " + path + ": " + std::generic_category().message(error);
}

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
  throw StorageError(Failure(action, path, error));
}

[[noreturn]] void FailToRead(const char* action, const std::string& path, int error = errno) {
  throw UnreadableFile(Failure(action, path, error));
}

int Open(const std::string& path, int flags) {
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(Open(path, flags)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) ::close(descriptor_);
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string FolderOf(const std::string& path) { return (std::filesystem::path(path).parent_path() / ".").string(); }

/// True once nothing is at the name, with errno set when something still is. A read-only disk refuses to delete even
/// a name that isn't there.
bool Unlinked(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  const int error = errno;
  struct stat status;
  const bool absent = ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
  errno = error;
  return absent;
}

void WriteAll(const OpenFile& file, const std::string& path, ByteView content) {
  while (!content.empty()) {
    const ssize_t count = ::write(file.Descriptor(), content.data(), content.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("write", path);
    content = content.subspan(static_cast<std::size_t>(count));
  }
  if (::fsync(file.Descriptor()) != 0) Fail("flush", path);
}

// Some file systems can't flush a folder; the names there are as safe as they can be made.
void FlushNamesAround(const std::string& path) {
  const OpenFile folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder.Descriptor());
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

Bytes ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) FailToRead("open", path);
  struct stat status;
  if (::fstat(file.Descriptor(), &status) != 0) FailToRead("open", path);
  if (!S_ISREG(status.st_mode)) throw UnreadableFile("cannot read " + path + ": it is not a regular file");
  Bytes content;
  std::uint8_t chunk[16384];
  while (const ssize_t count = ::read(file.Descriptor(), chunk, sizeof chunk)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailToRead("read", path);
    content.insert(content.end(), chunk, chunk + count);
    if (content.size() > kMaxStoredBytes) Fail("read", path, EFBIG);
  }
  return content;
}

// Whatever is at the name goes first, unopened, so that the write can't follow a link out of the folder or wait for
// the reader of a pipe. An exclusive create then makes a new regular file or fails: should anything come back to the
// name meanwhile, it is refused, not opened.
void WriteFile(const std::string& path, ByteView content) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);
  if (!Unlinked(path)) Fail("create", path);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
  if (!file.IsOpen()) Fail("create", path);
  try {
    WriteAll(file, path, content);
  } catch (const StorageError&) {
    ::unlink(path.c_str());
    throw;
  }
}

void WriteFileAtomically(const std::string& path, ByteView content) {
  const std::string draft = path + ".new";
  try {
    WriteFile(draft, content);
    if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const StorageError&) {
    ::unlink(draft.c_str());
    throw;
  }
}

void RenameFile(const std::string& from, const std::string& to) {
  if (FileExists(to)) Fail("rename a file to", to, EEXIST);
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  FlushNamesAround(to);
}

void RemoveFile(const std::string& path) {
  if (!Unlinked(path)) Fail("delete", path);
}

}  // namespace fathom
