/*
 * Holds the live player state and the basic operations on it: resetting, starting a new player,
 * classifying the stage and recording discovered beasts. The tables must be parsed before the
 * state is initialised, because both the blank state and the new player's first beast come from
 * GameData.
 */
#include "data/UserProperty.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Settings.h"
#include "data/cipher/Encrypt.h"
#include "data/device/BuildInfo.h"
#include "data/device/PhoneInfo.h"
#include "data/player/LoadingPopups.h"
#include "data/save/SaveStore.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Time.h"

namespace skarn {

PlayerState UserProperty::state;
OptionData UserProperty::Options;
bool UserProperty::IsLoadProcessFinished = false;
bool UserProperty::enableSave = true;
std::string UserProperty::savedText;

void ResetDataState() {
  // This goes first because it settles the save writer, which may still be using the tables that
  // the next call discards.
  UserProperty::Reset();
  GameData::Reset();
  PhoneInfo::Reset();
  BuildInfo::Reset();
  Settings::Reset();
  Encryption::Encrypt::Reset();
}

void UserProperty::Reset() {
  SaveWriter::Settle();  // before the tables and the data folder it may still use change
  // Assigned in place: the public fields are references into this object and stay bound to it.
  state = {};
  Options = {};
  IsLoadProcessFinished = false;
  enableSave = true;
  savedText.clear();
  SaveStore::Reset();
  LoadingPopups::Reset();
}

void UserProperty::InitializeUserProperty() { state = PlayerState::Blank(GameData::Instance()); }

void UserProperty::SetUserToNewPlayer() {
  Tutorial = -1;
  CurrentStage.SetValue(1);
  MaxClearStage.SetValue(1);
  CreatorStack.SetValue(3);
  EquipUnlockInvenSlotCount.SetValue(5);
  AccountLevel.SetValue(1);
  Candy.SetValue(0);
  Gold.SetValue(50);
  Meat.SetValue(5);
  ClearAllStage = -1;
  // Throws when the tables hold no beast. It also raises that beast from level 0 to 1.
  SetBeastDiscovery(GameData::Instance().BeastKeyIDList.at(0));
  LastSavedTime = Time::UtcNow();
  IsLoadProcessFinished = true;
}

eStageType UserProperty::CurStageType() {
  // Stages 200 and 400 are main bosses, 100 and 300 sub-bosses.
  switch (CurrentStage.Value() % 200) {
    case 0: return eStageType::MainBossStage;
    case 100: return eStageType::SubBossStage;
    default: return eStageType::NormalStage;
  }
}

BossClear* UserProperty::GetCurStageBeforeBossClearInfo() {
  for (BossClear& boss : BossClearInfos) {
    // The pointer leads into the live list, so writing through it changes the player's state.
    if (boss.Stage == CurrentStage.Value()) return &boss;
  }
  return nullptr;
}

bool UserProperty::IsOnTutorial() { return Tutorial < Tuning::kTutorialFinished; }

void UserProperty::SetBeastKnownMaxID() {
  for (const auto& [id, isKnown] : BeastKnownDic) {
    // Starts from the stored maximum, so this can raise it but not lower it.
    if (isKnown) BeastKnownMaxID = std::max(BeastKnownMaxID, id);
  }
}

bool UserProperty::SetBeastDiscovery(int id) {
  // Sets the flag and reads its old value in one step; a beast already known returns before its
  // level is touched.
  if (std::exchange(BeastKnownDic[id], true)) return false;
  if (BeastLevel[id].Value() == 0) BeastLevel[id].SetValue(1);
  BeastKnownMaxID = std::max(BeastKnownMaxID, id);
  return true;
}

int UserProperty::GetSumBeastLevel() {
  double sum = 0;
  // Negative levels count as 0, so 3, -1 and 5 give 8. Adding in double keeps the running total
  // from overflowing an int.
  for (const auto& [id, level] : BeastLevel.ByKind()) sum += std::max(0, level.Value());
  return TruncateToInt(sum);
}

int UserProperty::GetQuestKnownMutantCount() {
  return int(std::count_if(BeastKnownDic.begin(), BeastKnownDic.end(),
                           [](const auto& known) { return known.second && IsMutantID(known.first); }));
}

bool UserProperty::IsSkillUseLevel(int beastID) { return BeastLevel[beastID].Value() >= Tuning::BeastSkillUseLevel; }

}  // namespace skarn
