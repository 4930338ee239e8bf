#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

// Runs a copy, so the callback may replace itself or destroy its holder. An empty one does nothing.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Empties the callback, then runs it.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& callback, Args&&... args) {
  Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

// A list of listeners, run in order from a snapshot. Clones never take it along.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) { return Append(std::move(listener), false); }
  int AddOnce(Listener listener) { return Append(std::move(listener), true); }
  void Remove(int id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void Clear() { entries.clear(); }
  bool Empty() const { return entries.empty(); }

  void operator()(Args... args) {
    const std::vector<Entry> snapshot = entries;
    std::erase_if(entries, [](const Entry& entry) { return entry.once; });
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    bool once;
    Listener listener;
  };

  int Append(Listener listener, bool once) {
    entries.push_back({++lastId, once, std::move(listener)});
    return lastId;
  }

  std::vector<Entry> entries;
  int lastId = 0;
};

}  // namespace engine
