// Probes that try out a helper or a container once, and write what they find to the log.

#include <algorithm>

#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace fathom {
namespace {

/// Compares random members of an enumeration with random numbers.
class testenumcompare : public Component {
  enum class ENUM_TEST { ENUM_TEST_0, ENUM_TEST_1, ENUM_TEST_2, ENUM_TEST_3, ENUM_TEST_4, ENUM_TEST_5 };

  void OnCreated() override {
    for (int i = 0; i < 100; ++i) {
      const auto state = static_cast<ENUM_TEST>(Random::Int(0, 5));
      Log::Info("{}", ToText(UT_Helper::SIfEnumStateEqual(state, Random::Int(0, 5))));
    }
  }
};
FATHOM_REGISTER(testenumcompare);

constexpr int kDistinctValues = 100;

struct cTetLinkedList {
  int iTest = Random::Int(0, kDistinctValues);
};

/// Times two ways of removing from the middle of a list: closing the gap, and copying the rest to a second list.
class TESTLINKEDLIST : public Component {
 public:
  static void Describe(Schema<TESTLINKEDLIST>& schema) {
    schema.Field("iNumTotal", &TESTLINKEDLIST::iNumTotal).Range(0, 1'000'000);
  }

  /// The first record with that value, or the list's end.
  auto FindList(int value) { return std::ranges::find(kList, value, &cTetLinkedList::iTest); }

 private:
  void OnStarted() override {
    Refill();
    Log::Info("list find time:{}[0]", Time::Real());
    TimeRemovals("111", &TESTLINKEDLIST::RemoveAtTest);
    Refill();
    TimeRemovals("222", &TESTLINKEDLIST::RemoveAtTestSwitch);
  }

  void Refill() { kList = std::vector<cTetLinkedList>(std::max(iNumTotal, 0)); }

  void TimeRemovals(std::string_view label, bool (TESTLINKEDLIST::*remove)(int)) {
    const double start = Time::Real();
    int removed = 0;
    for (int i = 0; i < iNumTotal && !kList.empty(); ++i) removed += (this->*remove)(Random::Int(0, kDistinctValues));
    Log::Info("{} list remove time:{}[{}]", label, Time::Real() - start, removed);
  }

  bool RemoveAtTest(int value) {
    const auto match = FindList(value);
    if (match == kList.end()) return false;
    kList.erase(match);
    return true;
  }

  bool RemoveAtTestSwitch(int value) {
    const auto match = FindList(value);
    kListCachetemp.assign(kList.begin(), match);
    if (match == kList.end()) return false;
    kListCachetemp.insert(kListCachetemp.end(), match + 1, kList.end());
    kList.swap(kListCachetemp);
    return true;
  }

  int iNumTotal = 10240;
  std::vector<cTetLinkedList> kList;
  std::vector<cTetLinkedList> kListCachetemp;
};
FATHOM_REGISTER(TESTLINKEDLIST);

}  // namespace
}  // namespace fathom
