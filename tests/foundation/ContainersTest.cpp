/*
 * Exercises the keyed containers, the queue, the list and map helpers and the small vectors on
 * plain values. The containers hold several views of the same entries, so the tests change them
 * through one view and read them through another. Much of the rest pins down what happens to
 * missing keys, empty entries and sizes that do not fit.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "foundation/containers/ContainerHelper.h"
#include "foundation/containers/KeyedContainers.h"
#include "foundation/containers/PriorityQueue.h"
#include "foundation/containers/SimpleVectors.h"

namespace fathom {
namespace {

using namespace ContainerHelper;
using Ints = std::vector<int>;

TEST(DictionaryList, KeepsItsListInStepWithItsEntries) {
  DictionaryList<char, int> scores;
  for (const auto& [key, value] : {std::pair('a', 7), {'b', 8}, {'c', 7}, {'d', 9}}) scores.AddContent(key, value);
  // The key is taken, so the call is refused and 'a' keeps its 7.
  EXPECT_FALSE(scores.AddContent('a', 1));

  scores.RemoveContent('b');
  EXPECT_EQ(scores.GetListContents(), (Ints{7, 7, 9}));
  // The argument comes from the list that is about to shrink. Both entries holding 7 go, not just
  // the first.
  scores.RemoveContentByContent(scores.GetListContents().front());
  EXPECT_EQ(scores.GetListContents(), Ints{9});
  EXPECT_EQ(scores.Count(), 1);
  EXPECT_EQ(scores.GetContent('c'), 0);
}

TEST(KeyKeyDictionary, StaysOneToOne) {
  // The two arguments are the answers for a key that is not found.
  KeyKeyDictionary<int, std::string> names(-1, "?");
  EXPECT_TRUE(names.Add(1, "a"));
  EXPECT_FALSE(names.Add(2, "a"));
  EXPECT_FALSE(names.Add(1, "b"));
  // The refused pair must leave nothing behind on either side.
  EXPECT_EQ(names.FindKey1("b"), -1);

  EXPECT_TRUE(names.RemoveByKey2("a"));
  EXPECT_EQ(names.FindKey2(1), "?");
  // Works only if the removal by "a" also freed its partner, 1.
  EXPECT_TRUE(names.Add(2, "a"));
}

TEST(DoubleKeyDictionary, AMissingKeyIsNotTakenForTheDefaultOne) {
  DoubleKeyDictionary<int, char, std::optional<int>> values;
  // The first key is 0, the default int. If a failed lookup of 'z' fell back to that default, it
  // would wrongly find 5, or remove it.
  values.AddContent(0, 'a', 5);
  values.AddContent(1, 'b', std::nullopt);

  EXPECT_EQ(values.GetContentsByTKey2('a'), 5);
  EXPECT_FALSE(values.GetContentsByTKey2('z'));
  EXPECT_FALSE(values.RemoveContentByTKey2('z'));
  // Passing false leaves out the entry that holds no value.
  EXPECT_EQ(values.GetListContents(false).size(), 1u);
  EXPECT_TRUE(values.RemoveContentByTKey2('a'));
  EXPECT_EQ(values.GetAllTkey1List(), Ints{1});
  EXPECT_FALSE(values.GetContentsByTKey1(0));
}

TEST(PriorityQueue, HandsOutTheSmallestFirst) {
  PriorityQueue<int> queue;
  for (const int item : {5, 1, 3}) queue.Enqueue(item);
  // A braced list is evaluated from left to right, so the dequeues run in the order written.
  EXPECT_EQ((Ints{queue.Dequeue(), queue.Dequeue(), queue.Dequeue()}), (Ints{1, 3, 5}));
}

TEST(ContainerHelper, CopiesNoMoreThanFits) {
  Ints list = {1, 2, 3};
  std::array<int, 2> small{};
  // Three items do not fit into two places, and this form then copies nothing, whereas the array
  // form below copies the first two.
  CopyListA2ArrayB(list, small);
  EXPECT_EQ(GetArrayList(small), (Ints{0, 0}));
  CopyArrayA2ArrayB(list, small);
  EXPECT_EQ(GetArrayList(small), (Ints{1, 2}));

  // Source and target are one list here. It doubles to six items, and the copy then replaces it
  // with its own first five.
  AppendListA2ListB(list, list);
  CopyListA2ListB(list, list, 5);
  EXPECT_EQ(list, (Ints{1, 2, 3, 1, 2}));
  KeepListTailContent(list);
  EXPECT_EQ(list, Ints{2});
}

TEST(ContainerHelper, SlicesByPositionAndThenDropsWhatIsNone) {
  using Maybes = std::vector<std::optional<int>>;
  // Cut by position first, into {1, none}, {none, none}, {2, 3} and {4}; then the empty places go,
  // and with them the second slice.
  EXPECT_EQ(SplitListByNum(Maybes{1, {}, {}, {}, 2, 3, 4}, 2), (std::vector<Maybes>{{1}, {2, 3}, {4}}));
  EXPECT_TRUE(SplitListByNum(Ints{1}, 0).empty());
  EXPECT_TRUE(IfListEmpty(Maybes(2)));
  EXPECT_FALSE(IfListEmpty(Ints{0}));
}

TEST(ContainerHelper, CombinesAndSortsMaps) {
  OrderedMap<int, int> first, second;
  first[2] = 20;
  second[2] = 21;
  second[1] = 10;
  // Key 2 is in both maps, and the first map's 20 wins.
  const auto both = Combine2Dictionary(first, second);
  EXPECT_EQ(GetDictionaryList(both), (Ints{20, 10}));
  EXPECT_EQ(GetSortedDictionaryList(both), (Ints{10, 20}));

  const std::map<int, std::any> table = {{1, 10}, {2, 'x'}};
  // The order goes by key, here downwards, so 2 comes first. Its 'x' is no int and reads as 0.
  EXPECT_EQ(GetSortedHashTableList<int>(table, std::greater<>()), (Ints{0, 10}));
}

TEST(SimpleVectors, HaveALengthAndADirection) {
  EXPECT_EQ(SimpleVector5Float({3, 0, 0, 0, 4}).normalized().E, 0.8f);
  EXPECT_EQ(SimpleVector6Float({1, 1, 1, 2, 3, 3}).Magnitude(), 5);
  EXPECT_EQ(SimpleVectorNFloat(std::vector{3.0f, 4.0f}).normalized().kValueArray, (std::vector{0.6f, 0.8f}));
}

}  // namespace
}  // namespace fathom
