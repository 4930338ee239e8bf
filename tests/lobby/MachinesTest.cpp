/*
 * Puts beasts into the lobby, works the merging and summoning automation and the two machines a
 * beast can be dragged onto, and checks which beasts, locks, meat and candy remain. A handle from
 * Put turns false once its beast is gone, which is how the tests tell who was merged or discarded.
 * A machine locks the beast while it asks, and backing out restores the lock the beast had before.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/machines/UIBeastTrash.h"
#include "lobby/machines/UIMatantMachineWindow.h"
#include "lobby/machines/UIMutantMachine.h"

namespace skarn {
namespace {

class MachinesTest : public WorkshopTest {
 protected:
  static void AutoMerge(bool isOverClock = false) { LobbyScene().AutoUnion->ExecuteAutoUnion(false, isOverClock); }
  static UIBeastTrash& trash() { return *LobbyScene().BeastTrash; }
  static UIMutantMachine& machine() { return *LobbyScene().MutantMachine; }

  void DragOnto(const BeastSpirit& beast, const Component& target) {
    // Aims at the middle of the target's rectangle, which need not be the position of its node.
    finger.Drag(OnScreen(beast), OnScreen(Vec3(target.Owner().WorldRect().Center(), 0)));
    Run(0.6f);
  }
  void Confirm() {
    Tap("Popup/Left");
    Run(0.6f);
  }
};

TEST_F(MachinesTest, AutoMergeTakesTheLowestFreePairAndMixesMutantsIn) {
  Enter();
  const auto high = Put(kThird), otherHigh = Put(kThird);
  const auto locked = Put(kFirst), single = Put(kFirst);
  const auto mutant = Put(MutantBeastID(kSecond)), normal = Put(kSecond);
  locked->SelfData->IsLock = true;

  // The third kind has a free pair but ranks higher, and one of the two lowest beasts is locked.
  // That leaves the second kind, with the normal beast first in the pair although the mutant was
  // put down earlier.
  EXPECT_EQ(UIAutoUnion::FindUnionableSpirits(), UIAutoUnion::Pair(normal, mutant));
  AutoMerge();
  Step();
  EXPECT_TRUE(high && otherHigh && locked && single);
  EXPECT_FALSE(mutant || normal);
}

TEST_F(MachinesTest, AutoMergeLeavesTheHeldBeastAndMergesThoseBehindIt) {
  Enter();
  const auto held = Put(kFirst, {-8, 24});
  const auto second = Put(kFirst, {8, 24});
  Step();
  finger.Press(OnScreen(*held));
  Step(2);
  ASSERT_TRUE(Ruler().IsOnClickBeast);
  // The held beast does not count, so the second has no partner until a third arrives.
  EXPECT_FALSE(UIAutoUnion::FindUnionableSpirits());

  const auto third = Put(kFirst, {8, 18});
  AutoMerge();
  Step();
  EXPECT_TRUE(held);
  EXPECT_FALSE(second || third);
}

TEST_F(MachinesTest, OnlyTheOverclockMergesWithoutMeat) {
  Enter([] { UserProperty::Meat.SetValue(0); });
  // If the merge cost nothing, an empty purse could not hold it back and the test would show
  // nothing.
  ASSERT_GT(db().GetBeastUnionCost(kThird), 0);
  Put(kThird);
  Put(kThird);
  AutoMerge();
  EXPECT_EQ(Ruler().Babies.size(), 2u);
  AutoMerge(/*isOverClock=*/true);
  EXPECT_EQ(Ruler().Babies.size(), 1u);
  EXPECT_EQ(UserProperty::Meat.Value(), 0);
}

TEST_F(MachinesTest, AutoSummonResumesItsPeriodAndRunsBehindAnotherTab) {
  Enter([] { UserProperty::LobbyFuncLevel[eLobbyStatus::AutoCreate].SetValue(20); });
  const UIAutoCreator& automation = *LobbyScene().AutoCreator;
  const float period = db().LobbyStatusDic[eLobbyStatus::AutoCreate];
  EXPECT_FALSE(IsVisible("AutoMerge"));

  ASSERT_TRUE(RunUntil([&] { return automation.Process->GetValue() >= 0.5f; }));
  Tap("AutoSummon/Switch");
  // A whole period passes while switched off, and the gauge must still stand near the half it had
  // reached.
  Run(period);
  EXPECT_FALSE(UserProperty::ActiveAutoCreate);
  EXPECT_NEAR(automation.Process->GetValue(), 0.55f, 0.06f);
  EXPECT_TRUE(Ruler().Babies.empty());

  Tap("AutoSummon/Switch");
  Tap("MainMenu/UpgradeTab");
  // Resuming from about half leaves roughly half a period to go, so 0.6 of one is enough. Starting
  // again from zero would need a full period and miss the limit.
  EXPECT_TRUE(RunUntil([] { return Ruler().Babies.size() == 1; }, period * 0.6f));
  EXPECT_EQ(automation.StateText->Text, Localize::Word(51300040));
}

