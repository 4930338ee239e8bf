/*
 * Keeps the player's timers as UTC finish times, so what remains is the finish minus the current
 * time, and zero or less means it is over. SetStartCoolTime stores a finish, and the cool-time
 * queries read it through GetRemainCoolTime. AddBeastStackForSleepTime counts from LastSavedTime,
 * so it has to run before a save moves that time on.
 */
#include <algorithm>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"

namespace skarn {
namespace {

constexpr double kMaxSpeedBuffDays = 30;

GameData& DB() { return GameData::Instance(); }

}  // namespace

TimeSpan UserProperty::GetRemainShopSpeedBuffTime() { return ShopSpeedBuffFinishTime - Time::UtcNow(); }
bool UserProperty::IsRemainShopSpeedBuff() { return GetRemainShopSpeedBuffTime() > TimeSpan{}; }
bool UserProperty::IsMaxShopSpeedBuff() { return GetRemainShopSpeedBuffTime().TotalDays() >= kMaxSpeedBuffDays; }

void UserProperty::SetStartCoolTime(eCoolTime kind, bool requestSave) {
  const TimeSpan span = kind == eCoolTime::EquipCook ? DB().CookTime() : DB().GetBattleSupportFireCoolTime(kind);
  if (kind == eCoolTime::EquipCook) {
    EquipLastCookTotalTime = span.TotalSeconds();
    IsStartCook = true;
  }
  if (kind == eCoolTime::ADSpeedBuff) DB().SetGameSpeedBuff();
  CoolTimeFinishDic[kind] = Time::UtcNow() + span;
  if (requestSave) SaveData(true);
}

// A clock that was set back must not stretch a cool time beyond its full length.
TimeSpan UserProperty::GetRemainCoolTime(eCoolTime kind) {
  const DateTime now = Time::UtcNow();
  DateTime& finish = CoolTimeFinishDic[kind];
  // Written back through the reference, so the cut lasts. With a length of 60 s and the clock set
  // back an hour, the finish becomes 60 s from now.
  finish = std::min(finish, now + DB().CoolTimeDic[kind]);
  return finish - now;
}

bool UserProperty::IsUnderCoolTime(eCoolTime kind) { return GetRemainCoolTime(kind) > TimeSpan{}; }

// With 15 s left of 60 this gives 0.75. It passes 1 once the time is over, as the remainder turns
// negative.
float UserProperty::GetRemainCoolTimeRate(eCoolTime kind) {
  return float(1 - GetRemainCoolTime(kind).TotalSeconds() / DB().CoolTimeDic[kind].TotalSeconds());
}

void UserProperty::AddBeastStackForSleepTime() { AddBeastStackForTime(Time::UtcNow() - LastSavedTime); }

void UserProperty::AddBeastStackForTime(TimeSpan span) {
  AddBeastStack(RoundToInt(span.TotalSeconds() / DB().CreatorTime()));
}

// A negative count, as from a clock set behind LastSavedTime, can lower the stack but not below
// zero.
void UserProperty::AddBeastStack(int count) {
  CreatorStack.Add(count);
  CreatorStack.SetValue(std::min(DB().CreatorMaxStack(), std::max(0, CreatorStack.Value())));
}

}  // namespace skarn
