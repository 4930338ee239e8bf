#include "lobby/WorkshopTest.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/windows/UINewBeastWindow.h"

namespace skarn {
namespace {

class FloorTest : public WorkshopTest {
 protected:
  static UIBeastLaneSlot& slot(int id) { return *LobbyScene().LaneSlots[id]; }
  static Vec2 SlotPlace(int id) { return OnScreen(slot(id).Owner().Position()); }

  Ref<BeastSpirit> PutInSlot(int beastID, int slotID) {
    const Ref<BeastSpirit> beast = Put(beastID);
    Step();
    finger.Drag(OnScreen(*beast), SlotPlace(slotID));
    Run(0.5f);
    EXPECT_EQ(slot(slotID).AssignedSpirit, beast);
    return beast;
  }
  void DragOnto(const BeastSpirit& beast, const BeastSpirit& partner) {
    finger.Drag(OnScreen(beast), OnScreen(partner) + Vec2(12, 0));
    Run(0.2f);
  }
};

TEST_F(FloorTest, AMergeNeedsEqualKindsNoLockItsStageAndItsMeat) {
  Enter();
  const int gated = BeastIDOfGrade(20);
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
  app().UI->ShowOneButtonPopup("Title", "Text", "OK", [] {});
  finger.Release();
  EXPECT_FALSE(Ruler().IsOnClickBeast);
  EXPECT_NE(beast->CurrentState(), ePawnState::Lobby_Picked);
}

TEST_F(FloorTest, TheCreatorShoosNoBeastOutOfItsSlotOrTheQueue) {
  Enter();
  const auto slotted = PutInSlot(kFirst, 0), queued = PutInSlot(kSecond, 1);
  finger.Drag(SlotPlace(1), OnScreen(Vec3(0, 22, 0)));
  ASSERT_EQ(UserProperty::BeastEscQueue.size(), 1u);
  for (const auto& beast : {slotted, queued}) beast->Owner().SetPosition({LobbyScene().CreatorPos(), 0});
  Ruler().RequestBeastGetawayFromCreator();
  EXPECT_EQ(slotted->CurrentState(), ePawnState::Lobby_Picked);
  EXPECT_EQ(queued->CurrentState(), ePawnState::Lobby_Picked);

  UserProperty::BeastEscQueue.push_front(std::make_shared<BeastData>(kFirst, 999, false, 1));
  EXPECT_TRUE(RunUntil([&] { return UserProperty::BeastEscQueue.empty() && queued->Owner().IsActive(); }));
}

TEST_F(FloorTest, AFenceInsideTheCreatorsCircleStillGivesAPoint) {
  Enter();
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

TEST_F(FloorTest, ABeastPickedUpInFrontOfASlotEjectsNobody) {
  Enter();
  const auto slotted = PutInSlot(kFirst, 0);
  PutInSlot(kSecond, 1);
  const auto standing = Put(kThird);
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
  ASSERT_TRUE(slot(0).IsAssigned());
  PutInSlot(kSecond, 1);
  finger.Drag(SlotPlace(0), SlotPlace(1));
  UserProperty::SaveData(true);
  EnterWorld();
  EXPECT_EQ(slot(0).AssignedSpirit->ID(), kSecond);
  EXPECT_EQ(slot(1).AssignedSpirit->ID(), kFirst);
}

using TutorialTest = GameTest;

TEST_F(TutorialTest, AStoredStepResumesAtTheNearestEpisodeEvenWithNoBeast) {
  for (const auto& [stored, episode] : {std::pair{300, 200}, {550, 500}}) {
    OpenTitle();
    UserProperty::Tutorial = stored;
    UserProperty::BeastInLobby.clear();
    UserProperty::SaveData(true);
    EnterWorld();
    // The merge lesson is over at once with fewer than three beasts; the slot lesson waits for one.
    EXPECT_GE(UserProperty::Tutorial, episode);
    Run(10);
    EXPECT_EQ(UserProperty::Tutorial, 500);
  }
}

}  // namespace
}  // namespace skarn
