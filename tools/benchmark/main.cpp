// Times the engine alone on a crowd the size of the game's busiest scene, with no window. The copies lose the game's
// components, so there are no contacts, routines, frame callbacks or animation listeners: it is not a measure of the
// game's step, which costs several times more. The real busiest scene is timed by the playtest:
//   printf 'enter\nwait 300\n' | build/release/playtest --fps 60 --save tests/scenarios/saves/busiest.json -

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Node.h"
#include "engine/system/Application.h"

namespace {

using namespace engine;

constexpr int kRigs = 60, kActors = 120, kEffects = 30, kPooled = 400;
// At 60 frames a second this is 10 seconds of warm-up and 100 seconds measured.
constexpr int kWarmUpFrames = 600, kFrames = 6000;
constexpr float kFrame = 1.0f / 60;

// Counted by the operator new below, for the whole program.
long allocations = 0;

// Shifts its node sideways by at most a sixtieth of a unit a frame, so that the actors' positions
// keep changing.
class Stroller : public Component {
  void OnFrame() override { Owner().Translate({Random::Range(-kFrame, kFrame), 0, 0}); }
};

// Only the engine is measured, so the copy loses the game's components.
Node& PlaceCopy(const Node& original, float scale) {
  Node& copy = original.Clone();
  for (Component* component : copy.GetAllInChildren<Component>(Search::All)) {
    const bool ofTheEngine = dynamic_cast<Drawable*>(component) || dynamic_cast<Animator*>(component) ||
                             dynamic_cast<SortingGroup*>(component);
    if (!ofTheEngine) component->DestroyComponent();
  }
  copy.SetPosition({Random::Range(-15.0f, 15.0f), Random::Range(-28.0f, 24.0f), 0});
  copy.SetLocalScale(scale);
  return copy;
}

// Takes the first match in the order that Names gives, and fails if there is none.
const Node& FirstTemplate(std::string_view prefix) {
  for (const std::string& name : Templates::Names()) {
    if (name.starts_with(prefix)) return Templates::Get(name);
  }
  Fail(fmt::format("no template starts with {}", prefix));
}

void BuildCrowd(Engine& engine) {
  Node& eye = Node::Create("Camera");
  eye.SetPosition({0, 0, -10});
  // Sees from -30 to 30 in height, which covers the -28 to 24 over which PlaceCopy scatters the
  // copies.
  eye.Add<Camera>().HalfHeight = 30;

  for (int i = 0; i < kRigs; ++i) {
    // Pairs of names, ten apart: i = 0 and 1 give 1000010 and 1000011, i = 2 gives 1000020, and i
    // = 59 gives 1000301. No rig is used twice.
    Node& beast = PlaceCopy(Templates::Get(fmt::format("Beast_{}", 1000010 + i / 2 * 10 + i % 2)), 7);
    beast.Require<Animator>().SetBool("IsMove", true);
  }
  for (int i = 0; i < kActors; ++i) PlaceCopy(FirstTemplate("Troop_"), 5).Add<Stroller>();
  std::vector<Node*> effects;
  while (effects.size() < kEffects + kPooled) effects.push_back(&PlaceCopy(Templates::Get("UnionNormalFX"), 1));
  engine.Step(0);
  for (int i = 0; i < kEffects + kPooled; ++i) {
    // Looping keeps the effects from running out during the measured frames.
    for (ParticleEffect* effect : effects[i]->GetAllInChildren<ParticleEffect>()) effect->Loop = true;
    effects[i]->SetLayerOfTree(0);
    // The first kEffects stay active. The others remain in the scene switched off, so the cost of
    // carrying idle objects is part of the measure.
    effects[i]->SetActive(i < kEffects);
    effects[i]->Require<ParticleEffect>().Play();
  }
}

template <class Work>
double MillisecondsEach(int count, Work work) {
  // A steady clock is not moved by changes to the system time. The result is the mean of a call,
  // so count must be above zero.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

}  // namespace

// Replaces the global operator new. The standard array and nothrow forms call it by default, so
// they are counted too.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must give it back with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main() {
  Engine engine({.ResourceFolder = DefaultResourceFolder()});
  BuildCrowd(engine);
  const auto step = [&] { engine.Step(kFrame); };
  // The time of the warm-up is thrown away; first-time work and growing containers would otherwise
  // blur the figures.
  MillisecondsEach(kWarmUpFrames, step);

  // Read right around the measured steps, so that building the crowd and warming up are not
  // counted.
  const long before = allocations;
  const double stepTime = MillisecondsEach(kFrames, step);
  const long allocated = allocations - before;

  Renderer renderer;
  // Each round takes a step and then composes, so this time includes the step; the draw list alone
  // costs the difference.
  const double drawnTime = MillisecondsEach(kWarmUpFrames, [&] {
    step();
    renderer.Compose(kScreenSize);
  });
  fmt::print(
      "The engine alone, without the game's components (no contacts, routines, frame callbacks or animation\n"
      "listeners), so not the game's step: see docs/balance.md for the real busiest scene.\n");
  fmt::print("{} rigs, {} actors, {} effects, {} pooled objects\n", kRigs, kActors, kEffects, kPooled);
  fmt::print("an engine step with no window: {:.4f} ms, {} allocations in {} frames\n", stepTime, allocated, kFrames);
  fmt::print("with its draw list: {:.3f} ms, {} draw calls\n", drawnTime, renderer.CountDrawCalls());
  // An error the engine has counted makes the run fail, even though the figures were printed.
  return Errors::Count() == 0 ? 0 : 1;
}
