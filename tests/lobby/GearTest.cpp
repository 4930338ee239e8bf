/*
 * Drives the equipment tab with finger drags, taps and popup answers, then checks where items
 * ended up and what beast power, cooking state and candy became of it. The fixture seeds the item
 * list while the world is entered, because the tab is opened straight afterwards. The cooking
 * tests share one start: gloves of levels 2 and 3 on the two plates and a confirmed question.
 */
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "lobby/WorkshopTest.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/equipment/slots/UIEquipSlot.h"

namespace skarn {
namespace {

using namespace EquipPlace;

constexpr int kGloves = 1910101, kHelmet = 1910201;

class GearTest : public WorkshopTest {
 protected:
  // The edit runs after the items are in the list, so it can override state that belongs to them.
  void OpenWith(std::vector<EquipData> items, const Action& edit = {}) {
    Enter([&] {
      for (const EquipData& item : items) UserProperty::EquipList.push_back(std::make_shared<EquipData>(item));
      Call(edit);
    });
    Tap("GearTab");
    Run(0.5f);
  }
  // An empty slot reads as 0, so tests can compare ids without a null check.
  static int IdAt(int place) { return UIEquip::GetItemInSlot(place) ? UIEquip::GetItemInSlot(place)->ID : 0; }
  void Move(int from, int to) {
    const auto at = [](int place) { return OnScreen(Ruler().EquipMaster->GetSlot(place)->Owner().Position()); };
    finger.Drag(at(from), at(to));
    Run(0.5f);
  }
  void Answer(const std::string& button) {
    Run(0.5f);
    Tap("Popup/" + button);
    Run(0.5f);
  }
  void StartCooking() {
    OpenWith({{kGloves, 2, 1}, {kGloves, 3, 2}});
    Move(1, kPlateA);
    Move(2, kPlateB);
    Tap("CookButton");
    Answer("Right");
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(UserProperty::IsUnderCoolTime(eCoolTime::EquipCook));
  }
};

TEST_F(GearTest, ItemsSwapAndStrengthenTheirRoleOnlyInAnOpenSetSlot) {
  OpenWith({{kGloves, 1, 1}, {kHelmet, 1, 2}});
  const float close = db().GetBeastPower(kFirst), tank = db().GetBeastPower(kSecond);
  const EquipBonuses unequipped = db().GetEquipBonuses();
  Move(1, 2);
  EXPECT_EQ(std::pair(IdAt(1), IdAt(2)), std::pair(kHelmet, kGloves));
  // This set slot is not open, so the drop is refused and the gloves stay in place 2.
  Move(2, kLastSet);
  EXPECT_EQ(IdAt(2), kGloves);
  Move(2, kFirstSet);
  EXPECT_GT(db().GetBeastPower(kFirst), close);
  EXPECT_EQ(db().GetBeastPower(kSecond), tank);

  // A page of many beasts sums the equipment once, to the same bits; the sums are of the moment they were taken.
  for (const auto& [id, row] : db().BeastDic) {
    EXPECT_EQ(db().GetBeastPower(id, db().GetEquipBonuses()), db().GetBeastPower(id)) << id;
  }
  // These sums were taken before the gloves went on, so they still give the earlier power.
  EXPECT_EQ(db().GetBeastPower(kFirst, unequipped), close);
}

TEST_F(GearTest, TheTrashGivesBackOrDiscards) {
  OpenWith({{kGloves, 1, 3}});
  Move(3, kTrash);
  PressBack();
  EXPECT_EQ(IdAt(3), kGloves);
  Move(3, kTrash);
  Answer("Left");
  EXPECT_TRUE(UserProperty::EquipList.empty());
}

TEST_F(GearTest, FindsFillTheBagAndThenReplaceTheOverflow) {
  OpenWith({});
  // The ninth find is the one helmet. Six items remain, and the helmet in the emergency place
  // shows that a late find replaced the one before it.
  for (int find = 0; find < 9; ++find) Ruler().LootEquipItem(1, find < 8 ? kGloves : kHelmet);
  EXPECT_EQ(UserProperty::EquipList.size(), 6u);
  EXPECT_EQ(IdAt(kEmergency), kHelmet);
}

TEST_F(GearTest, WithNothingToFindNothingIsAdded) {
  OpenWith({});
  for (auto& [id, row] : db().EquipItemDic) row.LootableStage = 9999;
  Ruler().EquipMaster->LootEquipItem(-1);
  EXPECT_TRUE(UserProperty::EquipList.empty());
}

TEST_F(GearTest, ACookSurvivesARestartAndAddsTheLevels) {
  StartCooking();
  UserProperty::SetDisableSave();
  EnterWorld();
  ASSERT_TRUE(UserProperty::IsUnderCoolTime(eCoolTime::EquipCook));
  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromDays(1));
  Run(2);
  Tap("GearTab");
  Tap("CookButton");
  ASSERT_EQ(UserProperty::EquipList.size(), 1u);
  // The two plates held levels 2 and 3, and the one item left carries their sum.
  EXPECT_EQ(UserProperty::EquipList[0]->Level, 5);
  EXPECT_TRUE(IsInventory(UserProperty::EquipList[0]->Place));
}

TEST_F(GearTest, ACookThatEndsUnderTheQuickCookQuestionCostsNothingAndEndsOnce) {
  StartCooking();
  Tap("CookButton");
  // The cook runs out while the question is still open, so the answer that follows must not charge
  // candy or count a second cook.
  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromDays(1));
  Run(2);
  Answer("Right");
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy);
  EXPECT_EQ(UserProperty::EquipCookCount.Value(), 1u);
  Tap("CookButton");
  // Place 1 was emptied when its gloves went to the plate, so the collected item lands there.
  EXPECT_NE(IdAt(1), 0);
}

TEST_F(GearTest, QuickCookingTakesCandy) {
  StartCooking();
  Tap("CookButton");
  Answer("Right");
  EXPECT_LT(UserProperty::Candy.Value(), kCandy);
  EXPECT_NE(IdAt(kCooked), 0);
}

TEST_F(GearTest, ASaveThatSaysCookingWithoutTwoItemsIsNotCooking) {
  OpenWith({{kGloves, 1, kPlateA}}, [] { UserProperty::IsStartCook = true; });
  // Entering corrects the flag but leaves the single item on its plate.
  EXPECT_FALSE(UserProperty::IsStartCook);
  EXPECT_EQ(IdAt(kPlateA), kGloves);
}

}  // namespace
}  // namespace skarn
