#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/render/SpriteView.h"

// The houses and trees behind the street, which break when a beast walks past.
namespace skarn {

// A map's block pictures: whole and destroyed, in the same order.
class MapBlockElements : public Component {
 public:
  void Declare(Fields& fields) override;

  Rgba BlockDefaultColor;
  std::vector<Sprite> TownNList, TownDList;
  Sprite EmptyTown;
};

class MapBlockTown : public Component {
 public:
  enum class Type { A, B, C, D, E, F, G, H, I, J };

  // For laying out a map.
  void SetEmptyBlock();
  void SetNormalBlock();
  void SetRandomBlock();

  void Declare(Fields& fields) override;

  Ref<SpriteView> SelfRenderer;
  Ref<MapBlockElements> MapDB;
  Type TownType = Type::A;

 protected:
  void OnCreate() override { SetNormalBlock(); }

 private:
  void show(int typeID);

  int selfTypeID = 0;
  Sprite normalSprite, destroySprite;
};

class MapAgent : public Component {
 public:
  void OnBreakTown(Vec3 position);
  void SetNewMap();  // restores every block
};

class MapBlockTownBreaker : public Component {
 public:
  void Declare(Fields& fields) override;

  Ref<MapAgent> Agent;

 protected:
  void OnCreate() override;

 private:
  void breakOnce();

  bool isBroken = false;
};

}  // namespace skarn
