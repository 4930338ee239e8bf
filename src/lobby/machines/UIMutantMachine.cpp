/*
 * Turns a dropped beast into its mutant for candy, playing the machine's swelling, brewing and
 * cage on the way. RequestChangeBeast refuses or parks the beast and opens the window; the answer
 * leads to CancelChangeBeast, or to ExecuteChangeBeast, which charges the price and starts the
 * Change routine. The changing flag spans all of it, from the question until the machine has
 * settled, and keeps a second beast out.
 */
#include "lobby/machines/UIMutantMachine.h"

#include "app/App.h"
#include "app/effects/FXDeactiveSelf.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/machines/Swelling.h"
#include "lobby/machines/UIMatantMachineWindow.h"

namespace skarn {

namespace {

constexpr int kTitleText = 60000000, kHelpText = 60000012, kOkayText = 10;
constexpr int kStartedText = 60000005, kFinishedText = 60000006;
constexpr int kBusyText = 50799998, kAlreadyMutantText = 60000011, kNoPriceText = 75000020;

constexpr Vec2 defaultSize{62, 58}, kHoverSize{85, 85};
constexpr float kBrewingGameSeconds = 4.5f, kWalkOutSeconds = 1;
constexpr float kCageDownRate = 5, kCageUpRate = 12, kCageArrived = 0.1f;
constexpr float kFirstShowDelay = 0.05f;

void Toast(int stringID) { App::Instance().UI->ShowSplash(Localize::Word(stringID)); }

void ShowHelp() {
  if (Ruler().IsOnClickBeast) return;
  UIWindowInfo popup;
  popup.WidthSize = 165;
  popup.HeightSize = 140;
  popup.Title = Localize::Word(kTitleText);
  popup.Content = Localize::Word(kHelpText);
  popup.LBActive = false;
  popup.RBttnText = Localize::Word(kOkayText);
  popup.RBttnAction = popup.BackAction = [] {};
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

// Undoes Park and HoldLocked and gives beast touch back. It also serves beasts that are refused
// before they were parked.
void SendBack(BeastSpirit& beast) {
  beast.IsInMachine = false;
  beast.SelfData->ReleaseHold();
  beast.DisplayLockInfo();
  beast.DropOnLobby();
  beast.SetCurrentState(ePawnState::Lobby_OutFence);
  Ruler().RequestBeastTouchEnable();
}

}  // namespace

REGISTER_COMPONENT(UIMutantMachine);

void UIMutantMachine::Declare(Fields& fields) {
  UIEventTrigger::Declare(fields);
  FIELDS(UIParent, Help, Window, BeastParent, MachineRect, Icon);
  FIELDS(CageParent, CageT, CageStartT, CageEndT, ChangeFXObj, FirstShowFX);
}

void UIMutantMachine::OnCreate() {
  UIEventTrigger::OnCreate();
  TouchOverFXObj->SetActive(false);
  ChangeFXObj->Owner().SetActive(false);
  Help->OnClick.Add(ShowHelp);
  // The cage waits hidden at its upper place, from which the first MoveCage starts.
  CageT->SetLocalPosition(CageStartT->LocalPosition());
  CageParent->SetActive(false);
  MachineRect->SetSizeDelta(defaultSize);
}

void UIMutantMachine::SetActive(bool active) { UIParent->SetActive(active); }

bool UIMutantMachine::IsUsable() const { return UIParent->ActiveSelf(); }

void UIMutantMachine::ExecuteFXFirstShow() {
  CallLater(kFirstShowDelay, [this] { FirstShowFX->Play(); });
}

void UIMutantMachine::OnPointerEnterDelegate(const PointerEvent&) {
  if (changing || !Ruler().IsOnClickBeast) return;
  IsOverSlot = true;
  ShowHover(true);
}

void UIMutantMachine::OnPointerExitDelegate(const PointerEvent&) {
  IsOverSlot = false;
  // During a question or a change the size belongs to the request, so a leaving pointer must not
  // shrink the machine.
  if (!changing) ShowHover(false);
}

void UIMutantMachine::ShowHover(bool isHovered) {
  TouchOverFXObj->SetActive(isHovered);
  Icon->SetActive(!isHovered);
  sizing.Stop();
  sizing = StartRoutine(isHovered ? GrowTo(MachineRect, kHoverSize) : ShrinkTo(MachineRect, defaultSize));
}

// IsInMachine keeps the finger off the beast; the caller locks it against the automation.
void UIMutantMachine::Park(BeastSpirit& beast) const {
  beast.IsInMachine = true;
  beast.ResetSortLayer();
  beast.Owner().SetPosition(Vec3(Vec2(BeastParent->Position()), 0));
}

void UIMutantMachine::RequestChangeBeast(BeastSpirit& target) {
  if (changing) {
    Toast(kBusyText);
    // Not CancelChangeBeast, which would clear changing and shrink the machine while it still
    // works on the first beast.
    return SendBack(target);
  }
  // Past this test the beast has an entry in MutantChangeDic, which the window and
  // ExecuteChangeBeast rely on for the price.
  if (IsMutantID(target.ID()) || !GameData::Instance().MutantChangeDic.Contains(target.ID())) {
    Toast(IsMutantID(target.ID()) ? kAlreadyMutantText : kNoPriceText);
    return CancelChangeBeast(target);
  }

  changing = true;
  IsOverSlot = false;
  Park(target);
  target.SelfData->HoldLocked();
  Ruler().RequestBeastTouchDisable();
  // The answer comes after this method has returned, so the actions copy a Ref rather than capture
  // the reference parameter.
  const Ref<BeastSpirit> beast = &target;
  Window->ShowPopup(
      target.ID(),
      [this, beast] {
        PlayUISound("Lobby_MenuClick");
        CancelChangeBeast(*beast);
      },
      [this, beast] {
        PlayUISound("Lobby_Yes");
        ExecuteChangeBeast(*beast);
      });
}

void UIMutantMachine::CancelChangeBeast(BeastSpirit& target) {
  SendBack(target);
  changing = false;
  ShowHover(false);
}

void UIMutantMachine::ExecuteChangeBeast(BeastSpirit& target) {
  const int price = GameData::Instance().MutantChangeDic[target.ID()].Cost;
  // The purse may have changed while the window was open. A beast that can no longer be paid for
  // goes back and nothing is charged.
  if (UserProperty::Candy.Value() < price) return CancelChangeBeast(target);
  UserProperty::Candy.Add(-price);
  // Other beasts can be picked up again while the machine works; IsInMachine still keeps the
  // finger off this one.
  Ruler().RequestBeastTouchEnable();
  // From here Change sizes MachineRect itself, and a hover routine still running would pull
  // against it.
  sizing.Stop();
  StartRoutine(Change(&target));
}

// Runs once the price is paid. The beast is swapped first, then come the brew, the cage going
// down, the announcement, the mutant walking out and the cage going up.
Routine UIMutantMachine::Change(Ref<BeastSpirit> target) {
  co_await GrowTo(MachineRect, kHoverSize);
  CageParent->SetActive(true);
  Toast(kStartedText);
  co_await NextFrame();
  Icon->SetActive(true);
  target->DropOnLobby();
  TouchOverFXObj->SetActive(false);
  ChangeFXObj->Owner().SetActive(true);
  co_await NextFrame();
  ChangeFXObj->Play();
  co_await NextFrame();

  PlayUISound("Lobby_MutantMachine");
  // The swap is done before the brewing wait. The steps below must use mutant, since target has
  // been removed.
  const Ref<BeastSpirit> mutant = &ReplaceByMutant(*target);
  // The brew counts game time, while the walk-out and the cage go by real time.
  co_await Wait(kBrewingGameSeconds);
  Icon->SetActive(false);
  Toast(kFinishedText);
  co_await MoveCage(CageEndT, kCageDownRate);

  Ruler().RequestAnnounceNewBeast(mutant->ID());
  Ruler().ShowMutantAlarm(mutant->ID());
  mutant->SetCurrentState(ePawnState::Lobby_OutFence);
  co_await WaitReal(kWalkOutSeconds);
  co_await MoveCage(CageStartT, kCageUpRate);
  CageParent->SetActive(false);
  co_await ShrinkTo(MachineRect, defaultSize);
  Icon->SetActive(true);
  // Held back until the machine has shrunk, so the finger cannot take the mutant out while the
  // cage still moves.
  mutant->IsInMachine = false;
  // Clearing it sooner would let a second Change drive the same cage and picture.
  changing = false;
}

BeastSpirit& UIMutantMachine::ReplaceByMutant(BeastSpirit& target) const {
  // Read before the removal below, after which target is not to be touched.
  const int mutantID = MutantBeastID(target.ID());
  Ruler().RemoveBeastBaby(target);
  BeastSpirit& mutant = Ruler().AddNewBeastSpirit(mutantID, Vec2(BeastParent->Position()), 1, ePawnState::Lobby_Picked);
  Park(mutant);
  // Change does not clear this, so the mutant leaves the machine locked.
  mutant.SelfData->IsLock = true;
  mutant.DisplayLockInfo();
  Ruler().RefreshBeastCountUI();
  return mutant;
}

Routine UIMutantMachine::MoveCage(Ref<Node> place, float rate) {
  while (Distance(CageT->Position(), place->Position()) > kCageArrived) {
    co_await NextFrame();
    // Covers a share of the remaining way: at rate 5 a frame of 0.02 seconds covers a tenth of it.
    // The cage slows as it nears and stops within kCageArrived, without a final jump.
    CageT->SetPosition(Lerp(CageT->Position(), place->Position(), rate * Time::RealDelta()));
  }
}

}  // namespace skarn
