/*
 * Shows one form of a beast, as a silhouette while it is unknown and then with its level, power,
 * stamina, skill and price in gold. Bind has to set the id before the first reload. The first
 * reload that finds the beast known runs Initialize once; from then on the numbers are compared
 * with those kept in shown, and only changed texts are written.
 */
#include "lobby/levels/UILevelBeastItem.h"

#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "app/text/Localize.h"
#include "app/text/UIStringController.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/touch/HoldButtons.h"

namespace skarn {
namespace {

constexpr int kUnknownNameText = 1000000;
constexpr int kSkillTextBase = 1100000;
constexpr Rgba kSilhouette{0, 0, 0, 0.1f};

// The number that a skill's description shows: heals are shares, and gold bonuses are added to the whole.
double ShownValue(const SkillDB& skill) {
  // A heal of 0.1 is shown as 10, and a gold bonus of 0.5 as 1.5.
  switch (skill.Type) {
    case eSkillType::HealSelf:
    case eSkillType::HealWhole:
    case eSkillType::HealSelf_OnAttack: return skill.Value * 100;
    case eSkillType::AttackGoldUp:
    case eSkillType::AttackGoldUpWhole: return skill.Value + 1;
    default: return skill.Value;
  }
}

}  // namespace

REGISTER_COMPONENT(UILevelBeastItem);

void UILevelBeastItem::Bind(int id) {
  ID = id;
  isMutant = IsMutantID(id);
  SetIcon(id);
  MutantGuide->SetActive(false);
  LevelUp->OnClick.Add([this] {
    // The effect plays only when the request reports success.
    if (GameHost::RequestBeastLevelUp(ID)) RunLevelUpFX();
  });
}

void UILevelBeastItem::SetIcon(int id) { Icon->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(id); }

void UILevelBeastItem::ReloadInfo() { ReloadInfo(GameData::Instance().GetEquipBonuses()); }

// Late in the game every coin that lands reloads the rows, and mostly only the gauges change: a number is written
// out again only when it or the language has changed.
void UILevelBeastItem::ReloadInfo(const EquipBonuses& equipment) {
  if (!UserProperty::BeastKnownDic[ID]) return SetUnknownState();
  if (!initialized) Initialize();

  const GameData& db = GameData::Instance();
  const int level = UserProperty::BeastLevel[ID].Value();
  // Both tests use the same limit, so exactly one of the two nodes shows; the skill opens at the
  // limit itself.
  SkillStatObj->SetActive(level >= GameData::BeastSkillUseLevel);
  SkillLockObj->SetActive(level < GameData::BeastSkillUseLevel);
  const Shown now{.Language = Localize::Current(),
                  .Level = level,
                  .Power = db.GetBeastPower(ID, equipment),
                  .Stamina = db.GetBeastMaxStamina(ID),
                  .Price = level >= GameData::BeastMaxLevel ? 0 : db.GetBeastLevelUpCost(ID)};
  // False on the first reload and after the unknown state, when shown is empty. The tests below
  // check it first, which keeps them from reading an empty shown.
  const bool sameWords = shown && shown->Language == now.Language;
  if (!sameWords || shown->Level != now.Level) Level->Text = std::to_string(level);
  if (!sameWords || shown->Power != now.Power) Power->Text = Localize::Unit(now.Power);
  if (!sameWords || shown->Stamina != now.Stamina) Stamina->Text = Format("{0:#}", now.Stamina);
  // Has to be worked out before shown is overwritten. The last level leaves the cost text alone,
  // so a row last shown there does not count as having its price written.
  const bool samePrice = sameWords && shown->Price == now.Price && shown->Level < GameData::BeastMaxLevel;
  shown = now;

  if (level >= GameData::BeastMaxLevel) {
    SetDisableLevelButton();
    MaxLevelMask->SetActive(true);
    HoldLevelUp->IsButtonHold = false;
    return;
  }
  if (!samePrice) Cost->Text = Localize::Gold(now.Price);
  // The player's gold can change while the price stands still, so the button's state is set again
  // even when the text is spared.
  SetButtonStateGold(now.Price);
}

void UILevelBeastItem::SetUnknownState() {
  // The exchange returns the former flag, so only the first reload of an unknown beast sets up the
  // silhouette.
  if (std::exchange(isUnknownBeast, true)) return;
  // The texts are about to become question marks, so the remembered numbers no longer match them
  // and must not suppress the next writing.
  shown.reset();
  Icon->Color = kSilhouette;
  ItemName->ChangeStringID(kUnknownNameText);
  Level->Text = Power->Text = Stamina->Text = "?";
  Cost->Text = "-";
  SkillStatObj->SetActive(false);
  SkillLockObj->SetActive(true);
  GradePanelA->Color = Rgba::Black();
  MutantGuide->SetActive(isMutant);
  SetDisableLevelButton();
}

void UILevelBeastItem::Initialize() {
  initialized = true;
  isUnknownBeast = false;
  Icon->Color = Rgba::White();
  ItemName->ChangeStringID(ID);
  ShowSkill();
  MutantGuide->SetActive(false);
  GradePanelA->Color = GameData::Instance().GetBeastGradeColor(ID);
}

void UILevelBeastItem::ShowSkill() {
  // The remainder is taken first and then multiplied by ten. If BeastBaseID were 1000, beast 1012
  // would get the name text 1100120 and the description 1100121.
  const int nameText = kSkillTextBase + ID % GameData::BeastBaseID * 10;
  const SkillDB& skill = GameData::Instance().SkillDic[ID];
  SkillName->ChangeStringID(nameText);
  SkillDescript->ChangeStringID(nameText + 1);
  SkillDescript->SetSkillValue(skill.Chance * 100, ShownValue(skill));
}

void UILevelBeastItem::Declare(Fields& fields) {
  UILevelItem::Declare(fields);
  FIELDS(HoldLevelUp, Power, Stamina, MutantGuide, SkillLockObj, SkillStatObj, SkillName, SkillDescript);
  FIELDS(BasePanel, GradePanelA);
}

}  // namespace skarn
