/*
 * Drives nodes, components, routines and scenes through simulated frames and checks what happened
 * and in what order. Probe appends one letter per callback to the shared journal, so a string such
 * as "cesffde" is a whole lifecycle in order. Expected strings cover what was logged since the
 * last Take(), which empties the journal as it reads. Routines log there too, or count through
 * pointers to a test's locals, which must outlive them.
 */
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "support/ContentTest.h"

namespace engine {
namespace {

std::string journal;

// Inside, Outside and Friends let a clone show which references are redirected into the copied
// tree.
struct Probe : Component {
  Ref<Node> Inside, Outside;
  std::vector<Ref<Probe>> Friends;
  bool HidesItself = false;
  Signal<> OnPoke;

  void Declare(Fields& fields) override { FIELDS(Inside, Outside, Friends, HidesItself); }
  void OnCreate() override {
    journal += 'c';
    // Runs inside creation, so the node is already inactive when enabling would follow: the
    // journal gets 'c' but no 'e'.
    if (HidesItself) Owner().SetActive(false);
  }
  void OnEnable() override { journal += 'e'; }
  void OnStart() override { journal += 's'; }
  void OnFrame() override { journal += 'f'; }
  void OnDisable() override { journal += 'd'; }
  void OnDestroy() override { journal += 'x'; }
};

class Scene : public EngineTest {
 protected:
  // The journal is global and outlives a test, so letters left by an earlier one must go first.
  Scene() { journal.clear(); }
  static std::string Take() { return std::exchange(journal, {}); }
};

TEST_F(Scene, CallbacksFollowAncestorsAndDestructionWaitsForTheFrameEnd) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  const Ref<Probe> probe = &Node::Create("child", &parent).Add<Probe>();
  EXPECT_EQ(Take(), "");
  parent.SetActive(true);
  Step(2);
  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  // Creation waited for the parent to be active. The two frames give "sff" and hiding gives 'd';
  // the frame spent hidden adds nothing, and showing again enables without a second 'c' or 's'.
  EXPECT_EQ(Take(), "cesffde");

  probe->Owner().Destroy();
  EXPECT_EQ(parent.Children().size(), 1u);
  Step();
  // The doomed node still gets its frame, then is disabled and destroyed at the end of it.
  EXPECT_EQ(Take(), "fdx");
  EXPECT_TRUE(parent.Children().empty());
  Node::Create("reuses the lifeline").Add<Probe>();
  // A Probe made after the death must not revive the old reference.
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Owner(), std::runtime_error);
}

TEST(FieldNames, AreSplitAtEachCommaHoweverTheListIsSpaced) {
  // OnPoke is not in the FIELDS list, so four are declared.
  EXPECT_EQ(Fields::Of(*std::make_unique<Probe>()).size(), 4u);
  // The count sizes the returned array, so it has to be a constant: three commas make four names.
  constexpr auto names = detail::SplitNames<detail::CountNames("Inside, Outside,Friends,  HidesItself")>(
      "Inside, Outside,Friends,  HidesItself");
  EXPECT_EQ(names, (std::array<std::string_view, 4>{"Inside", "Outside", "Friends", "HidesItself"}));
  EXPECT_EQ(detail::SplitNames<1>("Alone"), (std::array<std::string_view, 1>{"Alone"}));
}

TEST_F(Scene, AClonedTreeRefersToItselfAndMayHideWhenCreated) {
  Node& outside = Node::Create("outside");
  Node& original = Node::Create("original");
  Probe& probe = original.Add<Probe>();
  probe.Inside = &Node::Create("child", &original);
  probe.Outside = &outside;
  probe.Friends = {&probe.Inside->Add<Probe>()};
  probe.HidesItself = true;
  probe.OnPoke.Add([] {});
  // Drops the callbacks of the two original probes.
  Take();

  Probe& copy = CloneOf(probe);
  // HidesItself was copied before OnCreate ran, so the copy hid itself there, and its child, now
  // under an inactive node, was not created yet.
  EXPECT_EQ(Take(), "c");
  EXPECT_EQ(copy.Inside, copy.Owner().FindChild("child"));
  EXPECT_EQ(copy.Friends[0], copy.Inside->Get<Probe>());
  EXPECT_EQ(copy.Outside, &outside);
  EXPECT_TRUE(copy.OnPoke.Empty());
  copy.Owner().SetActive(true);
  // First the copy's own 'e', then the child's delayed "ce".
  EXPECT_EQ(Take(), "ece");
}

