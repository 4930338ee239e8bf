#include "data/save/SaveCheck.h"

#include <algorithm>
#include <set>

#include "data/GameData.h"
#include "data/GameLink.h"

namespace skarn::save {
namespace {

constexpr int kReplacementGrade = 3;

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }
bool All(const auto& items, const auto& test) { return std::all_of(items.begin(), items.end(), test); }

bool AreBeastsSound(const PlayerState& state, const GameData& db) {
  const auto exists = [&](int id) { return db.BeastDic.Contains(id); };
  const auto isLaned = [&](const auto& slot) {
    return Within(slot.first, 0, Tuning::kLaneSlotCount - 1) && exists(slot.second->ID);
  };
  return All(state.BeastInLobby, [&](const BeastDataPtr& beast) { return exists(beast->ID); }) &&
         All(state.BeastSlots, isLaned) && All(state.NewBeastQueue, exists) &&
         All(state.BeastLevel.ByKind(),
             [](const auto& kind) { return Within(kind.second.Value(), 0, Tuning::BeastMaxLevel); });
}

bool AreLevelsSound(const PlayerState& state, const GameData& db) {
  const auto isAccountLevel = [&](int level) { return db.AccountDic.Contains(level); };
  const auto hasInventRow = [&](const auto& entry) {
    return db.InventionDic[entry.first].Value.Contains(entry.second.Level);
  };
  const auto hasQuestRow = [&](const auto& entry) {
    return db.QuestDic[entry.first].Value.Contains(entry.second.Value());
  };
  return isAccountLevel(state.AccountLevel.Value()) && All(state.AccountLevelUpQueue, isAccountLevel) &&
         All(state.InventLevel, hasInventRow) && All(state.QuestLevel, hasQuestRow) &&
         state.BuyGoodsCountMeatEgg >= 0 && state.BuyGoodsCountMeatGold >= 1;
}

bool IsEquipmentSound(const PlayerState& state) {
  return Within(state.EquipUnlockInvenSlotCount.Value(), 0, EquipPlace::kLastInventory) &&
         All(state.EquipList, [](const EquipDataPtr& item) { return EquipPlace::Exists(item->Place); });
}

bool IsProgressSound(const PlayerState& state) {
  return Within(state.CurrentStage.Value(), 1, Tuning::kLastStage) &&
         Within(state.MaxClearStage.Value(), 0, Tuning::kLastStage);
}

template <class Function>
void RepairLevels(OrderedMap<Function, IntEnc>& levels, const GameData& db) {
  for (auto& [function, level] : levels) {
    const int last = db.LastLevel(function);
    if (last >= 0 && !Within(level.Value(), 0, last)) level.SetValue(last);
  }
}

void RepairEquipment(PlayerState& state, const GameData& db) {
  std::vector<int> vacated;
  std::set<int> taken;
  for (const EquipDataPtr& item : std::exchange(state.EquipList, {})) {
    if (!db.EquipItemDic.Contains(item->ID)) {
      vacated.push_back(item->Place);
    } else if (taken.insert(item->Place).second) {
      item->Level = std::min(item->Level, Tuning::EquipItemMaxLevel);
      state.EquipList.push_back(item);
    }
  }
  for (const int place : vacated) {
    if (!taken.insert(place).second) continue;
    const int id = GameLink::Current().RandomEquipItem(kReplacementGrade);
    if (id < 0) continue;
    state.EquipList.push_back(std::make_shared<EquipData>(id, 1, place));
    state.EquipLootCount.Add(1);
  }
}

// A serial names one beast. A lane record that repeats a serial already seen lists that beast a second time: the
// lobby's record is kept, then the lowest lane's, and the lanes that held a repeat are left empty, so no beast is
// doubled. Two lobby records each stand in a cell of their own and are two beasts: the later takes a fresh serial
// above every one in the save, so none is lost. New serials continue past them all.
void RepairBeastSerials(PlayerState& state) {
  std::set<std::uint64_t> seen;
  const auto isNew = [&](const BeastDataPtr& beast) { return seen.insert(beast->Serial).second; };
  std::vector<BeastData*> renamed;
  for (const BeastDataPtr& beast : state.BeastInLobby) {
    if (!isNew(beast)) renamed.push_back(beast.get());
  }
  std::vector<int> repeated;
  for (const auto& [slot, beast] : state.BeastSlots) {
    if (!isNew(beast)) repeated.push_back(slot);
  }
  for (const int slot : repeated) state.BeastSlots.Remove(slot);
  if (!seen.empty()) state.SerialBeast = std::max(state.SerialBeast, *seen.rbegin());
  for (BeastData* beast : renamed) {
    // Past the last serial the counter comes round, and only then can the next one be in use.
    do ++state.SerialBeast;
    while (!seen.insert(state.SerialBeast).second);
    beast->Serial = state.SerialBeast;
  }
}

// Nothing the game does leaves a purse below zero, and nothing could be bought from one.
void RepairWallets(PlayerState& state) {
  if (state.Gold.Value() < 0) state.Gold.SetValue(0);
  for (PropertyIO* purse : {&state.Candy, &state.Meat}) {
    if (purse->Value() < 0) purse->SetValue(0);
  }
}

// The lessons before the lane lesson run with the battle covered: by then the player has summoned three beasts of
// the first grade and merged two of them, and done nothing else. A save that holds more, such as one edited or
// written by another version, has played past them, and replaying them would ask for summons that a full lobby
// cannot make. The later lessons run beside the battle and expect whatever it has brought, so they stay.
bool IsPastTheOpeningLessons(const PlayerState& state) {
  constexpr std::size_t kSummonedBeasts = 3;
  const auto isOpeningKind = [](int id) { return !IsMutantID(id) && id <= BeastIDOfGrade(2); };
  const auto isOpeningBeast = [&](const BeastDataPtr& beast) { return isOpeningKind(beast->ID); };
  const auto isKnownLater = [&](const auto& known) { return known.second && !isOpeningKind(known.first); };
  return state.CurrentStage.Value() > 1 || state.MaxClearStage.Value() > 1 || state.AccountLevel.Value() > 1 ||
         !state.BeastSlots.Empty() || state.BeastInLobby.size() > kSummonedBeasts ||
         !All(state.BeastInLobby, isOpeningBeast) ||
         std::any_of(state.BeastKnownDic.begin(), state.BeastKnownDic.end(), isKnownLater);
}

void RepairTutorial(PlayerState& state) {
  if (state.Tutorial < Tuning::kTutorialLaneLesson && IsPastTheOpeningLessons(state)) {
    state.Tutorial = Tuning::kTutorialFinished;
  }
}

// A lost stage raises MaxClearStage too, so only a stage beyond a boss proves that it fell.
void verifyBossClearInfo(PlayerState& state) {
  for (BossClear& boss : state.BossClearInfos) {
    const bool sawEnding = boss.Stage == Tuning::kLastStage && state.ClearAllStage == 1;
    if (boss.Stage < state.MaxClearStage.Value() || sawEnding) boss.IsClear = true;
  }
}

}  // namespace

bool IsPlayable(const PlayerState& state, const GameData& db) {
  return AreBeastsSound(state, db) && AreLevelsSound(state, db) && IsEquipmentSound(state) && IsProgressSound(state);
}

void verifyData(PlayerState& state, const GameData& db) {
  RepairLevels(state.LobbyFuncLevel, db);
  RepairLevels(state.BattleFuncLevel, db);
  RepairEquipment(state, db);
  RepairBeastSerials(state);
  RepairWallets(state);
  RepairTutorial(state);
  verifyBossClearInfo(state);
}

}  // namespace skarn::save
