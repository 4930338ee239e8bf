#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace skarn {

// A popup with one button, which the back key presses too.
struct Notice {
  std::string Title, Content, Button;
  Vec2 Size{};
  Action OnClose;
  bool IsOverBlocker = false;  // raises the blocker, and dismisses it on closing
};

// What the player compares before choosing between the cloud's save and the device's.
struct SaveSummary {
  std::int64_t Level = 0, Stage = 0, Meat = 0, Candy = 0;
  double Gold = 0;
};

struct CloudChoice {
  std::string Device;
  DateTime UploadedAt;  // by that device's wall clock
  SaveSummary Server, Local;
  Action OnServer, OnLocal;
};

// All that the data asks of the running game, so that it can be tested without one.
// Icons, gauges and loot are left alone while the world is not loaded.
class GameLink {
 public:
  static GameLink& Current();
  static void Replace(GameLink* stand);  // null brings back the running game

  virtual ~GameLink() = default;

  // The application.
  virtual Ref<Node> BattlePrefab(int beastID) = 0;
  virtual std::string CountryCode(bool byLocale) = 0;
  virtual void ShowNotice(Notice notice) = 0;
  virtual void ShowCloudChoice(CloudChoice choice) = 0;
  virtual void SetBlocker(bool shown) = 0;
  virtual void HoldBackKey() = 0;
  virtual void ResumeGame() = 0;
  virtual bool IsGamePaused() = 0;  // by a request, such as a window or a video; not by the background

  // The battle.
  virtual void ReloadBattleBeastStamina() = 0;
  virtual void TryLootEquipItem(int situation) = 0;
  virtual void SetSpeedUpIcon(eSpeedUpAcquirePath path, bool shown) = 0;
  virtual void SetGoldBuffIcon(bool shown) = 0;
  virtual float LeftmostWreckMaxHP() = 0;  // 0 when none stands

  // The lobby.
  virtual int LobbyBeastCount() = 0;
  virtual void RetimeLobbyBeasts() = 0;
  virtual Rgba GradeColor(float share) = 0;
  virtual void SayCreateLevelUp(eLobbyStatus type) = 0;
  virtual std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>& exceptList) = 0;
  virtual int RandomEquipItem(int minGrade) = 0;  // -1 when there is none
  virtual float BaseCookMinutes() = 0;

 private:
  static GameLink& Live();
};

}  // namespace skarn
