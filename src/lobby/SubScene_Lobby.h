#pragma once

#include <vector>

#include "app/scenes/SubScene.h"
#include "data/Kinds.h"
#include "engine/core/Curve.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class ParticleEffect;
class PointerTrigger;
}  // namespace engine

namespace skarn {

class UIAnimationEvent;
class UIBeastCreateSelector;
class UIBeastCreator;
class UIBeastCreatorSelectorTutorial;
class UIBeastLaneSlot;
class UILaneESCPool;
class UILevelAccountWindow;
class UILevelBeastTab;
class UILockButton;
class UINewBeastWindow;
class UINoneTouchGuide;
class UITabMenu;
class UITutorial;
class UIUnlockEmphasis;

class UIAutoCreator;
class UIAutoUnion;
class UIBeastTrash;
class UILevelBattleItem;
class UILevelCreateItem;
class UILevelCreateItemCreatorUpgrade;
class UILevelCreateItemOverClock;
class UILevelInventBind;
class UIMutantMachine;

class UIEquipEmergencySlot;
class UIEquipInventorySlot;
class UIEquipItemInfo;
class UIEquipMicrowaveButton;
class UIEquipMicrowaveSlot;
class UIEquipSetSlot;
class UIEquipTrashSlot;

class UIBeastInfoWindow;
class UIBookBeastElement;
class UIBossLibraryCamera;
class UIBossLibraryItem;
class UIBossLibraryStoryWindow;
class UICloudService;
class UIHelpWindow;
class UIOptionWindow;
class UIQuestItem;
class UIWindowForCloud;

class UIShopADPartItem;
class UIShopBookTypeElement;
class UIShopGamePartMeatEggItem;
class UIShopGamePartMeatGoldItem;
class UIShopGamePartSpeedItem;
class UIShopIAPPartGrowthItem;
class UIShopIAPPartPackItem;
class UIShopMargin;

struct RoleColor {
  eBeastRole Role = eBeastRole::Tank;
  Rgba Color;

  void Declare(Fields& fields);
};

// The root of the lobby's scene: all that the lobby's code reaches in it, and the field on which the beasts stand.
class SubScene_Lobby : public SubScene {
 public:
  // The lobby's area spans these fractions of the screen's height.
  void Initialize(float screenRate, float bottom);
  void LateInitialize();
  void InitializeLaneSlots();
  void ActiveLockButton();

  // The field, in world units: a fence, with a circle left free around the creator and the floor's other controls
  // kept clear, cut into 10 x 10 cells.
  static constexpr int kGridSize = 10;
  bool IsInLobbyFence(Vec2 pos) const { return LobbyFence.Contains(pos); }
  bool IsOutsideCreator(Vec2 pos) const;
  // Whether a beast whose feet are there stands behind the shown FloorControls by more than a quarter of itself.
  bool IsBehindControls(Vec2 pos) const;
  bool IsFreeToStand(Vec2 pos) const;  // inside the fence, outside the creator's circle and behind no control
  Vec2 GetRandomPosInsideFence(float margin) const;
  Vec2 FarthestFenceCorner() const;  // from the creator: where a beast goes when no point can be drawn
  int GetGridXFromPos(float x) const;
  int GetGridYFromPos(float y) const;
  Vec2 GetLobbyPosByGrid(int x, int y) const;
  Vec2 CreatorPos() const;
  float CreatorRadius() const;
  float BeastRenderLimitY() const;       // the highest that a beast is dragged
  float SpiritIconRenderLimitY() const;  // the same for a lane slot's icon
  Rect LobbyFence;
  float GridSpaceX = 0, GridSpaceY = 0;

  // The frame.
  Ref<Node> LobbyAreaRect, LobbyTop, BeastParent, Floor, FloorMesh, MainMenuTop;
  std::vector<Ref<Node>> FloorControls;  // drawn over the beasts: the pictures of the bin, the switches and the like
  Ref<Label> Gold, Candy, Meat, Level, BeastCount, BeastMaxCount;
  Ref<Button> Option;
  Ref<UITabMenu> MainMenu;
  std::vector<Ref<UILockButton>> LockButtons;
  Ref<UIUnlockEmphasis> UnlockEmphasis;  // a template
  Ref<UIUnlockEmphasis> EquipEmphasis, QuestEmphasis;
  Ref<Node> RewardNoticeMain, RewardNoticeQuest, RewardNoticeBook, RewardNoticeBoss;
  Ref<UINoneTouchGuide> NoneTouchGuide;
  Ref<ParticleEffect> LevelUpFX;
  Ref<Image> EndingCurtainWhite, EndingCurtainBlack;
  Gradient BeastGradeColors;
  std::vector<RoleColor> EquipRoleColors;
  OrderedMap<eBeastRole, Rgba> RoleColorDic;

