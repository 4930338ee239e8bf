/*
 * Plays the lobby floor, the machines beside it and the battle's helpers by reading the game's
 * state and passing the chosen drags and taps to Hand. Merging, lanes, trash, mutation and the
 * census all start from FloorBeasts, which lists the free beasts anew, because any carry may
 * change the floor. TendFloor tries a merge, then a lane, then a summon, and stops at the first
 * that acts; the tutorial borrows the same merge and lane steps.
 */
#include <algorithm>
#include <unordered_map>

#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFires.h"
#include "battle/supply/BattleSupplyBox.h"
#include "battle/supply/BattleSupplyBoxGenerator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/creator/UIBeastCreateSelector.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/machines/UIBeastTrash.h"
#include "lobby/machines/UIMatantMachineWindow.h"
#include "lobby/machines/UIMutantMachine.h"
#include "menus/tutorial/LockLesson.h"
#include "menus/tutorial/UITutorial.h"
#include "playtest/Sight.h"
#include "playtest/bot/Habits.h"

namespace playtest {
namespace {

constexpr std::int64_t kCandyForMutants = 5000;

// Gives a mutant the id of its normal form, so that the two count as one kind when pairs are
// sought.
int Kind(const BeastSpirit& beast) { return NormalBeastID(beast.ID()); }
// A new kind starts at level 1, weaker than the old kind that the gold has raised.
float Power(const BeastSpirit& beast) { return GameData::Instance().GetBeastPower(beast.ID()); }
Vec2 Middle(const BeastSpirit& beast) { return beast.Coll2D()->Bounds().Center(); }
Vec2 Middle(const Component& widget) { return widget.Owner().WorldRect().Center(); }

// Those that a finger could pick up, the best first.
std::vector<BeastSpirit*> FloorBeasts() {
  std::vector<BeastSpirit*> beasts;
  for (BeastSpirit* beast : Ruler().Babies) {
    if (beast->Owner().IsActive() && !beast->IsInMachine && !beast->SelfData->IsBattleMember()) beasts.push_back(beast);
  }
  // Callers rely on this order: the front has the highest id and the back the lowest. The order is
  // by id, not by power, which is why TendLanes searches for its best beast separately.
  std::ranges::stable_sort(beasts, std::greater(), &BeastSpirit::ID);
  return beasts;
}

// Looks at one beast only. Whether a partner exists and is unlocked is for the caller to check.
bool CanMerge(const BeastSpirit& beast) {
  return !beast.SelfData->IsLock && Kind(beast) < GameData::MaxUnionalbleBeast &&
         Ruler().IsStageUnionableBeastGrade(beast.ID()) && Ruler().IsEnoughMeatUnion(beast);
}

// Goes from the highest id down, so the most advanced pair that may merge goes first. It stops
// after one carry, as the list no longer matches the floor then. True means that the drag was
// made, not that a merge came of it.
bool MergeAPair(Hand& hand) {
  const std::vector<BeastSpirit*> beasts = FloorBeasts();
  for (BeastSpirit* beast : beasts) {
    if (!CanMerge(*beast)) continue;
    for (const BeastSpirit* partner : beasts) {
      const bool fits = partner != beast && Kind(*partner) == Kind(*beast) && !partner->SelfData->IsLock;
      if (!fits) continue;
      if (hand.Carry(*beast, Middle(*partner))) return true;
      break;  // a beast that cannot be carried to one partner cannot be carried to any
    }
  }
  return false;
}

// A beast's power goes through the whole equipment list, and a floor holds many beasts of a kind, so while the bot
// looks each kind's is worked out once.
class Powers {
 public:
  float operator()(const BeastSpirit& beast) {
    // One lookup both finds and inserts; the 0 only holds the place until the real power is filled
    // in. The key is the full id, so a mutant and its normal form keep separate powers. Make a new
    // object for each look, because bought levels change the powers.
    const auto [known, isNew] = byID.try_emplace(beast.ID(), 0.0f);
    if (isNew) known->second = Power(beast);
    return known->second;
  }

