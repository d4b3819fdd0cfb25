/*
 * Judges by rendered frames whether the player's fish stays visible among larger fish, coral,
 * banners and floating numbers. The pixel tests count the fish alone first, then put something in
 * its way and demand that 80 or 90 percent of that count still shows, so the baseline has to come
 * before the obstacle. The last test compares screen rectangles of the numbers instead. The tests
 * share a fixture that starts a run, locks the fish's HP and waits for the camera.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "RunFixture.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Rect.h"
#include "ui/hud/ClearOfTheFish.h"
#include "ui/hud/FontFloatKind.h"
#include "ui/hud/UIFontFloatControlUnit.h"
#include "ui/hud/UIFontHeadFloatManger.h"

namespace fathom {
namespace {

class Sight : public RunFixture {
 protected:
  Sight() {
    game.Launch();
    // Set before NextRun, so that the run the tests use begins with it.
    SoulLogicSystem::kInstance()->MySoulPowerSaveData()->soulLv = 6;  // so that it may grow to any rank
    NextRun();
    // Keeps the fish alive beside larger ones. The revival test has to lift this before it calls
    // Die.
    Fish().MyHPLogic->LockHP = true;
    game.Advance(2s);  // the camera stands back after the start
  }

  static Vec3 FishPosition() { return Body().Position(); }

  /// A coral fan between the camera and `point`, standing a little below it, grown by `scale`.
  Ref<Object> CoralBelow(Vec3 point, float scale = 1) {
    // Size and drop both follow `scale`: 2 gives a template scale of 6 and a drop of 3. The z of
    // -2 is fixed, whatever point.z is.
    constexpr float kAuthoredScale = 3;
    return game.Spawn(fmt::format("{{base: templates/scenery/coral_fan, position: [{}, {}, -2], scale: {}}}", point.x,
                                  point.y - 1.5f * scale, kAuthoredScale * scale));
  }

  /// Grows the fish to `rank` and lets the camera settle at the distance of that rank.
  void GrowTo(int rank) {
    // The rank read here is one less than `rank`: for 5 the loop ends once it reads 4. Nothing
    // shrinks the fish, so callers must ask for ranks in rising order.
    while (Levels().MainRoleRank() + 1 < rank) {
      FillTheBar();
      game.Step(25, 0.1s);
    }
    // A failed ASSERT leaves only this helper. The calling test goes on, already marked as failed.
    ASSERT_TRUE(game.AdvanceUntil([] { return !Levels().AlchemyTimeIng(); }, 30s));
    EmptyTheSea();
    game.Advance(4s);
  }

  /// How many pixels of the frame show the player's fish: those that change when it isn't drawn.
  static int FishPixelsShowing() {
    // No game step may come between the two frames, or whatever else moved would be counted as
    // fish.
    const Picture with = DrawFrame();
    const auto body = Body().FindAllBelow<MeshRenderer>();
    for (const Ref<MeshRenderer>& part : body) part->SetEnabled(false);
    const Picture without = DrawFrame();
    for (const Ref<MeshRenderer>& part : body) part->SetEnabled(true);

    constexpr int kDifference = 24;  // of a channel, out of 255
    int showing = 0;
    for (size_t i = 0; i < with.bytes.size(); i += Picture::kChannels) {
      // A pixel counts once, however many channels differ. A change from 100 to 124 is ignored,
      // one to 125 counts.
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(with.bytes[i + channel] - without.bytes[i + channel]) > kDifference) {
          ++showing;
          break;
        }
      }
    }
    return showing;
  }
};

TEST_F(Sight, NeitherALargerFishNorCoralInFrontHidesThePlayersFishAtAnyRank) {
  const std::pair<int, const char*> cases[] = {{1, "Puffer"}, {5, "Shark"}, {9, "Jiao"}};
  for (const auto& [rank, larger] : cases) {
    SCOPED_TRACE(fmt::format("rank {}", rank));
    GrowTo(rank);
    const int alone = FishPixelsShowing();
    // A tiny baseline would make the ratios below worthless: with 5 pixels alone, 5 showing would
    // pass.
    ASSERT_GT(alone, 200);

    SpawnBesideFish(larger, {0, 0});
    game.Step();
    EXPECT_GT(FishPixelsShowing(), alone * 0.8) << "behind a " << larger;
    Screenshot(fmt::format("sight_larger_{}", rank));
    // The larger fish has to go, so that the next count is about coral alone.
    EmptyTheSea();

    // Gives 1, 2 and 3 at ranks 1, 5 and 9. At rank 9 the fans stand at -4.5, 0 and 4.5 from the
    // fish.
    const float size = 1 + (rank - 1) / 4.0f;  // as the fish grows
    std::vector<Ref<Object>> coral;
    for (const float x : {-1.5f, 0.0f, 1.5f}) coral.push_back(CoralBelow(FishPosition() + Vec3(x * size, 0, 0), size));
    game.Step();
    EXPECT_GT(FishPixelsShowing(), alone * 0.8) << "behind coral";
    Screenshot(fmt::format("sight_coral_{}", rank));
    for (const Ref<Object>& fan : coral) fan->Destroy();
  }
}

TEST_F(Sight, AFishRevivedOnTheFloorShowsOverTheCoralThere) {
  const int alone = FishPixelsShowing();
  Fish().MyHPLogic->LockHP = false;
  Die();
  ASSERT_TRUE(game.AdvanceUntil([&] { return Showing("UIResurrection"); }, 5s));
  // Placed after the death, around the spot where the fish lies by then.
  for (const float x : {-2.4f, -0.8f, 0.8f, 2.4f}) CoralBelow(FishPosition() + Vec3(x, 0.5f, 0));

  EventManager::Call(E_MainRoleFishReLiveOrDeath{true});
  // Six looks, a quarter of a second apart, cover the first 1.5 s, so a passing state can't slip
  // by.
  for (int look = 0; look < 6; ++look) {
    game.Advance(0.25s);
    EXPECT_GT(FishPixelsShowing(), alone * 0.8) << "at look " << look;
    if (look == 0) Screenshot("sight_revival_by_coral");  // in the flash
  }
}

TEST_F(Sight, BannersAndNumbersStayOffThePlayersFish) {
  const int alone = FishPixelsShowing();
  EventManager::Call(E_MainRoleGetAnPattarnExp{"片甲不留", 96, FishPosition() + Vec3(0, 1, 0)});
  for (int kind = 0; kind < 5; ++kind) {
    EventManager::Call(E_EnemyEatenShowValue{static_cast<FONT_FLOAT_KIND>(kind), 120,
                                             FishPosition() + Vec3(kind * 0.2f - 0.4f, -1, 0)});
  }
  for (int look = 0; look < 4; ++look) {
    game.Advance(0.2s);
    EXPECT_GT(FishPixelsShowing(), alone * 0.9) << "at look " << look;
  }
  Screenshot("sight_banners");
}

TEST_F(Sight, NumbersPushedOffTheFishStandApartAndKeepTheirSide) {
  // Read once: its centre is the dividing line for all 40 frames.
  const Area fish = *FishOnScreen();
  for (int kind = 0; kind < 5; ++kind) {
    const float below = kind % 2 ? -1.2f : -0.3f;  // each number stands over its point: under the fish or on it
    EventManager::Call(E_EnemyEatenShowValue{static_cast<FONT_FLOAT_KIND>(kind), 120,
                                             FishPosition() + Vec3(kind * 0.1f - 0.2f, below, 0)});
  }
  const auto numbers = [] {
    std::vector<std::pair<const Object*, Area>> boxes;
    for (const auto& unit : UIFontHeadFloatManger::kInstance()->InFlight()) {
      const Rect& rect = Rect::Of(unit->GetObject());
      boxes.emplace_back(&unit->GetObject(),
                         Area{rect.LocalToScreen(rect.LocalArea().min), rect.LocalToScreen(rect.LocalArea().max)});
    }
    return boxes;
  };
  // Keyed by object, not by index, so a changed order in InFlight can't mix up the sides.
  std::map<const Object*, bool> above;
  for (const auto& [number, box] : numbers()) above[number] = box.Center().y > fish.Center().y;
  ASSERT_EQ(above.size(), 5);

  for (int frame = 0; frame < 40; ++frame) {
    const auto boxes = numbers();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Area& box = boxes[i].second;
      EXPECT_EQ(box.Center().y > fish.Center().y, above[boxes[i].first]) << "number " << i << " at frame " << frame;
      for (size_t j = 0; j < i; ++j) {
        const Area& other = boxes[j].second;
        // Only heights are compared, so two numbers side by side fail as well. Edges that just
        // touch pass: 10 to 20 and 20 to 30 share no row.
        EXPECT_FALSE(box.min.y < other.max.y && other.min.y < box.max.y)
            << "numbers " << j << " and " << i << " share a row at frame " << frame;
      }
    }
    if (frame == 6) Screenshot("sight_numbers");
    game.Step();
  }
}

}  // namespace
}  // namespace fathom
