/*
 * Drives the gear page and its cooker with a simulated finger and clock, then compares the stored
 * items, the icons and the machine's state. Open stores the items and applies the test's edit
 * inside Enter, then shows the page; OpenMidCook adds a running cook through its finish time. A
 * place number ties it together: it finds the slot on the screen, the item stored there and the
 * end of a drag. Two tests ask the cooking rules directly and open no page.
 */
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "lobby/WorkshopTest.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/equipment/UIEquipItemInfo.h"
#include "lobby/equipment/UIEquipMicrowaveButton.h"
#include "lobby/equipment/slots/UIEquipInventorySlot.h"

namespace skarn {
namespace {

using namespace EquipPlace;
using State = UIEquipMicrowaveButton::MachineState;

// Kinds lie 100 apart within a grade, so kHelmet is kGloves + 100, and the same kind one grade up
// is kGradeStep higher.
constexpr int Item(int grade, int kind) { return EquipData::kBaseID + grade * EquipData::kGradeStep + kind * 100 + 1; }
constexpr int kGloves = Item(1, 1), kHelmet = Item(1, 2), kShield = Item(1, 4);  // the first two share a role

class EquipmentTest : public WorkshopTest {
 protected:
  void Open(const std::vector<EquipData>& items, const Action& edit = {}) {
    Enter([&] {
      for (const EquipData& item : items) UserProperty::EquipList.push_back(std::make_shared<EquipData>(item));
      // The edit runs after the items are in the list, so it may change them too.
      Call(edit);
    });
    Tap("GearTab");
    Run(0.3f);
  }
  // A negative minutesLeft puts the finish in the past, as for a cook that ended while the game
  // was closed.
  void OpenMidCook(const std::vector<EquipData>& items, double minutesLeft) {
    Open(items, [=] {
      UserProperty::IsStartCook = true;
      UserProperty::CoolTimeFinishDic[eCoolTime::EquipCook] = Time::UtcNow() + TimeSpan::FromMinutes(minutesLeft);
    });
  }
  void Answer(const std::string& button) {
    Tap("Popup/" + button);
    Run(0.6f);
  }
  void Drag(int from, int to) { finger.Drag(At(from), At(to)); }

  static UIEquip& Page() { return *Ruler().EquipMaster; }
  static UIEquipMicrowaveButton& Microwave() { return *LobbyScene().EquipMicrowaveButton; }
  static Vec2 At(int place) { return OnScreen(Page().GetSlot(place)->Owner().Position()); }
  // An empty place gives 0, which no Item() id equals. ShowsItem asks the icon instead, so a test
  // can tell a stored item from a drawn one.
  static int IdAt(int place) { return UIEquip::GetItemInSlot(place) ? UIEquip::GetItemInSlot(place)->ID : 0; }
  static bool ShowsItem(int place) { return Page().GetSlot(place)->Icon->Owner().ActiveSelf(); }
  static void Pass(double minutes) { Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromMinutes(minutes)); }

  // How often each id comes up.
  static std::map<int, int> Tally(const std::function<int()>& pick, int times = 4000) {
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) {
      // Moves the clock 60 ms before each pick, so no two picks share a time; 4,000 picks take
      // four simulated minutes.
      Pass(0.001);
      ++counts[pick()];
    }
    return counts;
  }

  const std::vector<EquipData> fullPlates{{kGloves, 1, kPlateA}, {kGloves, 1, kPlateB}};
};

TEST_F(EquipmentTest, CookedLevelsAndTimes) {
  Enter();
  // The time follows the higher grade: 10 to 40 minutes for grades 1 to 4, and 59.9 for grade 5.
  // Levels 20 and 30 of one grade give 30, not 50. A lower grade adds less than its level: level
  // 10 of grade 1 lifts a level 1 item of grade 3 to 2, and level 30 of grade 2 lifts it to 10.
  const struct {
    int gradeA, levelA, gradeB, levelB, level;
    float minutes;
  } cases[] = {{2, 5, 2, 3, 9, 20},    {3, 1, 1, 10, 2, 30},  {1, 1, 1, 1, 2, 10},
               {4, 20, 4, 30, 30, 40}, {2, 30, 3, 1, 10, 30}, {1, 1, 5, 7, 8, 59.9f}};
  for (const auto& c : cases) {
    const EquipData a(Item(c.gradeA, 1), c.levelA, kPlateA), b(Item(c.gradeB, 4), c.levelB, kPlateB);
    EXPECT_EQ(UIEquipCooker::GetCookedItem(a, b)->Level, c.level);
    EXPECT_EQ(UIEquipCooker::GetCookTime(a, b), c.minutes);
  }
}

