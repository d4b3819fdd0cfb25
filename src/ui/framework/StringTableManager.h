#pragma once

#include <string>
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

  /// "一" to "九", and empty for any other number.
  static std::string SGetChineseNumberByNumber(int number);

 private:
  void OnCreated() override;

  std::vector<cStringUnit> kAllString;
  std::unordered_map<int, const cStringUnit*> kDicAllString;
};

}  // namespace fathom
