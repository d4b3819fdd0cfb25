#pragma once

#include <string>

namespace fathom {

template <class T>
class Schema;

/// One thing that an enemy may drop.
struct DropItemUnit {
  static void Describe(Schema<DropItemUnit>& schema);

  std::string itemName;  // a note for the author
  int itemID = 0;
  float dropPro = 0.0f;  // the chance, from 0 to 1
  int dropNum = 0;
};

}  // namespace fathom
