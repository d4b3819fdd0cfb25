/*
 * Keeps the table behind the weak handles. A Referable takes a slot when it is constructed and
 * gives it back in Expire, which raises the slot's generation so that handles with the old number
 * read as none. Free slots form a list through nextFree, and the one freed last is reused first.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/core/Global.h"

namespace fathom {
namespace {

constexpr int kReservedId = 57005;

struct IdCounter {
  int last = 0;
};

/// Slot 0 stands for none. The table is never freed: a handle may be read at any time up to the process's end.
struct SlotTable {
  std::vector<detail::RefSlot> slots{1};
  uint32_t firstFree = 0;
};

SlotTable& Table() {
  static SlotTable* table = new SlotTable;
  return *table;
}

}  // namespace

// Null until the first Referable is built. An empty handle tests its own pointer first and so
// doesn't read the table.
detail::RefSlot* detail::refSlots = nullptr;

void detail::ThrowEmptyRef() { throw std::logic_error("followed an empty reference"); }

int NextId() {
  int& last = Global<IdCounter>().last;
  // Steps over the reserved id: after 57004 comes 57006.
  if (++last == kReservedId) ++last;
  return last;
}

std::string NameOfType(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  for (const std::string_view scope : {"fathom::", "(anonymous namespace)::"}) {
    for (size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
  }
  return name;
}

Referable::Referable() {
  SlotTable& table = Table();
  // No slot is free, so the table grows by one. The new slot's nextFree is 0, which leaves the
  // list empty again once the slot is taken below.
  if (table.firstFree == 0) {
    table.firstFree = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growing can move the slots, and every handle reads them through this pointer.
    detail::refSlots = table.slots.data();
  }
  slot_ = table.firstFree;
  table.firstFree = table.slots[slot_].nextFree;
  table.slots[slot_].target = this;
}

Referable::~Referable() { Expire(); }

std::string Referable::DebugName() const { return NameOfType(typeid(*this)); }

void Referable::Expire() {
  // Expire can run early and then again from the destructor; slot 0 marks that the slot was
  // already given back, so it isn't listed as free twice.
  if (slot_ == 0) return;
  SlotTable& table = Table();
  table.slots[slot_] = {nullptr, table.slots[slot_].generation + 1, table.firstFree};
  table.firstFree = slot_;
  slot_ = 0;
}

}  // namespace fathom
