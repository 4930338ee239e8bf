/*
 * Registers the lobby scene as a component and declares its members to a Fields object. Declare
 * starts with the base class, goes on to the members of the lobby's frame, and then hands the same
 * object to one function for each remaining group.
 */
#include "app/widgets/UITabMenu.h"
#include "app/widgets/UIUnlockEmphasis.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/creator/UIBeastCreateSelector.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/creator/UIBeastCreatorSelectorTutorial.h"
#include "lobby/lanes/EscapePanel.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/touch/UILockButton.h"
#include "lobby/touch/UINoneTouchGuide.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/tutorial/UITutorial.h"

namespace skarn {

REGISTER_COMPONENT(SubScene_Lobby);

void RoleColor::Declare(Fields& fields) { FIELDS(Role, Color); }

void SubScene_Lobby::Declare(Fields& fields) {
  // The base class has its own fields, which would be left out without this call.
  SubScene::Declare(fields);
  FIELDS(LobbyAreaRect, LobbyTop, BeastParent, Floor, FloorMesh, MainMenuTop, FloorControls);
  FIELDS(Gold, Candy, Meat, Level, BeastCount, BeastMaxCount, Option, MainMenu, LockButtons);
  FIELDS(UnlockEmphasis, EquipEmphasis, QuestEmphasis);
  FIELDS(RewardNoticeMain, RewardNoticeQuest, RewardNoticeBook, RewardNoticeBoss);
  FIELDS(NoneTouchGuide, LevelUpFX, EndingCurtainWhite, EndingCurtainBlack, BeastGradeColors, EquipRoleColors);
  FIELDS(BeastCreator, BeastCreateSelector, LaneSlotSample, BeastESCAnim, BeastESCPool, LevelBeastTab);
  FIELDS(AccountLevelUp, NewBeast, Tutorial, TutorialCreatorSelector);
  // These four add to the same fields. A new group needs its call here to be declared with the
  // rest.
  DeclareUpgrades(fields);
  DeclareEquipment(fields);
  DeclareMenus(fields);
  DeclareShop(fields);
}

}  // namespace skarn
