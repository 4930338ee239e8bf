/*
 * Drives a quest's row from its current goal to its last. Initialize subscribes the row to the
 * event that moves its progress. ReloadInfo compares GetQuestValue with the goal and enables or
 * disables the button. Collecting a reward reloads the whole list, so the row picks up its next
 * goal, and a negative goal means that none is left. From then on the row is complete and no
 * longer listens.
 */
#include "menus/quests/UIQuestItem.h"

#include <algorithm>
#include <limits>

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/scenes/Scene_World.h"
#include "app/text/UIStringController.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFires.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/invention/UILevelInvent.h"
#include "lobby/levels/UILevelCreate.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/book/UIBookBeast.h"
#include "menus/help/UIHelpWindow.h"
#include "menus/quests/UIQuest.h"

namespace skarn {
namespace {

constexpr int kSpaceSubjectText = 50300010, kSpaceHelpText = 50609112;
constexpr float kGleamSeconds = 0.6f;

// Compares in the counter's own type before narrowing, so a count of 3000000000 becomes 2147483647
// and does not wrap. Just the upper end is limited.
template <class Count>
int Capped(Count count) {
  return static_cast<int>(std::min<Count>(count, std::numeric_limits<int>::max()));
}

// Runs `reload` on the event that counts for the quest.
Unsubscribe Listen(eQuest quest, const Action& reload) {
  // Accepts events with whatever arguments and ignores them. The inner lambda copies `reload`,
  // because the subscription outlives this call.
  const auto on = [&](const auto& event) { return event.Subscribe([reload](auto...) { reload(); }); };
  const LobbyRuler& ruler = Ruler();
  const SubScene_Lobby& lobby = LobbyScene();
  switch (quest) {
    case eQuest::NewBeast: return on(lobby.NewBeast->OnCloseWindow());
    case eQuest::AccountLevel: return on(lobby.AccountLevelUp->OnCloseWindow());
    case eQuest::Stage: return on(GameHost::OnUpdateMaxClearStageBroadcaster());
    case eQuest::NewMutant: return on(ruler.OnMutantBroadcaster());
    case eQuest::UseSupport: return on(GameHost::Battle().UISupportFires->OnClickSupportFire());
    case eQuest::CreateBeast: return on(lobby.BeastCreator->OnSummonBeast());
    case eQuest::UnionBeast: return on(ruler.OnUnionBroadcaster());
    case eQuest::EquipFind: return on(ruler.EquipMaster->OnEquipLootBroadcaster());
    case eQuest::EquipCook: return on(ruler.EquipMaster->OnEquipCookBroadcaster());
    case eQuest::InventProgress: return on(ruler.LevelInvent->OnClickInventBroadcaster());
    case eQuest::SumBeastLevel: return on(ruler.OnBeastLevelUpBroadcaster());
    // Leaves the switch for the subscription below, which needs a filter: its event reports
    // level-ups of several lobby functions, and just Space counts here.
    case eQuest::BeastSpace: break;
  }
  return ruler.LevelCreate->OnLevelUpCreateBroadcaster().Subscribe([reload](eLobbyStatus function) {
    if (function == eLobbyStatus::Space) reload();
  });
}

}  // namespace

REGISTER_COMPONENT(UIQuestItem);
REGISTER_COMPONENT(UIQuestEmphasis);

void UIQuestItem::Declare(Fields& fields) {
  UIRewardItem::Declare(fields);
  FIELDS(Icon, ProceedText, Progress, HelpButton, NoQuestMask, EmphasisObj, RewardIcon);
}

// Gives progress in the same unit as the goal's Factor, so the two can be compared directly. A new
// eQuest value needs a case here and one in Listen.
int UIQuestItem::GetQuestValue(eQuest quest) {
  const auto isKnown = [](const auto& entry) { return entry.second; };
  switch (quest) {
    case eQuest::NewBeast: return Capped(std::ranges::count_if(UserProperty::BeastKnownDic, isKnown));
    case eQuest::AccountLevel: return UserProperty::AccountLevel.Value();
    case eQuest::Stage: return Capped(UserProperty::MaxClearStage.Value());
    case eQuest::NewMutant: return UserProperty::GetQuestKnownMutantCount();
    case eQuest::UseSupport: return UserProperty::UseSupportFireCount.Value();
    case eQuest::CreateBeast: return Capped(UserProperty::BeastSummonCount.Value());
    case eQuest::UnionBeast: return Capped(UserProperty::BeastUnionCount.Value());
    case eQuest::EquipFind: return Capped(UserProperty::EquipLootCount.Value());
    case eQuest::EquipCook: return Capped(UserProperty::EquipCookCount.Value());
    // Turns a fraction into tenths of a percent: 0.256 becomes 256, shown as 25.6 %.
    case eQuest::InventProgress: return RoundToInt(GameData::Instance().GetInventProgress() * 1000);
    case eQuest::SumBeastLevel: return UserProperty::GetSumBeastLevel();
    case eQuest::BeastSpace: return GameData::Instance().LobbySpace();
  }
  // Reached for a value outside the enumerators. It lies below every goal from 0 up, so such a row
  // could not be collected.
  return -1;
}

void UIQuestItem::Initialize(eQuest quest) {
  const UIElements& elements = *App::Instance().UIElements;
  Type = quest;
  Icon->Picture = elements.QuestIconDic[quest];
  // The enum's numbers double as the string IDs of the quests' names.
  Name->ChangeStringID(static_cast<int>(quest));
  if (quest == eQuest::BeastSpace) HelpButton->Add<UIQuestHelpBeastSpace>();
  HelpButton->SetActive(quest == eQuest::BeastSpace);
  if (!IsCandy) {
    RewardIcon->Picture = elements.MeatIcon;
    Reward->Color = GameHost::Bind()->MeatColor;
  }

  EmphasisObj->SetActive(false);
  // With no goal left at startup, the row is finished at once and gets neither a click handler nor
  // a subscription.
  if (GameData::Instance().GetQuestLevelValue(quest).Factor < 0) {
    SetQuestComplete();
    return;
  }
  GetButton->OnClick.Add([this] { collect(); });
  // Kept in `canceler` so that SetQuestComplete can end the listening.
  canceler.Add(Listen(quest, WhileAlive(this, [this] { ReloadInfo(); })));
}

// Runs from the list's reload and from the row's own subscription, so it reads the goal afresh
// each time and must give the same result when repeated.
void UIQuestItem::ReloadInfo() {
  if (IsQuestCompleted) {
    Name->SetTextValue(" -");
    return;
  }
  const QuestValueDB& step = GameData::Instance().GetQuestLevelValue(Type);
  cachedGoal = step.Factor;
  // Checked before the progress is drawn, so showProgress never gets a negative goal from here.
  if (cachedGoal < 0) {
    SetQuestComplete();
    return;
  }

  NoQuestMask->SetActive(false);
  Reward->Text = std::to_string(step.Reward);
  const int value = GetQuestValue(Type);
  showProgress(value);
  if (value < cachedGoal) {
    SetDisableButton();
    return;
  }
  SetEnableButton();
  // The row's own subscription also brings locked rows here, and a reward that the player cannot
  // see yet must not light the mark.
  if (IsActiveQuest) LightNotice(*LobbyScene().RewardNoticeQuest);
  // When several rows are ready in one pass of the list, the one reloaded last ends up on top.
  Owner().SetAsFirstSibling();
}

void UIQuestItem::showProgress(int value) {
  const auto done = static_cast<float>(value), goal = static_cast<float>(cachedGoal);
  // Testing for a met goal first caps the bar at 1 and keeps a goal of 0 with a value of 0 from
  // being divided.
  Progress->SetValue(value >= cachedGoal ? 1 : done / goal);
  // Inventions are stored in tenths of a percent: value 123 of goal 250 reads "12.3 % / 25.0 %",
  // and the bar stands at 0.492.
  if (Type == eQuest::InventProgress) {
    Name->SetValue(cachedGoal * 0.1);
    ProceedText->Text = Format("{0:##0.0} % / {1:#0.0} %", done * 0.1f, goal * 0.1f);
  } else {
    Name->SetValue(cachedGoal);
    ProceedText->Text = Format("{0} / {1}", value, cachedGoal);
  }
}

void UIQuestItem::SetEnableButton() {
  UIRewardItem::SetEnableButton();
  // The base has just painted the candy colour, so the meat colour has to come after it.
  if (!IsCandy) GetButton->Face()->Color = GameHost::Bind()->BaseEnableColorMeat;
  EmphasisObj->SetActive(true);
}

// Final for the row: nothing in this class resets IsQuestCompleted, and ReloadInfo stops at that
// flag before it could enable the button again.
void UIQuestItem::SetQuestComplete() {
  Progress->SetValue(1);
  ProceedText->Text = "- / -";
  NoQuestMask->SetActive(true);
  SetDisableButton();
  canceler.Clear();
  IsQuestCompleted = true;
  Owner().SetAsLastSibling();
}

void UIQuestItem::collect() {
  PlayUISound("Lobby_GetReward");
  UserProperty::RequestGetQuestReward(Type);
  // Cleared before the list reloads, because that reload lights the mark again if another quest is
  // ready. The other way round, the mark of such a quest would be lost.
  ClearNotice(*LobbyScene().RewardNoticeQuest);
  Ruler().QuestMaster->ReloadInfo();
  Ruler().BookBeast->ReloadInfo();
  // The reload above has moved cachedGoal to the next step. A finished quest has a negative goal
  // by now and gets no highlight.
  if (cachedGoal > 0) EmphasisObj->SetActive(true);
}

// Needs a Button on the same node. UIQuestItem adds this component just to the row of the quest
// about space.
void UIQuestHelpBeastSpace::OnStart() {
  SelfButton = &Owner().Require<Button>();
  SelfButton->OnClick.Add([] { LobbyScene().HelpWindow->ShowWindow(kSpaceSubjectText, kSpaceHelpText, {}); });
}

// Since it switches off its own node after 0.6 seconds, activating the node again starts the gleam
// anew.
void UIQuestEmphasis::OnEnable() {
  StartRoutine(AfterReal(kGleamSeconds, [this] { Owner().SetActive(false); }));
}

}  // namespace skarn
