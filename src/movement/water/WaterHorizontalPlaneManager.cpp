/*
 * Keeps the list of waters and picks the one that counts at a point. Waters add themselves when
 * they are created, and destroyed ones turn into null entries that a timed purge removes. Until
 * then such entries are still in the list, so the loops here test each entry before using it.
 */
#include "movement/water/WaterHorizontalPlaneManager.h"

#include "movement/water/WaterHorizontalPlaneYHeight.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Water = WaterHorizontalPlaneManager::Water;

constexpr double kPurgeInterval = 1.1324;  // real seconds

/// Of two waters one above the other, the higher one for a point above both, and otherwise the lower one.
Water ChooseByHeight(const Water& first, const Water& second, float y) {
  // For a pool with its top at 20 above a sea with its top at 0, a height of 25 picks the pool,
  // while 10 and -5 pick the sea. At equal centres the first counts as the higher.
  const bool firstIsHigher = first->MyJustCenter().y >= second->MyJustCenter().y;
  const Water& higher = firstIsHigher ? first : second;
  const Water& lower = firstIsHigher ? second : first;
  return y >= higher->Top() ? higher : lower;
}

}  // namespace

FATHOM_REGISTER(WaterHorizontalPlaneManager);

/// A level is played in its water: the manager stands for it, and its waters are below it.
void WaterHorizontalPlaneManager::Describe(Schema<WaterHorizontalPlaneManager>& schema) {
  if (!schema.Complete()) return;
  schema.Needs(static_cast<bool>(schema.Self().GetObject().FindBelow<WaterHorizontalPlaneYHeight>(Hidden::kInclude)),
               "a WaterHorizontalPlaneYHeight below it");
}

void WaterHorizontalPlaneManager::RegeistMySelfIntoList(Water water) {
  // Null and an id already listed are ignored, so registering twice keeps the first entry.
  if (water && !FindByGBSID(water->MYGBSID())) kAllWaterHorizontalPlaneYHeight.push_back(water);
}

Water WaterHorizontalPlaneManager::FindByGBSID(int sid) const {
  for (const Water& water : kAllWaterHorizontalPlaneYHeight) {
    if (water && water->MYGBSID() == sid) return water;
  }
  return nullptr;
}

Water WaterHorizontalPlaneManager::GetCurrentShouldUseWaterHorizontalPlaneYHeight(Vec3 point) const {
  // A water that really holds the point wins over the guesses by line and width below.
  if (const Water around = GetInRangedWaterArea(point)) return around;

  Water inLine;
  Water widest;
  for (const Water& water : kAllWaterHorizontalPlaneYHeight) {
    if (!water) continue;
    if (!widest || water->LengthX() > widest->LengthX()) widest = water;
    // Several waters in line are reduced pair by pair, the winner so far meeting the next one.
    if (water->IfInMyXRange(point)) inLine = inLine ? ChooseByHeight(inLine, water, point.y) : water;
  }
  return inLine ? inLine : widest;
}

Water WaterHorizontalPlaneManager::SGetCurrentShouldUseWaterHorizontalPlaneYHeight(Vec3 point) {
  const Ref<WaterHorizontalPlaneManager> manager = kInstance();
  // Without a manager the answer is null, which callers must read as no water.
  return manager ? manager->GetCurrentShouldUseWaterHorizontalPlaneYHeight(point) : nullptr;
}

Water WaterHorizontalPlaneManager::GetInRangedWaterArea(Vec3 point) const {
  for (const Water& water : kAllWaterHorizontalPlaneYHeight) {
    if (water && water->IfInMyWaterRange(point)) return water;
  }
  return nullptr;
}

Water WaterHorizontalPlaneManager::GetInRangeOnTopOfWaterArea(Vec3 point, float heightRange) const {
  const auto gap = [&](const Water& water) { return std::abs(water->HeightBetweenMyCenterY(point.y)); };
  Water nearest;
  for (const Water& water : kAllWaterHorizontalPlaneYHeight) {
    // The limit is measured from the water's top, but the ranking below uses
    // HeightBetweenMyCenterY. A negative heightRange falls back to the water's own range.
    if (!water || !water->IfInMyWaterRange(point, heightRange, true)) continue;
    if (!nearest || gap(water) < gap(nearest)) nearest = water;
  }
  return nearest;
}

void WaterHorizontalPlaneManager::OnCreated() { PublishInstance(); }

void WaterHorizontalPlaneManager::OnLoopEraseNull() {
  // Real time is compared, so a scaled game clock does not change the pace of the purge.
  if (Time::Real() - fLastTimeLoopEraseNull < kPurgeInterval) return;
  fLastTimeLoopEraseNull = Time::Real();
  std::erase(kAllWaterHorizontalPlaneYHeight, nullptr);
}

}  // namespace fathom
