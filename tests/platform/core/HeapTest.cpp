#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace fathom {
namespace {

struct Block {
  std::unique_ptr<std::byte[]> memory;
  size_t size;
  std::byte mark;

  void Fill() const { std::fill_n(memory.get(), size, mark); }
  bool IsIntact() const {
    return std::all_of(memory.get(), memory.get() + size, [&](std::byte b) { return b == mark; });
  }
};

/// Blocks of every small size and a few large ones, some freed and taken again, each filled to its last byte.
std::vector<Block> TakeAndShuffle(int seed) {
  std::vector<Block> blocks;
  for (size_t size = 0; size <= 1100; ++size) {
    blocks.push_back({std::make_unique<std::byte[]>(size), size, static_cast<std::byte>(size * 7 + seed)});
    blocks.back().Fill();
  }
  for (size_t i = seed % 3; i < blocks.size(); i += 3) {
    blocks[i].memory.reset(new std::byte[blocks[i].size]);
    blocks[i].Fill();
  }
  return blocks;
}

TEST(Heap, GivesEverySizeAnAlignedBlockOfItsOwn) {
  const std::vector<Block> blocks = TakeAndShuffle(1);
  for (const Block& block : blocks) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory.get()) % alignof(std::max_align_t), 0u) << block.size;
    EXPECT_TRUE(block.IsIntact()) << block.size;
  }
}

TEST(Heap, ServesThreadsAtOnce) {
  std::vector<std::thread> threads;
  std::vector<int> faults(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &faults] {
      for (int round = 0; round < 20; ++round) {
        for (const Block& block : TakeAndShuffle(t + round)) faults[t] += !block.IsIntact();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(faults, std::vector<int>(4));
}

}  // namespace
}  // namespace fathom
