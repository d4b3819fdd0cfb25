#pragma once

// The records that an explosion can carry, to say who caused it.

namespace fathom {

/// What torpedoes send, and the only one that fish react to.
struct BombHurtRunningInfo {
  float fHurt = 0;  // HP taken from each fish
};

/// Other kinds of source. Nothing in the game sends them yet.
struct cRunningTimeBombSrcInfoBase {
  enum class SRC_TYPE {
    SRC_TYPE_INVALID,
    SRC_TYPE_SCENE_STUFF,
    SRC_TYPE_ENEMY_BULLET,
    SRC_TYPE_MAIN_BULLET,
    SRC_TYPE_ENEMY
  };

  SRC_TYPE kSrcType = SRC_TYPE::SRC_TYPE_INVALID;
};

struct cRunningTimeBombSrcInfo_SceneStuff : cRunningTimeBombSrcInfoBase {
  explicit cRunningTimeBombSrcInfo_SceneStuff(float damage)
      : cRunningTimeBombSrcInfoBase{SRC_TYPE::SRC_TYPE_SCENE_STUFF}, BLKDMG(damage) {}

  float BLKDMG;
};

struct cRunningTimeBombSrcInfo_Bullet : cRunningTimeBombSrcInfoBase {
  float BLTBLKDMGRate = 1;
};

struct cRunnintTimeBombSrcInfo_EnemyBullet : cRunningTimeBombSrcInfo_Bullet {
  cRunnintTimeBombSrcInfo_EnemyBullet(float rate, float attack)
      : cRunningTimeBombSrcInfo_Bullet{{SRC_TYPE::SRC_TYPE_ENEMY_BULLET}, rate}, ENMATK(attack) {}

  float ENMATK;
};

struct cRunnintTimeBombSrcInfo_MainPlayerBullet : cRunningTimeBombSrcInfo_Bullet {
  cRunnintTimeBombSrcInfo_MainPlayerBullet(float rate, float attack)
      : cRunningTimeBombSrcInfo_Bullet{{SRC_TYPE::SRC_TYPE_MAIN_BULLET}, rate}, MCATK(attack) {}

  float MCATK;
};

struct cRunnintTimeBombSrcInfo_EnemyBomber : cRunningTimeBombSrcInfoBase {
  cRunnintTimeBombSrcInfo_EnemyBomber() : cRunningTimeBombSrcInfoBase{SRC_TYPE::SRC_TYPE_ENEMY} {}
};

}  // namespace fathom
