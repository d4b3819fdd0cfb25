#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

/// The texts that code puts on the screen, by their ids in content/tables/strings.yaml.
class StringTableManager : public EventRegeisterWrapMono<StringTableManager>, public Singleton<StringTableManager> {
 public:
  struct cStringUnit {
    static void Describe(Schema<cStringUnit>& schema);

    int iSID = 0;
    std::string kDstString;
  };

  static void Describe(Schema<StringTableManager>& schema);

  /// Null for an unknown id.
  const cStringUnit* FindStringBySID(int sid) const;

  // These are empty for an unknown id, and while there is no table.
  std::string GetStringBySID(int sid) const;
  static std::string SGetStringBySID(int sid);

  /// Ids that the code reads, declared beside them: the start stops when the table lacks one. `user` finishes the
  /// mistake, as in "which the rank-up tip says".
  static bool NeededByCode(std::initializer_list<int> sids, std::string_view user);

  /// "一" to "九", and empty for any other number.
  static std::string SGetChineseNumberByNumber(int number);

 private:
  void OnCreated() override;

  std::vector<cStringUnit> kAllString;
  std::unordered_map<int, const cStringUnit*> kDicAllString;
};

}  // namespace fathom
