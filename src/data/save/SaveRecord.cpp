/*
 * Moves the whole player state to and from one flat JSON object, using the same list of layer
 * functions in both directions. WriteRecord lets the layers fill an empty Record from the state,
 * and ReadRecord parses the text into a Record from which they fill the state. Small adapters with
 * Write and Read stand in for Encode and Decode where the stored shape differs from the field. The
 * layers run in table order, and a later one may use fields that an earlier one has loaded.
 */
#include "data/save/SaveRecord.h"

#include "data/save/SaveCodec.h"

namespace skarn::save {
namespace {

// Members whose stored shape differs from their field's.

// Those on their way back from the battle are written after the others, and load as lobby beasts.
struct LobbyBeasts {
  PlayerState& state;

  // Each beast is the codec's object with its cell added as two more members. Nothing in the array
  // marks which list a beast came from.
  Json Write() const {
    Json json = Json::array();
    const auto append = [&](const BeastDataPtr& beast) {
      json.push_back(Encode(beast));
      json.back()["LobbyGridX"] = beast->GridX;
      json.back()["LobbyGridY"] = beast->GridY;
    };
    for (const BeastDataPtr& beast : state.BeastInLobby) append(beast);
    for (const BeastDataPtr& beast : state.BeastEscQueue) append(beast);
    return json;
  }
  // Decode empties the list and adds one beast per array item, so index i means the same beast in
  // both. The cells need this second pass because the codec does not read them.
  void Read(const Json& json) const {
    Decode(json, state.BeastInLobby);
    for (std::size_t i = 0; i < json.size(); ++i) {
      state.BeastInLobby[i]->SetGrid(Member<int>(json[i], "LobbyGridX"), Member<int>(json[i], "LobbyGridY"));
    }
  }
};

struct SlotBeasts {
  PlayerState& state;

  Json Write() const { return Encode(state.BeastSlots); }
  void Read(const Json& json) const {
    // Each slot named in the save is added first, as an empty pointer, and then filled. A slot
    // that the save leaves out gets no entry.
    ForEachID(json, [&](int slot, const Json& beast) { Decode(beast, state.BeastSlots.Add(slot, nullptr)); });
  }
};

// A kind's level is written under its mutant's id too. Should the two differ, the kind's holds.
struct LevelsByID {
  PlayerState& state;

  Json Write() const {
    Json json = Json::object();
    // The ids come from the known beasts, not from the level table, so Read can check against that
    // same set.
    for (const auto& [id, isKnown] : state.BeastKnownDic) json[std::to_string(id)] = Encode(state.BeastLevel[id]);
    return json;
  }
  void Read(const Json& json) const {
    ForEachID(json, [&](int id, const Json& level) {
      // An id outside the known beasts is refused before it is used to index the levels.
      if (!state.BeastKnownDic.Contains(id)) Fail("there is no beast " + std::to_string(id));
      // With 7 stored under the kind's id and 5 under its mutant's, the 5 is skipped wherever it
      // stands in the object, and 7 loads. The mutant's entry counts only when the kind's is
      // absent.
      if (!IsMutantID(id) || !json.contains(std::to_string(NormalBeastID(id)))) Decode(level, state.BeastLevel[id]);
    });
  }
};

// The few seconds of invincibility are not worth keeping.
struct CoolTimes {
  PlayerState& state;

  OrderedMap<eCoolTime, DateTime> Kept() const {
    // This is a copy, so the removal below leaves the state's own entry alone.
    auto kept = state.CoolTimeFinishDic;
    kept.Remove(eCoolTime::BattleAssistD);
    return kept;
  }
  Json Write() const { return Encode(Kept()); }
  void Read(const Json& json) const {
    // Decoding a map keyed by an enumeration requires a member for each key it holds. With
    // BattleAssistD taken out, a save without it loads, and its entry in the state stays as it
    // was.
    auto kept = Kept();
    Decode(json, kept);
    for (const auto& [kind, finish] : kept) state.CoolTimeFinishDic[kind] = finish;
  }
};

// A record on its way in or out, so that a layer names each member once for both.
struct Record {
  // Takes both plain fields and temporary adapters, and picks the adapter path at compile time
  // when the field has a Write. On loading, a missing name throws. The casts to void give both
  // arms of the conditional the same type.
  template <class Field>
  void Required(const char* name, Field&& field) {
    if constexpr (requires { field.Write(); }) {
      IsLoading ? field.Read(Members.at(name)) : void(Members[name] = field.Write());
    } else {
      IsLoading ? Decode(Members.at(name), field) : void(Members[name] = Encode(field));
    }
  }

