/*
 * Runs small actors through animation state machines and particle effects, frame by frame, and
 * checks what happens and when. The fixture bakes templates and machines from text, then clones an
 * actor for the test. Tests set parameters or call Play, step the engine, and read what listener
 * components wrote down: clip events arrive as Say messages, state changes as enter and exit
 * calls.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

// Heard mixes the words of clip events with a | for an exit, so one string shows their order. The
// Actor template lists only Hit, so leaving Walk writes no |, while the words of Walk's clip still
// arrive. The hooks run after the text is added.
struct Ear : StateCallback {
  std::string Heard;
  Action OnExit, OnHeard;

  void Declare(Fields& fields) override {
    StateCallback::Declare(fields);
    fields.On("Say", [this](std::string_view word) {
      Heard += word;
      Call(OnHeard);
    });
  }
  void OnStateExit(Animator&) override {
    Heard += '|';
    Call(OnExit);
  }
};
REGISTER_COMPONENT(Ear);

// Writes its mark and > on entering one of its states, < on leaving it.
struct Diary : StateCallback {
  // Shared by both diary types, so that the order between two listeners shows in one string. It
  // outlives a test and must be cleared before use.
  static inline std::string Log;
  std::string Mark;

  void Declare(Fields& fields) override {
    StateCallback::Declare(fields);
    FIELDS(Mark);
    fields.On("Say", [](std::string_view) {});  // the walk's footsteps
  }
  void OnStateEnter(Animator&) override { Log += Mark + "> "; }
  void OnStateExit(Animator&) override { Log += Mark + "< "; }
};
struct OtherDiary : Diary {};
REGISTER_COMPONENT(Diary);
REGISTER_COMPONENT(OtherDiary);

class Animation : public ContentTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Bake(R"(
Actor:
  Animator: {Machine: actor}
  Ear: {States: [Hit]}
  children: {arm: {at: [1, 2]}}
Listened:
  Animator: {Machine: actor}
  Diary: {States: [Walk, Walk], Mark: W}
  OtherDiary: {States: [Hit, Walk], Mark: B}
Watcher:
  Animator: {Machine: watcher}
Puff:
  ParticleEffect: {Duration: 0.5, Emitter: {Rate: 20, Life: 1}}
  children: {Late: {ParticleEffect: {Duration: 0.1, Emitter: {Delay: 1, Bursts: {0: 3}, Life: 1}}}}
Spark:
  ParticleEffect: {Duration: 0, Emitter: {Bursts: {0: 1}, Life: [1, 9]}}
)",
                   R"(
clips:
  walk: {length: 0.2, loop: true, events: {0: Say a, 0.1: Say b}}
  hit: {length: 0.4, tracks: {arm: {x: {0: 0, 0.4: 4 linear}}}, events: {0.3: Say H}}
machines:
  actor:
    parameters: {Move: bool, Hit: trigger}
    states:
      Idle: {to: {Walk: Move}}
      Walk: {clip: walk, to: {Idle: "!Move"}}
      Hit: {clip: hit, blend: 0, next: Idle}
    any: {Hit: Hit}
  # The first layer waits for the trigger to go, which the second consumes later in the same step.
  watcher:
    parameters: {Poke: trigger}
    layers:
      Eyes: {states: {Open: {to: {Shut: "!Poke"}}, Shut: {}}}
      Body: {states: {Rest: {}, Jump: {next: Rest}}, any: {Jump: Poke}}
)"),
              std::vector<std::string>());
    actor = &Templates::Get("Actor").Clone();
    animator = actor->Get<Animator>();
    ear = actor->Get<Ear>();
  }

  Node* actor = nullptr;
  Animator* animator = nullptr;
  Ear* ear = nullptr;
};

TEST_F(Animation, EventsFireOncePerPassAndInOrderAtAnySpeed) {
  for (const float speed : {1.0f, 2.9f, 29.0f}) {
    ear->Heard.clear();
    animator->Speed = speed;
    animator->SetBool("Move", true);
    animator->Play("Walk");
    Step(61);
    std::string expected;
    // Events lie 0.1 s apart over a loop of 0.2 s, so word i is due at i * 0.1: 0.35 s of clip
    // time gives abab. Play must restart Walk even when it is current, since expected begins with
    // a at each speed.
    for (int i = 0; i * 0.1 <= 61.0 * kFrame * speed; ++i) expected += "ab"[i % 2];
    EXPECT_EQ(ear->Heard, expected) << speed;
  }
}

TEST_F(Animation, TheSpeedOfAPauseNeitherLoopsPerCycleNorSkipsAnAttack) {
  animator->Speed = 1e10f;
  animator->SetBool("Move", true);
  Step(3);
  EXPECT_LT(ear->Heard.size(), 300u);
  ear->Heard.clear();
  animator->SetTrigger("Hit");
  Step();
  // One step runs past the whole clip, yet its event at 0.3 s still fires before the exit. Move is
  // still set, but no word of Walk may follow within that step.
  EXPECT_EQ(ear->Heard, "H|");
}

TEST_F(Animation, ExitFiresOnInterruptionMaySetTriggersAndIsSilentOnDeactivation) {
  animator->SetTrigger("Hit");
  Step(3);
  // Clears itself first, so that it sets the trigger only once. The new hit says H at 0.3 s and is
  // still short of its end at 0.4 s when Run stops.
  ear->OnExit = [this] {
    ear->OnExit = nullptr;
    animator->SetTrigger("Hit");
  };
  animator->Play("Idle");
  Run(0.35f);
  EXPECT_EQ(ear->Heard, "|H");
  // Switching off in the middle of the hit writes no |, and switching on starts over in Idle; a
  // resumed hit would have ended within the second and added one.
  actor->SetActive(false);
  actor->SetActive(true);
  Run(1);
  EXPECT_EQ(ear->Heard, "|H");
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

// Each listener hears of its own states only, once however often it names them, in the order of the components.
TEST_F(Animation, ListenersHearOfTheirStatesInTheirOrder) {
  Node& listened = Templates::Get("Listened").Clone();
  Animator& machine = listened.Require<Animator>();
  const auto logAfter = [](auto&& act) {
    Diary::Log.clear();
    act();
    return Diary::Log;
  };
  EXPECT_EQ(logAfter([&] { Step(3); }), "");
  EXPECT_EQ(logAfter([&] {
              machine.SetBool("Move", true);
              Step(3);
            }),
            "W> B> ");
  // Both diaries leave Walk in component order, but only OtherDiary watches Hit, so only B enters.
  EXPECT_EQ(logAfter([&] {
              machine.SetTrigger("Hit");
              Step();
            }),
            "W< B< B> ");
  EXPECT_EQ(logAfter([&] {
              machine.SetBool("Move", false);
              Run(0.5f);
            }),
            "B< ");
  listened.Require<Diary>().DestroyComponent();
  Step();
  EXPECT_EQ(logAfter([&] {
              machine.SetBool("Move", true);
              Step(3);
            }),
            "B> ")
      << "a listener that is gone is skipped";
}

// A layer tests its transitions again only once a value or its state has changed, so every change must count: one
// made between steps, one made by an event after the layer's test in that step, a trigger consumed by a later layer,
// and a state entered at the end of the one before.
TEST_F(Animation, ATransitionIsTestedAgainOnceAValueChanges) {
  Step(3);
  animator->SetBool("Move", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "Walk");
  ear->OnHeard = [this] {
    if (ear->Heard.ends_with('b')) animator->SetBool("Move", false);
  };
  Run(0.1f);
  ASSERT_TRUE(ear->Heard.ends_with('b'));
  Step();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // Left in place, it would clear Move at Walk's next b, about 0.5 s into the run: 0.4 s of hit,
  // then 0.1 s of walking.
  ear->OnHeard = nullptr;
  animator->SetBool("Move", true);
  animator->SetTrigger("Hit");
  Run(0.6f);
  EXPECT_EQ(animator->CurrentState(), "Walk") << "the state after the hit tests its own transitions";

  Animator& watcher = Templates::Get("Watcher").Clone().Require<Animator>();
  // Set before the first step, or Eyes would find no Poke and shut at once.
  watcher.SetTrigger("Poke");
  Step();
  EXPECT_EQ(watcher.CurrentState(0), "Open");
  EXPECT_FALSE(watcher.GetBool("Poke"));
  Step();
  EXPECT_EQ(watcher.CurrentState(0), "Shut");
}

TEST_F(Animation, APoseIsCurrentWhenReadAndACloneStartsFromRest) {
  animator->SetTrigger("Hit");
  Run(0.2f);
  // The track is added to the rest position: halfway to 4 gives 2, and 1 + 2 = 3. Reading it again
  // after the clone shows that cloning leaves the original's pose alone.
  EXPECT_NEAR(actor->FindChild("arm")->Position().x, 3, 1e-3);
  EXPECT_EQ(actor->Clone().FindChild("arm")->Position(), Vec3(1, 2, 0));
  EXPECT_NEAR(actor->FindChild("arm")->Position().x, 3, 1e-3);
  Run(1);
  EXPECT_EQ(actor->FindChild("arm")->Position(), Vec3(1, 2, 0));
}

TEST_F(Animation, AnEffectPlaysUntilTheLastParticleOfItsChildrenIsGone) {
  const ParticleEffect& effect = Templates::Get("Puff").Clone().Require<ParticleEffect>();
  // The parent's last particles are gone by 0.5 + 1 = 1.5 s. The child's burst waits for its delay
  // of 1 s and lives 1 s, so the whole effect ends near 2 s.
  Run(1.9f);
  EXPECT_TRUE(effect.IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(effect.IsPlaying());
}

// Shots wait for their effects, so a particle's life is part of the game that a seed gives.
TEST_F(Animation, AnEffectLastsAsLongInEveryRunOfOneSeed) {
  const auto framesPlayed = [this] {
    // Restarting before the clone is made lets both runs draw the life, between 1 and 9 s, from
    // the same point of the random sequence.
    Restart();
    const ParticleEffect& effect = Templates::Get("Spark").Clone().Require<ParticleEffect>();
    int frames = 0;
    for (; effect.IsPlaying(); ++frames) Step();
    return frames;
  };
  const int first = framesPlayed();
  EXPECT_GE(first, 60);
  EXPECT_EQ(framesPlayed(), first);
}

}  // namespace
}  // namespace engine
