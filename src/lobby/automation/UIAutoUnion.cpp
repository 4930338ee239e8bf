/*
 * Finds two beasts of the same kind and asks the ruler to merge them. The search climbs from the
 * first kind to the highest known one and stops at the first pair, so low grades are used up
 * before high ones. The switch's own Act and the overclock share ExecuteAutoUnion, which differs
 * for them in the cost and the messages.
 */
#include "lobby/automation/UIAutoUnion.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/beasts/BeastSpirit.h"

namespace skarn {

namespace {

constexpr int kMergedText = 51300050, kNoPairText = 51300051, kNoMeatText = 51300052;
constexpr float kWholeFloor = 50;  // as a distance to search
constexpr float kScatter = 3;      // of the child around its parents' midpoint

bool IsFreeToMerge(const BeastSpirit& baby) {
  // A locked beast is the player's to keep, and a picked one is in the hand, a slot or a machine.
  if (baby.SelfData->IsLock || baby.CurrentState() == ePawnState::Lobby_Picked) return false;
  const auto& floor = UserProperty::BeastInLobby;
  return std::find(floor.begin(), floor.end(), baby.SelfData) != floor.end();
}

}  // namespace

REGISTER_COMPONENT(UIAutoUnion);

bool& UIAutoUnion::IsSwitchedOn() const { return UserProperty::ActiveAutoUnion; }

void UIAutoUnion::ExecuteAutoUnion(bool showWarning, bool isOverClock) {
  const auto report = [&](int stringID) {
    if (showWarning) ShowStateText(stringID);
  };
  const std::optional<Pair> pair = FindUnionableSpirits();
  if (!pair) return report(kNoPairText);
  const auto [baby, partner] = *pair;
  // Meat is checked after the search, so a floor without pairs is reported as such even when meat
  // is short too.
  if (!isOverClock && !Ruler().IsEnoughMeatUnion(*baby)) return report(kNoMeatText);

  const Vec2 offset{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
  // Parents at (0, 0) and (4, 2) have their midpoint at (2, 1), so the child is asked for between
  // (-1, -2) and (5, 4).
  const Vec2 midpoint = Vec2(baby->Position() + partner->Position()) * 0.5f;
  Ruler().RequestUnion(*baby, *partner, midpoint + offset, /*isMenual=*/false, /*spendMeat=*/!isOverClock);
  report(kMergedText);
}

std::optional<UIAutoUnion::Pair> UIAutoUnion::FindUnionableSpirits() {
  for (int findID = GameData::Instance().DefaultNewBeastID; findID <= UserProperty::BeastKnownMaxID;
       findID = GetNextBeastID(findID)) {
    BeastSpirit* baby = GetAnySpirit(findID);
    if (!baby || !Ruler().IsStageUnionableBeastGrade(findID)) continue;
    // One candidate for each kind is enough, since its partner is sought across the whole floor.
    // Without a partner the search moves on to the next kind.
    if (BeastSpirit* partner = Ruler().FindSameSpirit(*baby, kWholeFloor, false)) return Pair{baby, partner};
  }
  return std::nullopt;
}

BeastSpirit* UIAutoUnion::GetAnySpirit(int id) {
  for (const Ref<BeastSpirit>& baby : Ruler().Babies) {
    if (baby->ID() == id && IsFreeToMerge(*baby)) return baby;
  }
  return nullptr;
}

// A mutant of grade 3 leads to the plain kind of grade 4, while a plain kind leads to the id after
// its own.
int UIAutoUnion::GetNextBeastID(int id) { return IsMutantID(id) ? BeastIDOfGrade(GradeOfBeast(id) + 1) : id + 1; }

}  // namespace skarn
