#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/cards/CardLogicRunningInfo.h"

// What the card screens show alike.
namespace fathom {

class Image;

// What an empty tile shows: a slot that takes a card, or one that is still locked.
inline constexpr std::string_view kOpenSlotSign = "HEADICON_ADD";
inline constexpr std::string_view kLockedSlotSign = "HEADICON_LOCK";

/// A card's three layers. Its quality chooses the ground and the frame.
void ShowCardFace(const CardLogicRunningInfo& card, Image& ground, Image& portrait, Image& frame);

/// How full the bar towards the next level is; 0 when that takes no copies.
inline float ShareOfCopies(int held, int needed) { return needed > 0 ? static_cast<float>(held) / needed : 0.0f; }

bool IsUnlocked(const CardAttributesUnit& affix, const std::vector<int>& unlockedIDs);

/// What those of the affixes do that a card of that level has unlocked, in order.
std::vector<std::string> DescribeUnlocked(const std::vector<CardAttributesUnit>& affixes, int lv);

}  // namespace fathom
