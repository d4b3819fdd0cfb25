#pragma once

// What the game's content names by id or by name, and where each is given. A field that gives one says
// `.Defines(kEnemyId)`, and a field that names one says `.Names(kEnemyId)`; a load refuses a use that leads nowhere.

#include "platform/content/Names.h"

namespace fathom {

inline constexpr NameKind kEnemyId{"enemy"};    // an enemy template's `enemyId`
inline constexpr NameKind kDropId{"drop"};      // a row of tables/drops
inline constexpr NameKind kCardId{"card"};      // a row of tables/cards
inline constexpr NameKind kAffixId{"affix"};    // a row of tables/affixes
inline constexpr NameKind kBuffId{"buff"};      // a row of tables/buffs
inline constexpr NameKind kBombId{"bomb"};      // a row of tables/bombs
inline constexpr NameKind kFishId{"fish"};      // a playable fish's `MyRoleID`
inline constexpr NameKind kStringId{"string"};  // a row of tables/strings
inline constexpr NameKind kSprite{"sprite"};    // a picture of tables/sprites, by the last part of its path
inline constexpr NameKind kTexture{"texture"};  // a picture of tables/textures, the same way
inline constexpr NameKind kMusic{"music"};      // a clip of the music player
inline constexpr NameKind kTutorialStep{"tutorial step"};
inline constexpr NameKind kTutorialOverlay{"overlay"};  // a tutorial step's, by the name of its object
inline constexpr NameKind kItemId{"item"};              // a row of tables/items
inline constexpr NameKind kEggId{"egg"};                // a kind of tables/eggs: a level's id, then a quality's
inline constexpr NameKind kAffixValue{"affix value"};   // a value row of tables/affixes, by its `AdditionAffixFunUID`
inline constexpr NameKind kSkillIcon{"skill icon"};     // a picture that the skill button lists, the same way
inline constexpr NameKind kLobbySound{"lobby sound"};   // a key of tables/lobby_sounds

// A shake of the camera, by the `nAME` of its row in the camera rig's `shakeDatas`.
inline constexpr NameKind kCameraShake{"camera shake"};

// What the services play and pool, by the name of a clip or a template: those they list, and those of their folders.
inline constexpr NameKind kSound{"sound"};
inline constexpr NameKind kEffect{"effect"};
inline constexpr NameKind kBullet{"bullet"};

}  // namespace fathom
