#pragma once

#include <utility>
#include <vector>

namespace engine {

// The members that a system steps each frame. They may join and leave during the pass; each keeps its slot number.
template <class T>
class Roster {
 public:
  void Join(T& member, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(entries.size());
    entries.push_back({&member, &slot});
  }

  void Leave(int& slot) {
    if (slot < 0) return;
    entries[std::exchange(slot, -1)] = {};
    hasHoles = true;
  }

  // Those that join meanwhile wait for the next pass, so none is visited twice. The members lie all over the heap,
  // so each is fetched some visits ahead of its turn; `reach(member, 0)` then comes four visits ahead and
  // `reach(member, 1)` two, to fetch what it points to, each reading only what the one before fetched.
  template <class Visit, class Reach>
  void ForEach(Visit visit, Reach reach) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (i + kAhead < count) __builtin_prefetch(entries[i + kAhead].member);
      if (T* ahead = i + kAhead / 2 < count ? entries[i + kAhead / 2].member : nullptr) reach(*ahead, 0);
      if (T* ahead = i + kAhead / 4 < count ? entries[i + kAhead / 4].member : nullptr) reach(*ahead, 1);
      if (T* member = entries[i].member) visit(*member);
    }
    if (!std::exchange(hasHoles, false)) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i].slot = static_cast<int>(i);
  }

  template <class Visit>
  void ForEach(Visit visit) {
    ForEach(visit, [](const T&, int) {});
  }

 private:
  struct Entry {
    T* member = nullptr;
    int* slot = nullptr;
  };

  static constexpr std::size_t kAhead = 8;

  std::vector<Entry> entries;
  bool hasHoles = false;
};

}  // namespace engine
