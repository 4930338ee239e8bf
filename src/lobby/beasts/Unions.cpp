// The ruler's central rule: two beasts of one grade merge into one of the next.

#include <algorithm>

#include "app/App.h"
#include "app/Layers.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/resources/UIElements.h"
#include "app/scenes/Scene_World.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/automation/FXLobbyAutoUnion.h"
#include "lobby/beasts/BeastSpirit.h"

namespace skarn {
namespace {

// Measured between the centres of the two colliders.
constexpr float kManualUnionDist = 2;
// Added to the child's own chance, not multiplied: a chance of 0.05 becomes 0.25.
constexpr float kTwoMutantsBonus = 0.2f;
constexpr int kGradeStep = 10;  // between the ids of two grades
constexpr int kUnionLootSituation = 2;

constexpr int kMutantText = 1000001;
constexpr int kGradeSkipText = 1000002;
constexpr int kNoMeatText = 80000020;
constexpr int kTopGradeText = 80000021;
constexpr int kStageNeededText = 80000030;

void ShowToast(const std::string& text, Sprite icon = {}) { App::Instance().UI->ShowSplash(text, icon); }

// Six digits for a colour tag, without alpha. A channel of 0.2 gives 51, which is 3 * 16 + 3, so
// "33". The clamp keeps a channel above 1 from indexing past the sixteen digits.
std::string HexOf(Rgba color) {
  std::string hex;
  for (const float channel : {color.r, color.g, color.b}) {
    const int value = RoundToInt(Clamp01(channel) * 255);
    hex += "0123456789ABCDEF"[value / 16];
    hex += "0123456789ABCDEF"[value % 16];
  }
  return hex;
}

// Takes the cost without asking whether there is enough, so the caller checks IsEnoughMeatUnion
// first.
void PayMeat(int id, Vec2 bonePos) {
  const int cost = GameData::Instance().GetBeastUnionCost(id);
  UserProperty::Meat.TakeOut(cost);
  App::Instance().UI->ShowPopMsg(Format("-{0}", cost), 0.6f, GameHost::Bind()->MeatColor, bonePos + Vec2(0, 2.75f),
                                 ePopMsgMoveType::Up, kUILayer);
}

}  // namespace

// The partner is sought first, so a beast let go away from its like brings up no message about
// stage or meat. After that the first condition that fails is the one shown.
void LobbyRuler::RequestMenualUnion(BeastSpirit& baby) {
  BeastSpirit* partner = FindSameSpirit(baby, kManualUnionDist, true);
  if (!partner) return;

  const GameData& db = GameData::Instance();
  const int id = baby.ID();
  if (!IsStageUnionableBeastGrade(id)) {
    const std::string name = Format("<color=#{0}>{1}</color>", HexOf(db.GetBeastGradeColor(id)), Localize::Word(id));
    ShowToast(Format(Localize::Word(kStageNeededText), db.BeastDic[id].UnionableStage, name));
  } else if (!IsEnoughMeatUnion(baby)) {
    ShowToast(Format(Localize::Word(kNoMeatText), db.GetBeastUnionCost(id)), App::Instance().UIElements->MeatIcon);
  } else {
    RequestUnion(baby, *partner, Vec2(baby.Position()), true, true);
  }
}

// Grades are compared by their normal id, so a mutant can pair with a normal beast. The result is
// the first match in the order of Babies, not the nearest. Only the partner is tested for a lock,
// for being picked and for battle; the state of baby itself is up to the caller.
BeastSpirit* LobbyRuler::FindSameSpirit(const BeastSpirit& baby, float unionDist, bool showErrorSplash) const {
  const Vec2 centre = baby.Coll2D()->Bounds().Center();
  const int grade = NormalBeastID(baby.ID());
  const auto partner = std::ranges::find_if(Babies, [&](const Ref<BeastSpirit>& other) {
    const BeastData& record = *other->SelfData;
    // Without the comparison of records the beast would find itself, being of its own grade and at
    // distance 0.
    return NormalBeastID(record.ID) == grade && &record != baby.SelfData.get() && !record.IsLock &&
           other->CurrentState() != ePawnState::Lobby_Picked && !record.IsBattleMember() &&
           Distance(other->Coll2D()->Bounds().Center(), centre) <= unionDist;
  });
  if (partner == Babies.end()) return nullptr;
  // Tested only once a partner is found, so the message about the top grade appears when two such
  // beasts meet and not at every search.
  if (grade < GameData::MaxUnionalbleBeast) return *partner;
  if (showErrorSplash) ShowToast(Localize::Word(kTopGradeText));
  return nullptr;
}

bool LobbyRuler::IsStageUnionableBeastGrade(int id) const {
  return UserProperty::MaxClearStage.Value() >= GameData::Instance().BeastDic[id].UnionableStage;
}

bool LobbyRuler::IsEnoughMeatUnion(const BeastSpirit& baby) const {
  return UserProperty::Meat.Value() >= GameData::Instance().GetBeastUnionCost(baby.ID());
}

// The child keeps the parents' mean share of stamina, not the amount. With 40 and 80 the mean is
// 60; against a parent's maximum of 100 that is 0.6, and a child whose maximum is 150 starts with
// 90.
void LobbyRuler::RequestUnion(BeastSpirit& baby, BeastSpirit& candid, Vec2 bonePos, bool isMenual, bool spendMeat) {
  const int parentID = baby.ID();
  const float meanStamina = (baby.SelfData->Stamina() + candid.SelfData->Stamina()) * 0.5f;
  bool isOver = false;
  const int childID = getUnionBabyID(*baby.SelfData, *candid.SelfData, isOver);
  AddNewBeastSpirit(childID, bonePos, meanStamina / GameData::Instance().GetBeastMaxStamina(parentID),
                    ePawnState::Lobby_Idle);

  // Copied before the parents are removed, since the effect further down joins both places.
  const Vec2 babyPos(baby.Position()), candidPos(candid.Position());
  // Each removal announces the count, which also covers the child, added without an announcement.
  RemoveBeastBaby(baby);
  RemoveBeastBaby(candid);
  GameHost::TryLootEquipItem(kUnionLootSituation);
  UserProperty::BeastUnionCount.Add(1);
  onUnionMic.Say(childID);
  // The cost goes by the parent's id, kept from before the removal, not by the child's.
  if (spendMeat) PayMeat(parentID, bonePos);

  PlayUISound(Format("Lobby_Union{0}", Random::Range(2, 5)));
  if (IsMutantID(childID)) {
    GameHost::UnionMutantFXPool().PopObj(bonePos);
    onMutantMic.Say(childID);
  } else {
    GameHost::UnionNormalFXPool().PopObj(bonePos);
  }
  if (!isMenual) GameHost::UnionAutoFXPool().PopObj(babyPos, candidPos, bonePos);
  if (isOver) {
    GameHost::UnionOverFXPool().PopObj(bonePos);
    PlayUISound("Lobby_UpgradeBonus");
  }
}

// Works from normal ids, where one grade is a step of 10: a parent of 110 gives 120, or 130 when a
// grade is skipped. isOver is written in either case, so the caller need not rely on its old
// value.
int LobbyRuler::getUnionBabyID(const BeastData& pickData, const BeastData& candidData, bool& isOver) const {
  const GameData& db = GameData::Instance();
  int child = NormalBeastID(pickData.ID) + kGradeStep;

  const int skip = child + kGradeStep;
  // Luck alone does not skip a grade: the result must not pass BeastKnownMaxID or the highest
  // grade for unions, and its stage must be cleared.
  isOver = Random::Value() < db.UpgradeChance() && skip <= UserProperty::BeastKnownMaxID &&
           skip <= GameData::MaxUnionalbleBeast && IsStageUnionableBeastGrade(skip);
  if (isOver) {
    ShowToast(Localize::Word(kGradeSkipText));
    child = skip;
  }

  const float bonus = IsMutantID(pickData.ID) && IsMutantID(candidData.ID) ? kTwoMutantsBonus : 0;
  // Comes after the skip, so the chance is that of the final grade, and the steps above are added
  // to a normal id and never to a mutant's.
  if (Random::Value() < bonus + db.GetMutantChance(child)) {
    child = MutantBeastID(child);
    ShowMutantAlarm(child);
  }
  return child;
}

// The text takes the normal name first and the mutant's second.
void LobbyRuler::ShowMutantAlarm(int mutantID) const {
  ShowToast(Format(Localize::Word(kMutantText), Localize::Word(NormalBeastID(mutantID)), Localize::Word(mutantID)));
  PlayUISound("Lobby_Mutant");
}

}  // namespace skarn
