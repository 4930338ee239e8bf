/*
 * Plays the workshop floor with a simulated finger, back key and clock, and checks how beasts,
 * slots, controls and windows respond. A test enters the world, puts beasts down, lets frames pass
 * and then acts at screen positions worked out from world positions. What is drawn on top and what
 * a press reaches are asked separately, so that one can be held against the other. Settings and
 * stocks live in the static UserProperty and the beasts in Ruler, so cases that share one world
 * remove their beasts before the next. The last test resumes the tutorial from a stored save
 * instead.
 */
#include "app/text/Localize.h"
#include "app/ui/UIPopMsg.h"
#include "battle/GameHost.h"
#include "battle/stage/StageChangeInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"
#include "lobby/WorkshopTest.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/info/UIBeastInfoWindow.h"
#include "menus/options/UIOptionWindow.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

class FloorTest : public WorkshopTest {
 protected:
  static UIBeastLaneSlot& slot(int id) { return *LobbyScene().LaneSlots[id]; }
  static Vec2 SlotPlace(int id) { return OnScreen(slot(id).Owner().Position()); }

  // Goes through a real drag, not a direct assignment, so the slot's own rules apply. The step
  // between lets the new beast take part in a frame before the finger looks for it, and the check
  // inside reports a failed setup here rather than in the test's later lines.
  Ref<BeastSpirit> PutInSlot(int beastID, int slotID) {
    const Ref<BeastSpirit> beast = Put(beastID);
    Step();
    finger.Drag(OnScreen(*beast), SlotPlace(slotID));
    Run(0.5f);
    EXPECT_EQ(slot(slotID).AssignedSpirit, beast);
    return beast;
  }
  void DragOnto(const BeastSpirit& beast, const BeastSpirit& partner) {
    // Lets go 12 pixels beside the partner's point, so a merge does not depend on an exact hit.
    finger.Drag(OnScreen(beast), OnScreen(partner) + Vec2(12, 0));
    Run(0.2f);
  }
};

// The beasts as their bodies are drawn, from the back to the front; their shadows lie under them all.
std::vector<const BeastSpirit*> DrawnBeasts() {
  std::vector<const BeastSpirit*> drawn;
  DrawOrder order;
  for (const DrawOrder::Entry& entry : order.Collect(World::Root())) {
    const auto* beast = entry.Item->Owner().GetInParents<BeastSpirit>();
    // A beast is drawn with several sprites; it takes its place in the list from the first one
    // that is not under the group, and later ones are passed over.
    if (beast && !entry.Item->UnderGroup && std::ranges::count(drawn, beast) == 0) drawn.push_back(beast);
  }
  return drawn;
}

TEST_F(FloorTest, BeastsAreDrawnFromTheBackToTheFrontAndAtOneDepthByTheirSerials) {
  Enter();
  const Vec2 middle = LobbyScene().LobbyFence.Center() + Vec2(0, 3);
  const struct {
    Vec2 Place;
    int Serial, ID;
  } beasts[] = {{middle, 500, kFirst},
                {middle + Vec2(1, -1), 20, kSecond},
                {middle, 100, kThird},
                {middle + Vec2(-2, 1.5f), 300, kFirst},
                {middle, 200, kSecond}};
  for (const auto& beast : beasts) {
    // The next beast made gets the stored serial plus one, so this gives it exactly the serial of
    // the case.
    UserProperty::SerialBeast = beast.Serial - 1;
    Put(beast.ID, beast.Place);
  }
  Run(0.5f);
  const std::vector<const BeastSpirit*> drawn = DrawnBeasts();
  std::vector<int> serials;
  for (const BeastSpirit* beast : drawn) serials.push_back(beast->SelfData->Serial);
  // Serial 300 stands highest and so farthest back, and 20 lowest and in front. The three at one
  // place follow by serial, 100, 200, 500, although they were made in the order 500, 100, 200.
  EXPECT_EQ(serials, (std::vector{300, 100, 200, 500, 20}));
}

