/*
 * Tests the pawn's state machine, sprite tinting and animation callbacks, along with range layout,
 * gauge scale and the errors of a bake. The state tests share one log, to which each state adds +
 * on entry, = while running and - on exit. A single string comparison therefore proves which hooks
 * ran and in what order. The callback and bake tests build their content from text written in the
 * test itself.
 */
#include "actors/pawn/Pawn.h"

#include "actors/beasts/BattleBeastScaler.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteView.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "projectiles/RangeCreator.h"
#include "support/ContentTest.h"

namespace skarn {

namespace {

using enum ePawnState;

// Keeps a reference to the log and not a copy, so the string has to outlive the state.
class LoggedState : public FSMState {
 public:
  LoggedState(std::string& log, std::string name, Action onEnter = {})
      : log(log), name(std::move(name)), onEnter(std::move(onEnter)) {}

  void Enter() override {
    log += "+" + name;
    // Runs after the entry is logged, so a switch made inside it shows up behind this state's own
    // name.
    Call(onEnter);
  }
  void Doing() override { log += "=" + name; }
  void Exit() override { log += "-" + name; }

 private:
  std::string& log;
  std::string name;
  Action onEnter;
};

class PawnTest : public ContentTest {
 protected:
  Pawn& MakePawn() {
    auto& pawn = Node::Create("Pawn").Add<Pawn>();
    pawn.StateList.Add<LoggedState>(Battle_Idle, log, "idle");
    pawn.StateList.Add<LoggedState>(Battle_Move, log, "move");
    pawn.StateList.Add<LoggedState>(Battle_Death, log, "death");
    // Switches again from within its own Enter, which makes the outer change still unfinished when
    // the inner one runs.
    pawn.StateList.Add<LoggedState>(Battle_Skill, log, "skill", [&pawn] { pawn.SetCurrentState(Battle_Move); });
    // Enters the state, so every log begins with +idle.
    pawn.InitializeState(Battle_Idle);
    return pawn;
  }

