/*
 * Opens the visual effects of a fish one by one or together and checks what they leave behind in
 * its material, its particle systems and the drawn frame. The fixture writes one fish template,
 * and each test spawns its fish from it, opens effects through the Host or through global events,
 * and moves the clock by hand. Timed effects change only as the stage advances, so the waits
 * between the calls are part of what is tested.
 */
#include <gtest/gtest.h>

#include "app/events/RoleEvents.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "roles/effects/MainPlayerTransEffectHostsLogic.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using Host = MainPlayerTransEffectHostsLogic;

/// The shipped effects of the player's fish, on a model that does nothing else.
class RoleEffects : public testing::Test {
 protected:
  RoleEffects() {
    // The template has to exist before SpawnFish refers to it, so it is written in the
    // constructor. The outline starts disabled and therefore adds nothing to the frames that are
    // compared.
    stage.Write("templates/show_fish", R"(
      components:
        MainPlayerTransEffectHostsLogic: !include tables/player_effects
      children:
        Model:
          base: templates/models/kun
          rotation: [0, 90, 0]
          scale: 1.5
          components: {Outline: {enabled: false, color: "#ffe9a8"}}
          children: {Effects: {base: templates/particles/player}})");
  }

  Host& SpawnFish(Vec2 at = {}) {
    // Doubled braces are how fmt writes a literal brace; the two single pairs take the position.
    return *stage.Spawn(fmt::format("{{base: templates/show_fish, position: [{}, {}, 0]}}", at.x, at.y))->Find<Host>();
  }
  static Material& Skin(Host& fish) {
    // Reads the renderer's own material, not the shared asset, which is what lets a test tell two
    // fish of the same template apart.
    return *fish.GetObject().FindChild("Model/Body")->Find<Renderer>()->OwnMaterial();
  }
  static Object& Effect(Host& fish, const std::string& path) {
    return *fish.GetObject().FindChild("Model/Effects/" + path);
  }
  static bool Emits(Host& fish, const std::string& path) {
    // An inactive object counts as not emitting, whatever its particle system says. Only the named
    // object's own active flag is asked for here.
    return Effect(fish, path).IsActive() && Effect(fish, path).Find<ParticleSystem>()->IsEmitting();
  }

  Stage stage;
};

TEST_F(RoleEffects, AFlashIsOneFishsOwnAndASecondHurtProlongsIt) {
  Host& fish = SpawnFish();
  Host& other = SpawnFish();
  fish.OpenOnHurtEffect();
  EXPECT_EQ(Skin(other).GetColor("_FlashColor").a, 0);

  // The second hurt comes at 0.15 s. The checks at 0.30 s and 0.45 s are thus 0.15 s and 0.30 s
  // after it, and the flash must survive the first and be over by the second.
  stage.Advance(0.15s);
  fish.OpenOnHurtEffect();
  stage.Advance(0.15s);
  EXPECT_GT(Skin(fish).GetColor("_FlashColor").a, 0);
  stage.Advance(0.15s);
  EXPECT_EQ(Skin(fish).GetColor("_FlashColor").a, 0);
}

TEST_F(RoleEffects, TheEndangeredGlowOutlastsOtherEffectsAndHoldsOffTheFlash) {
  Host& fish = SpawnFish();
  fish.OpenOnHurtEffect();
  fish.OpenEndangeredEffect();
  fish.OpenInvincibleSwitchEffect(1);
  fish.OpenAlchemySwitchEffect(1);
  fish.OpenResurrectionInvincibleSwitchEffect(1);
  stage.Advance(5s);
  // This hurt comes while the glow is still on, and the flash colour must stay at zero alpha. The
  // earlier hurt came before the glow, so it can't show this.
  fish.OpenOnHurtEffect();
  EXPECT_EQ(Skin(fish).GetFloat("_DangerSwitch"), 1);
  EXPECT_EQ(Skin(fish).GetColor("_FlashColor").a, 0);

  // Switching the object off and on again is what ends the glow here; five seconds of waiting did
  // not.
  fish.GetObject().SetActive(false);
  fish.GetObject().SetActive(true);
  EXPECT_EQ(Skin(fish).GetFloat("_DangerSwitch"), 0);
}

