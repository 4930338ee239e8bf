/*
 * Reads a beast's battle values by id from the game data and adds a random spread to its walking
 * speed and attack pause. The spreads are kept as rates, so a changed table value still counts at
 * the next read.
 */
#include "actors/beasts/BeastStatus.h"

#include "data/GameData.h"
#include "engine/core/Random.h"

namespace skarn {

namespace {

float DrawSpread(float maxRate) { return (Random::Value() - 0.5f) * 2 * maxRate; }

}  // namespace

BeastStatus::BeastStatus(BeastDataPtr data) : beastData(std::move(data)) {
  SetStamina(Stamina());  // refreshes the lane slot's gauge
  SetMoveSpeedCondition();
}

float BeastStatus::MaxStamina() const { return GameData::Instance().GetBeastMaxStamina(ID()); }
float BeastStatus::Power() const { return GameData::Instance().GetBeastPower(ID()); }
float BeastStatus::Defense() const { return GameData::Instance().GetBeastDefense(ID()); }
float BeastStatus::CriChance() const { return GameData::Instance().GetBeastCriChance(ID()); }
float BeastStatus::CriRate() const { return GameData::Instance().GetBeastCriRatio(ID()); }
float BeastStatus::GoldLootChance() const { return GameData::Instance().GetBeastGoldLootChance(ID()); }
float BeastStatus::GoldLootRate() const { return GameData::Instance().GetBeastGoldLootRatio(ID()); }
float BeastStatus::MeatLootChance() const { return GameData::Instance().GetBeastMeatLootChance(ID()); }
float BeastStatus::CandyLootChance() const { return GameData::Instance().GetBeastCandyLootChance(ID()); }

// The spread holds until SetMoveSpeedCondition is called again, so repeated reads agree.
float BeastStatus::MoveSpeed() const {
  return GameData::Instance().GetBeastMoveSpeed(ID()) * (1 + assistMoveSpeedRate);
}

float BeastStatus::AfterAttack() {
  // Drawn before the read, so the new spread applies to this very value. A base of 2 seconds comes
  // out between 1.3 and 2.7.
  SetAfterAttackCondition();
  return GameData::Instance().GetBeastAfterAttack(ID()) * (1 + assistAfterAttackRate);
}

void BeastStatus::SetMoveSpeedCondition() { assistMoveSpeedRate = DrawSpread(assistMoveSpeedMaxRate); }
void BeastStatus::SetAfterAttackCondition() { assistAfterAttackRate = DrawSpread(assistAfterAttackMaxRate); }

}  // namespace skarn
