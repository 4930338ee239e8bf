/*
 * Runs the cells and rows of the book. Initialize gives a cell its model once, ReloadInfo then
 * switches between model and mask as the beast becomes known, and the row's OnFrame hides what has
 * scrolled out of the list.
 */
#include "menus/book/UIBookBeastElement.h"

#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "app/resources/BeastElements.h"
#include "app/text/UIStringController.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/beasts/BeastSpirit.h"
#include "menus/book/UIBookBeastReward.h"

namespace skarn {
namespace {

constexpr float kModelScale = 130;
constexpr float kLowestShownY = -10;  // in the world

}  // namespace

REGISTER_COMPONENT(UIBookBeastItem);
REGISTER_COMPONENT(UIBookBeastElement);

void UIBookBeastItem::Declare(Fields& fields) { FIELDS(BeastParent, Level, Name, UnknownMask, Silhouette); }

Vec2 UIBookBeastItem::GetPosition(int id) { return {0, GradeOfBeast(id) == 1 ? 20 : 12}; }

void UIBookBeastItem::Initialize(int id) {
  const BeastElements& beasts = *App::Instance().BeastElements;
  BeastParent->SetAnchoredPosition(GetPosition(id));
  model = &beasts.GetLobbyPrefab(id).Clone(BeastParent);
  model->SetLocalScale(kModelScale);
  model->SetLocalPosition({});
  model->SetLayerOfTree(Owner().Layer);

  auto& spirit = model->Add<BeastSpirit>();
  spirit.InitializeBookBeast();
  BeastAnim = spirit.Animator;
  // The idle motion keeps its pace whatever the game's time scale is.
  BeastAnim->RealTime = true;
  BeastAnim->Speed = 1;

  Name->ChangeStringID(id);
  Silhouette->Picture = beasts.GetLobbyBeastIconSprite(id);
  initialized = true;
}

void UIBookBeastItem::ReloadInfo(int id) {
  // Before Initialize there is no model or animator to switch.
  if (!initialized) return;
  const bool isKnown = UserProperty::BeastKnownDic[id];
  model->SetActive(isKnown);
  UnknownMask->SetActive(!isKnown);
  BeastAnim->SetEnabled(isKnown);
  if (!isKnown) return;
  Level->Text = std::to_string(UserProperty::BeastLevel[id].Value());
  BeastAnim->Play("Beast_Idle");
}

void UIBookBeastItem::OnDisable() {
  if (BeastAnim) BeastAnim->SetEnabled(false);
}

void UIBookBeastElement::Declare(Fields& fields) { FIELDS(ItemSample, Reward, ObjectHideGuide); }

void UIBookBeastElement::Initialize() {
  ItemLeft = ItemSample;
  // The sample itself serves as the left cell, so one copy completes the pair.
  ItemRight = &GameObjectCreator::MakeBro(ItemSample->Owner()).Require<UIBookBeastItem>();
}

void UIBookBeastElement::OnFrame() {
  const float top = ObjectHideGuide->Position().y;
  for (const auto& item : {ItemLeft, ItemRight}) {
    const float y = item->BeastParent->Position().y;
    // Shown from -10 up to, but not including, the guide's height: with the guide at 8, a cell at
    // 3 is shown and one at 8 is not. This switches the parent and not the model, whose own active
    // state tells whether the beast is known.
    item->BeastParent->SetActive(y < top && y >= kLowestShownY);
  }
}

}  // namespace skarn