// Forty beasts of nine shapes stand close together, as on a full floor.
TEST_F(FloorTest, InACrowdAPressTakesTheBeastDrawnOnTopUnderTheFinger) {
  Enter();
  const Vec2 middle = LobbyScene().LobbyFence.Center() + Vec2(0, 3);
  // Five rows of eight, 0.9 apart. Nine grades over rows of eight give a beast another shape than
  // the one directly behind it: number 0 is of grade 1 and number 8 of grade 9.
  for (int i = 0; i < 40; ++i) Put(BeastIDOfGrade(1 + i % 9), middle + Vec2(i % 8 - 3.5f, i / 8 - 2.0f) * 0.9f);
  Run(0.2f);
  int seen = 0, missed = 0;
  std::optional<Vec2> behind;  // where a beast in front reaches over the one that shows
  for (float y = middle.y - 3; y < middle.y + 6; y += 0.3f) {
    for (float x = middle.x - 5; x < middle.x + 5; x += 0.3f) {
      const BeastSpirit* shown = SeenAt({x, y});
      if (!shown) continue;
      ++seen;
      missed += PressedAt(OnScreen(Vec3(x, y, 0))) != shown;
      const Collider* shape = nullptr;
      for (const auto& beast : Ruler().Babies) {
        const Collider& each = *beast->Coll2D();
        // The smaller z is nearer to the viewer. This finds the front collider at the point, which
        // may belong to another beast than the one whose picture shows there.
        if (each.Contains({x, y}) && (!shape || each.Owner().Position().z < shape->Owner().Position().z)) shape = &each;
      }
      if (shape && shape != shown->Coll2D() && !behind) behind = Vec2(x, y);
    }
  }
  // The grid has about 1,000 points. Without this check, a crowd that is not drawn at all would
  // pass with no misses.
  EXPECT_GT(seen, 500);
  EXPECT_EQ(missed, 0) << "of " << seen;

  ASSERT_TRUE(behind);
  // Chosen before the press, because picking a beast up may change what is drawn on top at that
  // point.
  const Ref<const BeastSpirit> shown = SeenAt(*behind);
  finger.Press(OnScreen(Vec3(*behind, 0)));
  Run(0.1f);
  for (const auto& beast : Ruler().Babies) {
    // Holds both ways: the beast that shows is picked, and no other is, not even the one whose
    // collider lies in front.
    EXPECT_EQ(beast->CurrentState() == ePawnState::Lobby_Picked, beast.Get() == shown.Get());
  }
  finger.Release();
}

// A beast stands behind each control, reaching over it; there the finger means the control.
TEST_F(FloorTest, TheFloorsControlsAreDrawnOverTheBeastsAndTakeThePressFromThem) {
  Enter([] {
    for (const eLobbyStatus machine : {eLobbyStatus::AutoCreate, eLobbyStatus::AutoUnion, eLobbyStatus::CreatorUpgrade})
      UserProperty::LobbyFuncLevel[machine].SetValue(1);
  });
  const std::string controls[] = {"BeastCreator",
                                  "BeastCreator/Selector",
                                  "AutoSummon/Switch",
                                  "AutoMerge/Switch",
                                  "BeastTrash",
                                  "GameServiceButtons/Achievements",
                                  "GameServiceButtons/Leaderboards"};
  for (const std::string& path : controls) {
    const Node* found = playtest::FindVisible(path);
    ASSERT_TRUE(found) << path;
    const Node& control = *found;
    const Vec2 middle = playtest::UnclippedArea(control).Center();
    const Vec2 world(app().LobbyCamera->ScreenToWorld(middle));
    // Placed 1.5 below the control's centre, so that the beast's body reaches up over the point
    // that is pressed.
    const Ref<BeastSpirit> beast = Put(kFirst, world - Vec2(0, 1.5f));
    Step();
    // Makes sure that the beast's collider really is there; otherwise the control would win the
    // press with no rival and the case would prove nothing.
    ASSERT_EQ(Collider::UnderPointer(middle), beast->Coll2D()) << "no beast behind " << path;
    EXPECT_EQ(PressedAt(middle), nullptr) << path;
    const Node* touched = PickWidget(middle);
    EXPECT_TRUE(touched && touched->IsUnder(control)) << path;
    const std::vector<const BeastSpirit*> drawn = DrawnBeasts();
    DrawOrder order;
    const auto& entries = order.Collect(World::Root());
    // The entries run from back to front. A sprite of the beast found after the control's first
    // entry would be drawn over at least part of the control.
    const auto first = std::ranges::find_if(entries, [&](const auto& e) { return e.Item->Owner().IsUnder(control); });
    const auto beastAfter =
        std::find_if(first, entries.end(), [&](const auto& e) { return e.Item->Owner().IsUnder(beast->Owner()); });
    EXPECT_EQ(beastAfter, entries.end()) << path << " is drawn under the beast";
    Ruler().RemoveBeastBaby(*beast);
    Step();
  }

  const Vec2 creator = playtest::UnclippedArea(*playtest::FindVisible("BeastCreator")).Center();
  const Ref<BeastSpirit> behind = Put(kFirst, Vec2(app().LobbyCamera->ScreenToWorld(creator)) - Vec2(0, 1.5f));
  UserProperty::CreatorStack.SetValue(5);
  Step();
  finger.Tap(creator);
  // One summon takes one from the stack, 5 to 4, which shows that the tap reached the creator and
  // not just that it missed the beast.
  EXPECT_EQ(UserProperty::CreatorStack.Value(), 4) << "the tap summons";
  EXPECT_NE(behind->CurrentState(), ePawnState::Lobby_Picked);
  EXPECT_FALSE(Ruler().IsOnClickBeast);
}

