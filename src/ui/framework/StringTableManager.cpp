/*
 * Indexes the authored rows by id at creation and answers look-ups from that index. The index
 * points into kAllString, so the table must not be resized or reordered afterwards.
 */
#include "ui/framework/StringTableManager.h"

#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Text.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(StringTableManager);

void StringTableManager::cStringUnit::Describe(Schema<cStringUnit>& schema) {
  schema.Field("iSID", &cStringUnit::iSID).Defines(kStringId);
  schema.Field("kDstString", &cStringUnit::kDstString);
}

void StringTableManager::Describe(Schema<StringTableManager>& schema) {
  schema.Field("kAllString", &StringTableManager::kAllString).NotEmpty();
}

const StringTableManager::cStringUnit* StringTableManager::FindStringBySID(int sid) const {
  const auto found = kDicAllString.find(sid);
  return found == kDicAllString.end() ? nullptr : found->second;
}

std::string StringTableManager::GetStringBySID(int sid) const {
  const cStringUnit* row = FindStringBySID(sid);
  return row ? row->kDstString : std::string();
}

std::string StringTableManager::SGetStringBySID(int sid) {
  // Gives an empty string both for an unknown id and while there is no instance.
  return kInstance() ? kInstance()->GetStringBySID(sid) : std::string();
}

bool StringTableManager::NeededByCode(std::initializer_list<int> sids, std::string_view user) {
  std::vector<std::string> names;
  // The names are registered as text, so id 12 becomes "12".
  for (const int sid : sids) names.push_back(std::to_string(sid));
  return Names::NeededByCode(kStringId, std::move(names), user);
}

std::string StringTableManager::SGetChineseNumberByNumber(int number) {
  // Only 1 to 9 are converted; 0 and 10 give an empty string.
  return number >= 1 && number <= 9 ? UT_Helper::NumberToCNString(number) : std::string();
}

void StringTableManager::OnCreated() {
  // Published even when the table is empty.
  PublishInstance();
  if (kAllString.empty()) return;
  for (size_t i = 0; i < kAllString.size(); ++i) {
    const cStringUnit& row = kAllString[i];
    // The first row with an id is kept. A later one is logged by its index, not its id, and cannot
    // be looked up.
    if (!kDicAllString.emplace(row.iSID, &row).second) Log::Error("重复 OnInitStringDicFromSrc ：{}", i);
  }
  Log::Info("OnInitStringDicFromSrc ：{}", kDicAllString.size());
}

}  // namespace fathom
