/*
 * Checks that a small heap allocation lands in memory that the Linux kernel backs with large
 * pages. The test finds the mapping around a fresh block in /proc/self/smaps and expects it to
 * report more than zero kilobytes of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fathom {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

bool SystemGivesLargePages() {
  std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes((std::istreambuf_iterator<char>(file)), {});
  return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

/// The kilobytes of large pages in the mapping that holds the address, or -1 if no mapping holds it.
long LargePageKilobytesAround(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    // A mapping opens with its range, such as 7f00-7f20, and its fields follow. The dash has to be
    // checked because AnonHugePages itself begins with a hexadecimal digit, A, but goes on with n.
    if (std::istringstream range(line); range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= at && at < end;
    } else if (inside && line.starts_with("AnonHugePages:")) {
      return std::stol(line.substr(line.find(':') + 1));
    }
  }
  return -1;
}

TEST(Heap, TakesSmallBlocksFromLargePages) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
  if (!SystemGivesLargePages()) GTEST_SKIP() << "this system gives no large pages";
  // Writing the 7 touches the page, without which the kernel would have nothing to count.
  const auto block = std::make_unique<int>(7);

  EXPECT_GT(LargePageKilobytesAround(block.get()), 0);
}

}  // namespace
}  // namespace fathom