  // Beasts on their way in, through the lanes and up the levels.
  Ref<UIBeastCreator> BeastCreator;
  Ref<UIBeastCreateSelector> BeastCreateSelector;
  Ref<UIBeastLaneSlot> LaneSlotSample;
  OrderedMap<int, Ref<UIBeastLaneSlot>> LaneSlots;
  Ref<Animator> BeastESCAnim;
  Ref<UILaneESCPool> BeastESCPool;
  Ref<UILevelBeastTab> LevelBeastTab;
  Ref<UILevelAccountWindow> AccountLevelUp;
  Ref<UINewBeastWindow> NewBeast;
  Ref<UITutorial> Tutorial;
  Ref<UIBeastCreatorSelectorTutorial> TutorialCreatorSelector;

  // Upgrades, automation and the floor's machines.
  Ref<UILevelCreateItem> LevelCreateItemCandy;  // this row and the battle page's are samples to copy
  Ref<UILevelCreateItemCreatorUpgrade> LevelCreateItemCreatorUpgrade;
  Ref<UILevelCreateItemOverClock> LevelCreateItemOverclock;
  Ref<UILevelBattleItem> LevelBattleItemCandy;
  Ref<UILevelInventBind> LevelInventBind;
  Ref<UIAutoUnion> AutoUnion;
  Ref<UIAutoCreator> AutoCreator;
  Ref<UIBeastTrash> BeastTrash;
  Ref<UIMutantMachine> MutantMachine;

  // Equipment.
  Ref<UIEquipSetSlot> EquipSetSlotSample;
  Ref<UIEquipInventorySlot> EquipInvenSlotSample;
  std::vector<Ref<UIEquipMicrowaveSlot>> EquipMicrowaveSlots;
  Ref<UIEquipMicrowaveButton> EquipMicrowaveButton;
  Ref<UIEquipEmergencySlot> EquipEmergencySlot;
  Ref<UIEquipTrashSlot> EquipTrashSlot;
  Ref<Image> EquipFakePickItem;
  Ref<UIEquipItemInfo> EquipItemInfo;
  Ref<Node> EquipGuide;
  std::vector<Rgba> EquipGradeColors;
  Gradient EquipLevelColors;

  // Rewards, the shop and the other windows.
  Ref<UIQuestItem> QuestItem;  // these three rows are samples
  Ref<UIBookBeastElement> BookBeastElement;
  Ref<UIBossLibraryItem> BossLibraryElement;
  Ref<UIBossLibraryCamera> BossLibraryCamera;
  Ref<UIBossLibraryStoryWindow> BossLibraryWindow;
  Ref<UIHelpWindow> HelpWindow;
  Ref<UICloudService> CloudExecuter;
  Ref<UIOptionWindow> OptionWindow;
  Ref<UIBeastInfoWindow> BeastInfo;
  Ref<UIWindowForCloud> CloudCheckWindow;
  Ref<PointerTrigger> GSLeaderBoard, GSAchievement;
  Ref<UIAnimationEvent> GSLeaderBoardEvent, GSAchievementEvent;

  // The shop's rows. All but the two for meat are samples, which are cloned and then hidden.
  Ref<UIShopGamePartSpeedItem> ShopGameSpeedItem;
  Ref<UIShopGamePartMeatGoldItem> ShopGameMeatGoldItem;
  Ref<UIShopGamePartMeatEggItem> ShopGameMeatEggItem;
  Ref<UIShopADPartItem> ShopADItem;
  Ref<UIShopMargin> ShopIAPMargin;
  Ref<UIShopIAPPartGrowthItem> ShopIAPGrowthElement;
  Ref<UIShopIAPPartPackItem> ShopIAPPackageElement;
  Ref<UIShopBookTypeElement> ShopIAPElement;
  std::vector<Rgba> ShopIAPGrowthPackColors;

  void Declare(Fields& fields) override;

 private:
  void SetLobbyFence();
  void InitializeGrid();
  void DeclareUpgrades(Fields& fields);
  void DeclareEquipment(Fields& fields);
  void DeclareMenus(Fields& fields);
  void DeclareShop(Fields& fields);
};

}  // namespace skarn
