#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Emitter;

// One emitter. Play, Stop, Clear and IsPlaying also reach the effects below its node.
// A particle's path is a closed formula of its age, so an effect that is not drawn costs next to nothing.
class ParticleEffect : public Drawable {
 public:
  ParticleEffect();

  float Duration = 1;  // of the emission, in seconds
  bool Loop = false;
  bool PlayOnEnable = true;
  bool RealTime = false;
  float SimulationSpeed = 1;
  Rgba StartColorMin, StartColorMax;  // each particle lies between them; content may write StartColor for both

  void Play();  // starts over unless it is still emitting
  void Stop();  // ends the emission; what is out lives on
  void Clear();
  void Emit(int count);
  void SetStartColor(Rgba color) { StartColorMin = StartColorMax = color; }

  bool IsPlaying() const;  // emitting, or particles are alive
  float MaxLifetime() const;

  static void Seed(std::uint64_t seed);  // of the effects made from now on
  static RandomStream& Seeds();          // whence each new effect takes its seed
  static void StepAll();                 // the engine's step

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    double born;
    float lifetime;
    std::uint64_t seed;
    Vec2 origin;  // in the world, for an emitter that leaves its particles behind
  };
  struct EmitterField {
    std::shared_ptr<const Emitter> settings;
    void Load(const class Value& value);
  };

  template <class Visit>
  void ForTree(const Node& node, Visit visit) const;
  void Begin();
  void Advance(float seconds);
  void Spawn(int count, double born);

  EmitterField emitter;
  std::vector<Particle> particles;
  RandomStream chance;
  double clock = 0, cycleStart = 0, nextDrip = 0, lastDeath = 0;
  int nextBurst = 0, slot = -1;
  bool emitting = false;
};

}  // namespace engine
