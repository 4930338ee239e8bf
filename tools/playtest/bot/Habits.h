#pragma once

#include "playtest/bot/Hand.h"

// What the bot does, a topic each. All of them come back soon, and do nothing when there is nothing to do.
namespace playtest {

void FollowTutorial(Hand& hand);  // to its end

void TendFloor(Hand& hand);  // summons, merges, and keeps the best beasts in the lanes
void ClearOutFloor(Hand& hand);
void MutateBestBeast(Hand& hand);
void CancelStrayMutation(Hand& hand);
void HelpInBattle(Hand& hand);

void SpendGold(Hand& hand);
void SpendCandy(Hand& hand);
void BuyMeat(Hand& hand);
void WatchVideos(Hand& hand);
void CollectRewards(Hand& hand);

void TendGear(Hand& hand);

// What holds the floor back at this moment, for the progress report.
struct FloorCensus {
  bool IsShortOfMeat = false;     // a pair that the stage allows is waiting for meat
  bool IsWaitingForGate = false;  // the floor is full, and its pairs wait for a higher stage
};
FloorCensus CountFloor();

}  // namespace playtest
