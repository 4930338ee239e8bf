/*
 * Checks small app helpers on the engine alone: pools, effects that end by themselves,
 * stopwatches, paths and ids in template names. The effects last a known time, and the tests look
 * shortly before and shortly after the moment they should be gone. Refs serve as witnesses, since
 * they turn empty when their object is destroyed.
 */
#include "app/effects/DeactiveFXPool.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/PathHelper.h"
#include "app/resources/ResourceLinker.h"
#include "app/time/AppTimer.h"
#include "engine/particles/ParticleEffect.h"
#include "support/EngineTest.h"

namespace skarn {

namespace {

class AppHelpersTest : public EngineTest {
 protected:
  template <class Effect>
  static Effect& MakeEffect() {
    Node& node = Node::Create("Effect");
    // Inactive before the components are added, so that the effect is not live while it is being
    // put together.
    node.SetActive(false);
    node.Add<ParticleEffect>().Duration = 1;
    return node.Add<Effect>();
  }
};

TEST_F(AppHelpersTest, APoolGrowsInBatchesAndLendsTheLastReturned) {
  int made = 0;
  // Starts with one object and grows by two. The second Pop makes 2 and 3 and lends 3, the latest;
  // 1, once pushed back, goes out before 2, which is never lent.
  ObjectPool<int> pool(1, 2, [&] { return ++made; });
  EXPECT_EQ(pool.Pop(), 1);
  EXPECT_EQ(pool.Pop(), 3);
  pool.Push(1);
  EXPECT_EQ(pool.Pop(), 1);
  EXPECT_EQ(pool.AllCount(), 3);
  EXPECT_EQ(pool.ActiveCount(), 2);
}

TEST_F(AppHelpersTest, PooledEffectsComeBackByThemselves) {
  auto& pool = Node::Create("Pool").Add<DeactiveFXPool>();
  pool.Initialize(MakeEffect<FXDeactiveSelf>(), 1, 1);
  FXDeactiveSelf& effect = pool.PopObj({3, -2});
  EXPECT_TRUE(effect.Owner().IsActive());
  EXPECT_EQ(effect.Owner().Position(), Vec3(3, -2, 0));
  const float life = effect.Play();
  // The effect goes back to its pool between 0.4 and 0.6 after its life ends, not at the end
  // itself.
  Run(life + 0.4f);
  EXPECT_EQ(pool.ActiveCount(), 1);
  Run(0.2f);
  EXPECT_EQ(pool.ActiveCount(), 0);

  int plays = 0;
  // The pool holds a single effect, so getting the same one again proves that it was returned. The
  // start falls between 0.2 and 0.4, which the checks at 0.15 and 0.45 enclose.
  EXPECT_EQ(&pool.PopObjRandomDelay({}, 0.2f, 0.4f, [&] { ++plays; }), &effect);
  Run(0.15f);
  EXPECT_FALSE(effect.FX().IsPlaying());
  Run(0.3f);
  EXPECT_EQ(plays, 1);
  Run(life + 0.6f);
  EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(AppHelpersTest, AOneShotEffectFinishesExactlyOnce) {
  // Three ways to end: running out, being stopped and being destroyed. Each must report one finish
  // and leave no object behind.
  const std::function<void(FXDestroySelf&)> endings[] = {[](FXDestroySelf&) {}, [](FXDestroySelf& fx) { fx.Stop(); },
                                                         [](FXDestroySelf& fx) { fx.Owner().Destroy(); }};
  for (const auto& end : endings) {
    const Ref<FXDestroySelf> effect = &MakeEffect<FXDestroySelf>();
    int finishes = 0;
    effect->OnFinishFX().Subscribe([&] { ++finishes; });
    const float life = effect->Play();
    end(*effect);
    Run(life + 0.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(effect);
  }
}

TEST_F(AppHelpersTest, StopwatchesCountOnlyWhileRunning) {
  struct Client : ITimer {
    void OnTimer(float, float fElapsed) override { heard.push_back(fElapsed); }
    std::vector<float> heard;
  } client;
  Node::Create("Timer").Add<AppTimer>();
  AppTimer::CreateStopWatch(client);
  {
    Client shortLived;
    AppTimer::CreateStopWatch(shortLived);
    // This client dies with its watch running, and the timer must not call it on the next step.
    shortLived.Watch->Start();
  }
  Step();
  client.Watch->Resume(12.5f);
  Step(2);
  client.Watch->Expire();
  Step();
  client.Watch->Start();
  Step();
  // The two steps after Resume give one report, of 12.5 plus one frame. Neither Expire nor the
  // lone step after Start adds another.
  EXPECT_EQ(client.heard, std::vector{12.5f + kFrame});
}

TEST_F(AppHelpersTest, PathsMapBothWaysAndWritesReportFailure) {
  EXPECT_EQ(PathHelper::ToResourcePath(PathHelper::ToFilePath("Tables/Index", ".txt")), "Tables/Index");
  const std::string file = PathHelper::InDataFolder("a/b.note");
  EXPECT_TRUE(PathHelper::WriteBytes(file, "x"));
  // The parent of this path is a file, so it cannot be written; the failure comes back as false,
  // not as an exception.
  EXPECT_FALSE(PathHelper::WriteBytes(file + "/below", "x"));
  // The note lies in a subfolder, so the listing has to search below the folder it is given.
  EXPECT_EQ(PathHelper::ListFiles(data.Path(), ".note"), std::vector{file});
}

TEST_F(AppHelpersTest, LinkedTemplatesCarryTheirIdInTheirName) {
  EXPECT_EQ(ResourceLinker::IdOf("Wreck_2100001"), 2100001);
  EXPECT_EQ(ResourceLinker::IdOf("Troop_7_large"), 7);
  // No number at all, an empty one, and one with letters attached are all refused rather than read
  // in part.
  for (const char* name : {"Wreck", "Wreck_", "Wreck_12x"}) {
    EXPECT_THROW(ResourceLinker::IdOf(name), std::exception) << name;
  }
}

}  // namespace

}  // namespace skarn