TEST_F(EquipmentTest, ACookKeepsTheKindOrRoleItsPairShares) {
  Enter();
  const auto cook = [](int a, int b) {
    return Tally([=] { return UIEquipCooker::GetCookedItem({a, 1, kPlateA}, {b, 1, kPlateB})->ID; });
  };
  auto sameKind = cook(kGloves, kGloves);
  // Two ids are the same kind in two grades. The higher one is due in about 5% of the picks, 200
  // of 4,000; grade 5 has no higher one, hence the single id below.
  EXPECT_EQ(sameKind.size(), 2U);
  EXPECT_NEAR(sameKind[Item(2, 1)], 200, 60);
  EXPECT_EQ(cook(Item(5, 1), Item(5, 1)).size(), 1U);
  // Kinds times grades: three kinds share the role, and a pair with no common role may give any of
  // twelve. The count is exact, so each outcome must come up at least once in the 4,000 picks.
  EXPECT_EQ(cook(kGloves, kHelmet).size(), 3U * 2);
  EXPECT_EQ(cook(kGloves, kShield).size(), 12U * 2);

  // The player's best stage, 100, is not yet past grade 2's.
  EXPECT_EQ(Tally(UIEquipCooker::GetAllRandomEquipItem).rbegin()->first, Item(1, 12));
  EXPECT_EQ(Tally([] { return UIEquipCooker::GetAllRandomEquipItemIgnoreStage(3); }).begin()->first, Item(3, 1));
}

TEST_F(EquipmentTest, AFindFillsTheFirstGapAndThenReplacesTheEmergencyItem) {
  Open({{kGloves, 1, 2}, {kGloves, 1, 3}, {kGloves, 1, 5}});
  EXPECT_FALSE(IsVisible("EquipGuide/Bob"));
  EXPECT_FALSE(IsVisible("GearSlot_999"));
  // Places 2, 3 and 5 are taken, so the finds go to 1, then 4, and then, with the bag full, to the
  // emergency place.
  for (const int place : {1, 4, kEmergency}) {
    Page().LootEquipItem(kHelmet);
    EXPECT_EQ(IdAt(place), kHelmet);
  }
  EXPECT_TRUE(IsVisible("EquipGuide/Bob"));
  EXPECT_TRUE(IsToastShown(1901910));
  Page().LootEquipItem(kShield);
  EXPECT_EQ(IdAt(kEmergency), kShield);
  EXPECT_EQ(UserProperty::EquipList.size(), 6U);

  Drag(kEmergency, kFirstSet);
  EXPECT_EQ(IdAt(kFirstSet), kShield);
  EXPECT_FALSE(IsVisible("GearSlot_999"));
  EXPECT_FALSE(IsVisible("EquipGuide/Bob"));

  // With no stage cleared, a find without a given id yields nothing and is not counted: the three
  // from the loop and the shield make 4.
  UserProperty::MaxClearStage.SetValue(0);
  Page().LootEquipItem(-1);
  EXPECT_EQ(UserProperty::EquipList.size(), 6U);
  EXPECT_EQ(UserProperty::EquipLootCount.Value(), 4U);
}

TEST_F(EquipmentTest, AHoldShowsTheItemAndStartsNoDrag) {
  Open({{kGloves, 5, 1}});
  finger.Press(At(1));
  // The rest turns the press into a hold, so the move to place 2 that follows must leave the
  // gloves in place 1.
  finger.Rest(0.5f);
  finger.MoveTo(At(2));
  finger.Release();
  EXPECT_EQ(IdAt(1), kGloves);
  EXPECT_TRUE(IsVisible("ItemInfo"));
  EXPECT_NE(LobbyScene().EquipItemInfo->ItemDescript->Text.find("+12.5%"), std::string::npos);
  Run(3.5f);
  EXPECT_FALSE(IsVisible("ItemInfo"));
}