// The automatic merge's meat cost rises where the automatic summon says what it did, just after it or just before.
TEST_F(FloorTest, AMergesCostDoesNotRunIntoTheSummonsWord) {
  Enter([] {
    UserProperty::LobbyFuncLevel[eLobbyStatus::AutoCreate].SetValue(1);
    UserProperty::ActiveAutoCreate = true;
  });
  const auto& summoner = *LobbyScene().AutoCreator;
  const Node& word = summoner.StateText->Owner();
  const auto costs = [] { return app().UI->PopMsg->Owner().GetAllInChildren<UIPopupMsgElement>(); };
  const auto merge = [&](Vec2 bonePos) {
    // The parents stand far from the word, so that only the place handed to the merge decides
    // where the cost appears.
    const auto first = Put(kSecond, {-8, 22}), second = Put(kSecond, {6, 22});
    Step();
    Ruler().RequestUnion(*first, *second, bonePos - Vec2(0, 2.75f), false, true);
  };
  const auto expectApart = [&](const char* when) {
    ASSERT_EQ(costs().size(), 1u) << when;
    const Rect cost = costs()[0]->WorldArea(), said = word.WorldRect();
    const Rect both = cost.Intersection(said);
    EXPECT_FALSE(both.Width() > 0 && both.Height() > 0) << when;
    // Keeps the cost near the word as well: moving it right out of sight would also avoid an
    // overlap, but the player could no longer read the two together.
    EXPECT_LT(Distance(cost.Center(), said.Center()), 4 * said.Height() + cost.Height()) << when;
  };

  ASSERT_TRUE(RunUntil([&] { return word.IsActive(); }));
  ASSERT_EQ(summoner.StateText->Text, Localize::Word(51300040));
  const Vec2 place = word.WorldRect().Center();
  merge(place);
  expectApart("after the word");

  // Waits for the first round to clear, because expectApart wants exactly one cost on the screen.
  ASSERT_TRUE(RunUntil([&] { return !word.IsActive() && costs().empty(); }));
  const float period = db().LobbyStatusDic[eLobbyStatus::AutoCreate];
  // Process runs from 0 to 1 over a period, so this stops about 0.3 seconds before the next
  // summon; with a period of 10 seconds it would be at 0.97. The cost is then already up when the
  // word appears.
  ASSERT_TRUE(RunUntil([&] { return summoner.Process->GetValue() >= 1 - 0.3f / period; }));
  merge(place);
  ASSERT_TRUE(RunUntil([&] { return word.IsActive(); }, 1));
  expectApart("before the word");
}

TEST_F(FloorTest, AMergeNeedsEqualKindsNoLockItsStageAndItsMeat) {
  Enter();
  const int gated = BeastIDOfGrade(20);
  // Each refused case breaks one condition: different kinds, a locked partner, a grade whose stage
  // is not reached, and 4 meat where 5 are needed. The last pair has ids one apart and still
  // merges, so ids of one kind need not be equal, and exactly 5 meat is enough.
  const struct {
    int First, Second;
    bool Locked;
    int Meat;
    bool Merges;
  } cases[] = {{kFirst, kSecond, false, kMeat, false},
               {kSecond, kSecond, true, kMeat, false},
               {gated, gated, false, kMeat, false},
               {kSecond, kSecond, false, 4, false},
               {kSecond, kSecond + 1, false, 5, true}};
  for (const auto& c : cases) {
    const auto first = Put(c.First, {-8, 22}), second = Put(c.Second, {6, 22});
    second->SelfData->IsLock = c.Locked;
    UserProperty::Meat.SetValue(c.Meat);
    Step();
    DragOnto(*first, *second);
    EXPECT_EQ(Ruler().Babies.size(), c.Merges ? 1u : 2u) << c.First << " and " << c.Second;
    EXPECT_EQ(UserProperty::Meat.Value(), c.Merges ? 0 : c.Meat);
    while (!Ruler().Babies.empty()) Ruler().RemoveBeastBaby(*Ruler().Babies.back());
  }
}

