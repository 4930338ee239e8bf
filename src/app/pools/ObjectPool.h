#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace skarn {

// Makes objects in batches, lends them out last in, first out, and never destroys one. T is a handle, such as a Ref.
template <class T>
class ObjectPool {
 public:
  using Func = std::function<T()>;

  ObjectPool() = default;  // to be assigned before use
  ObjectPool(int firstCount, int allocCount, Func createFunction)
      : createFunc(std::move(createFunction)), createCount(allocCount) {
    allocate(firstCount);
  }

  T Pop() {
    if (objects.empty()) allocate(createCount);
    if (objects.empty()) engine::Fail("the pool cannot grow");
    T top = std::move(objects.back());
    objects.pop_back();
    return top;
  }
  void Push(T obj) { objects.push_back(std::move(obj)); }

  int AllCount() const { return allCount; }
  int ActiveCount() const { return allCount - static_cast<int>(objects.size()); }

 private:
  void allocate(int count) {
    for (int i = 0; i < count; ++i) objects.push_back(createFunc());
    allCount += count;
  }

  Func createFunc;
  std::vector<T> objects;
  int createCount = 0, allCount = 0;
};

}  // namespace skarn
