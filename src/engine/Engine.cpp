/*
 * Sets up and tears down engine-wide static state and fixes the order of work within a frame.
 * `Step` runs game code first, then animation, particles and contacts, then late frames, canvases
 * and layout, and leaves destruction to the end.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Machine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

Engine::Engine(const EngineOptions& options) {
  Errors::Reset();
  Time::Reset();
  if (options.SimulatedUtc) Time::SimulateUtc(*options.SimulatedUtc);
  Random::Seed(options.Seed);
  ParticleEffect::Seed(options.Seed);
  Resources::SetFolder(options.ResourceFolder);
  if (!options.DataFolder.empty()) DataFolder::Open(options.DataFolder);
  Device::SetLocale(options.Locale);
  Device::SetNetworkReachable(true);
  Ambient::Light = Rgba::White();
}

Engine::~Engine() {
  Scheduler::Clear();
  World::Clear();
  Scheduler::Clear();  // whatever the destruction callbacks started
  Templates::Reset();
  Scenes::Reset();
  // Animators point into the machines freed here, so the world has to be cleared first.
  Machine::ForgetAll();
  Input::Reset();
  Application::Reset();
  // Last, so listeners can still hear of errors raised during the teardown.
  Errors::OnError().Clear();
}

void Engine::Step(float realSeconds) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  World::RunStarts();
  World::RunFrames();
  Scheduler::Step();
  // After the frames and routines, so a parameter they set can act in the same frame.
  Animator::StepAll();
  ParticleEffect::StepAll();
  Collider::FindContacts();
  World::RunLateFrames();
  Canvas::FitAll();
  Layout::ArrangeAll();
  World::RunDestruction();
}

}  // namespace engine
