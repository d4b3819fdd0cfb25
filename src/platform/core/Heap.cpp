// The program's heap for small blocks, in place of the standard operator new and delete.
//
// A frame walks thousands of objects, components and their lists. Strewn over small pages, each costs a miss of the
// processor's address cache, and where a page walk is dear, as on a virtual machine, those misses were half of a busy
// frame. So small blocks come from large pages instead. Each size has runs of its own, handed out in the order they
// are asked for, and a freed block waits for the next of its size. Larger blocks, and all of C's, are malloc's.
//
// Under AddressSanitizer the standard heap stays, so that a use after free is still caught.

#ifndef __SANITIZE_ADDRESS__

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace fathom {
namespace {

constexpr std::size_t kGrain = 16;          // every block is a multiple of this, and aligned to it
constexpr std::size_t kLargest = 1024;      // anything bigger is malloc's
constexpr std::size_t kRun = 64 << 10;      // the blocks of one size lie together, this many bytes at a time
constexpr std::size_t kReach = 4ull << 30;  // address space set aside, and taken up only as it is touched

struct FreeBlock {
  FreeBlock* next;
};

struct Size {
  FreeBlock* freed = nullptr;
  std::byte* next = nullptr;  // the untouched rest of this size's newest run
  std::byte* end = nullptr;
};

class Heap {
 public:
  /// Made at the first allocation, which may be before main, and never torn down: a block may be freed up to the
  /// process's very end.
  static Heap& Instance() {
    alignas(Heap) static std::byte storage[sizeof(Heap)];
    static Heap* heap = new (storage) Heap;
    return *heap;
  }

  /// Null when memory has run out.
  void* Take(std::size_t bytes) {
    void* block = bytes <= kLargest && start_ ? TakeSmall(bytes ? (bytes - 1) / kGrain : 0) : nullptr;
    return block ? block : std::malloc(bytes ? bytes : 1);  // also once the reach is used up
  }

  void Give(void* memory) {
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(memory) - reinterpret_cast<std::uintptr_t>(start_);
    if (!start_ || offset >= kReach) return std::free(memory);
    std::scoped_lock lock(mutex_);
    Size& size = sizes_[sizeOfRun_[offset / kRun]];
    size.freed = new (memory) FreeBlock{size.freed};
  }

 private:
  Heap() {
    void* reserved = mmap(nullptr, kReach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) return;        // then malloc serves everything
    madvise(reserved, kReach, MADV_HUGEPAGE);  // a hint, which a system without large pages ignores
    start_ = static_cast<std::byte*>(reserved);
  }

  /// Null when this size's runs have used up the reach.
  void* TakeSmall(std::size_t sizeIndex) {
    std::scoped_lock lock(mutex_);
    Size& size = sizes_[sizeIndex];
    if (FreeBlock* block = size.freed) {
      size.freed = block->next;
      return block;
    }
    const std::size_t blockBytes = (sizeIndex + 1) * kGrain;
    if (static_cast<std::size_t>(size.end - size.next) < blockBytes && !StartRun(size, sizeIndex)) return nullptr;
    void* block = size.next;
    size.next += blockBytes;
    return block;
  }

  bool StartRun(Size& size, std::size_t sizeIndex) {
    if (runsTaken_ == sizeOfRun_.size()) return false;
    sizeOfRun_[runsTaken_] = static_cast<uint8_t>(sizeIndex);
    size.next = start_ + runsTaken_++ * kRun;
    size.end = size.next + kRun;
    return true;
  }

  std::mutex mutex_;
  std::byte* start_ = nullptr;
  std::size_t runsTaken_ = 0;
  std::array<uint8_t, kReach / kRun> sizeOfRun_{};
  std::array<Size, kLargest / kGrain> sizes_{};
};

void* TakeOrThrow(std::size_t bytes) {
  if (void* block = Heap::Instance().Take(bytes)) return block;
  throw std::bad_alloc();
}

}  // namespace
}  // namespace fathom

using fathom::Heap;

void* operator new(std::size_t bytes) { return fathom::TakeOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return fathom::TakeOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return Heap::Instance().Take(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return Heap::Instance().Take(bytes); }
void operator delete(void* memory) noexcept { Heap::Instance().Give(memory); }
void operator delete[](void* memory) noexcept { Heap::Instance().Give(memory); }
void operator delete(void* memory, std::size_t) noexcept { Heap::Instance().Give(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Heap::Instance().Give(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Heap::Instance().Give(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Heap::Instance().Give(memory); }

#endif
