#pragma once

#include <algorithm>
#include <vector>

#include "app/pools/ObjectPool.h"
#include "battle/GameHost.h"
#include "battle/pickups/CoinItem.h"
#include "engine/scene/Node.h"

namespace skarn {

// Lends out pickups of one kind and steps them. Each pays exactly once: after its rest, when it is the oldest of too
// many, or at the stage change.
template <class T>
class CoinObjectPool : public Component {
 public:
  static constexpr std::size_t activeMaxLimit = 40;

  void Initialize(const Node& original, int firstCount, int allocCount) {
    positionObjectPool = {firstCount, allocCount, [this, &original] { return create(original); }};
    subscriptions.Add(GameHost::OnStageClearBroadcaster().Subscribe([this] { OnStageClear(); }));
  }

  // It is on its way; the caller sets its amount.
  virtual T& PopObj(Vec2 spawnPos) {
    T& item = take(spawnPos);
    item.StartDrop();
    return item;
  }

  void OnStageClear() {
    for (T* item : currentActiveItems) item->RequestPush();
    dropFinished();
  }

  int AllCount() const { return positionObjectPool.AllCount(); }
  int ActiveCount() const { return positionObjectPool.ActiveCount(); }

 protected:
  T& take(Vec2 spawnPos) {
    dropFinished();
    if (currentActiveItems.size() >= activeMaxLimit) {
      currentActiveItems.front()->RequestPush();
      dropFinished();
    }
    T& item = *positionObjectPool.Pop();
    item.Owner().SetPosition(Vec3(spawnPos, 0));
    item.Owner().SetActive(true);
    currentActiveItems.push_back(&item);
    return item;
  }

 private:
  Ref<T> create(const Node& original) {
    T& item = original.Clone(&Owner()).template Require<T>();
    item.Owner().SetActive(false);
    item.OnFinish = [this, &item] { PushObj(item); };
    return &item;
  }

  // It may be called during a walk of the active list, so it only notes the removal.
  void PushObj(T& item) {
    item.Owner().SetActive(false);
    positionObjectPool.Push(&item);
    reserveRemoveItems.push_back(&item);
  }

  void dropFinished() {
    for (T* item : reserveRemoveItems) std::erase(currentActiveItems, item);
    reserveRemoveItems.clear();
  }

  void OnFrame() override {
    dropFinished();
    // The items hang still below this node while they fly. A payment runs listeners that might move it, so the
    // inverse is worked out again after one.
    Affine toParent = Owner().WorldTransform().Inverse();
    for (T* item : currentActiveItems) {
      item->ExternalUpdate(toParent);
      if (item->CurrentState() == CoinItem::State::Dead) toParent = Owner().WorldTransform().Inverse();
    }
  }

  ObjectPool<Ref<T>> positionObjectPool;
  std::vector<T*> currentActiveItems, reserveRemoveItems;  // oldest first; they hang below this node
  Subscriptions subscriptions;
};

class GoldCoinPool : public CoinObjectPool<ItemGoldCoin> {
 public:
  ItemGoldCoin& PopObj(Vec2 spawnPos) override { return toss(spawnPos, {-2, 0.5f}, {2, 2}); }
  // Up and back toward the beasts.
  ItemGoldCoin& PopObjHitWreck(Vec2 spawnPos) { return toss(spawnPos, {-4, 2}, {-1, 4}); }

 private:
  ItemGoldCoin& toss(Vec2 spawnPos, Vec2 spreadMin, Vec2 spreadMax) {
    ItemGoldCoin& coin = take(spawnPos);
    coin.SetSpreadMinMax(spreadMin, spreadMax);
    coin.StartDrop();
    return coin;
  }
};

class CandyPool : public CoinObjectPool<ItemCandy> {};
class MeatPool : public CoinObjectPool<ItemMeat> {};

}  // namespace skarn