TEST_F(FloorTest, AWindowThatOpensInMidDragDoesNotSwallowTheRelease) {
  Enter();
  const auto beast = Put(kFirst);
  Step();
  finger.Press(OnScreen(*beast));
  finger.MoveTo(OnScreen(*beast) + Vec2(60, 0));
  // The popup comes up between the press and the release. If it took the release, the beast would
  // stay in the picked state and IsOnClickBeast would stay set.
  app().UI->ShowOneButtonPopup("Title", "Text", "OK", [] {});
  finger.Release();
  EXPECT_FALSE(Ruler().IsOnClickBeast);
  EXPECT_NE(beast->CurrentState(), ePawnState::Lobby_Picked);
}

TEST_F(FloorTest, TheCreatorShoosNoBeastOutOfItsSlotOrTheQueue) {
  Enter();
  const auto slotted = PutInSlot(kFirst, 0), queued = PutInSlot(kSecond, 1);
  // Dragging a beast out of its slot puts it in the queue of those waiting to come back; the other
  // slot is still filled, so the drag is allowed.
  finger.Drag(SlotPlace(1), OnScreen(Vec3(0, 22, 0)));
  ASSERT_EQ(UserProperty::BeastEscQueue.size(), 1u);
  // Both are moved onto the creator, where a free beast would be sent away, so their state alone
  // must protect them.
  for (const auto& beast : {slotted, queued}) beast->Owner().SetPosition({LobbyScene().CreatorPos(), 0});
  Ruler().RequestBeastGetawayFromCreator();
  EXPECT_EQ(slotted->CurrentState(), ePawnState::Lobby_Picked);
  EXPECT_EQ(queued->CurrentState(), ePawnState::Lobby_Picked);

  // An entry for which no beast was put down now heads the queue. It must be dropped, or the beast
  // behind it would never come back.
  UserProperty::BeastEscQueue.push_front(std::make_shared<BeastData>(kFirst, 999, false, 1));
  EXPECT_TRUE(RunUntil([&] { return UserProperty::BeastEscQueue.empty() && queued->Owner().IsActive(); }));
}

TEST_F(FloorTest, AFenceInsideTheCreatorsCircleStillGivesAPoint) {
  Enter();
  // Leaves no point of the fence outside the creator's circle, so a search for a random one cannot
  // succeed; the answer is then the fence's upper corner. The beast put on the creator has to live
  // with that for 30 seconds.
  LobbyScene().LobbyFence = Rect::Around(LobbyScene().CreatorPos() + Vec2(1, 1), {2, 2});
  EXPECT_EQ(LobbyScene().GetRandomPosInsideFence(0), LobbyScene().LobbyFence.Max);
  Put(kFirst, LobbyScene().CreatorPos());
  Run(30);
}

TEST_F(FloorTest, TheBackKeyCannotCloseTheNewBeastWindowBeforeItShows) {
  Enter();
  Ruler().RequestAnnounceNewBeast(BeastIDOfGrade(5));
  PressBack();
  EXPECT_TRUE(LobbyScene().NewBeast->IsWindowOpen());
  Run(2);
  PressBack();
  Run(1);
  EXPECT_FALSE(LobbyScene().NewBeast->IsWindowOpen());
  // No back key handler may be left behind, neither by the early press nor by the one that closes
  // the window.
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);
}

TEST_F(FloorTest, TimeAwayBothPaysGoldAndRefillsTheCreator) {
  Enter();
  UserProperty::CreatorStack.SetValue(0);
  const double gold = UserProperty::Gold.Value();
  GoAway(65);
  EXPECT_GT(UserProperty::Gold.Value(), gold);
  EXPECT_EQ(UserProperty::CreatorStack.Value(), db().CreatorMaxStack());
}

