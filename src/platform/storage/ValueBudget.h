#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace fathom {

/// Counts what a reader takes from a file, so that a few bytes can't stand for millions of values.
class ValueBudget {
 public:
  /// The reader's name begins the message of the StorageError that an overdraft throws.
  ValueBudget(std::size_t limit, std::string_view reader) : left_(limit), reader_(reader) {}

  void Spend(std::size_t values) {
    if (values > left_) throw StorageError(std::string(reader_) + ": too many values");
    left_ -= values;
  }

 private:
  std::size_t left_;
  std::string_view reader_;
};

}  // namespace fathom