  // When it is absent the field keeps its value.
  void Optional(const char* name, auto& field) {
    // Saving writes the member in any case; only loading may skip it. A member that is present but
    // does not fit still throws.
    if (!IsLoading || Members.contains(name)) Required(name, field);
  }

  bool IsLoading;
  // Null at the start of a save, and made an object by the first assignment. Members keep the
  // order in which they were added, so the text follows the layers.
  Json Members;
  int Version = 0;
};

// Each release that added members added a layer, and every layer runs on every save and load.

void SaveLoad_Ver_0_001(Record& record, PlayerState& state) {
  // The names are the stored format: changing a Required one makes existing saves fail to load.
  record.Required("Lobby_FuncLevel", state.LobbyFuncLevel);
  record.Required("Lobby_CreatorStack", state.CreatorStack);
  record.Required("Beast_BeastLobby", LobbyBeasts{state});
  record.Required("Beast_BeastSlots", SlotBeasts{state});
  record.Required("Beast_BeastFirmKnown", state.BeastKnownDic);
  record.Required("Beast_BeastFirmLevel", LevelsByID{state});
  record.Required("Property_BeastLastSerial", state.SerialBeast);
  record.Required("Property_Gold", state.Gold);
  record.Required("Property_Candy", state.Candy);
  record.Required("Property_Meat", state.Meat);
  record.Optional("Property_PurchasedPackage", state.PurchasedPackages);
  record.Required("Property_RemoveAD", state.BuyRemoveAD);
  record.Required("Property_Tutorial", state.Tutorial);
  record.Required("Score_CurrentStage", state.CurrentStage);
  record.Required("Score_CompositeCount", state.CompositeCount);
  record.Required("Time_SavedTime", state.LastSavedTime);
  record.Required("Time_LastBackupedTime", state.LastBackupedTime);
  record.Required("Option_BackupSlot", state.BackupSlot);
  record.Required("Battle_FuncLevel", state.BattleFuncLevel);
  record.Required("Invent_Level", state.InventLevel);
  record.Required("Quest_Level", state.QuestLevel);
  record.Required("Lobby_OverClockRemainTime", state.OverClockRemainTime);
  record.Required("Lobby_OverClockExecuteCount", state.OverClockExecuteCount);
  record.Optional("Lobby_ActiveAutoUnion", state.ActiveAutoUnion);
  record.Optional("Lobby_ActiveAutoCreate", state.ActiveAutoCreate);
  record.Required("Beast_BookRewardPayRecord", state.BeastBookRewardPayRecord);
  record.Required("Beast_BeastGoldPerMinute", state.BeastGoldPerMinute);
  record.Required("Beast_SummonCount", state.BeastSummonCount);
  record.Required("Beast_UnionCount", state.BeastUnionCount);
  record.Required("Equip_UnlockInventSlotCount", state.EquipUnlockInvenSlotCount);
  record.Required("Equip_EquipList", state.EquipList);
  record.Required("Equip_LastCookTotalTime", state.EquipLastCookTotalTime);
  record.Required("Equip_LootCount", state.EquipLootCount);
  record.Required("Equip_CookCount", state.EquipCookCount);
  record.Required("Score_MaxClearStage", state.MaxClearStage);
  record.Required("Score_UseSupportFireCount", state.UseSupportFireCount);
  record.Required("Score_AccountEXP", state.AccountEXP);
  record.Required("Score_StackedAccountEXP", state.StackedAccountEXP);
  record.Required("Score_AccountLevel", state.AccountLevel);
  record.Required("Score_AccountLevelUpQueue", state.AccountLevelUpQueue);
  record.Required("Score_NewBeastQueue", state.NewBeastQueue);
  record.Required("Score_BossClearInfo", state.BossClearInfos);
  record.Required("Time_ShopSpeedBuffFinishTime", state.ShopSpeedBuffFinishTime);
  record.Required("Time_CoolTimeFinishDic", CoolTimes{state});
  // The version is only carried along. No layer branches on it; an older save is recognised by the
  // members it lacks.
  record.Required("SaveFileVersion", record.Version);
}

// This layer and those after it use Optional throughout, because a save written before them must
// still load. A Required member here would refuse it.
void SaveLoad_Ver_0_002(Record& record, PlayerState& state) { record.Optional("Equip_IsStartCook", state.IsStartCook); }

void SaveLoad_Ver_0_003(Record& record, PlayerState& state) {
  record.Optional("Property_BuyGoodsCountMeatEgg", state.BuyGoodsCountMeatEgg);
  record.Optional("Property_BuyGoodsCountMeatGold", state.BuyGoodsCountMeatGold);
}

void SaveLoad_Ver_0_004(Record& record, PlayerState& state) {
  // Gives saves without the member a value drawn from the upgrade's level, which the first layer
  // must have loaded by now: level 2 means active, level 0 not. A stored value then overrides it.
  // The check for loading keeps a save from changing the state.
  if (record.IsLoading) state.ActiveCreatorUpgrade = state.LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].Value() > 0;
  record.Optional("Lobby_ActiveCreatorUpgrade", state.ActiveCreatorUpgrade);
}

void SaveLoad_Ver_0_005(Record& record, PlayerState& state) {
  record.Optional("Property_ClearAllStage", state.ClearAllStage);
}

void SaveLoad_Ver_0_006(Record& record, PlayerState& state) {
  record.Optional("Property_PurchasedGrowthPackage", state.PurchasedGrowthPackages);
}

void SaveLoad_Ver_0_007(Record& record, PlayerState& state) {
  record.Optional("Property_IsClearedTutorialCreatorSelector", state.IsClearedTutorialCreatorSelector);
}

// Renaming an Optional member raises no error: the old value is ignored and the field keeps its
// default.
void SaveLoad_Ver_0_008(Record& record, PlayerState& state) {
  record.Optional("Event_EggMeat_181214", state.Event_EggMeat_181214);
}

void SaveLoad_Ver_0_009(Record& record, PlayerState& state) {
  record.Optional("Time_TimeAttackElapsedTime", state.TimeAttackElapsedTime);
}

void SaveLoad_Ver_0_010(Record& record, PlayerState& state) {
  record.Optional("Property_BossRewardPayRecord", state.BossRewardPayRecord);
}

void SaveLoad_Ver_0_011(Record& record, PlayerState& state) {
  record.Optional("Event_EggMeat_190122", state.Event_EggMeat_190122);
}

void SaveLoad_Ver_0_013(Record& record, PlayerState& state) {
  record.Optional("Event_EggMeat_190214", state.Event_EggMeat_190214);
}

void SaveLoad_Ver_0_014(Record& record, PlayerState& state) {
  record.Optional("Event_EggMeat_190419", state.Event_EggMeat_190419);
}

using ISaveLoadByVersion = void (*)(Record&, PlayerState&);

// A layer takes part only if it is listed here, and it runs by its place in the list, not by its
// number. The first must stay ahead of SaveLoad_Ver_0_004, which reads a level that it loads.
constexpr ISaveLoadByVersion saveLoadByVersions[]{
    SaveLoad_Ver_0_001, SaveLoad_Ver_0_002, SaveLoad_Ver_0_003, SaveLoad_Ver_0_004, SaveLoad_Ver_0_005,
    SaveLoad_Ver_0_006, SaveLoad_Ver_0_007, SaveLoad_Ver_0_008, SaveLoad_Ver_0_009, SaveLoad_Ver_0_010,
    SaveLoad_Ver_0_011, SaveLoad_Ver_0_013, SaveLoad_Ver_0_014};

}  // namespace

std::string WriteRecord(const PlayerState& state, int version, Layout layout) {
  Record record{.IsLoading = false, .Version = version};
  // The layers change the state only when loading.
  for (const ISaveLoadByVersion layer : saveLoadByVersions) layer(record, const_cast<PlayerState&>(state));
  // Both layouts hold the same members and differ only in white space. Either throws on a string
  // that is not valid UTF-8, as dump does by default.
  return layout == Layout::Indented ? Indented(record.Members) : record.Members.dump();
}

// A throw part way leaves the state half filled, so the caller has to discard it, as
// SaveStore::Open does. The state must start blank because absent optional members and map ids
// keep what was there.
void ReadRecord(const std::string& json, PlayerState& state) {
  // Text over 4 MiB or nested deeper than 16 levels is refused here, before a layer has touched
  // the state.
  Record record{.IsLoading = true, .Members = ParseBoundedJson<Json>(json, kRecordBounds)};
  for (const ISaveLoadByVersion layer : saveLoadByVersions) layer(record, state);
  // Reached only when every layer has succeeded.
  state.LoadedSaveVersion = record.Version;
}

}  // namespace skarn::save