TEST_F(FloorTest, TheCreatorShowsWhatItGainedWhileTheGameWasClosed) {
  Enter();
  UserProperty::CreatorStack.SetValue(0);
  UserProperty::LastSavedTime = Time::UtcNow() - TimeSpan::FromSeconds(3600);
  // Writes the save with its time set an hour back, so that entering again has to make up for that
  // hour. The check reads the label, not the stock, since a right number could still be shown
  // wrongly.
  UserProperty::SaveData(false);
  EnterWorld();
  EXPECT_EQ(LobbyScene().BeastCreator->StackCount->Text, std::to_string(db().CreatorMaxStack()));
}

TEST_F(FloorTest, ATapSummonsUnlessItBecomesADragOrTheLobbyIsFull) {
  Enter();
  UserProperty::CreatorStack.SetValue(db().CreatorMaxStack());
  const UIBeastCreator& creator = *LobbyScene().BeastCreator;
  // Aims beyond the edge: the creator stops at the left end of its limits, and the release there
  // must not count as a tap.
  finger.Drag(OnScreen(creator.Owner().Position()), OnScreen(Vec3(-16, 20, 0)));
  EXPECT_TRUE(Ruler().Babies.empty());
  EXPECT_NEAR(creator.Owner().Position().x, creator.DragLimit.Min.x, 0.01f);

  Tap("BeastCreator");
  ASSERT_EQ(Ruler().Babies.size(), 1u);
  const Ref<BeastSpirit> beast = Ruler().Babies[0];
  EXPECT_TRUE(beast->SelfData->IsLock) << "no merge may take it out of its cage";
  // The lock during the spawn is a passing one. Were it saved, a game closed at that moment would
  // bring the beast back locked for good.
  EXPECT_EQ(SavedLock(*beast), false) << "nor may a save made meanwhile";
  Run(2);
  EXPECT_FALSE(beast->SelfData->IsLock);
  EXPECT_TRUE(beast->Owner().IsActive() && beast->CurrentState() != ePawnState::Lobby_Spawn);

  while (db().HasEmptyRoomLobby()) Put(kThird, {8, 24});
  const int stack = UserProperty::CreatorStack.Value();
  // The floor is full, so the request must leave the stack alone and tell the player why.
  LobbyScene().BeastCreator->RequestSummon({8, 12});
  EXPECT_EQ(UserProperty::CreatorStack.Value(), stack);
  EXPECT_TRUE(IsToastShown(51300010));
}

TEST_F(FloorTest, AHoldTogglesTheLockOnceAndALockedBeastDoesNotMerge) {
  Enter();
  const auto beast = Put(kFirst);
  Step();
  finger.Press(OnScreen(*beast));
  // A second beast of the same kind arrives during the hold, which would give the release a
  // partner to merge with if the first were not locked.
  Put(kFirst);
  // Much longer than one hold needs: if the lock toggled again while the finger stayed down, the
  // beast could end up unlocked.
  Run(3.5f);
  finger.Release();
  ASSERT_TRUE(beast);
  EXPECT_TRUE(beast->SelfData->IsLock);
  EXPECT_EQ(Ruler().Babies.size(), 2u);
}

TEST_F(FloorTest, AFirmPressLocksAtOnceAndGoesOnAsADrag) {
  Enter();
  const struct {
    TouchForce Force;
    bool Locks;
  } cases[] = {{{1, 1}, false}, {{2.9f, 4}, false}, {{3, 4}, true}};
  // With 4 as the second number, a pressure of 2.9 does not lock and 3 does. The pair of ones
  // stays unlocked too, so a full ratio alone is not enough.
  for (const auto& c : cases) {
    const auto beast = Put(kFirst);
    Step();
    finger.Press(OnScreen(*beast));
    Input::FeedForce(c.Force);
    Run(0.2f);
    EXPECT_EQ(beast->SelfData->IsLock, c.Locks) << c.Force.Pressure;
    EXPECT_EQ(beast->IsDrag(), c.Locks);
    finger.Release();
    Ruler().RemoveBeastBaby(*beast);
  }
}