TEST_F(MachinesTest, TheTrashAsksOnceAndTwiceAboutALockedBeast) {
  Enter();
  const auto beast = Put(kFirst);
  DragOnto(*beast, trash());
  EXPECT_EQ(trash().TrashRect->SizeDelta(), Vec2(68, 68));
  // The lock seen here is the machine's own, as the beast was put down unlocked.
  EXPECT_TRUE(beast->SelfData->IsLock);
  PressBack();
  Run(0.6f);
  EXPECT_FALSE(beast->SelfData->IsLock);
  EXPECT_EQ(trash().TrashRect->SizeDelta(), Vec2(33, 33));

  const auto locked = Put(kSecond, {8, 24});
  locked->SelfData->IsLock = true;
  DragOnto(*locked, trash());
  Confirm();
  // The first answer does not remove a locked beast; it leads to a second question.
  ASSERT_TRUE(locked);
  Confirm();
  EXPECT_FALSE(locked);
  EXPECT_TRUE(IsToastShown(93000020));

  DragOnto(*beast, trash());
  Confirm();
  EXPECT_TRUE(UserProperty::BeastInLobby.empty());
}

// Both machines lock a beast while they ask about it; a save in between must keep the player's own choice.
TEST_F(MachinesTest, ASaveDuringAMachinesQuestionKeepsTheBeastsOwnLock) {
  Enter();
  // The casts give both machines one common type, which the braced list needs.
  for (const Component* target : {static_cast<Component*>(&trash()), static_cast<Component*>(&machine())}) {
    for (const bool isLocked : {false, true}) {
      SCOPED_TRACE(testing::Message() << target->Owner().Name() << (isLocked ? " locked" : " unlocked"));
      const auto beast = Put(kSecond);
      beast->SelfData->IsLock = isLocked;
      DragOnto(*beast, *target);
      ASSERT_TRUE(beast->SelfData->IsLock);
      // The live flag is true here in both cases, so the saved value must come from the player's
      // choice and not from the flag.
      EXPECT_EQ(SavedLock(*beast), isLocked);
      PressBack();
      Run(0.6f);
      EXPECT_EQ(beast->SelfData->IsLock, isLocked);
      EXPECT_EQ(SavedLock(*beast), isLocked);
      // The beast is taken away so that the next of the four passes begins with an empty lobby.
      Ruler().RemoveBeastBaby(*beast);
      Step();
    }
  }
}

TEST_F(MachinesTest, TheMutantIgnoresFingerAndAutomationUntilItIsAnnounced) {
  Enter();
  std::vector<int> announced;
  Subscriptions listening;
  // The subscription is kept in a local that lives as long as the test, so it still listens when
  // the announcement comes.
  listening.Add(Ruler().OnMutantBroadcaster().Subscribe([&](int id) { announced.push_back(id); }));
  DragOnto(*Put(kSecond), machine());
  Tap("MutantMachineWindow/Mutate");
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy - db().MutantChangeDic[kSecond].Cost);

  // The id changes before the beast leaves the machine. The checks that follow depend on that
  // interval.
  ASSERT_TRUE(RunUntil([] { return Ruler().Babies[0]->ID() == MutantBeastID(kSecond); }));
  const Ref<BeastSpirit> mutant = Ruler().Babies[0];
  const Vec2 place(mutant->Position());
  // A normal beast of the same kind could merge with the mutant, so AutoMerge below has a pair to
  // take unless the mutant is off limits.
  const auto other = Put(kSecond, {-8, 24});
  finger.Hold(OnScreen(*mutant), 1.2f);  // would unlock it
  DragOnto(*mutant, trash());
  AutoMerge();
  EXPECT_EQ(app().UI->ShownPopup(), nullptr);
  EXPECT_EQ(Vec2(mutant->Position()), place);
  EXPECT_TRUE(mutant->SelfData->IsLock);

  // The machine refuses a second beast while the mutant is inside. The same request opens the
  // window once the mutant is out.
  machine().RequestChangeBeast(*other);
  EXPECT_TRUE(IsToastShown(50799998));
  ASSERT_TRUE(RunUntil([&] { return !mutant->IsInMachine; }));
  EXPECT_EQ(announced, std::vector{MutantBeastID(kSecond)});
  machine().RequestChangeBeast(*other);
  EXPECT_TRUE(IsVisible("MutantMachineWindow"));
}

TEST_F(MachinesTest, TheMachineRefusesMutantsAndBeastsWithNoPriceAndTakesNoCandyItLacks) {
  Enter([] { UserProperty::Candy.SetValue(1); });
  // Without its row the third kind has no price, so it is refused like the mutant but with a
  // different toast.
  db().MutantChangeDic.Remove(kThird);
  for (const auto& [id, toast] : {std::pair{MutantBeastID(kFirst), 60000011}, {kThird, 75000020}}) {
    const auto refused = Put(id);
    DragOnto(*refused, machine());
    EXPECT_TRUE(IsToastShown(toast));
    EXPECT_FALSE(refused->SelfData->IsLock || IsVisible("MutantMachineWindow"));
  }

  const auto beast = Put(kSecond);
  DragOnto(*beast, machine());
  // A beast with a price it cannot pay still gets the window, but with the button disabled.
  EXPECT_TRUE(IsVisible("TooDear"));
  EXPECT_FALSE(machine().Window->ExecuteButton->Enabled());
  PressBack();
  Step(2);
  // Backing out has to undo everything the drop did: the lock, the place in the machine and the
  // window.
  EXPECT_FALSE(beast->SelfData->IsLock || beast->IsInMachine || IsVisible("MutantMachineWindow"));
  EXPECT_EQ(UserProperty::Candy.Value(), 1);
}

}  // namespace
}  // namespace skarn
