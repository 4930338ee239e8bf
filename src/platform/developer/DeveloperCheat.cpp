/*
 * Turns key presses into changes to the player's progress, the clock, equipment, inventions, the
 * stage and the lobby. OnStart copies the ids that can be chosen and fills one list of bindings;
 * OnFrame then tests that list and runs what matches. Selection keys move an index through a
 * copied list, and the looting and raising keys act on the entry it points at. The overclock burst
 * keeps its state in static members, so a later key press reaches the routine that is already
 * running.
 */
#include "platform/developer/DeveloperCheat.h"

#include <map>

#include "app/App.h"
#include "app/ui/UIService.h"
#include "app/widgets/UITabMenu.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBossScreenWarning.h"
#include "battle/stage/StageChanger.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/creator/ItemBeastCage.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/invention/UILevelInvent.h"
#include "platform/developer/UnionCalculator.h"

namespace skarn {
namespace {

constexpr int kLastInventLevel = 100, kLastLootSituation = 5;
constexpr int kOverclockStarted = 50300076, kOverclockEnded = 50300077;
constexpr float kBurstSeconds = 10, kBurstExtension = 5, kBurstToastPeriod = 10;
constexpr int kUnionsPerSummon = 4;

template <class... Args>
void Toast(std::string_view format, const Args&... arguments) {
  App::Instance().UI->ShowSplash(Format(format, arguments...));
}

GameData& DB() { return GameData::Instance(); }

// Reads the amount from the row of the current level, so a caller that sets the level first, as
// the 0 key does, is granted the new level's amount.
void AddLevelOfExp() { GameHost::AddExp(DB().AccountDic[UserProperty::AccountLevel.Value()].EXP); }

// The sign of `step` gives the direction and its magnitude the size. The counter is unsigned, so
// the subtraction is capped at what is there: a count of 30 with step -50 ends at 0 instead of
// wrapping round. The toast still names the full 50.
void ChangeCount(ULongEnc& counter, std::string_view name, int step) {
  const std::uint64_t size = std::abs(step), count = counter.Value();
  counter.SetValue(step > 0 ? count + size : count - std::min(size, count));
  Toast("{0} {1}{2} , 현재 : {3}", name, size, step > 0 ? "+" : "-", counter.Value());
}

void ShowTestToast() {
  // A fresh draw is made for the second test. With even draws from 0 to 1, one line comes up in
  // 30% of calls, two in 0.7 * 0.7 = 49% and three in the remaining 21%.
  const int lines = Random::Value() > 0.7f ? 1 : Random::Value() > 0.3f ? 2 : 3;
  std::string text = "스플래시 테스트";
  for (int line = 1; line < lines; ++line) text += "\n스플래시 테스트";
  Toast(text);
}

// The save then holds an item that the next load must repair.
void SaveInvalidItem() {
  UserProperty::EquipList.push_back(std::make_shared<EquipData>(0, 1, EquipPlace::kEmergency));
  Ruler().EquipMaster->ReloadInfo();
  UserProperty::SaveData(true);
}

// The level goes up inside the toast's arguments, so taking the toast out would also take out the
// raise. Items on plate A are handled before those on plate B.
void RaisePlateItems() {
  for (const int plate : {EquipPlace::kPlateA, EquipPlace::kPlateB}) {
    for (const EquipDataPtr& item : UserProperty::EquipList) {
      if (item->Place == plate)
        Toast("유실물 레벨업 :\n{2}({0}), Lv.{1}", item->ID, ++item->Level, Localize::Word(item->ID));
    }
  }
}

void RemoveCornerBeast() {
  // Walks a copy, so the loop does not depend on what the removal does to BeastInLobby. It returns
  // at the first match, which limits one key press to one beast.
  for (const BeastDataPtr& beast : std::vector(UserProperty::BeastInLobby)) {
    if (beast->GridX == 0 && beast->GridY == 0) return Ruler().RemoveBeastBaby(*beast);
  }
}

// Adding the count first keeps the left side of % from going negative: with 5 entries, -1 becomes
// 4 and 5 becomes 0. The count must not be zero, so callers leave early on an empty list.
int Wrapped(int index, std::size_t count) { return (index + static_cast<int>(count)) % static_cast<int>(count); }

}  // namespace

REGISTER_COMPONENT(DeveloperCheat);

void DeveloperCheat::Declare(Fields& fields) { FIELDS(UnionCalcTargetGrade); }

// Both id lists are taken once, so an invention added to InventLevel later cannot be selected. The
// order of the Bind calls matters too, because several bindings may match in one frame.
void DeveloperCheat::OnStart() {
  for (const auto& item : DB().EquipItemDic) equipIDs.push_back(item.first);
  for (const auto& invention : UserProperty::InventLevel) inventions.push_back(invention.first);
  BindProgress();
  BindCounters();
  BindTime();
  BindEquipment();
  BindInventions();
  BindField();
}

// A Held binding runs again in each frame, so its amounts are per frame: holding 1 for 60 frames
// adds 3000 meat. Actions must not call Bind, since growing `bindings` would invalidate this loop.
void DeveloperCheat::OnFrame() {
  for (const Binding& binding : bindings) {
    const bool hit = binding.When == Test::Down ? Input::KeyPressed(binding.Letter) : Input::KeyHeld(binding.Letter);
    if (hit && Holds(binding.Modifier)) Guarded(binding.Run);
  }
}

void DeveloperCheat::Bind(With modifier, Key key, Test when, Action action) {
  bindings.push_back({modifier, key, when, std::move(action)});
}

// Modifiers do not exclude one another, apart from NoShift and Neither. With Shift and Ctrl both
// down, a key bound to each runs both actions, and bindings under Anything run as well.
bool DeveloperCheat::Holds(With modifier) {
  switch (modifier) {
    case With::Anything: return true;
    case With::Shift: return Input::KeyHeld(Key::Shift);
    case With::Ctrl: return Input::KeyHeld(Key::Control);
    case With::Alt: return Input::KeyHeld(Key::Alt);
    case With::RightShift: return Input::KeyHeld(Key::RightShift);
    case With::NoShift: return !Holds(With::Shift);
    case With::Neither: return !Holds(With::Shift) && !Holds(With::Ctrl);
  }
  // Reached only by a value that is not one of the enumerators.
  return false;
}

void DeveloperCheat::BindProgress() {
  Bind(With::Anything, Key::L, Test::Down, AddLevelOfExp);
  Bind(With::Anything, Key::Digit0, Test::Down, [] {
    UserProperty::AccountLevel.SetValue(898);
    AddLevelOfExp();
  });
  Bind(With::Anything, Key::S, Test::Down, [] { App::Instance().UI->ShowRatePopup(); });
  Bind(With::Anything, Key::F4, Test::Down, [] { GameHost::Battle().BossScreenWarning->Play(); });
  Bind(With::Anything, Key::F3, Test::Down, [] { App::Instance().StartEnding(); });
  Bind(With::Anything, Key::Digit1, Test::Held, [] { UserProperty::Meat.Add(50); });
  // NoShift keeps the two gold bindings apart, so Shift+2 adds just 2 to the 64th, about 1.8e19,
  // in a frame.
  Bind(With::NoShift, Key::Digit2, Test::Held, [] { UserProperty::Gold.Add(5.05241313080083e18); });
  Bind(With::Shift, Key::Digit2, Test::Held, [] { UserProperty::Gold.Add(0x1p64); });
  Bind(With::Anything, Key::Digit3, Test::Held, [] { UserProperty::Candy.Add(10000); });
  // Shift+1 also matches the plain 1 binding above. That one runs first and adds 50, then this one
  // clears the sum; in the opposite order 50 meat would be left. Shift+3 relies on the same order
  // for candy.
  Bind(With::Shift, Key::Digit1, Test::Held, [] { UserProperty::Meat.SetValue(0); });
  Bind(With::Shift, Key::Digit3, Test::Held, [] { UserProperty::Candy.SetValue(0); });
  Bind(With::Anything, Key::M, Test::Down, [] {
    DB().IsCheatModeMutantChance = !DB().IsCheatModeMutantChance;
    Toast("Mutant Chance 100% 모드 : {0}", DB().IsCheatModeMutantChance ? "True" : "False");
  });
}

void DeveloperCheat::BindCounters() {
  const struct {
    Key Letter;
    ULongEnc* Counter;
    std::string_view Name;
    int Sign;
  } keys[] = {{Key::LeftBracket, &UserProperty::BeastUnionCount, "합체 수", -1},
              {Key::RightBracket, &UserProperty::BeastUnionCount, "합체 수", 1},
              {Key::Comma, &UserProperty::BeastSummonCount, "생산 수", -1},
              {Key::Period, &UserProperty::BeastSummonCount, "생산 수", 1}};
  for (const auto& key : keys) {
    // These keys do nothing without a modifier. As they are Held bindings, Ctrl and ] kept down
    // for three frames add 150.
    for (const auto& step : {std::pair{With::Shift, 1}, {With::Ctrl, 50}, {With::Alt, 1000}}) {
      // Copies the row and the step, because both local lists are gone when the key is pressed.
      // The copied name and pointer stay valid: they refer to a literal and a static counter.
      Bind(step.first, key.Letter, Test::Held, [=] { ChangeCount(*key.Counter, key.Name, key.Sign * step.second); });
    }
  }
  Bind(With::Anything, Key::Digit8, Test::Held, ShowTestToast);
}

void DeveloperCheat::BindTime() {
  Bind(With::Anything, Key::Q, Test::Down, [] { Time::SetScale(0.1f); });
  Bind(With::Anything, Key::W, Test::Down, [] { DB().SetGameSpeedBuff(true); });
  Bind(With::Anything, Key::E, Test::Down, [] {
    // The limit is tested before the step is added, so the scale can end a little above 20:
    // starting from the 0.1 of the Q key, 19.6 still passes and becomes about 20.1.
    if (Time::Scale() < 20) Time::SetScale(Time::Scale() + 0.5f);
  });
}

void DeveloperCheat::BindEquipment() {
  Bind(With::Alt, Key::U, Test::Down, SaveInvalidItem);
  // The game keeps no log, so these reports, like the union calculator's, are for a debugger to read.
  Bind(With::Ctrl, Key::O, Test::Down, [] { EquipPickReport(0); });
  Bind(With::Ctrl, Key::U, Test::Down, [] { EquipPickReport(3); });
  Bind(With::Shift, Key::U, Test::Down, [] { Ruler().RewardEquipItem(); });
  Bind(With::Shift, Key::P, Test::Down, [] { Ruler().LootEquipItem(Random::Range(1, kLastLootSituation + 1), -1); });
  // Neither leaves Ctrl+O and Shift+P to their own actions. Under Anything, Shift+P would loot an
  // item and move the selection as well.
  Bind(With::Neither, Key::O, Test::Down, [this] { SelectEquipment(-1); });
  Bind(With::Neither, Key::P, Test::Down, [this] { SelectEquipment(1); });
  Bind(With::Neither, Key::I, Test::Down, [this] {
    // The index starts at 0 and Wrapped keeps it in range, so an empty list is the one case to
    // rule out.
    if (!equipIDs.empty()) Ruler().LootEquipItem(kLastLootSituation, equipIDs[equipIndex]);
  });
  Bind(With::Shift, Key::I, Test::Down, RaisePlateItems);
}

void DeveloperCheat::BindInventions() {
  Bind(With::Shift, Key::V, Test::Down, [] {
    for (auto& invention : UserProperty::InventLevel) invention.second.Level = 90;
    Toast("모들 발명 레벨 90");
  });
  Bind(With::Anything, Key::B, Test::Down, [this] { SelectInvention(-1); });
  Bind(With::Anything, Key::N, Test::Down, [this] { SelectInvention(1); });
  // Matches with Shift or Ctrl down too, and runs between their two bindings. Shift+V therefore
  // sets every level to 90 and then lifts the selected one to 91, while Ctrl+V raises it by 1 and
  // then by 10.
  Bind(With::Anything, Key::V, Test::Down, [this] { RaiseInvention(1); });
  Bind(With::Ctrl, Key::V, Test::Down, [this] { RaiseInvention(10); });
}

void DeveloperCheat::BindField() {
  Bind(With::Anything, Key::R, Test::Down, [] {
    // The entries stay in the dictionary; each cooldown just finishes at the present moment.
    for (auto& coolTime : UserProperty::CoolTimeFinishDic) coolTime.second = App::Instance().CurrentTime();
    Toast("쿨탐 리셋");
  });
  Bind(With::Anything, Key::F10, Test::Down, [this] {
    // Game time all but stops and stays so until something else sets the scale, for instance the Q
    // key.
    Time::SetScale(1e-10f);
    UnionCalculator::CalcUnionMeatCount(UnionCalcTargetGrade);
  });
  // While the key stays down, each frame starts another routine. Those that find a burst under way
  // only lengthen it, so ten such frames add 50 seconds.
  Bind(With::Anything, Key::F12, Test::Held, [] { StartFreeRoutine(FastUnionEvent()); });
  using enum eBattleStageState;
  for (const auto& jump :
       {std::pair{Key::F5, ForceClear}, {Key::F6, Cheat10Stage}, {Key::F7, Cheat100Stage}, {Key::F8, CheatClearFail}}) {
    Bind(With::Anything, jump.first, Test::Down, [jump] { GameHost::StageChanger().CheckStageChange(jump.second); });
  }
  Bind(With::RightShift, Key::D, Test::Down, RemoveCornerBeast);
}

void DeveloperCheat::SelectEquipment(int step) {
  if (equipIDs.empty()) return;
  equipIndex = Wrapped(equipIndex + step, equipIDs.size());
  Toast("선택된 유실물 :\n{1}({0})", equipIDs[equipIndex], Localize::Word(equipIDs[equipIndex]));
}

void DeveloperCheat::SelectInvention(int step) {
  if (inventions.empty()) return;
  inventIndex = Wrapped(inventIndex + step, inventions.size());
  Toast("발명 타겟 선택 : {0}", Localize::Word(static_cast<int>(inventions[inventIndex])));
}

void DeveloperCheat::RaiseInvention(int levels) {
  if (inventions.empty()) return;
  const eInvent type = inventions[inventIndex];
  UserInventData& record = UserProperty::InventLevel[type];
  // The new value is built in full before it is assigned, so `record.Level` on the right is still
  // the old level. The cap applies to the sum: 95 raised by 10 gives 100.
  record = {type, std::min(record.Level + levels, kLastInventLevel), App::Instance().CurrentTime()};
  // Both reloads come after the write, so that they work from the new level.
  Ruler().LevelInvent->ReloadInfo();
  DB().ReloadStatusValues();
  Toast("발명 [{0}] 레벨업. Lv.{1}", Localize::Word(static_cast<int>(type)), record.Level);
}

// All draws are made within the one call, so the key press waits for them. The map sorts the lines
// by id, and an id that was never drawn gets no line. An item drawn 1250 times is listed with
// 0.250 %; the 100.0 keeps the division from being an integer one.
std::string DeveloperCheat::EquipPickReport(int minGrade) {
  constexpr int kDraws = 500'000;
  std::map<int, int> counts;
  for (int draw = 0; draw < kDraws; ++draw) ++counts[UIEquipCooker::GetAllRandomEquipItemIgnoreStage(minGrade)];
  std::string report = minGrade > 0 ? "Reward equipment\n\n" : "Equipment\n\n";
  for (const auto& [id, count] : counts) report += Format("{0} \t {1:#0.000} %\n", id, 100.0 * count / kDraws);
  return report;
}

Routine DeveloperCheat::FastUnionEvent() {
  // A burst is already running, so this routine only moves the shared end time and finishes. The
  // running loop reads the same static value and carries on for longer.
  if (underOverclock) {
    overClockRemainTime += kBurstExtension;
    Toast("{0} 초 추가 ({1:0.#} 초 남음)", kBurstExtension, overClockRemainTime);
    co_return;
  }
  // Lives in the coroutine's frame, so both flags are cleared however the routine ends, be it by
  // finishing, by an error or by being destroyed while it waits.
  struct Burst {
    Burst() { underOverclock = ItemBeastCage::IsCheatMode = true; }
    ~Burst() { underOverclock = ItemBeastCage::IsCheatMode = false; }
  } burst;
  SubScene_Lobby& lobby = LobbyScene();
  Toast(Localize::Word(kOverclockStarted));
  lobby.MainMenu->RequestActiveTab(0);
  co_await NextFrame();

  float sinceToast = 0;
  // Has no step expression because the body takes the time off. Each pass summons a beast, waits a
  // frame, then tries four unions. Real time is used, so the time scale keys do not change the
  // countdown, and frames spent waiting in a pause are not subtracted.
  for (overClockRemainTime = kBurstSeconds; overClockRemainTime > 0;) {
    sinceToast += Time::RealDelta();
    if (sinceToast > kBurstToastPeriod) {
      Toast("[치트 오버클럭 ]{0} 초 남음", overClockRemainTime);
      sinceToast = 0;
    }
    co_await NextFrame();
    overClockRemainTime -= Time::RealDelta();
    const Vec2 spot = lobby.GetRandomPosInsideFence(3);
    lobby.BeastCreator->SummonBeast(spot.x, spot.y, /*showWarning=*/false, /*forceSummon=*/true);
    co_await NextFrame();
    for (int i = 0; i < kUnionsPerSummon; ++i)
      lobby.AutoUnion->ExecuteAutoUnion(/*showWarning=*/false, /*isOverClock=*/true);
    while (IsGamePaused()) co_await NextFrame();
  }
  lobby.BeastCreator->ReloadCreateTimeInfo();
  Toast(Localize::Word(kOverclockEnded));
}

}  // namespace skarn