TEST_F(FloorTest, UnderAPageNoBeastIsPickedAndAHoldOrAFirmPressDescribesASlot) {
  Enter();
  PutInSlot(kFirst, 0);
  const auto covered = Put(kSecond);
  Tap("ShopTab");
  Run(0.5f);
  finger.Press(OnScreen(*covered));
  EXPECT_FALSE(Ruler().IsOnClickBeast);
  finger.MoveTo(SlotPlace(1));
  finger.Release();
  EXPECT_FALSE(slot(1).IsAssigned());

  const Node& info = LobbyScene().BeastInfo->Owner();
  for (const bool firm : {false, true}) {
    finger.Press(SlotPlace(0));
    if (firm) Input::FeedForce({4, 4});
    // A firm press must show the description within 0.05 seconds; a plain one has nothing yet and
    // shows it after 0.25 more.
    Run(0.05f);
    EXPECT_EQ(info.IsActive(), firm);
    Run(0.25f);
    EXPECT_TRUE(info.IsActive());
    finger.Release();
    Run(1);
    // Closes the description before the next round, which has to start with it hidden.
    if (info.IsActive()) PressBack();
    Run(1);
  }
}

TEST_F(FloorTest, ABeastThatArrivesUnderAWindowCannotBePickedThroughIt) {
  Enter();
  // The window is opened first, so the block has to cover beasts that did not exist when it was
  // set.
  app().UI->ShowOneButtonPopup("Title", "Text", "OK", [] {});
  const auto beast = Put(kFirst);
  Run(0.4f);
  finger.Press(OnScreen(*beast));
  EXPECT_FALSE(Ruler().IsOnClickBeast);
}

// The player closes the top one of three at a time; the beasts stay out of reach until the last has gone.
TEST_F(FloorTest, BeastsStayUnderEveryOpenWindowUntilTheLastOneCloses) {
  Enter([] { UserProperty::DidRating = true; });
  const auto beast = Put(kFirst);
  Ruler().EnqueueAccountLevelUp(UserProperty::AccountLevel.Value());
  Ruler().EnqueueNewBeast(kSecond);
  app().UI->ShowOneButtonPopup("Title", "Text", "OK", [] {});
  Run(1.5f);
  // A press on a window's background would close it, so this asks what a press would reach.
  const auto isReachable = [&] { return Collider::UnderPointer(OnScreen(*beast)) == beast->Coll2D(); };
  for (const std::string top : {"Popup/Left", "NewBeastWindow/Okay", "AccountLevelUpWindow/Okay"}) {
    ASSERT_TRUE(IsVisible(top));
    EXPECT_FALSE(isReachable()) << "under " << top;
    Tap(top);
    Run(1);
  }
  EXPECT_TRUE(isReachable());
}

TEST_F(FloorTest, NoBeastIsReachedThroughTheBlockerNorDoesItFreeThemUnderAWindow) {
  Enter();
  const auto beast = Put(kFirst);
  Run(0.2f);
  const auto isReachable = [&] { return Collider::UnderPointer(OnScreen(*beast)) == beast->Coll2D(); };
  app().UI->CallBlocker(true);
  EXPECT_FALSE(isReachable()) << "as during a reward video";
  app().UI->DismissBlocker();
  EXPECT_TRUE(isReachable());

  // The window already blocks the beasts when the blocker comes and goes, so dismissing the
  // blocker must not lift the window's own block.
  LobbyScene().OptionWindow->OpenWindow();
  app().UI->CallBlocker(true);
  app().UI->DismissBlocker();
  EXPECT_FALSE(isReachable()) << "under the options";
}

TEST_F(FloorTest, AGradeIsSkippedOnlyToAKnownKindBelowTheTop) {
  Enter([] { UserProperty::MaxClearStage.SetValue(Tuning::kLastStage); });
  // Makes the skip certain, so one call per case is enough. The cleared last stage above keeps the
  // stage from limiting the child's grade.
  db().LobbyStatusDic[eLobbyStatus::UnionUpgradeChance] = 1;
  // Grade 2 skips to 4, which is known, but 3 gives 4 because 5 is not. At the upper end 32 skips
  // to 34, while 33 gives 34 although 35 is known, since 35 is the top. isOver tells a skip of two
  // grades from the usual one.
  const struct { int Parent, Known, Child; } grades[] = {{2, 4, 4}, {3, 4, 4}, {32, 35, 34}, {33, 35, 34}};
  for (const auto& c : grades) {
    UserProperty::BeastKnownMaxID = BeastIDOfGrade(c.Known);
    const BeastData parent(BeastIDOfGrade(c.Parent), 1, false, 1);
    bool isOver = false;
    EXPECT_EQ(GradeOfBeast(Ruler().getUnionBabyID(parent, parent, isOver)), c.Child);
    EXPECT_EQ(isOver, c.Child == c.Parent + 2);
  }
}

