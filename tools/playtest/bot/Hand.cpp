/*
 * Carries out the bot's actions as gestures of the session's player or as button clicks, and gets
 * rid of whatever covers the screen. ClearScreen is at the centre: Click runs it before judging a
 * button, while Carry refuses to start unless the screen is already clear. Places in the lobby
 * pass through its camera in OnScreen before a finger goes there.
 */
#include "playtest/bot/Hand.h"

#include "app/App.h"
#include "app/ui/UIBlocker.h"
#include "app/ui/UIService.h"
#include "app/widgets/UITabMenu.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

constexpr double kClickSeconds = 0.12, kLookSeconds = 0.3, kLongestWindow = 300;
constexpr float kDragSeconds = 0.2f;

bool IsUsable(const Button* button) { return button && button->IsActiveAndEnabled() && button->Interactable; }

// Null when neither window is open. If both are, the new beast's is answered first.
UIRewardWindow* OpenRewardWindow() {
  const SubScene_Lobby& lobby = LobbyScene();
  if (lobby.NewBeast->IsWindowOpen()) return lobby.NewBeast;
  return lobby.AccountLevelUp->IsWindowOpen() ? lobby.AccountLevelUp.Get() : nullptr;
}

bool IsHeldByControl(Vec2 lobbyPoint) {
  const Node* touched = PickWidget(Hand::OnScreen(lobbyPoint));
  return touched && touched->GetInParents<TouchHolder>();
}

// A point at which a press takes this beast and not one in front of it, nor a control standing over it.
std::optional<Vec2> Grip(const BeastSpirit& beast) {
  const Rect body = beast.Coll2D()->Bounds();
  const PressSearch presses;
  // Tries the middle, then four points at 0.85 of the way to the edges: with extents of 10 they
  // lie 8.5 from the middle. The first free point wins.
  for (const Vec2 side : {Vec2(0), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
    const Vec2 point = body.Center() + side * body.Extents() * 0.85f;
    if (presses.At(point) == beast.Coll2D() && !IsHeldByControl(point)) return point;
  }
  return std::nullopt;
}

}  // namespace

Vec2 Hand::OnScreen(Vec2 lobbyPoint) { return App::Instance().LobbyCamera->WorldToScreen({lobbyPoint, 0}); }
Vec2 Hand::OnScreen(const Node& lobbyWidget) { return OnScreen(lobbyWidget.WorldRect().Center()); }

void Hand::Wait(double seconds) { session.Wait(seconds); }
void Hand::TapAt(Vec2 screen) { session.Player().Tap(screen); }
void Hand::Drag(const Node& from, Vec2 screenTarget) { session.Player().Drag(OnScreen(from), screenTarget); }

bool Hand::IsScreenClear() {
  const App& app = App::Instance();
  return !app.UI->ShownPopup() && !app.UI->Blocker->IsActive() && !app.IsEndingUnderWay() && !OpenRewardWindow();
}

void Hand::ClearScreen(Yes yes) {
  // The limit runs from this call and covers all windows that follow one another, so it has to
  // outlast any video among them.
  for (const double end = session.Seconds() + kLongestWindow; !IsScreenClear(); Wait(kLookSeconds)) {
    if (session.Seconds() > end) Fail("the bot cannot get past this screen:\n" + DescribeScreen());
    if (const UIWindowInfo* popup = App::Instance().UI->ShownPopup()) {
      // Right is the usual answer. Left is taken when there is no right button, or when the caller
      // asked for it and the popup has one.
      const bool isLeft = !popup->RBActive || (yes == Yes::Left && popup->LBActive);
      if (const Node* answer = FindTouchable(isLeft ? "Popup/Left" : "Popup/Right")) TapAt(*TouchPoint(*answer));
    } else if (const UIRewardWindow* window = OpenRewardWindow()) {
      if (IsUsable(window->Okay)) TapAt(OnScreen(window->Okay->Owner()));
    } else if (App::Instance().Ending) {
      TapAt(kScreenSize * Vec2(0.5f, 0.35f));  // where its creator stands
    }
  }
}

bool Hand::Click(Button* button) {
  ClearScreen();
  if (!IsUsable(button)) return false;
  // Calls the handler directly, with no finger involved, so the check above is all that keeps a
  // hidden or disabled button from being pressed.
  button->OnClick();
  Wait(kClickSeconds);
  return true;
}

bool Hand::Click(std::string_view path) {
  const std::vector<Node*> nodes = FindActive(path);
  return !nodes.empty() && Click(nodes[0]->Get<Button>());
}

bool Hand::Open(Tab tab, std::string_view subTab) {
  const UITabMenu& menu = *LobbyScene().MainMenu;
  const int index = static_cast<int>(tab);
  // A tab that is already selected is not clicked again, but a sub-tab is clicked on every call.
  if (!menu.IsSelectedTabIndex(index) && !Click(&menu.GetButtonIndex(index))) return false;
  return subTab.empty() || Click(subTab);
}

bool Hand::Carry(BeastSpirit& target, Vec2 worldTarget) {
  // The beast may be gone before the drag ends, so it is held by a reference that can be tested
  // afterwards.
  const Ref<BeastSpirit> beast = &target;
  const std::optional<Vec2> grip = Grip(target);
  if (!grip || !IsScreenClear()) return false;
  Gestures& finger = session.Player();
  finger.Press(OnScreen(*grip));
  // A beast follows only once the finger has moved a little, and then trails it, so the last move makes up for that.
  finger.MoveTo(OnScreen(*grip + Vec2(0, 2 * BeastSpirit::LockDragThreshold)), 0);
  finger.MoveTo(OnScreen(worldTarget), kDragSeconds);
  if (beast && LobbyScene().IsInLobbyFence(worldTarget)) {
    // Goes as far past the target as the beast lags behind it: with the target at 10 and the beast
    // at 8, the finger moves to 12. A target outside the fence gets no such correction.
    finger.MoveTo(OnScreen(worldTarget * 2.0f - beast->Coll2D()->Bounds().Center()), 0);
  }
  finger.Rest(0);
  finger.Release();
  return true;
}

}  // namespace playtest
