/*
 * Draws random tips from a pool that grows with the account level. The plain message sets one tip
 * whenever it is enabled; the banner overrides ShowMsg and runs a routine that fades a bar in,
 * scrolls the text, fades out, rests and draws again. Its restarts go through ShowByLang, which
 * rewinds before it starts the routine, so two loops never move the same text.
 */
#include "menus/help/UIHelpMessage.h"

#include "app/App.h"
#include "app/text/UIStringController.h"
#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/windows/UILevelAccountWindow.h"

namespace skarn {
namespace {

struct TipRange {
  int First, Last;
};
constexpr TipRange kBaseTips{99100001, 99100018}, kEquipTips{99100100, 99100104}, kInventTips{99100200, 99100201};
constexpr int kBannerLevel = 3, kInventTipLevel = 30;

constexpr float kBarAlpha = 0.35f;
constexpr float kFadeInSpeed = 0.5f, kFadeOutSpeed = 1;
constexpr float kScrollSpeed = 2.25f;  // world units a second
constexpr float kShortestRest = 1.5f, kLongestRest = 10.5f;

void Append(std::vector<int>& pool, TipRange tips) {
  // Both ends are included: the base range gives 18 ids, the equip range 5 and the invent range 2.
  for (int id = tips.First; id <= tips.Last; ++id) pool.push_back(id);
}

// A zero step during a pause freezes the fades and the scroll while their loops keep polling. The
// rest between two tips does not go through here.
float UnpausedDelta() { return App::Instance().IsPaused() ? 0 : Time::RealDelta(); }

}  // namespace

REGISTER_COMPONENT(UIHelpMessage);
REGISTER_COMPONENT(UIHelpMessageBanner);

void UIHelpMessage::Declare(Fields& fields) { FIELDS(HelpString); }

void UIHelpMessage::ShowMsg() {
  HelpString->ChangeStringID(GetHelpText());
  if (UserProperty::IsOnTutorial()) Owner().SetActive(false);
}

int UIHelpMessage::GetHelpText() {
  const int level = UserProperty::AccountLevel.Value();
  if (helpTextID.empty()) Append(helpTextID, kBaseTips);
  // The level is tested first, so the flag stays unset until the level is reached; exchange then
  // lets the range in exactly once.
  if (level >= Tuning::EquipFindAllowAccountLevel && !std::exchange(isAddEquipHelp, true))
    Append(helpTextID, kEquipTips);
  if (level >= kInventTipLevel && !std::exchange(isAddInventHelp, true)) Append(helpTextID, kInventTips);
  // The drawn id stays in the pool, so the same tip can come up twice in a row.
  return helpTextID[Random::Range(0, static_cast<int>(helpTextID.size()))];
}

void UIHelpMessageBanner::Declare(Fields& fields) {
  UIHelpMessage::Declare(fields);
  FIELDS(ParentImg, Backing, ParentObj, StartGuide, EndGuide, SentenceGuide, SentenceEndGuide);
}

void UIHelpMessageBanner::ShowMsg() {
  if (isInitialized) {
    ShowByLang(Localize::Current());
  } else {
    Initialize();
  }
}

void UIHelpMessageBanner::Initialize() {
  isInitialized = true;
  if (UserProperty::AccountLevel.Value() < kBannerLevel) {
    const auto& levelUp = *Owner().GetInParents<SubScene_Lobby>()->AccountLevelUp;
    // Below the level this subscription lasts for one closing, and running Initialize again renews
    // it. Once level 3 is reached, the other branch runs instead and makes the lasting language
    // subscription.
    subscriptions.Add(levelUp.OnCloseWindow().SubscribeOnce([this] { Initialize(); }));
  } else {
    subscriptions.Add(App::Instance().OnChangeLang().Subscribe([this](eLang lang) { ShowByLang(lang); }));
  }
  ShowByLang(Localize::Current());
}

void UIHelpMessageBanner::ShowByLang(eLang) {
  const bool isShown = UserProperty::AccountLevel.Value() >= kBannerLevel;
  ParentObj->SetActive(isShown);
  if (!isShown) return;
  HelpString->ChangeStringID(GetHelpText());
  rewind();
  StartRoutine(HelpBanner());
}

void UIHelpMessageBanner::rewind() {
  // The old routine has to stop before the reset, or it would go on moving the text and the alpha.
  StopAllRoutines();
  if (!SentenceGuide || !StartGuide || !ParentImg) return;  // the scene is being torn down
  SentenceGuide->SetPosition(StartGuide->Position());
  ParentImg->Color = {0, 0, 0, 0};
  SetBarAlpha(0);
}

void UIHelpMessageBanner::SetBarAlpha(float alpha) {
  ParentImg->Color.a = alpha;
  // Scales the shade's range to a full one: a shade of 0.175 gives 0.5. The clamp catches a fade
  // step that overshoots either end.
  if (Backing) Backing->Color.a = Clamp01(alpha / kBarAlpha);
}

Routine UIHelpMessageBanner::HelpBanner() {
  do {
    co_await NextFrame();
  } while (App::Instance().CurrentScene != eScene::World);

  while (true) {
    SentenceGuide->SetPosition(StartGuide->Position());
    co_await NextFrame();
    // From 0 to 0.35 at 0.5 a second takes about 0.7 s; the fade out at 1 a second takes about
    // 0.35 s.
    while (ParentImg->Color.a < kBarAlpha) {
      SetBarAlpha(ParentImg->Color.a + kFadeInSpeed * UnpausedDelta());
      co_await NextFrame();
    }
    // Runs until the end of the sentence has passed EndGuide on its way left, so a longer tip
    // scrolls for longer.
    while (SentenceEndGuide->Position().x >= EndGuide->Position().x) {
      SentenceGuide->Translate({-kScrollSpeed * UnpausedDelta(), 0, 0});
      co_await NextFrame();
    }
    while (ParentImg->Color.a > 0) {
      SetBarAlpha(ParentImg->Color.a - kFadeOutSpeed * UnpausedDelta());
      co_await NextFrame();
    }
    co_await WaitReal(Random::Range(kShortestRest, kLongestRest));
    // Changed while the bar is faded out; the top of the loop then puts the text back at the
    // start.
    HelpString->ChangeStringID(GetHelpText());
  }
}

}  // namespace skarn
