#pragma once

#include <algorithm>
#include <optional>

#include "app/ui/UIService.h"
#include "app/ui/UISplash.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "support/GameTest.h"

namespace skarn {

// A rich player with an empty floor, who knows the first four kinds and has every page and machine.
class WorkshopTest : public GameTest {
 protected:
  static constexpr int kCandy = 100'000, kMeat = 10'000;
  static constexpr int kFirst = BeastIDOfGrade(1), kSecond = BeastIDOfGrade(2), kThird = BeastIDOfGrade(3);

  void Enter(const Action& edit = {}) {
    EnterWorldPastTutorial([&] {
      UserProperty::AccountLevel.SetValue(70);
      UserProperty::MaxClearStage.SetValue(100);
      UserProperty::Candy.SetValue(kCandy);
      UserProperty::Meat.SetValue(kMeat);
      UserProperty::BeastInLobby.clear();
      UserProperty::IsClearedTutorialCreatorSelector = true;
      for (int grade = 1; grade <= 4; ++grade) {
        UserProperty::SetBeastDiscovery(BeastIDOfGrade(grade));
        UserProperty::SetBeastDiscovery(MutantBeastID(BeastIDOfGrade(grade)));
      }
      Call(edit);
    });
    Run(1);
  }

  static Ref<BeastSpirit> Put(int id, Vec2 place = {0, 22}) {
    return &Ruler().AddNewBeastSpirit(id, place, 1, ePawnState::Lobby_Idle);
  }
  static Vec2 OnScreen(Vec3 world) { return app().LobbyCamera->WorldToScreen(world); }
  static Vec2 OnScreen(const BeastSpirit& beast) { return OnScreen(beast.Position() + Vec3(0, 2, 0)); }
  static bool IsToastShown(int stringID) {
    const std::vector<std::string> texts = app().UI->Splash->ShownTexts();
    return std::count(texts.begin(), texts.end(), Localize::Word(stringID)) > 0;
  }
  static GameData& db() { return GameData::Instance(); }
  static std::optional<bool> SavedLock(const BeastSpirit& beast);  // as a save now would record it; none if absent

  // The beast whose picture is drawn last at the point, as the player sees it; shadows lie under the whole crowd.
  static const BeastSpirit* SeenAt(Vec2 world);
  // How much of what the beast's pictures show at the point is hidden by the pictures drawn over them there: 0 where
  // nothing is, 1 where something opaque is; none where the beast shows nothing. Only pictures and images count:
  // letters hide only what lies under their strokes, and effects are mostly clear.
  static std::optional<float> CoverOver(const BeastSpirit& beast, Vec2 world);
  static const BeastSpirit* PressedAt(Vec2 screen);  // the beast that a press there takes
};

}  // namespace skarn