 private:
  std::unordered_map<int, float> byID;
};

// The weakest lane comes first and the strongest last. An empty lane counts as 0 and so moves to
// the front, where TendLanes fills it before it replaces any beast.
std::vector<UIBeastLaneSlot*> OpenSlots(Powers& power) {
  std::vector<UIBeastLaneSlot*> slots;
  for (const auto& [id, slot] : LobbyScene().LaneSlots) {
    if (slot->IsEnable()) slots.push_back(slot);
  }
  std::ranges::stable_sort(slots, {},
                           [&](const auto* slot) { return slot->IsAssigned() ? power(*slot->AssignedSpirit) : 0; });
  return slots;
}

// The best beast on the floor takes the weakest lane if it is stronger, unless it has a twin in a lane with which it
// would make a new kind.
bool TendLanes(Hand& hand) {
  Powers power;
  const std::vector<BeastSpirit*> beasts = FloorBeasts();
  const std::vector<UIBeastLaneSlot*> slots = OpenSlots(power);
  if (beasts.empty() || slots.empty() || !UserProperty::BeastEscQueue.empty()) return false;
  BeastSpirit& best = **std::ranges::max_element(beasts, {}, [&](const BeastSpirit* beast) { return power(*beast); });

  const BeastSpirit* champion = slots.back()->AssignedSpirit;
  // Applies only when the best floor beast is of the strongest lane's kind. The count must be
  // above 1 so that taking a beast out does not leave the lanes empty.
  if (champion && Kind(*champion) == Kind(best) && CanMerge(best) && UserProperty::BeastSlots.Count() > 1) {
    for (const UIBeastLaneSlot* slot : slots) {
      if (!slot->IsAssigned() || Kind(*slot->AssignedSpirit) != Kind(best) || !CanMerge(*slot->AssignedSpirit))
        continue;
      // Only puts the twin back on the floor. The pair is then there for MergeAPair, which
      // TendFloor tries before the lanes on its next visit.
      hand.Drag(slot->Owner(), Hand::OnScreen(LobbyScene().LobbyFence.Center()));
      return true;
    }
  }
  // The comparison is strict, or two beasts of equal power would swap places on each visit.
  const bool isBetter = !slots[0]->IsAssigned() || power(best) > power(*slots[0]->AssignedSpirit);
  return isBetter && hand.Carry(best, Middle(*slots[0]));
}

// Its lesson wants both sides tried, and the better beast is the one to keep.
void UseSelector(Hand& hand) {
  // Leaves the selector alone only when the upgraded side is active and the lesson is done; until
  // then each visit presses the button again.
  if (UserProperty::ActiveCreatorUpgrade && UserProperty::IsClearedTutorialCreatorSelector) return;
  if (hand.Click(LobbyScene().BeastCreateSelector->SelectButton)) hand.Wait(2);
}

bool Summon(Hand& hand) {
  if (UserProperty::CreatorStack.Value() <= 0 || !GameData::Instance().HasEmptyRoomLobby()) return false;
  hand.TapAt(Hand::OnScreen(LobbyScene().BeastCreator->Owner()));
  return true;
}

}  // namespace

// Pairs are judged beast by beast. Waiting for the gate takes three things at once: a pair held
// back by its grade, no pair that the stage allows, and no room left. One allowed pair is enough
// to rule it out, since merging that pair would free a place.
FloorCensus CountFloor() {
  FloorCensus census;
  bool isAnyAllowed = false, isAnyHeldByGate = false;
  const std::vector<BeastSpirit*> beasts = FloorBeasts();
  for (const BeastSpirit* beast : beasts) {
    const auto isPartner = [beast](const BeastSpirit* other) {
      return other != beast && Kind(*other) == Kind(*beast) && !other->SelfData->IsLock;
    };
    if (beast->SelfData->IsLock || Kind(*beast) >= GameData::MaxUnionalbleBeast ||
        std::ranges::none_of(beasts, isPartner))
      continue;
    if (!Ruler().IsStageUnionableBeastGrade(beast->ID())) {
      isAnyHeldByGate = true;
      continue;
    }
    isAnyAllowed = true;
    census.IsShortOfMeat |= !Ruler().IsEnoughMeatUnion(*beast);
  }
  census.IsWaitingForGate = isAnyHeldByGate && !isAnyAllowed && !GameData::Instance().HasEmptyRoomLobby();
  return census;
}

void FollowTutorial(Hand& hand) {
  constexpr int kMostLooks = 600;
  for (int look = 0; UserProperty::IsOnTutorial(); ++look) {
    // Each look waits at least half a second, so this gives the tutorial some 300 seconds before
    // it fails.
    if (look > kMostLooks) Fail("the bot is stuck in the tutorial at step " + std::to_string(UserProperty::Tutorial));
    const UITutorial& tutorial = *LobbyScene().Tutorial;
    const auto step = static_cast<eTutorial>(UserProperty::Tutorial);
    // The order matters: an active Faker is tapped first, then an open window is answered, and
    // only then does the bot merge or fill a lane itself. At any other step it just waits and
    // looks again.
    if (tutorial.Faker->IsActiveAndEnabled()) {
      hand.TapAt(Hand::OnScreen(tutorial.Faker->Owner()));
    } else if (tutorial.LockDescriptWindow->IsWindowOpen()) {
      hand.Click(tutorial.LockDescriptWindow->Okay);
    } else if (step == eTutorial::LearnUnion) {
      MergeAPair(hand);
    } else if (step == eTutorial::LearnSlot && UserProperty::BeastSlots.Empty()) {
      // Runs only while no lane is filled, so the bot does not go on rearranging lanes during this
      // lesson.
      TendLanes(hand);
    }
    hand.Wait(0.5);
    hand.ClearScreen();
  }
}

void TendFloor(Hand& hand) {
  if (!hand.Open(Tab::Lobby)) return;
  UseSelector(hand);
  using enum eLobbyStatus;
  const auto& levels = UserProperty::LobbyFuncLevel;
  if (hand.IsIdle && levels[AutoCreate].Value() > 0 && levels[AutoUnion].Value() > 0) {
    TendLanes(hand);
  } else if (!MergeAPair(hand) && !TendLanes(hand)) {
    // Summoning comes last because it takes up room, while a merge gives some back.
    Summon(hand);
  }
}

// Beasts below what the creator now makes will never find a partner.
void ClearOutFloor(Hand& hand) {
  if (!hand.Open(Tab::Lobby) || !LobbyScene().BeastTrash->Owner().IsActive()) return;
  const std::vector<BeastSpirit*> beasts = FloorBeasts();
  // With the upgrade at level 3 the creator makes grade 4, so a beast of a kind below that is
  // thrown out. One goes per visit, the one with the lowest id.
  const int summoned = BeastIDOfGrade(1 + UserProperty::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].Value());
  if (beasts.empty() || Kind(*beasts.back()) >= summoned) return;
  hand.Carry(*beasts.back(), Middle(*LobbyScene().BeastTrash));
  hand.ClearScreen(Hand::Yes::Left);
}