  std::string log;
};

TEST_F(PawnTest, AnEnterThatSwitchesLeavesTheInnerStateRunning) {
  Pawn& pawn = MakePawn();
  std::vector<ePawnState> said;
  pawn.OnChangeState().Subscribe([&](ePawnState state) { said.push_back(state); });
  pawn.SetCurrentState(Battle_Skill);
  Step();
  pawn.SetCurrentState(Battle_Move);
  // Skill is entered and left before its own switch returns, so the step runs move alone. The
  // final -move+move shows that asking for the current state enters it anew.
  EXPECT_EQ(log, "+idle-idle+skill-skill+move=move-move+move");
  // Listeners hear the state the pawn is in when they are told. The switch to skill is thus
  // reported as move, and skill is never heard of.
  EXPECT_EQ(said, std::vector(3, Battle_Move));
}

TEST_F(PawnTest, TheDeadStayDeadUnlessForced) {
  Pawn& pawn = MakePawn();
  pawn.SetCurrentState(Battle_Death);
  pawn.SetCurrentState(Battle_Move);
  EXPECT_EQ(log, "+idle-idle+death");
  // The second argument forces the switch, which is the way out of death shown here.
  pawn.SetCurrentState(Battle_Move, true);
  EXPECT_EQ(pawn.CurrentState(), Battle_Move);
}

TEST_F(PawnTest, AMissingOrRepeatedStateFails) {
  Pawn& pawn = MakePawn();
  EXPECT_THROW(pawn.SetCurrentState(Battle_Escape), std::runtime_error);
  // Adding a state under a key already taken throws instead of replacing the first one.
  EXPECT_THROW(pawn.StateList.Add<FSMState>(Battle_Idle), std::runtime_error);
}

TEST_F(PawnTest, TintsEverySpriteBelowItOnceAndCancelsItsSubscriptionsWhenDestroyed) {
  Pawn& pawn = MakePawn();
  auto& own = pawn.Owner().Add<SpriteView>();
  auto& hidden = Node::Create("Part", &pawn.Owner()).Add<SpriteView>();
  hidden.Owner().SetActive(false);
  pawn.FindSpriteRenders(pawn.Owner());
  // The second search must not list a sprite twice.
  pawn.FindSpriteRenders(pawn.Owner());
  pawn.SetSpriteColor(Rgba::White());
  // Only the child is listed: being inactive does not exclude it, while the pawn's own sprite is
  // left out and stays untinted.
  EXPECT_EQ(pawn.SpriteRenderers().size(), 1u);
  EXPECT_EQ(hidden.Material.IlluminCol, Rgba::White());
  EXPECT_EQ(own.Material.IlluminCol, Rgba::Clear());

  int cancelled = 0;
  pawn.RegistSubscribeCanceler([&] { ++cancelled; });
  pawn.Owner().Destroy();
  // Lets the destruction take effect, and with it the cancelling.
  Step();
  EXPECT_EQ(cancelled, 1);
}

// Sits on the parent of the animated node and counts the messages that reach it from below.
struct HitCounter : Component {
  void Declare(Fields& fields) override {
    fields.On("HitTarget", [this] { ++Hits; });
  }
  int Hits = 0;
};

TEST_F(PawnTest, StateCallbacksReportOnceAVisit) {
  const auto errors = Bake(R"(
Swinger:
  Animator: {Machine: swinger}
  Attack1StateBehaviour: {States: [Swing], attackCurve: {0: 0, 0.5: 1}}
  AniStateBehaviour: {States: [Swing], StateType: Battle_Attack}
)",
                           R"(
clips: {swing: {length: 1}}
machines:
  swinger:
    parameters: {Go: trigger}
    states: {Rest: {to: {Swing: Go}}, Swing: {clip: swing, next: Rest}}
)");
  ASSERT_EQ(errors, std::vector<std::string>{});
  auto& counter = Node::Create("Parent").Add<HitCounter>();
  Node& swinger = Templates::Get("Swinger").Clone(&counter.Owner());
  std::vector<ePawnState> finished;
  swinger.Add<Pawn>().OnFinishAnimeState().Subscribe([&](ePawnState state) { finished.push_back(state); });
  // The second visit shows that the once-a-visit mark is reset when the state is entered again.
  for (int visit = 1; visit <= 2; ++visit) {
    swinger.Require<Animator>().SetTrigger("Go");
    // At 0.2 the clip has not yet struck, as its curve reaches 1 at 0.5. The longer run then
    // covers both the hit and the end of the clip.
    Run(0.2f);
    EXPECT_EQ(counter.Hits, visit - 1);
    Run(1);
    EXPECT_EQ(counter.Hits, visit);
  }
  EXPECT_EQ(finished, std::vector(2, Battle_Attack));
}

TEST_F(PawnTest, TheBakeRefusesActorsThatCouldNotPlay) {
  for (const char* body : {"{TroopPredefinedData: {}}", "{Prob: {}}", "{PivotMarker: {}}", "{BeastAnimationEvent: {}}",
                           "{ProjectilePlayer: {}}", "{WreckSpawnZones: {}}", "{SpawnTemplateElements: {}}"}) {
    const auto errors = Bake(std::string("Broken: ") + body);
    ASSERT_FALSE(errors.empty()) << body;
    // An unknown component name would also give an error, so this makes sure the refusal concerns
    // what the component lacks.
    EXPECT_EQ(errors[0].find("unknown"), std::string::npos) << errors[0];
  }
}

TEST(RangeCreatorTest, LaysTheRangeOnTheNamedSide) {
  const auto ends = [](RangeXInfo range) { return std::pair(range.StartX, range.EndX); };
  EXPECT_EQ(ends(RangeCreator::GetRangeX(eRangePivot::Left, 10, 30)), std::pair(-20.0f, 10.0f));
  // Half of 30 on either side of 10 gives -5 to 25; the margins 1 and 2 then widen it to -6 and
  // 27.
  EXPECT_EQ(ends(RangeCreator::GetRangeX(eRangePivot::Center, 10, 30, {1, 2})), std::pair(-6.0f, 27.0f));
  EXPECT_EQ(ends(RangeCreator::GetRangeX(eRangePivot::Right, 10, 30)), std::pair(10.0f, 40.0f));
  // A length of -4 must not be read as the range from 6 to 10, which would contain 8.
  EXPECT_FALSE(RangeCreator::GetRangeX(eRangePivot::Right, 10, -4).Contains(8));
}

TEST(BattleBeastScalerTest, EveryGaugeHasTheSameSizeInTheWorld) {
  for (const auto& [id, scale] :
       {std::pair(1000011, 11.5f), {1000120, 9}, {1000121, 9.9f}, {1000151, 8.4f}, {1000020, 10}}) {
    EXPECT_FLOAT_EQ(BattleBeastScaler::FindBeastScale(id).x, scale);
    // The gauge scale undoes the beast's own: at scale 9 it is 1.5 / 9, about 0.167.
    EXPECT_FLOAT_EQ(BattleBeastScaler::FindBeastGaugeScale(id).x * scale, 1.5f);
  }
}

}  // namespace

}  // namespace skarn
