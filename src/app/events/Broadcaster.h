#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/Prelude.h"

namespace skarn {

// Undoes one subscription. Harmless to run twice, or after the channel is gone.
using Unsubscribe = std::function<void()>;

// The listening side of one event: `Broadcaster<int>`, or `Broadcaster<>` for an event that carries nothing.
// The owner keeps a `MIC` and hands out its `Broadcaster()`.
template <class... Word>
class Broadcaster {
 public:
  using Handler = std::function<void(Word...)>;
  class MIC;

  Unsubscribe Subscribe(Handler handler) const { return add(std::move(handler), false); }
  Unsubscribe SubscribeOnce(Handler handler) const { return add(std::move(handler), true); }

 private:
  using Channel = Broadcaster;
  struct Entry {
    Handler Call;
    bool IsOnce = false;
    bool IsSpent = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  Broadcaster() = default;
  Broadcaster(Broadcaster&&) noexcept = default;
  Broadcaster& operator=(Broadcaster&&) noexcept = default;

  Unsubscribe add(Handler handler, bool isOnce) const {
    if (!handlers) handlers = std::make_shared<Entries>();
    handlers->push_back(std::make_shared<Entry>(Entry{std::move(handler), isOnce}));
    return [weakList = std::weak_ptr(handlers), weakEntry = std::weak_ptr(handlers->back())] {
      const auto list = weakList.lock();
      const auto entry = weakEntry.lock();
      if (list && entry) std::erase(*list, entry);
    };
  }

  mutable std::shared_ptr<Entries> handlers;  // made by the first subscription
};

// The sending side.
template <class... Word>
class Broadcaster<Word...>::MIC {
 public:
  const Channel& Broadcaster() const { return channel; }

  // Calls, in order, the handlers that were subscribed when the call began, even one that is unsubscribed meanwhile.
  // A handler may say the event again or destroy this object. An exception skips the remaining handlers.
  void Say(Word... word) const {
    const auto list = channel.handlers;
    if (!list) return;
    const Entries snapshot = *list;
    for (const auto& entry : snapshot) {
      if (entry->IsOnce) {
        if (std::exchange(entry->IsSpent, true)) continue;
        std::erase(*list, entry);
      }
      entry->Call(word...);
    }
  }

 private:
  Channel channel;
};

// Ends the subscriptions it was given when it is cleared or destroyed: a member for listeners that capture `this`.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  void Add(Unsubscribe unsubscribe) { held.push_back(std::move(unsubscribe)); }
  void Clear() {
    for (const Unsubscribe& unsubscribe : std::exchange(held, {})) unsubscribe();
  }

 private:
  std::vector<Unsubscribe> held;
};

}  // namespace skarn
