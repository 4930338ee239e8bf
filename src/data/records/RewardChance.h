#pragma once

namespace skarn {

// The chances, 0 to 1, that one hit pays each currency.
struct RewardChance {
  float GoldLootChance = 0;
  float MeatLootChance = 0;
  float CandyLootChance = 0;

  // Takes a `BeastStatus`.
  template <class Status>
  static RewardChance CreateRewardChance(const Status& stat) {
    return {stat.GoldLootChance(), stat.MeatLootChance(), stat.CandyLootChance()};
  }
};

}  // namespace skarn