void MutateBestBeast(Hand& hand) {
  const UIMutantMachine& machine = *LobbyScene().MutantMachine;
  if (UserProperty::Candy.Value() < kCandyForMutants || !hand.Open(Tab::Lobby) || !machine.IsUsable()) return;
  const std::vector<BeastSpirit*> beasts = FloorBeasts();
  // Looks up the id right after the beast's normal id. Once that one is known, the beast is left
  // alone.
  if (beasts.empty() || UserProperty::BeastKnownDic[Kind(*beasts[0]) + 1]) return;
  hand.Carry(*beasts[0], machine.MachineRect->WorldRect().Center());
  // Presses the execute button for as long as it can be used and cancels when it cannot, so the
  // window is not left open over the floor.
  for (hand.Wait(1); machine.Window->Owner().IsActive(); hand.Wait(1)) {
    if (!hand.Click(machine.Window->ExecuteButton)) hand.Click(machine.Window->CancelButton);
  }
}

// A beast that slips off the finger onto the mutant machine opens its window and holds every other beast; a player
// would cancel it.
void CancelStrayMutation(Hand& hand) {
  const UIMutantMachine& machine = *LobbyScene().MutantMachine;
  // Waits before each press to give the window time to become usable. After ten looks it returns,
  // and the main loop calls it again before the next habit.
  for (int look = 0; look < 10 && machine.Window->Owner().IsActive(); ++look) {
    hand.Wait(1);
    hand.Click(machine.Window->CancelButton);
  }
}

void HelpInBattle(Hand& hand) {
  const BattleSupplyBox& box = GameHost::BattelSupplyBoxGenerator().SupplyBox();
  const Camera& camera = *App::Instance().BattleCamera;
  // The state alone is not enough: a box outside the camera's view would turn into a tap off the
  // screen.
  if (box.SupplyBoxState == eSupplyBoxState::Active && camera.VisibleArea().Contains(Vec2(box.Owner().Position()))) {
    hand.TapAt(camera.WorldToScreen(box.Owner().Position()));
  }
  if (GameHost::IsStageChanging()) return;
  // The order must match that of the support buttons, because one index picks both the cool time
  // and the button.
  const eCoolTime coolTimes[] = {eCoolTime::BattleAssistA, eCoolTime::BattleAssistB, eCoolTime::BattleAssistC};
  for (int i = 0; i < std::ssize(coolTimes); ++i) {
    if (!UserProperty::IsUnderCoolTime(coolTimes[i])) hand.Click(GameHost::Battle().UISupportFires->Buttons[i]);
  }
}

}  // namespace playtest
