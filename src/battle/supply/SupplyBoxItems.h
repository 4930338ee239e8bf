#pragma once

#include <cstdint>
#include <string>

#include "app/Prelude.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace skarn {

class FXDestroySelf;
enum class eRewardVideoResult;

// What one prepared box gives, and how it opens.
struct SupplyBoxItemInfo {
  Ref<Node> SupplyBoxTrans;
  std::string StrSoundName;
  Ref<FXDestroySelf> OpenFX;
  std::int64_t TouchedItemGetAmount = 0;  // all the gold, one pickup's meat or candy, or the video's candy
  float TouchedDemicalAmount = 0;         // the share of stamina healed
  int ItemIconCount = 0;
};

class ISupplyBoxItem {
 public:
  virtual ~ISupplyBoxItem() = default;

  void Initialize(SupplyBoxItemInfo itemInfo) { info = std::move(itemInfo); }
  void ExecuteItem();
  virtual bool NeedsNetwork() const { return false; }

 protected:
  virtual void give(Vec3 boxPos) = 0;

  SupplyBoxItemInfo info;
};

class SupplyBoxItem_Gold : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

class SupplyBoxItem_Meat : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

class SupplyBoxItem_Candy : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

class SupplyBoxItem_Heal : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

class SupplyBoxItem_Meteo : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

class SupplyBoxItem_SpeedUp : public ISupplyBoxItem {
  void give(Vec3 boxPos) override;
};

// Offers candy for watching a video. Each refusal or failure raises the next offer.
class SupplyBoxItem_Ads : public ISupplyBoxItem {
 public:
  bool NeedsNetwork() const override { return true; }

 private:
  void give(Vec3 boxPos) override;
  void RequestAD(std::int64_t candy);
  void OnCompleteRewardAD(eRewardVideoResult result, std::int64_t candy);

  DateTime ADStartTime;
};

}  // namespace skarn