TEST_F(FloorTest, ReplacedBeastsComeBackInOrderEveryFourSecondsButNotInAPause) {
  Enter();
  const auto first = PutInSlot(kFirst, 0), second = Put(kSecond), third = Put(kThird);
  // The second beast pushes the first out of the slot and is then pushed out by the third, so the
  // first and the second wait in that order.
  slot(0).EntryBeast(*second);
  slot(0).EntryBeast(*third);
  app().RequestPauseGame();
  // Ten seconds would be enough for both to return; the 3.8 and 0.4 seconds after it show that the
  // wait of four starts counting after the pause.
  Run(10);
  app().RequestResumeGame();
  Run(3.8f);
  EXPECT_FALSE(first->Owner().IsActive());
  Run(0.4f);
  EXPECT_TRUE(first->Owner().IsActive());
  EXPECT_FALSE(second->Owner().IsActive());
  Run(4);
  EXPECT_TRUE(second->Owner().IsActive());
  EXPECT_EQ(UserProperty::BeastInLobby.size(), 2u);
}

TEST_F(FloorTest, ABeastPickedUpInFrontOfASlotEjectsNobody) {
  Enter();
  const auto slotted = PutInSlot(kFirst, 0);
  // With a second slot filled, slot 0 does not hold the last beast, which could not be taken out
  // anyway; otherwise the final check would pass for the wrong reason.
  PutInSlot(kSecond, 1);
  const auto standing = Put(kThird);
  // Stands 2 below the slot, so that its body covers the point where the slot is pressed.
  standing->Owner().SetPosition(Vec3(Vec2(slot(0).Owner().Position()) - Vec2(0, 2), 0));
  finger.Press(SlotPlace(0));
  ASSERT_TRUE(Ruler().IsOnClickBeast);
  finger.MoveTo(OnScreen(Vec3(0, 22, 0)));
  finger.Release();
  EXPECT_EQ(slot(0).AssignedSpirit, slotted);
}

TEST_F(FloorTest, SlotsSwapAndTheLastBeastStaysAndAllOfItSurvivesARestart) {
  Enter();
  PutInSlot(kFirst, 0);
  finger.Drag(SlotPlace(0), OnScreen(Vec3(0, 22, 0)));
  // The drag was out of the one filled slot, so it had to be refused. With a second beast in
  // place, the next drag may swap the two.
  ASSERT_TRUE(slot(0).IsAssigned());
  PutInSlot(kSecond, 1);
  finger.Drag(SlotPlace(0), SlotPlace(1));
  UserProperty::SaveData(true);
  EnterWorld();
  EXPECT_EQ(slot(0).AssignedSpirit->ID(), kSecond);
  EXPECT_EQ(slot(1).AssignedSpirit->ID(), kFirst);
}

TEST_F(FloorTest, ASlotOpensWhenItsStageIsFirstClearedWithoutARestart) {
  Enter([] {
    UserProperty::MaxClearStage.SetValue(1);
    UserProperty::CurrentStage.SetValue(2);
  });
  ASSERT_FALSE(slot(1).IsEnable());
  GameHost::StageChange(eStageChangeType::Clear);
  // The sticker's own animation ends in the opening.
  ASSERT_TRUE(RunUntil([] { return slot(1).IsEnable(); }));
  EXPECT_FALSE(slot(1).LockSticker->Owner().IsActive());
  // One cleared stage opens one slot; the next stays shut. The beast put in afterwards shows that
  // the opened slot really takes one.
  EXPECT_FALSE(slot(2).IsEnable());
  PutInSlot(kFirst, 1);
}

using TutorialTest = GameTest;

TEST_F(TutorialTest, AStoredStepResumesAtTheNearestEpisodeEvenWithNoBeast) {
  for (const auto& [stored, episode] : {std::pair{300, 200}, {550, 500}}) {
    OpenTitle();
    UserProperty::Tutorial = stored;
    // Takes away the beasts that the lessons work with, so the resumed step has to cope without
    // them.
    UserProperty::BeastInLobby.clear();
    UserProperty::SaveData(true);
    EnterWorld();
    // The merge lesson is over at once with fewer than three beasts; the slot lesson waits for one.
    EXPECT_GE(UserProperty::Tutorial, episode);
    Run(10);
    // Both cases settle here: the one resumed at 200 moves on to the slot lesson, and the one
    // resumed at 500 is still waiting in it.
    EXPECT_EQ(UserProperty::Tutorial, 500);
  }
}

}  // namespace
}  // namespace skarn
