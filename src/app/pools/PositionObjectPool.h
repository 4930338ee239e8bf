/*
 * Wraps ObjectPool for callers that work with a component rather than a node: clones are made
 * inactive, and popping sets the position before activating. Initialize has to run before the
 * first pop, since it supplies the function that makes clones.
 */
#pragma once

#include "app/Prelude.h"
#include "app/pools/ObjectPool.h"
#include "engine/scene/Node.h"

namespace skarn {

// Lends out copies of a template, which wait inactive under its node. T is a component of the template.
template <class T>
class PositionObjectPool : public Component {
 public:
  void Initialize(const T& battleObj, int firstCount, int allocCount) {
    // Building the pool already runs this function firstCount times, so the owner node and the
    // template must be ready by now.
    positionObjectPool = {firstCount, allocCount, [this, original = Ref<Node>(&battleObj.Owner())] {
                            Node& copy = original->Clone(&Owner());
                            copy.SetActive(false);
                            return Ref<T>(&copy.Require<T>());
                          }};
  }

  virtual T& PopObj(Vec2 spawnPos) {
    T& obj = *positionObjectPool.Pop();
    obj.Owner().SetPosition(Vec3(spawnPos, 0));
    obj.Owner().SetActive(true);
    return obj;
  }
  // Neither the parent nor the rotation is restored here or in PopObj, so a borrower that changes
  // them passes the change on to the next one.
  virtual void PushObj(T& target) {
    target.Owner().SetActive(false);
    positionObjectPool.Push(&target);
  }

  int AllCount() const { return positionObjectPool.AllCount(); }
  // Counts what is lent out: with 8 made and 5 waiting, the result is 3.
  int ActiveCount() const { return positionObjectPool.ActiveCount(); }

 private:
  ObjectPool<Ref<T>> positionObjectPool;
};

}  // namespace skarn