TEST_F(EquipmentTest, ACancelledDiscardGoesBackOrToAFreePlace) {
  // The helmet starts in the trash with no earlier place to return to, so the cancel puts it in
  // the first free one.
  Open({{kHelmet, 1, kTrash}, {kGloves, 1, 104}});
  Answer("Right");
  EXPECT_EQ(IdAt(1), kHelmet);

  Drag(104, kTrash);
  Answer("Right");
  EXPECT_EQ(IdAt(104), kGloves);

  Drag(1, kTrash);
  // The find takes place 1 while the question is still open, so the helmet cannot go back there
  // and lands in place 2.
  Page().LootEquipItem(kShield);
  Answer("Right");
  EXPECT_EQ(IdAt(1), kShield);
  EXPECT_EQ(IdAt(2), kHelmet);
  EXPECT_FALSE(ShowsItem(kTrash));
}

TEST_F(EquipmentTest, OnlyTheNextBagSlotIsSoldAndOnlyForItsPrice) {
  Open({}, [] { UserProperty::Candy.SetValue(599); });
  finger.Tap(At(7));
  EXPECT_EQ(app().UI->ShownPopup(), nullptr);
  finger.Tap(At(6));
  Answer("Right");
  EXPECT_FALSE(Page().GetSlot(6)->IsLocked());
  // The slot costs 300: 599 - 300 leaves 299, one short of the next slot's price until a candy is
  // added.
  EXPECT_EQ(UserProperty::Candy.Value(), 299);
  EXPECT_FALSE(Page().InvenSlotDic[7]->UnlockButton->Interactable);
  UserProperty::Candy.Add(1);
  EXPECT_TRUE(Page().InvenSlotDic[7]->UnlockButton->Interactable);
}

TEST_F(EquipmentTest, ACookShutsThePlatesAndEndsBehindAnotherTab) {
  OpenMidCook(fullPlates, 5);
  EXPECT_EQ(Microwave().Process->GetValue(), 0);  // the save has no total time
  Drag(kPlateA, 1);
  EXPECT_EQ(IdAt(kPlateA), kGloves);
  Tap("LobbyTab");
  Pass(5);
  Run(0.6f);
  EXPECT_EQ(Microwave().CurrentState, State::Finished);
  // The two plates have become one cooked item, though the gear page was not in view when the time
  // ran out.
  EXPECT_EQ(UserProperty::EquipList.size(), 1U);
}

TEST_F(EquipmentTest, ACookThatEndedWhileClosedWaitsUntilTheBagHasRoom) {
  std::vector<EquipData> items = fullPlates;
  for (int place = 1; place <= 5; ++place) items.emplace_back(kShield, 1, place);
  OpenMidCook(items, -1);
  EXPECT_FALSE(ShowsItem(kPlateA) || ShowsItem(kPlateB));
  Tap("CookButton");
  EXPECT_TRUE(IsToastShown(1901130));
  // Moving the shield out of place 3 makes the room that the cooked item then takes.
  Drag(3, kFirstSet);
  Tap("CookButton");
  EXPECT_EQ(UIEquip::GetItemInSlot(3)->Level, 2);
  EXPECT_EQ(Microwave().CurrentState, State::Ready);
  EXPECT_EQ(UserProperty::EquipCookCount.Value(), 1U);
}

TEST_F(EquipmentTest, AQuickCookIsPaidForOrRefused) {
  OpenMidCook(fullPlates, 12);
  Tap("CookButton");
  // Twelve minutes cost 120 candy, so 119 is refused and the cook goes on, while 125 leaves 5.
  UserProperty::Candy.SetValue(119);
  Answer("Right");
  EXPECT_EQ(Microwave().CurrentState, State::Cooking);
  UserProperty::Candy.SetValue(125);
  Tap("CookButton");
  Answer("Right");
  EXPECT_EQ(Microwave().CurrentState, State::Finished);
  EXPECT_EQ(UserProperty::Candy.Value(), 5);
}

TEST_F(EquipmentTest, StoppingLeavesThePlatesFilled) {
  OpenMidCook(fullPlates, 5);
  Tap("CookButton");
  Answer("Left");
  Answer("Left");
  // Goes past the old finish time, to show that a stopped cook does not end later and use up its
  // items.
  Pass(10);
  Run(1);
  EXPECT_EQ(Microwave().CurrentState, State::Ready);
  EXPECT_EQ(UserProperty::EquipList.size(), 2U);
  EXPECT_TRUE(Microwave().Button->Interactable);
}

}  // namespace
}  // namespace skarn
