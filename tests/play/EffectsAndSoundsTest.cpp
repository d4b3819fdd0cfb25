#include <gtest/gtest.h>

#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/MusicBGMPlayer.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/render/ParticleSystem.h"
#include "support/Game.h"

namespace fathom {
namespace {

int ParticlesOf(const Object& effect) {
  int count = 0;
  for (const Ref<ParticleSystem>& system : effect.FindAllBelow<ParticleSystem>()) count += system->ParticleCount();
  return count;
}

TEST(ShippedSounds, AllPlayByNameAndTheMusicFollowsTheScene) {
  Game game;
  game.Launch();
  const std::vector<std::string> sounds = Content::List("sounds", ".py");
  ASSERT_FALSE(sounds.empty());
  for (const std::string& path : sounds) {
    const std::string name = path.substr(path.find('/') + 1);
    if (name.starts_with('_')) continue;
    game.Advance(0.1s);
    EXPECT_TRUE(SoundEffectsManager::kInstance()->PlaySingleSoundEffect(name, {})) << name;
  }
  MusicBGMPlayer& music = *MusicBGMPlayer::kInstance();
  EXPECT_TRUE(music.IfBGMPlaying("music_lobby"));

  game.StartRun();
  game.Advance(3s);
  EXPECT_TRUE(music.IfBGMPlaying("music_fight"));
  EXPECT_FALSE(music.IfBGMPlaying("music_lobby"));
}

TEST(ShippedEffects, AllShowByNameAndReturnToTheirPool) {
  Game game;
  game.Launch();
  game.StartRun();
  game.Advance(1s);

  std::vector<Ref<Object>> shown;
  for (const Ref<Object>& source : LoadTemplates("templates/effects")) {
    shown.push_back(EffectsManager::CreateEffect(source->Name(), Vec3(1100, 990, 0)));
  }
  game.Advance(0.1s);
  for (const Ref<Object>& effect : shown) {
    const bool hasModel = effect->FindAllBelow<Renderer>().size() > effect->FindAllBelow<ParticleSystem>().size();
    EXPECT_TRUE(hasModel || ParticlesOf(*effect) > 0) << effect->Name();
  }
  game.Advance(4s);
  for (const Ref<Object>& effect : shown) EXPECT_EQ(effect->Parent()->Name(), "EffectsObjectPool") << effect->Name();
}

}  // namespace
}  // namespace fathom
