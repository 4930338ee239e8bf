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
    if (GameHost::RequestBeastLevelUp(ID)) RunLevelUpFX();
  });
}

void UILevelBeastItem::SetIcon(int id) { Icon->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(id); }

void UILevelBeastItem::ReloadInfo() {
  if (!UserProperty::BeastKnownDic[ID]) return SetUnknownState();
  if (!initialized) Initialize();

  const GameData& db = GameData::Instance();
  const int level = UserProperty::BeastLevel[ID].Value();
  SkillStatObj->SetActive(level >= GameData::BeastSkillUseLevel);
  SkillLockObj->SetActive(level < GameData::BeastSkillUseLevel);
  Level->Text = std::to_string(level);
  Power->Text = Localize::Unit(db.GetBeastPower(ID));
  Stamina->Text = Format("{0:#}", db.GetBeastMaxStamina(ID));

  if (level >= GameData::BeastMaxLevel) {
    SetDisableLevelButton();
    MaxLevelMask->SetActive(true);
    HoldLevelUp->IsButtonHold = false;
    return;
  }
  const double price = db.GetBeastLevelUpCost(ID);
  Cost->Text = Localize::Gold(price);
  SetButtonStateGold(price);
}

void UILevelBeastItem::SetUnknownState() {
  if (std::exchange(isUnknownBeast, true)) return;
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
