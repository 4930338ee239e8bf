/*
 * Keeps each effect's clock, its emission schedule and its list of particles, and leaves their
 * motion to Emitter::At, which runs only in Draw. Begin and Emit put an effect on the playing
 * roster, StepAll advances those on it, and Advance takes one off again once it has stopped
 * emitting and its last particle has died. Spawn stores a birth time, a lifetime and a seed, from
 * which the rest follows at any later moment.
 */
#include "engine/particles/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/particles/Emitter.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Spawn drops births beyond this many in one effect's list.
constexpr std::size_t kMostParticles = 600;
// A speed divided by a pause's time scale is huge for the one frame after the pause.
constexpr float kLongestAdvance = 1;

Roster<ParticleEffect> playing;
RandomStream seeds;

}  // namespace

REGISTER_COMPONENT(ParticleEffect);

ParticleEffect::ParticleEffect() : chance(seeds.Next()) {
  // Shared by effects that have loaded no emitter, so that settings can be read without a null
  // check. With no rate and no bursts it emits nothing, and its life of 0 makes Draw skip whatever
  // Emit adds.
  static const auto kNothing = std::make_shared<const Emitter>(Emitter{.Life = {}});
  emitter.settings = kNothing;
}

void ParticleEffect::EmitterField::Load(const Value& value) {
  auto loaded = std::make_shared<Emitter>();
  LoadFields(Fields::Of(*loaded), value, nullptr);
  settings = std::move(loaded);
}

void ParticleEffect::Declare(Fields& fields) {
  Drawable::Declare(fields);
  FIELDS(Duration, Loop, PlayOnEnable, RealTime, SimulationSpeed, StartColorMin, StartColorMax);
  fields("StartColor", StartColorMin);
  fields("StartColor", StartColorMax);
  fields("Emitter", emitter);
}

// The starting node is visited even when inactive, while an inactive child is passed over with all
// that lies below it.
template <class Visit>
void ParticleEffect::ForTree(const Node& node, Visit visit) const {
  if (ParticleEffect* effect = node.Get<ParticleEffect>()) visit(*effect);
  for (const Node* child : node.Children()) {
    if (child->ActiveSelf()) ForTree(*child, visit);
  }
}

void ParticleEffect::OnEnable() {
  if (PlayOnEnable) Begin();
}

void ParticleEffect::OnDisable() {
  emitting = false;
  particles.clear();
  // IsPlaying and Advance read lastDeath instead of searching the list, so it has to be pulled
  // back whenever the particles are cleared.
  lastDeath = clock;
  playing.Leave(slot);
}

void ParticleEffect::Play() {
  ForTree(Owner(), [](ParticleEffect& effect) { effect.Begin(); });
}

void ParticleEffect::Stop() {
  ForTree(Owner(), [](ParticleEffect& effect) { effect.emitting = false; });
}

void ParticleEffect::Clear() {
  ForTree(Owner(), [](ParticleEffect& effect) {
    effect.particles.clear();
    effect.lastDeath = effect.clock;
  });
}

void ParticleEffect::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  Spawn(count, clock);
  // Needs no emission under way: on the roster the clock moves, and Advance takes the effect off
  // once these have died.
  playing.Join(*this, slot);
}

bool ParticleEffect::IsPlaying() const {
  bool any = false;
  ForTree(Owner(), [&any](const ParticleEffect& effect) { any |= effect.emitting || effect.lastDeath > effect.clock; });
  return any;
}

float ParticleEffect::MaxLifetime() const { return emitter.settings->Life.High; }
void ParticleEffect::Begin() {
  if (emitting || !IsActiveAndEnabled()) return;
  const Emitter& settings = *emitter.settings;
  emitting = true;
  // Prewarm puts the start in the past, and the next Advance catches up with births that are
  // already aged. At clock 10 with no delay and a longest life of 3, the cycle starts at 7.
  nextDrip = cycleStart = clock + settings.Delay - (settings.Prewarm ? MaxLifetime() : 0);
  nextBurst = 0;
  playing.Join(*this, slot);
}

void ParticleEffect::Seed(std::uint64_t seed) { seeds = RandomStream(seed); }
RandomStream& ParticleEffect::Seeds() { return seeds; }

