#pragma once

#include <string>

#include "platform/storage/Bytes.h"

namespace fathom {

/// The save file and the two that stand beside it during a write. Whenever the game is stopped, one of the three holds
/// a whole save, and `Survivor` finds it. One thread at a time may use this; failures throw StorageError.
class SaveFiles {
 public:
  explicit SaveFiles(const std::string& folder);

  /// The file to load. That is the save file, even a missing one, unless a write was cut short and left only another.
  /// Throws UnreadableFile when the save file is missing and the pre-file can't be read, since that may be the only
  /// whole save: nothing is known, and nothing may be written over it.
  const std::string& Survivor() const;
  /// Finishes or undoes a write that was cut short. Should that fail, `Replace` tries again and refuses to write.
  void Recover();

  /// Writes the pre-file to the disk, then swaps it in. A failure leaves the old save in place.
  void Replace(ByteView body);

  /// Moves a save that can't be loaded to a name of its own, where a later version or a person may rescue it.
  /// Should that fail, `Replace` tries again and refuses to write over the file.
  void KeepDamaged();

  void DeleteAll();

  const std::string ThreadSavePath;
  const std::string ThreadSavePathPre;   // the new body, until it is whole
  const std::string ThreadSavePathTemp;  // the old body, during the swap

 private:
  void SwapInPreFile();

  const std::string folder_;
  bool damaged_ = false;
};

}  // namespace fathom