TEST_F(Scene, ReparentingKeepsWorldOrLocalPlacementAndBoxesFollowAtOnce) {
  Node& parent = Node::Create("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale(2);
  Node& child = Node::Create("child");
  child.SetPosition({12, 4, 0});
  child.SetParent(&parent);
  // World placement is kept by default: (12 - 10) / 2 = 1 and 4 / 2 = 2.
  EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(child.WorldScale(), Vec3(1));
  child.SetParent(nullptr, Keep::Local);
  EXPECT_EQ(child.Position(), Vec3(1, 2, 0));

  Node& marker = Node::Create("marker", &parent);
  marker.SetBox({.AnchorMin{0, 1}, .AnchorMax{1, 1}, .AnchoredPosition{0, -1}});
  parent.SetSizeDelta({20, 10});
  EXPECT_EQ(marker.Size().x, 20);
  // The top edge is 10 / 2 = 5 above the parent's middle; less 1, times the scale of 2, gives 8.
  EXPECT_EQ(marker.Position().y, 8);
}

// Shared ancestors are worked out once, yet every placement has the bits of the node's own, at every depth.
TEST_F(Scene, CachedPlacementsRoundAsTheNodesOwn) {
  Node& top = Node::Create("top");
  top.SetLocalPosition({3.3f, -1.7f, 0.4f});
  top.SetLocalRotation(33.3f);
  top.SetLocalScale({1.3f, -0.7f, 1});
  Node& middle = Node::Create("middle", &top);
  middle.SetLocalPosition({0.11f, 7.9f, 2});
  middle.SetLocalRotation(-71.9f);
  middle.SetLocalScale(0.37f);
  std::vector<Node*> nodes{&top, &middle};
  for (int i = 0; i < 4; ++i) {
    // Even leaves hang under top, odd ones under middle, one level deeper.
    Node& leaf = Node::Create("leaf", i % 2 ? &middle : &top);
    leaf.SetLocalPosition({i * 1.37f, -i * 0.29f, 0});
    leaf.SetLocalRotation(i * 17.1f);
    leaf.SetLocalScale({1 + i * 0.13f, 0.9f, 1});
    nodes.push_back(&leaf);
  }
  PlacementCache cache;
  for (const Node* node : nodes) {
    const Affine cached = cache.WorldTransform(*node), own = node->WorldTransform();
    EXPECT_EQ(cached.AxisX, own.AxisX) << node->Path();
    EXPECT_EQ(cached.AxisY, own.AxisY) << node->Path();
    EXPECT_EQ(cached.Origin, own.Origin) << node->Path();
    EXPECT_EQ(cached.DepthScale, own.DepthScale) << node->Path();
    EXPECT_EQ(cache.WorldScale(*node), node->WorldScale()) << node->Path();
  }
}

Routine Count(int* steps) {
  while (true) {
    ++*steps;
    co_await Wait(0);
  }
}

TEST_F(Scene, RoutinesEndForGoodOnDeactivationWhileDelayedCallsGoOn) {
  Probe& probe = Node::Create("node").Add<Probe>();
  int steps = 0, calls = 0;
  probe.StartRoutine(Count(&steps));
  probe.CallLater(0.1f, [&] { ++calls; });
  probe.CallLater(1, [&] { ++calls; });
  // The body runs up to its first wait within StartRoutine.
  EXPECT_EQ(steps, 1);
  Step();
  probe.Owner().SetActive(false);
  // On an inactive node the body never runs, so steps stays at 2 to the end.
  EXPECT_FALSE(probe.StartRoutine(Count(&steps)).IsRunning());
  Run(0.2f);
  probe.Owner().SetActive(true);
  // The node dies long before the one-second call is due, and that call dies with it.
  probe.Owner().Destroy(0.1f);
  Run(2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(calls, 1);
}

Routine Instant() { co_return; }
Routine OneFrame() { co_await NextFrame(); }
Routine Throwing() {
  co_await NextFrame();
  Fail("expected");
}

Routine Nesting(std::vector<std::int64_t>* frames) {
  co_await Instant();
  frames->push_back(Time::Frame());
  co_await OneFrame();
  frames->push_back(Time::Frame());
  co_await Throwing();
  frames->push_back(-1);
}

TEST_F(Scene, ANestedRoutineCostsAtLeastAFrameAndItsErrorEndsOnlyThatChain) {
  std::vector<std::int64_t> frames;
  int steps = 0;
  StartFreeRoutine(Nesting(&frames));
  const RoutineHandle bystander = StartFreeRoutine(Count(&steps));
  Step(5);
  bystander.Stop();
  // Instant() never waits, yet its caller resumes a frame later. The error from Throwing() ends
  // Nesting too, so -1 is never added.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
  // One step at the start and one in each of five frames.
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(TakeErrors(), 1);
}

Routine HideOwner(Probe* probe) {
  probe->Owner().SetActive(false);
  journal += '1';
  co_await NextFrame();
  journal += '2';
}

TEST_F(Scene, ARoutineThatEndsItselfRunsOnToItsNextWait) {
  Probe& probe = Node::Create("node").Add<Probe>();
  EXPECT_FALSE(probe.StartRoutine(HideOwner(&probe)).IsRunning());
  Step(2);
  // Hiding the owner logs 'd' and ends the routine, which still reaches '1' before its wait; '2'
  // never comes.
  EXPECT_EQ(Take(), "ced1");
}

TEST_F(Scene, APauseHoldsGameWaitsButNotRealOnes) {
  // One second at this scale is 1e-10 of game time, far short of the 0.1 awaited.
  Time::SetScale(1e-10f);
  StartFreeRoutine(After(0.1, [] { journal += 'g'; }));
  StartFreeRoutine(AfterReal(0.5, [] { journal += 'r'; }));
  Run(1);
  Time::SetScale(1);
  Run(0.2f);
  EXPECT_EQ(Take(), "rg");
}

using SceneLoading = ContentTest;

TEST_F(SceneLoading, LoadsUnloadsAndTheActiveNoticeComeInALaterFrame) {
  ASSERT_TRUE(Bake("First: {at: [1, 0]}\nSecond.9: {at: [2, 0]}").empty());
  journal.clear();
  Scenes::LoadNow("First");
  // Added after LoadNow, so only the later change to Second.9 is heard.
  Scenes::OnActiveChanged().Add([](const std::string&, const std::string& name) { journal += " active " + name; });
  Scenes::Load("Second.9", [](Node& root) { journal += "loaded " + root.Name(); });
  Scenes::SetActive("Second.9");
  EXPECT_EQ(journal, "");
  Step();
  EXPECT_EQ(std::exchange(journal, {}), "loaded Second.9 active Second.9");
  EXPECT_TRUE(Scenes::Root("First"));

  // The callback must find the root already gone.
  Scenes::Unload("First", [] { journal += Scenes::Root("First") ? "too early" : "gone"; });
  Step(2);
  EXPECT_EQ(journal, "gone");
  EXPECT_TRUE(Scenes::Root("Second.9"));
}

}  // namespace
}  // namespace engine