void ParticleEffect::StepAll() {
  playing.ForEach([](ParticleEffect& effect) {
    const float seconds = (effect.RealTime ? Time::RealDelta() : Time::Delta()) * effect.SimulationSpeed;
    // The lower limit keeps a negative SimulationSpeed from turning the clock back.
    effect.Advance(Clamp(seconds, 0.0f, kLongestAdvance));
  });
}

void ParticleEffect::Advance(float seconds) {
  const Emitter& settings = *emitter.settings;
  clock += seconds;
  // Each turn handles one cycle, as a frame may span several. With Loop, Duration 0.5 and the
  // clock going from 0 to 1, the cycles ending at 0.5 and 1 are finished and the one starting at 1
  // is begun.
  while (emitting) {
    const auto& bursts = settings.Bursts.Items;
    for (; nextBurst < std::ssize(bursts) && cycleStart + bursts[nextBurst].first <= clock; ++nextBurst) {
      Spawn(bursts[nextBurst].second, cycleStart + bursts[nextBurst].first);
    }
    const double cycleEnd = cycleStart + Duration;
    // Each drip is born at its own time rather than the frame's, so the spacing doesn't depend on
    // the frame rate. A new cycle leaves nextDrip alone, which carries the rhythm across.
    for (; settings.Rate > 0 && nextDrip <= std::min(clock, cycleEnd); nextDrip += 1 / settings.Rate)
      Spawn(1, nextDrip);
    if (clock < cycleEnd) break;
    // A loop of no length would never get past the clock, and this would not end.
    emitting = Loop && Duration > 0;
    cycleStart = cycleEnd;
    nextBurst = 0;
  }
  if (emitting || lastDeath > clock) return;
  particles.clear();
  playing.Leave(slot);
}

void ParticleEffect::Spawn(int count, double born) {
  const Emitter& settings = *emitter.settings;
  // The dead are swept out only to make room, which keeps a frame's cost independent of their number.
  if (particles.size() + count > particles.capacity()) {
    // Keeps the order of spawning, by which LocalBounds takes the front particle for the oldest.
    std::erase_if(particles, [this](const Particle& particle) { return particle.born + particle.lifetime <= clock; });
  }
  const Vec2 origin = settings.WorldSpace ? Vec2(Owner().Position()) : Vec2();
  for (int i = 0; i < count && particles.size() < kMostParticles; ++i) {
    const float lifetime = settings.Life.Draw(chance);
    particles.push_back({born, lifetime, chance.Next(), origin});
    lastDeath = std::max(lastDeath, born + lifetime);
  }
}

Rect ParticleEffect::LocalBounds() const {
  Rect reach = emitter.settings->Reach();
  if (!emitter.settings->WorldSpace || particles.empty()) return reach;
  // Particles in world space stay about the place where they were born, so the reach is laid a
  // second time around the front particle's origin, brought into the node's space.
  const Vec2 oldest = Owner().WorldTransform().Inverse().Apply(particles.front().origin);
  return reach.Including({reach.Min + oldest, reach.Max + oldest});
}

void ParticleEffect::Draw(DrawList& list, const Affine& world) {
  const Emitter& settings = *emitter.settings;
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(clock - particle.born);
    if (age >= particle.lifetime) continue;
    const Emitter::Sample sample = settings.At(particle.seed, age, particle.lifetime);
    Affine space = world;
    // Only the origin is replaced; the node's present turn and scale still apply.
    if (settings.WorldSpace) space.Origin = {particle.origin, world.Origin.z};
    // A particle turns and grows about its picture's pivot.
    const Rect picture = sample.Picture ? sample.Picture.Bounds() : Rect::Around({}, Vec2(1));
    // Size is in units, so it is divided by the picture's own: a picture 2 wide drawn at Size 1 is
    // scaled by 0.5.
    const Affine placement = Affine::From({sample.Position, 0}, sample.Rotation, {sample.Size / picture.Size(), 1});
    list.Add(sample.Picture, picture, space * placement,
             Color * Lerp(StartColorMin, StartColorMax, sample.Shade) * sample.Color, Material);
  }
}

}  // namespace engine