TEST_F(RoleEffects, ASwitchedOffEffectKeepsItsParticlesAndATimedOneIsHidden) {
  Host& fish = SpawnFish();
  EventManager::Call(E_ActivateTransEffect{1005, false, -1});
  fish.PlayResurrectionEffect();
  stage.Advance(0.5s);
  EventManager::Call(E_InactivateTransEffect{1005});
  // The check follows one step after the event: emission has stopped by then, while particles
  // already in the water live on and are still counted.
  stage.Step();
  EXPECT_FALSE(Emits(fish, "Suction/Draught"));
  EXPECT_GT(Effect(fish, "Suction/Draught").Find<ParticleSystem>()->ParticleCount(), 0);
  EXPECT_TRUE(Effect(fish, "Revival").IsActive());

  // Brings the revival effect to about 1.1 s. It was still active at 0.5 s, so its own time ran
  // out, and unlike the draught its whole object is hidden.
  stage.Advance(0.6s);
  EXPECT_FALSE(Effect(fish, "Revival").IsActive());

  fish.ActivatePointedEffect(1006, 1, false, -1);
  EXPECT_FALSE(Emits(fish, "Frenzy/Slashes"));
  EXPECT_TRUE(Emits(fish, "Frenzy/Embers"));
}

TEST_F(RoleEffects, TheFishDissolvesAndIsMadeWholeAgain) {
  Host& fish = SpawnFish();
  EXPECT_EQ(fish.PlayDissolveSwitchEffect(), 1.5f);
  // Waits just longer than the 1.5 s that the call returned as the length of the dissolve. The
  // switch stays at 1 afterwards until it is explicitly stopped.
  stage.Advance(1.6s);
  EXPECT_EQ(Skin(fish).GetFloat("_DissolveSwitch"), 1);
  fish.StopDissolveSwitchEffect();
  EXPECT_EQ(Skin(fish).GetFloat("_DissolveSwitch"), 0);

  // A host without a body has nothing to dissolve and answers -1 in place of a length.
  EXPECT_EQ(Object::Create("Bodiless")->Add<Host>()->PlayDissolveSwitchEffect(), -1);
}

TEST_F(RoleEffects, EachOneChangesWhatIsDrawn) {
  stage.Play("{Eye: {position: [0, 980, -14], components: {Camera: {}}}, Sea: {base: templates/scenery/sea}}");
  const std::function<void(Host&)> effects[] = {
      [](Host& fish) { fish.ActivatePointedEffect(1002); },
      [](Host& fish) { fish.ActivatePointedEffect(1100); },
      [](Host& fish) { fish.ActivatePointedEffect(1005); },
      [](Host& fish) { fish.ActivatePointedEffect(1006); },
      [](Host& fish) { fish.PlayResurrectionEffect(); },
      [](Host& fish) { fish.OpenDizzyEffect(); },
      [](Host& fish) { fish.OpenPointedMaterialEffect(321, 1); },
      [](Host& fish) { fish.OpenEndangeredEffect(); },
      [](Host& fish) { fish.OpenAlchemySwitchEffect(1); },
      [](Host& fish) { fish.OpenInvincibleSwitchEffect(1); },
      [](Host& fish) { fish.OpenResurrectionInvincibleSwitchEffect(1); },
      [](Host& fish) { fish.OpenLevelupSwitchEffect(1, 0.2f); },
  };
  std::vector<Ref<Host>> fishes;
  for (int place = 0; const auto& open : effects) {
    // Two columns, filled left then right, with a new row 2.5 lower after each pair. Place 5, for
    // example, goes to x 2.2 and y 986.3 - 5 = 981.3.
    fishes.push_back(&SpawnFish({place % 2 ? 2.2f : -2.2f, 986.3f - 2.5f * static_cast<float>(place / 2)}));
    open(*fishes.back());
    ++place;
  }
  stage.Advance(0.4s);
  Screenshot("role_effects", 810, 1440);

  for (size_t i = 0; i < fishes.size(); ++i) {
    // Compares the frame before and after clearing one fish, with no advance of the stage in
    // between. Fish cleared in earlier rounds stay cleared, so a difference belongs to fish i.
    const Picture with = DrawFrame(135, 240);
    fishes[i]->ResetAllHostTransform2Default();
    fishes[i]->ResetAllMaterialEffect2Default();
    // The level-up switch is set back by hand, in addition to the two resets.
    Skin(*fishes[i]).SetFloat("_LevelupSwitch", 0);
    EXPECT_FALSE(DrawFrame(135, 240).bytes == with.bytes) << "effect " << i;
  }
}

}  // namespace
}  // namespace fathom
