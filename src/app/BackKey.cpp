/*
 * Hands out entry ids that count up from 1, so a stale one matches nothing in Remove.
 */
#include "app/BackKey.h"

namespace skarn {

BackKeyStack::Entry BackKeyStack::Push(Action close) {
  items.push_back({++lastEntry, std::move(close)});
  return lastEntry;
}

void BackKeyStack::Remove(Entry entry) {
  std::erase_if(items, [entry](const Item& item) { return item.Id == entry; });
}

void BackKeyStack::Pop() {
  if (!items.empty()) items.pop_back();
}

void BackKeyStack::PopAndRun() {
  if (items.empty()) return;
  // Moved out and popped before the call, so the action may itself change the stack.
  const Action close = std::move(items.back().Close);
  items.pop_back();
  Call(close);
}

}  // namespace skarn
