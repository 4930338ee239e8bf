#pragma once

#include <algorithm>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/Action.h"

namespace skarn {

// The close actions of the open windows. The back key pops the top one and runs it.
class BackKeyStack {
 public:
  using Entry = int;  // never 0

  // A window keeps the entry, to remove it when it closes by other means.
  Entry Push(Action close);
  void Remove(Entry entry);  // harmless when it is gone already
  // Both do nothing on an empty stack.
  void Pop();
  void PopAndRun();
  int Count() const { return static_cast<int>(items.size()); }

 private:
  struct Item {
    Entry Id;
    Action Close;
  };

  std::vector<Item> items;
  Entry lastEntry = 0;
};

// How many reasons there are to ignore the back key. It can be zeroed under its holders, so it stops at 0.
class BackKeyWait {
 public:
  operator int() const { return count; }
  BackKeyWait& operator=(int value) {
    count = std::max(value, 0);
    return *this;
  }
  BackKeyWait& operator++() { return *this = count + 1; }
  BackKeyWait& operator--() { return *this = count - 1; }

 private:
  int count = 0;
};

}  // namespace skarn
