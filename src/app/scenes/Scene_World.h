#pragma once

#include "app/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

class CheckDependedGameService;
class SubScene_Battle;
class SubScene_Lobby;

// What the player is dragging, for the guide that marks where it cannot go.
enum class eNoTouchRequestor { Beast, SpiritIcon, Creator, Equip };

// The world scene's root: the way to its two parts, and the colours they share.
class Scene_World : public Component {
 public:
  Ref<SubScene_Battle> Battle;
  Ref<SubScene_Lobby> Lobby;

  // Tints for a button's face: by the currency of its price, when it cannot be used, and as a warning.
  Rgba BaseEnableColorGold, BaseEnableColorCandy, BaseEnableColorMeat, BaseDisableColor, BaseWarningColor;
  Rgba MeatColor, GoldColor, CandyColor;
  Sprite GoldSprite, CandySprite;
  Ref<CheckDependedGameService> GameServiceChecker;

  Label& Gold() const;
  Label& Candy() const;
  Label& Meat() const;
  Label& Level() const;

  void Initialize();
  void RequestNoTouchGuide(eNoTouchRequestor requestor);

  void Declare(Fields& fields) override;
};

}  // namespace skarn
