/*
 * Lists the lobby scene's members for the menus, such as quests, book, library, help and options,
 * together with those for cloud and leader boards.
 */
#include "app/widgets/UIAnimationEvent.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/book/UIBookBeastElement.h"
#include "menus/help/UIHelpWindow.h"
#include "menus/info/UIBeastInfoWindow.h"
#include "menus/library/UIBossLibraryCamera.h"
#include "menus/library/UIBossLibraryItem.h"
#include "menus/library/UIBossLibraryStoryWindow.h"
#include "menus/options/UIOptionWindow.h"
#include "menus/quests/UIQuestItem.h"
#include "platform/cloud/UICloudService.h"
#include "platform/cloud/UIWindowForCloud.h"

namespace skarn {

// Called by SubScene_Lobby::Declare between the equipment and the shop, and adds to the fields
// already listed.
void SubScene_Lobby::DeclareMenus(Fields& fields) {
  FIELDS(QuestItem, BookBeastElement, BossLibraryElement, BossLibraryCamera, BossLibraryWindow, HelpWindow, BeastInfo);
  FIELDS(OptionWindow, CloudExecuter, CloudCheckWindow, GSLeaderBoard, GSAchievement, GSLeaderBoardEvent,
         GSAchievementEvent);
}

}  // namespace skarn
