/*
 * Holds what the episodes share: arranging the scene, moving the lobby's edges, holding back
 * buttons and guiding the player's finger. The helpers are static, as the props, the touch pads
 * and the flags for setup already done live on the UITutorial object and so carry over from one
 * episode to the next. Guides come in two kinds. A tap guide fades in the circle, shows the arrow
 * and arms the faker, while a drag guide repeats a slide from a beast to its target until the
 * lesson's own test says that it is done.
 */
#include "menus/tutorial/UIScenario.h"

#include <algorithm>

#include "app/scenes/Scene_World.h"
#include "app/widgets/UITabMenu.h"
#include "battle/GameHost.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "menus/tutorial/LockLesson.h"

namespace skarn {
namespace {

// With these the lobby fills the screen, and its bar and its main menu lie outside.
constexpr float kFullScreenTop = 1.3f, kFullScreenBottom = -0.3f;
constexpr float kCreatorHeight = 10;

constexpr Vec2 kBeastCircleSize{60}, kTabCircleSize{40};
constexpr float kShortestSlide = 1.5f, kSlideLead = 1.75f, kSlideEnd = 0.9f, kSlideSpeed = 3;

// Keeps the node's depth, so that moving it doesn't change what it is drawn in front of.
void MoveTo(Node& node, Vec2 position) { node.SetPosition({position, node.Position().z}); }

void HideProps(UITutorial& master) {
  for (Node* prop : {master.Arrow.Get(), master.ArrowHold.Get(), master.Circle.Get(), master.FloorTutorial.Get(),
                     &master.ArrowMove->Owner(), &master.UpperScreenMask->Owner(), &master.IntroAni->Owner(),
                     &master.LockGauge->Owner()}) {
    prop->SetActive(false);
  }
}

}  // namespace

UITutorial& UIScenario::Master() { return *Bind().Tutorial; }
SubScene_Lobby& UIScenario::Bind() { return LobbyScene(); }

void UIScenario::PlayNext(eTutorial next) {
  // Stored before the episode starts, so the number names the episode under way and not the last
  // one finished.
  UserProperty::Tutorial = int(next);
  Master().StartScenario(next);
}

void UIScenario::DisableTouchPads() {
  for (const auto& pad : Master().TouchPads) pad->SetEnabled(false);
}

void UIScenario::EnableTouchPads() {
  for (const auto& pad : Master().TouchPads) pad->SetEnabled(true);
}

void UIScenario::BeforBattleInit() {
  UITutorial& master = Master();
  DisableTouchPads();
  // exchange returns the old flag and sets it, so the rest runs once for this tutorial object,
  // while the touch pads above go off every time.
  if (std::exchange(master.FlagInitBeforeBattle, true)) return;
  master.BeastCreator->SetEnabled(false);
  master.FloorTutorial->SetPosition(Bind().FloorMesh->Position());
  SetLobbyTop(kFullScreenTop);
  SetLobbyBottom(kFullScreenBottom);
  HideProps(master);
  master.FloorTutorial->SetActive(true);
  master.UpperScreenMask->Owner().SetActive(true);
  Bind().Floor->SetActive(false);
}

void UIScenario::BeforMainMenuInit() {
  DisableTouchPads();
  if (std::exchange(Master().FlagInitBeforeMainMenu, true)) return;
  // The top edge is left as it is: in a full run BattleScreen has already brought it down.
  SetLobbyBottom(kFullScreenBottom);
  SetCreatorPos();
  HideProps(Master());
}

void UIScenario::BeforLevelUpInit() {
  DisableTouchPads();
  if (!std::exchange(Master().FlagInitBeforeLevelUp, true)) HideProps(Master());
}

void UIScenario::BeforReturnToLobbyInit() {
  DisableTouchPads();
  // Stands before the flag check, so the rows are held back on every call. ReturnToLobby's Film
  // releases them.
  EnableFirstLevelUpButtons(false);
  if (!std::exchange(Master().FlagInitReturnToLobby, true)) HideProps(Master());
}

void UIScenario::SetLobbyTop(float share) {
  Node& area = *Bind().LobbyAreaRect;
  area.SetAnchorMax({area.AnchorMax().x, share});
}

void UIScenario::SetLobbyBottom(float share) {
  Node& area = *Bind().LobbyAreaRect;
  area.SetAnchorMin({area.AnchorMin().x, share});
}

void UIScenario::SetCreatorPos() {
  Node& creator = Master().BeastCreator->Owner();
  MoveTo(creator, {creator.Position().x, kCreatorHeight});
}

void UIScenario::EnableFirstLevelUpButtons(bool value) {
  for (const int grade : {1, 2}) {
    UILevelBeastItem& row = *Ruler().LevelBeast->ItemDic[BeastIDOfGrade(grade)];
    if (value) {
      row.ReloadInfo();  // enabled, when the player can pay
    } else {
      HoldBackLevelUp(row);
    }
  }
}

void UIScenario::HoldBackLevelUp(UILevelItem& row) {
  row.LevelUp->SetEnabled(false);
  row.LevelUp->Face()->Color = GameHost::Bind()->BaseDisableColor;
}

Routine UIScenario::FadeInTarget(Ref<Image> target, Action eachFrame) {
  target->Color = Rgba::White().WithAlpha(0);
  target->Owner().SetActive(true);
  // Alpha rises by 1.5 a second, so the fade takes about two thirds of a second. With frames of
  // 0.05 seconds it goes up by 0.075 each and passes 0.99 at the 14th, with 1.05, which the last
  // line brings back to 1.
  while (target->Color.a < 0.99f) {
    Call(eachFrame);
    co_await NextFrame();
    target->Color.a += 1.5f * Time::RealDelta();
  }
  target->Color.a = 1;
}

void UIScenarioLearn::PlaceCircle(Vec2 position) { MoveTo(*Master().Circle, position); }

void UIScenarioLearn::HideGuide() {
  Master().Circle->SetActive(false);
  Master().Arrow->SetActive(false);
}

Routine UIScenarioLearn::AppearTapGuide(Vec2 size, float arrowHeight, Action eachFrame) {
  UITutorial& master = Master();
  master.Circle->SetSizeDelta(size);
  co_await FadeInTarget(master.CircleImg, std::move(eachFrame));
  PlayUISound("Tutorial_ShowGuideArrow");
  MoveTo(*master.Arrow, Vec2(master.Circle->Position()) + Vec2(0, arrowHeight));
  master.Arrow->SetActive(true);
  // Armed last, so that a tap made during the fade doesn't count.
  master.Faker->SetEnabled(true);
}

Routine UIScenarioLearn::AppearMainMenuGuide(int tabIndex) {
  UITabMenu& menu = *Bind().MainMenu;
  // With the tab already open there is nothing to teach, and the faker is not touched.
  if (menu.IsSelectedTabIndex(tabIndex)) co_return;
  Button& faker = *Master().Faker;
  PlaceCircle(Vec2(menu.GetButtonIndex(tabIndex).Owner().Position()));
  co_await AppearTapGuide(kTabCircleSize, 1);
  // The loop waits for the tab and not for the tap, so the handler stays in place and a further
  // tap asks again if the tab has not opened yet.
  faker.OnClick.Add([&menu, tabIndex] { menu.RequestActiveTab(tabIndex); });
  while (!menu.IsSelectedTabIndex(tabIndex)) co_await NextFrame();
  faker.SetEnabled(false);
  // Without this the next lesson's tap on the faker would also ask for this tab.
  faker.OnClick.Clear();
  HideGuide();
}

BeastSpirit* UIScenarioLearn::GuidedBeast(std::size_t index) {
  const auto& babies = Ruler().Babies;
  // The empty case has to be caught first, as size() - 1 would wrap round to a huge number. With
  // one beast, index 1 gives that beast.
  return babies.empty() ? nullptr : babies[std::min(index, babies.size() - 1)].Get();
}

Routine UIScenarioLearn::TeachDrag(DragLesson lesson) {
  UITutorial& master = Master();
  master.Circle->SetSizeDelta(kBeastCircleSize);
  PlayUISound("Tutorial_ShowGuideArrow");
  while (!lesson.IsDone()) {
    co_await AppearGuide(lesson);
    // Clears away the particles of the finished slide before the hand jumps back to the beast for
    // the next one.
    master.ArrowMove->Stop();
    master.ArrowMove->Clear();
    master.ArrowMove->Owner().SetActive(false);
  }
  HideGuide();
}

Vec2 UIScenarioLearn::RingBeast(const BeastSpirit& beast) {
  const Vec2 middle = beast.Coll2D()->Bounds().Center() + Vec2(0, 0.2f);
  PlaceCircle(middle);
  // The ring goes while a finger is down, so it doesn't cover the drag itself, and returns on
  // release.
  Master().Circle->SetActive(!Input::PointerHeld());
  return middle;
}

Routine UIScenarioLearn::AppearGuide(DragLesson lesson) {
  // Held as a Ref and tested again after each frame, because the beast may be gone before the
  // slide ends.
  const Ref<BeastSpirit> beast = GuidedBeast(lesson.BeastIndex);
  if (!beast) co_return;
  Vec2 point = RingBeast(*beast);
  if (Distance(point, lesson.Target()) < kShortestSlide) co_return;

  Node& arrow = Master().ArrowMove->Owner();
  // The hand starts a little way along the line, clear of the beast: with the target 6 away it has
  // 4.25 left to go.
  point += Normalized(lesson.Target() - point) * kSlideLead;
  MoveTo(arrow, point);
  arrow.SetActive(true);
  Master().ArrowMove->Play();
  while (Distance(point, lesson.Target()) > kSlideEnd) {
    co_await NextFrame();
    // Tested right after the wait and before the beast or the target is used again.
    if (!beast || lesson.IsDone()) co_return;
    RingBeast(*beast);
    // Closes a share of the gap to wherever the target is now. At 0.05 seconds a frame that is 15
    // per cent, so 4.25 shrinks below the end distance of 0.9 in ten frames.
    point = Lerp(point, lesson.Target(), kSlideSpeed * Time::RealDelta());
    MoveTo(arrow, point);
  }
  co_await WaitReal(0.25);
}

}  // namespace skarn
